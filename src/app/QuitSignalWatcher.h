#pragma once

#include <juce_events/juce_events.h>

#include <functional>

/** Turns SIGTERM and SIGINT into the application's normal quit request. The signal
    handler only sets a flag; a message-thread timer notices it and calls back, so the
    whole shutdown runs as after a close. */
class QuitSignalWatcher : private juce::Timer
{
public:
    QuitSignalWatcher() = default;
    ~QuitSignalWatcher() override;

    void start (std::function<void()> onQuitRequested);
    void stop();

    /** True once SIGTERM or SIGINT has arrived since start(). */
    static bool signalSeen();

private:
    void timerCallback() override;

    std::function<void()> callback;
};
