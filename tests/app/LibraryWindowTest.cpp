// The real application on the X display: the library window opened from the top bar's menu
// button over the main window, and closed with DONE, each grabbed as the screen shows it.
#include "WholeWindowTest.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

class LibraryWindowTest : public WholeWindowTest
{
protected:
    void SetUp() override { startApplication (VX7_APP_PATH); }

    /** The library window's face where it lies over the main window: its background at the
        left below the list, its title strip left of the title. */
    static bool libraryWindowShown (const juce::Image& i)
    {
        return i.getPixelAt (5, 700) == juce::Colour (0xff373535) &&
               i.getPixelAt (320, 12) == juce::Colour (0xff0a0a0a);
    }
};

TEST_F (LibraryWindowTest, DoneTakesTheLibraryWindowOffTheMainWindowWithoutAMouseMove)
{
    // The start-up cover closes with a click.
    ASSERT_TRUE (closeStartupCover());
    const auto mainScreen = grabWhenSettled (true);
    saveTestImage (mainScreen, "app-library-main-screen");
    ASSERT_FALSE (libraryWindowShown (mainScreen));

    // The top bar's menu button opens the library window over the main window.
    ASSERT_TRUE (probe.click (window, 20, 38));
    auto shot = grabUntil (libraryWindowShown, true);
    saveTestImage (shot, "app-library-window");
    ASSERT_TRUE (libraryWindowShown (shot));

    // DONE closes it, and the main window is on view again at once: the pointer stays where it
    // clicked, so nothing but the window's going can make the main window paint.
    juce::Thread::sleep (600);
    ASSERT_TRUE (probe.click (window, 1024 - 130 + 50, 768 - 70 + 17));
    grabUntil ([] (const juce::Image& i) { return ! libraryWindowShown (i); }, true);
    shot = grabWhenSettled (true);
    saveTestImage (shot, "app-library-window-closed");
    EXPECT_FALSE (libraryWindowShown (shot)) << "the library window's picture stays over the main window";
    EXPECT_EQ (shot.getPixelAt (5, 700), mainScreen.getPixelAt (5, 700));

    probe.requestClose (window);
    const auto code = app.waitForExit (ChildApp::quitTimeoutMs);
    ASSERT_TRUE (code.has_value());
    EXPECT_EQ (*code, 0);
}
