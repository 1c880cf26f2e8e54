#include "support/ChildApp.h"

#include <csignal>
#include <grp.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

ChildApp::~ChildApp()
{
    if (isRunning())
    {
        sendSignal (SIGKILL);
        waitForExit (2000);
    }
}

bool ChildApp::start (const juce::String& path, const juce::StringArray& args)
{
    std::vector<std::string> storage;
    storage.push_back (path.toStdString());
    for (auto& a : args)
        storage.push_back (a.toStdString());
    std::vector<char*> argv;
    for (auto& s : storage)
        argv.push_back (s.data());
    argv.push_back (nullptr);

    exitCode.reset();
    if (! runAsUser)
        return posix_spawn (&childPid, storage[0].c_str(), nullptr, nullptr, argv.data(), environ) == 0;

    // Another user: the rights are dropped in the child, which then runs the program. Only
    // calls that are safe after a fork of a process with threads run before exec.
    const uid_t user = *runAsUser;
    const gid_t group = runAsGroup;
    childPid = ::fork();
    if (childPid == 0)
    {
        if (::setgroups (0, nullptr) == 0 && ::setgid (group) == 0 && ::setuid (user) == 0)
            ::execve (storage[0].c_str(), argv.data(), environ);
        ::_exit (127);
    }
    return childPid > 0;
}

bool ChildApp::isRunning()
{
    if (childPid <= 0 || exitCode)
        return false;
    return ! waitForExit (0).has_value();
}

std::optional<int> ChildApp::waitForExit (int timeoutMs)
{
    if (exitCode)
        return exitCode;
    if (childPid <= 0)
        return std::nullopt;

    const auto end = juce::Time::getMillisecondCounterHiRes() + timeoutMs;
    for (;;)
    {
        int status = 0;
        const auto r = waitpid (childPid, &status, WNOHANG);
        if (r == childPid)
        {
            exitCode = WIFEXITED (status) ? WEXITSTATUS (status) : -WTERMSIG (status);
            return exitCode;
        }
        if (r < 0 || juce::Time::getMillisecondCounterHiRes() >= end)
            return std::nullopt;
        juce::Thread::sleep (10);
    }
}

void ChildApp::sendSignal (int signalNumber)
{
    if (childPid > 0 && ! exitCode)
        kill (childPid, signalNumber);
}
