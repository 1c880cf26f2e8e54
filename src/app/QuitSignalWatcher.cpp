/*
 * Routes SIGTERM and SIGINT to a callback on the message thread. The handler only sets an atomic
 * flag, and the 100 ms timer that start() runs swaps the flag back and calls the stored callback.
 */
#include "app/QuitSignalWatcher.h"

#include <atomic>
#include <csignal>

namespace
{
std::atomic<bool> quitSignalArrived { false };
constexpr int kPollIntervalMs = 100;

extern "C" void onQuitSignal (int)
{
    quitSignalArrived.store (true);
}
} // namespace

QuitSignalWatcher::~QuitSignalWatcher()
{
    stop();
}

void QuitSignalWatcher::start (std::function<void()> onQuitRequested)
{
    callback = std::move (onQuitRequested);
    // Drops a flag left over from before this start.
    quitSignalArrived.store (false);

    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset (&action.sa_mask);
    // SA_RESTART makes system calls interrupted by the signal resume instead of failing.
    action.sa_flags = SA_RESTART;
    sigaction (SIGTERM, &action, nullptr);
    sigaction (SIGINT, &action, nullptr);

    startTimer (kPollIntervalMs);
}

void QuitSignalWatcher::stop()
{
    stopTimer();
}

bool QuitSignalWatcher::signalSeen()
{
    return quitSignalArrived.load();
}

void QuitSignalWatcher::timerCallback()
{
    // exchange clears the flag, so signals arriving within one poll give a single callback.
    if (! quitSignalArrived.exchange (false))
        return;
    if (callback)
        callback();
}
