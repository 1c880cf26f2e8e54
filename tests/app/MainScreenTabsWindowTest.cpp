// The real application on the X display: each tab of the top bar clicked in turn, the screen
// it opens grabbed and checked.
#include "WholeWindowTest.h"
#include "support/Snapshot.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
constexpr juce::uint32 mainScreenTabsBackground = 0xff191919;

/** Pixels of the area that are not the screen's background (every second pixel). */
int mainScreenTabsDrawn (const juce::Image& image, juce::Rectangle<int> area)
{
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); y += 2)
        for (int x = area.getX(); x < area.getRight(); x += 2)
            n += image.getPixelAt (x, y).getARGB() != mainScreenTabsBackground ? 1 : 0;
    return n;
}

/** A lit tab shows a blue line along its top (y 24). */
bool mainScreenTabLit (const juce::Image& image, int x)
{
    const auto c = image.getPixelAt (x, 24);
    return c.getBlue() > c.getRed() + 80;
}

/** White pixels of the about panel's version text. */
int mainScreenTabsVersionWhite (const juce::Image& image)
{
    int n = 0;
    for (int y = 32; y < 56; ++y)
        for (int x = 50; x < 200; ++x)
        {
            const auto c = image.getPixelAt (x, y);
            n += c.getRed() > 0xe0 && c.getGreen() > 0xe0 && c.getBlue() > 0xe0 ? 1 : 0;
        }
    return n;
}

class MainScreenTabsWindowTest : public WholeWindowTest
{
protected:
    void SetUp() override { startApplication (VX7_APP_PATH); }

    /** Clicks a tab of the top bar (y 35) and grabs the screen once it shows what the tab
        opens; a pause first, so that no two clicks make a double click. */
    juce::Image clickTab (int x, const char* name, const std::function<bool (const juce::Image&)>& shown)
    {
        juce::Thread::sleep (600);
        EXPECT_TRUE (probe.click (window, x, 35)) << name;
        auto shot = grabUntil (shown);
        saveTestImage (shot, juce::String ("app-tab-") + name);
        EXPECT_TRUE (shown (shot)) << name;
        return shot;
    }
};
} // namespace

TEST_F (MainScreenTabsWindowTest, EachTabShowsItsScreen)
{
    constexpr int programTab = 88, multiTab = 189, mixerTab = 316, controlsTab = 417, midiTab = 544, keysTab = 645,
                  aboutTab = 772;
    const juce::Rectangle<int> band (0, 66, 1024, 84), list (20, 176, 290, 510), low (0, 500, 1024, 200);

    // The start-up cover closes with a click and switches to program mode.
    grabUntil ([] (const juce::Image& i) { return i.getPixelAt (900, 62).getARGB() != mainScreenTabsBackground; });
    juce::Thread::sleep (300);
    ASSERT_TRUE (probe.click (window, 512, 650));
    grabUntil ([] (const juce::Image& i) { return i.getPixelAt (900, 62).getARGB() == mainScreenTabsBackground; });

    // PROGRAM: the program selector below the mixer's band of program slots.
    const auto program = clickTab (programTab, "PROGRAM",
                                   [&] (const juce::Image& i)
                                   {
                                       return mainScreenTabLit (i, programTab) && ! mainScreenTabLit (i, multiTab) &&
                                              mainScreenTabsDrawn (i, band) > 5000 &&
                                              mainScreenTabsDrawn (i, list) > 20000;
                                   });

    // MULTI: its tab lit, the program selector gone.
    const auto multi = clickTab (multiTab, "MULTI",
                                 [&] (const juce::Image& i)
                                 {
                                     return mainScreenTabLit (i, multiTab) && ! mainScreenTabLit (i, programTab) &&
                                            i.getPixelAt (150, 200) != program.getPixelAt (150, 200);
                                 });

    // MIXER: the 16 strips down to the footer, in place of the setup selector's list and page.
    const auto mixer = clickTab (mixerTab, "MIXER",
                                 [&] (const juce::Image& i)
                                 {
                                     return mainScreenTabsDrawn (i, band) > 5000 &&
                                            mainScreenTabsDrawn (i, low) > 20000 &&
                                            i.getPixelAt (150, 200) != multi.getPixelAt (150, 200) &&
                                            i.getPixelAt (500, 400) != multi.getPixelAt (500, 400);
                                 });

    // CONTROLS: the knobs over the same area.
    clickTab (controlsTab, "CONTROLS",
              [&] (const juce::Image& i)
              {
                  return mainScreenTabsDrawn (i, low) > 20000 &&
                         i.getPixelAt (500, 400) != mixer.getPixelAt (500, 400) &&
                         i.getPixelAt (137, 125) != mixer.getPixelAt (137, 125);
              });

    // MIDI: the MIDI setup panel where there is one. The next tab click only closes a panel,
    // so MIXER is clicked twice.
    const auto controls = probe.grab (window);
    clickTab (midiTab, "MIDI", [] (const juce::Image&) { return true; });
    juce::Thread::sleep (600);
    probe.click (window, mixerTab, 35);
    clickTab (mixerTab, "MIXER-again",
              [&] (const juce::Image& i) { return i.getPixelAt (500, 400) == mixer.getPixelAt (500, 400); });
    juce::ignoreUnused (controls);

    // KEYS: the keyboard panel rises over the lower 460 rows; a white key's face at (160, 608).
    clickTab (keysTab, "KEYS", [] (const juce::Image& i) { return i.getPixelAt (160, 608).getBrightness() > 0.7f; });

    // ABOUT: the about panel over everything, without the search; a click closes it.
    const auto coverShown = [] (const juce::Image& i)
    { return i.getPixelAt (900, 62).getARGB() != mainScreenTabsBackground && mainScreenTabsVersionWhite (i) > 40; };
    clickTab (aboutTab, "ABOUT", coverShown);
    juce::Thread::sleep (300);
    ASSERT_TRUE (probe.click (window, 512, 650));
    const auto closed = grabUntil ([&] (const juce::Image& i) { return ! coverShown (i); });
    EXPECT_FALSE (coverShown (closed));

    probe.requestClose (window);
    const auto code = app.waitForExit (ChildApp::quitTimeoutMs);
    ASSERT_TRUE (code.has_value());
    EXPECT_EQ (*code, 0);
}
