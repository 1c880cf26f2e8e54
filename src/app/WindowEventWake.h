#pragma once

#include <juce_events/juce_events.h>

/** Hands on the window system's events that would otherwise wait.

    The message loop learns of new events from the X server's connection alone. An event that a
    query of the painting, focus or mouse code reads from that connection in passing goes to the
    client library's queue, where the loop does not look until the next event arrives: on a quiet
    screen a close request, a key or a button's release caught so would wait until the mouse
    moved. While this runs, a short timer looks into that queue and, when something waits there,
    has the loop's own handler of the connection take every waiting event in order. Without an X
    display it does nothing. */
class WindowEventWake : private juce::Timer
{
public:
    WindowEventWake() = default;
    ~WindowEventWake() override;

    void start();
    void stop();

    /** The events that the client library holds and the loop has not taken yet. */
    static int eventsWaiting();

    static constexpr int intervalMs = 50;

private:
    void timerCallback() override;
};
