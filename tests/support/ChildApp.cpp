/*
 * Starts a program as a child process and tracks it by pid. It uses posix_spawn, or fork and
 * execve when a user to run as has been set. waitForExit polls waitpid without blocking and caches
 * the status in exitCode; isRunning and sendSignal check it, so a reaped pid is never signalled or
 * waited on again. describeThreads reports the threads of a child that does not end, through gdb
 * when it is present, else through /proc. The destructor kills and reaps a child that is still
 * running.
 */
#include "support/ChildApp.h"

#include <csignal>
#include <grp.h>
#include <iostream>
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
    // argv points into these strings, so storage must outlive the spawn or exec call.
    std::vector<std::string> storage;
    storage.push_back (path.toStdString());
    for (auto& a : args)
        storage.push_back (a.toStdString());
    std::vector<char*> argv;
    for (auto& s : storage)
        argv.push_back (s.data());
    argv.push_back (nullptr);

    // Clears the previous child's status; otherwise isRunning and waitForExit would report the old
    // exit.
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
        // Supplementary groups are dropped first and the uid last, because after setuid the
        // process may no longer change its groups or gid. Any failure exits with 127 instead of
        // running the program.
        if (::setgroups (0, nullptr) == 0 && ::setgid (group) == 0 && ::setuid (user) == 0)
            ::execve (storage[0].c_str(), argv.data(), environ);
        ::_exit (127);
    }
    // In the parent this is true when fork succeeded, not when exec did; a failed exec shows up
    // later as exit code 127.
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
            // A child ended by a signal gives a negative code: SIGKILL (9) becomes -9.
            exitCode = WIFEXITED (status) ? WEXITSTATUS (status) : -WTERMSIG (status);
            return exitCode;
        }
        // waitpid failed, so no code is recorded and exitCode stays empty.
        if (r < 0)
            return std::nullopt;
        if (juce::Time::getMillisecondCounterHiRes() >= end)
        {
            // Short polls, such as the zero wait in isRunning, print nothing.
            if (timeoutMs >= 1000)
                std::cerr << "The child " << childPid << " still runs after " << timeoutMs << " ms.\n"
                          << describeThreads() << std::endl;
            return std::nullopt;
        }
        juce::Thread::sleep (10);
    }
}

juce::String ChildApp::describeThreads() const
{
    if (childPid <= 0)
        return {};
    const juce::String pid (childPid);
    juce::ChildProcess debugger;
    if (juce::File ("/usr/bin/gdb").existsAsFile() &&
        debugger.start (juce::StringArray{"/usr/bin/gdb", "-batch", "-nx", "-p", pid, "-ex", "thread apply all bt 40"}))
    {
        // Read as it comes (a full pipe would stop the debugger), for half a minute at most.
        juce::MemoryOutputStream out;
        const auto end = juce::Time::getMillisecondCounterHiRes() + 30000;
        char buffer[4096];
        for (;;)
        {
            const int n = debugger.readProcessOutput (buffer, sizeof (buffer));
            if (n > 0)
                out.write (buffer, (size_t)n);
            else if (! debugger.isRunning() || juce::Time::getMillisecondCounterHiRes() >= end)
                break;
        }
        debugger.kill();
        const auto text = out.toString();
        // Output without any thread line means gdb could not attach, so the /proc listing is used
        // instead.
        if (text.contains ("Thread "))
            return text;
    }
    juce::String text;
    for (const auto& task : juce::File ("/proc/" + pid + "/task").findChildFiles (juce::File::findDirectories, false))
        text << "thread " << task.getFileName() << " " << task.getChildFile ("comm").loadFileAsString().trim()
             << ": waits in " << task.getChildFile ("wchan").loadFileAsString().trim() << "\n";
    return text;
}

void ChildApp::sendSignal (int signalNumber)
{
    if (childPid > 0 && ! exitCode)
        kill (childPid, signalNumber);
}
