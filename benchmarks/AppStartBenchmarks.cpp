// The real application, started as its own process on the X display (Xvfb under
// scripts/measure.sh): the time from its start to its window being mapped, its resident memory
// once it has settled, and the time from a quit request to its exit. A first run
// in the empty application-data folder writes the full factory banks at its exit; the measured
// runs then start from those bank files.
#include "model/BankFilePaths.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace
{
using AppStartClock = std::chrono::steady_clock;

double appStartMsSince (AppStartClock::time_point from)
{
    return std::chrono::duration<double, std::milli> (AppStartClock::now() - from).count();
}

/** VmRSS of a process in MB; 0 when it cannot be read. */
double residentMegabytes (pid_t pid)
{
    std::ifstream status ("/proc/" + std::to_string (pid) + "/status");
    for (std::string line; std::getline (status, line);)
        if (line.rfind ("VmRSS:", 0) == 0)
            return std::stod (line.substr (6)) / 1024.0; // kB
    return 0;
}

long windowPid (Display* display, Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    const Atom atom = XInternAtom (display, "_NET_WM_PID", False);
    if (XGetWindowProperty (display, window, atom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
            Success &&
        data != nullptr)
    {
        if (items == 1)
            pid = (long)*reinterpret_cast<unsigned long*> (data);
        XFree (data);
    }
    return pid;
}

struct AppRun
{
    double startToWindowMs = 0, quitToExitMs = 0, residentMB = 0;
    std::string error;
};

/** Starts the application, waits for a window of its process to be mapped, lets it settle,
    reads its memory, then asks it to quit and waits for the process to end. */
AppRun runApplicationOnce (Display* display, const std::string& path)
{
    AppRun run;
    const Window root = DefaultRootWindow (display);
    XSelectInput (display, root, SubstructureNotifyMask);
    XSync (display, True); // drop events of earlier runs

    std::string arg0 = path;
    char* argv[] = {arg0.data(), nullptr};
    pid_t pid = -1;
    const auto started = AppStartClock::now();
    if (posix_spawn (&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0)
    {
        run.error = "cannot start " + path;
        return run;
    }

    Window shown = 0;
    while (shown == 0 && appStartMsSince (started) < 15000)
    {
        while (shown == 0 && XPending (display) > 0)
        {
            XEvent event;
            XNextEvent (display, &event);
            if (event.type == MapNotify && windowPid (display, event.xmap.window) == pid)
            {
                run.startToWindowMs = appStartMsSince (started);
                shown = event.xmap.window;
            }
        }
        if (shown == 0)
        {
            pollfd fd{ConnectionNumber (display), POLLIN, 0};
            poll (&fd, 1, 2);
        }
    }
    XSelectInput (display, root, NoEventMask);
    if (shown == 0)
    {
        run.error = "no window of the application was mapped";
        kill (pid, SIGKILL);
        waitpid (pid, nullptr, 0);
        return run;
    }

    usleep (500 * 1000); // let it paint, look for the instrument and settle
    run.residentMB = residentMegabytes (pid);

    // The quit request: the terminate signal runs the same quit as the window's close tool.
    const auto quitAsked = AppStartClock::now();
    kill (pid, SIGTERM);

    int status = 0;
    while (waitpid (pid, &status, WNOHANG) == 0)
    {
        if (appStartMsSince (quitAsked) > 15000)
        {
            run.error = "the application did not quit after the quit request";
            kill (pid, SIGKILL);
            waitpid (pid, nullptr, 0);
            return run;
        }
        usleep (500);
    }
    run.quitToExitMs = appStartMsSince (quitAsked);
    if (! WIFEXITED (status) || WEXITSTATUS (status) != 0)
        run.error = "the application did not exit cleanly";
    return run;
}

void BM_AppStartToWindowAndQuit (benchmark::State& bench)
{
    Display* display = XOpenDisplay (nullptr);
    if (display == nullptr)
        return bench.SkipWithError ("no X display: run under Xvfb (scripts/measure.sh)");
    const auto app = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                         .getSiblingFile ("VX7Controller")
                         .getFullPathName()
                         .toStdString();

    // The first start in the empty folder writes the factory banks at its exit.
    auto first = runApplicationOnce (display, app);
    if (first.error.empty() && ! programDataFilePath().existsAsFile())
        first.error = "the first run wrote no bank files";
    if (! first.error.empty())
    {
        XCloseDisplay (display);
        return bench.SkipWithError (first.error.c_str());
    }
    juce::int64 bankBytes = 0;
    for (const auto& f : applicationFolder().findChildFiles (juce::File::findFiles, false, "*.dat"))
        bankBytes += f.getSize();

    double quitMs = 0, worstStartMs = 0, residentMB = 0;
    std::vector<double> startTimes, quitTimes;
    for (auto _ : bench)
    {
        const auto run = runApplicationOnce (display, app);
        if (! run.error.empty())
        {
            bench.SkipWithError (run.error.c_str());
            break;
        }
        bench.SetIterationTime (run.startToWindowMs / 1000.0);
        quitMs += run.quitToExitMs;
        startTimes.push_back (run.startToWindowMs);
        quitTimes.push_back (run.quitToExitMs);
        worstStartMs = std::max (worstStartMs, run.startToWindowMs);
        residentMB = std::max (residentMB, run.residentMB);
    }
    XCloseDisplay (display);

    const auto runs = std::max<double> (1.0, (double)bench.iterations());
    bench.counters["firstStartMs"] = first.startToWindowMs;
    bench.counters["worstStartMs"] = worstStartMs;
    bench.counters["quitToExitMs"] = quitMs / runs;
    bench.counters["residentMB"] = residentMB;
    // On a shared machine the least disturbed run and the middle one say more than the mean.
    const auto minAndMedian = [&bench] (std::vector<double> times, const char* minName, const char* medianName)
    {
        if (times.empty())
            return;
        std::sort (times.begin(), times.end());
        bench.counters[minName] = times.front();
        bench.counters[medianName] = times[times.size() / 2];
    };
    minAndMedian (startTimes, "startMinMs", "startMedianMs");
    minAndMedian (quitTimes, "quitMinMs", "quitMedianMs");
    bench.counters["bankFilesMB"] = (double)bankBytes / (1024.0 * 1024.0);
}
BENCHMARK (BM_AppStartToWindowAndQuit)
    ->Unit (benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations (5)
    ->Repetitions (1);
} // namespace
