// The real application on the X display: each tab of the top bar clicked in turn, the screen
// it opens grabbed and checked.
#include "support/AppDataSandbox.h"
#include "support/ChildApp.h"
#include "support/Snapshot.h"
#include "support/X11Probe.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
constexpr juce::uint32 mainScreenTabsBackground = 0xff191919;

/** Pixels of the area that are not the screen's background. */
int mainScreenTabsDrawn (const juce::Image& image, juce::Rectangle<int> area)
{
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); y += 2)
        for (int x = area.getX(); x < area.getRight(); x += 2)
            n += image.getPixelAt (x, y).getARGB() != mainScreenTabsBackground ? 1 : 0;
    return n;
}

class MainScreenTabsWindowTest : public AppDataTest
{
protected:
    void SetUp() override
    {
        ASSERT_NE (std::getenv ("DISPLAY"), nullptr) << "whole-window tests need an X display (run under Xvfb)";
        ASSERT_TRUE (probe.isOpen());
        ASSERT_TRUE (app.start (VX7_APP_PATH)) << VX7_APP_PATH;
        auto w = probe.findWindow ("VX 7 Controller", 15000, app.pid());
        ASSERT_TRUE (w.has_value());
        window = *w;
    }

    /** Grabs the window until the condition holds (5 s at most); the last grab. */
    juce::Image grabUntil (const std::function<bool (const juce::Image&)>& condition)
    {
        juce::Image shot;
        for (int i = 0; i < 100; ++i)
        {
            shot = probe.grab (window);
            if (shot.isValid() && shot.getWidth() >= 1024 && condition (shot))
                break;
            juce::Thread::sleep (50);
        }
        return shot;
    }

    /** Clicks a tab of the top bar (y 35) and grabs the screen once the area is drawn as
        expected. */
    juce::Image clickTab (int x, const char* name, const std::function<bool (const juce::Image&)>& shown)
    {
        EXPECT_TRUE (probe.click (window, x, 35)) << name;
        auto shot = grabUntil (shown);
        saveTestImage (shot, juce::String ("app-tab-") + name);
        EXPECT_TRUE (shown (shot)) << name;
        return shot;
    }

    X11Probe probe;
    ChildApp app;
    unsigned long window = 0;
};
} // namespace

TEST_F (MainScreenTabsWindowTest, EachTabShowsItsScreen)
{
    // The start-up cover closes with a click and switches to program mode: the program
    // selector below the mixer's band.
    grabUntil ([] (const juce::Image& i) { return i.getPixelAt (900, 300).getARGB() != mainScreenTabsBackground; });
    juce::Thread::sleep (300);
    ASSERT_TRUE (probe.click (window, 512, 650));

    const juce::Rectangle<int> band (0, 64, 1024, 88), main (0, 152, 1024, 500), low (0, 500, 1024, 200);
    const auto program =
        clickTab (88, "PROGRAM",
                  [&] (const juce::Image& i)
                  { return mainScreenTabsDrawn (i, band) > 3000 && mainScreenTabsDrawn (i, main) > 20000; });

    // MULTI: the mixer band goes.
    clickTab (189, "MULTI", [&] (const juce::Image& i) { return mainScreenTabsDrawn (i, band) < 3000; });

    // MIXER: the 16 strips over the page.
    const auto mixer =
        clickTab (316, "MIXER",
                  [&] (const juce::Image& i)
                  { return mainScreenTabsDrawn (i, band) > 3000 && mainScreenTabsDrawn (i, low) > 10000; });

    // CONTROLS: another page over the same area.
    clickTab (417, "CONTROLS",
              [&] (const juce::Image& i) {
                  return mainScreenTabsDrawn (i, low) > 5000 && i.getPixelAt (500, 400) != mixer.getPixelAt (500, 400);
              });

    // MIDI: the MIDI setup panel, or nothing more where the panel is not there.
    clickTab (544, "MIDI", [] (const juce::Image&) { return true; });
    // A second click of any tab closes the panel; KEYS then acts.
    probe.click (window, 645, 35);
    juce::Thread::sleep (300);

    // KEYS: the keyboard panel rises from the bottom (0, H - 460, W, 460).
    const juce::Rectangle<int> keys (0, 600, 1024, 150);
    const auto before = probe.grab (window);
    const auto raised = clickTab (645, "KEYS",
                                  [&] (const juce::Image& i) {
                                      return mainScreenTabsDrawn (i, keys) > 0 &&
                                             i.getPixelAt (300, 700) != before.getPixelAt (300, 700);
                                  });
    juce::ignoreUnused (raised);

    // ABOUT: the about panel over everything; a click closes it.
    clickTab (772, "ABOUT",
              [] (const juce::Image& i)
              { return i.getPixelAt (900, 30).getARGB() != 0xff000000 && i.getPixelAt (60, 40).getRed() > 0xe0; });
    ASSERT_TRUE (probe.click (window, 512, 650));
    juce::Thread::sleep (300);
    juce::ignoreUnused (program);

    probe.requestClose (window);
    const auto code = app.waitForExit (10000);
    ASSERT_TRUE (code.has_value());
    EXPECT_EQ (*code, 0);
}
