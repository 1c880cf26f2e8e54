#pragma once

// The fixture of the whole-window tests: the real application binary started on the X display
// (Xvfb under the test command) in a fresh application-data folder, its main window found by
// its title, and grabs of it.
#include "support/AppDataSandbox.h"
#include "support/ChildApp.h"
#include "support/X11Probe.h"

#include <cstring>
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

    /** Grabs the window until two grabs a tenth of a second apart show the same pixels (10 s at
        most), so that whatever moves or paints late on a busy machine has come to rest; the
        last grab. With asOnScreen, what the screen shows where the window lies. */
    juce::Image grabWhenSettled (bool asOnScreen = false)
    {
        const auto grabNow = [&] { return asOnScreen ? probe.grabScreenAt (window) : probe.grab (window); };
        auto last = grabNow();
        for (int i = 0; i < 100; ++i)
        {
            juce::Thread::sleep (100);
            auto next = grabNow();
            if (next.isValid() && samePixels (last, next))
                return next;
            last = next;
        }
        return last;
    }

    static bool samePixels (const juce::Image& a, const juce::Image& b)
    {
        if (! a.isValid() || ! b.isValid() || a.getBounds() != b.getBounds() || a.getFormat() != b.getFormat())
            return false;
        const juce::Image::BitmapData da (a, juce::Image::BitmapData::readOnly);
        const juce::Image::BitmapData db (b, juce::Image::BitmapData::readOnly);
        for (int y = 0; y < a.getHeight(); ++y)
            if (std::memcmp (da.getLinePointer (y), db.getLinePointer (y), (size_t)(a.getWidth() * da.pixelStride)) !=
                0)
                return false;
        return true;
    }

    /** Pixels of a rectangle of the image that pass the test. */
    static int countPixels (const juce::Image& image, juce::Rectangle<int> area,
                            const std::function<bool (juce::Colour)>& test)
    {
        int n = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                n += test (image.getPixelAt (x, y)) ? 1 : 0;
        return n;
    }

    /** Whether the grab shows the start-up cover: the white keys of its keyboard picture, where
        the main screen (with a message over it or not) is mostly dark. */
    static bool showsStartupCover (const juce::Image& i)
    {
        const juce::Rectangle<int> whiteKeys (170, 495, 680, 30);
        return countPixels (i, whiteKeys, [] (juce::Colour c) { return c.getBrightness() > 0.7f; }) >
               whiteKeys.getWidth() * whiteKeys.getHeight() / 2;
    }

    /** Waits for the start-up cover, closes it with a click as the user does, and waits until it
        has gone; false when it did not show, the click could not be sent or it stayed. */
    bool closeStartupCover()
    {
        if (! showsStartupCover (grabUntil (showsStartupCover)))
            return false;
        juce::Thread::sleep (300);
        if (! probe.click (window, 512, 650))
            return false;
        return ! showsStartupCover (grabUntil ([] (const juce::Image& i) { return ! showsStartupCover (i); }));
    }

    X11Probe probe;
    ChildApp app;
    unsigned long window = 0;
};
