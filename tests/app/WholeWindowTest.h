#pragma once

// The fixture of the whole-window tests: the real application binary started on the X display
// (Xvfb under the test command) in a fresh application-data folder, its main window found by
// its title, and grabs of it.
#include "support/AppDataSandbox.h"
#include "support/ChildApp.h"
#include "support/X11Probe.h"

#include <functional>
#include <gtest/gtest.h>

class WholeWindowTest : public AppDataTest
{
protected:
    static constexpr const char* windowTitle = "VX 7 Controller";

    /** Starts the application at its path and waits for its window. A test's SetUp passes
        VX7_APP_PATH, which the build defines for the files that name it. */
    void startApplication (const char* appPath)
    {
        ASSERT_NE (std::getenv ("DISPLAY"), nullptr) << "whole-window tests need an X display (run under Xvfb)";
        ASSERT_TRUE (probe.isOpen()) << "cannot open the X display";
        ASSERT_TRUE (app.start (appPath)) << appPath;
        auto w = probe.findWindow (windowTitle, 15000, app.pid());
        ASSERT_TRUE (w.has_value()) << "no window titled \"" << windowTitle << "\" appeared";
        window = *w;
    }

    /** Grabs the window until the condition holds (5 s at most); the last grab. With
        asOnScreen, what the screen shows where the window lies (another window over it too). */
    juce::Image grabUntil (const std::function<bool (const juce::Image&)>& condition, bool asOnScreen = false)
    {
        juce::Image shot;
        for (int i = 0; i < 100; ++i)
        {
            shot = asOnScreen ? probe.grabScreenAt (window) : probe.grab (window);
            if (shot.isValid() && shot.getWidth() >= 1024 && condition (shot))
                break;
            juce::Thread::sleep (50);
        }
        return shot;
    }

    /** Waits for the start-up cover and closes it with a click, as the user does; false when
        the click could not be sent. */
    bool closeStartupCover()
    {
        grabUntil ([] (const juce::Image& i) { return i.getPixelAt (900, 300).getARGB() != 0xff191919u; });
        juce::Thread::sleep (300);
        if (! probe.click (window, 512, 650))
            return false;
        juce::Thread::sleep (500);
        return true;
    }

    X11Probe probe;
    ChildApp app;
    unsigned long window = 0;
};
