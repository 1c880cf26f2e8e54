#pragma once

#include <juce_core/juce_core.h>
#include <optional>
#include <sys/types.h>

/** A program started as a child process, with its pid, for tests that drive the real
    application binary: wait for its exit code or send it a signal. */
class ChildApp
{
public:
    ChildApp() = default;
    ~ChildApp(); // kills a child still running

    bool start (const juce::String& path, const juce::StringArray& args = {});

    /** The next start runs the program as this user and group (a test that runs as root gives
        the program an ordinary user's rights). */
    void runAs (uid_t user, gid_t group)
    {
        runAsUser = user;
        runAsGroup = group;
    }
    pid_t pid() const { return childPid; }
    bool isRunning();

    /** The exit code once the child has ended by itself within the time; empty if it is
        still running, or -signal if a signal ended it. A wait of a second or more that ends
        with the child still running prints where each of its threads stands. */
    std::optional<int> waitForExit (int timeoutMs);

    /** Where each thread of the running child stands: the debugger's backtraces where one can
        be attached, else each thread's name and what it waits on in the kernel. */
    juce::String describeThreads() const;

    /** How long a quit may take: the application writes the settings and every bank file and
        syncs each to the disk, which on a busy disk can take seconds. */
    static constexpr int quitTimeoutMs = 30000;

    void sendSignal (int signalNumber);

private:
    pid_t childPid = -1;
    std::optional<uid_t> runAsUser;
    gid_t runAsGroup = 0;
    std::optional<int> exitCode;
};
