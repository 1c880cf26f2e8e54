#pragma once

#include <functional>

/** Runs the message loop in small slices until the condition holds or the time is up.
    Returns whether the condition held. Call on the message thread. */
bool pumpUntil (const std::function<bool()>& condition, int timeoutMs = 5000);

/** Runs the message loop for the given time. */
void pumpFor (int milliseconds);

/** Handles the window system's events that have already been read from its connection but wait
    in the client library's queue. A request that waits for a reply reads every event sent before
    the reply into that queue, and the message loop handles them only when something more arrives
    on the connection: a window's focus-in can wait there behind a test's pointer events, which
    the display would have delivered after it. Call on the message thread. */
void handleQueuedWindowEvents();
