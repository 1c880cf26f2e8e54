#pragma once

#include <functional>

/** Runs the message loop in small slices until the condition holds or the time is up.
    Returns whether the condition held. Call on the message thread. */
bool pumpUntil (const std::function<bool()>& condition, int timeoutMs = 5000);

/** Runs the message loop for the given time. */
void pumpFor (int milliseconds);
