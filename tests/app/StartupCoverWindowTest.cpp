// The real application's start-up cover on the X display (Xvfb under the test command), with
// no MIDI ports: the picture and version first, then the port search's notice; a click closes it.
#include "WholeWindowTest.h"
#include "support/Snapshot.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
bool startupCoverWhite (juce::Colour c)
{
    return c.getRed() > 0xe0 && c.getGreen() > 0xe0 && c.getBlue() > 0xe0;
}

class StartupCoverWindowTest : public WholeWindowTest
{
protected:
    void SetUp() override { startApplication (VX7_APP_PATH); }
};
} // namespace

TEST_F (StartupCoverWindowTest, ShowsTheVersionThenTheNoticeAClickClosesItAndTheAboutTabOpensItAgain)
{
    // The version text in white at (50, 32, 150, 24) over the picture, which fills the
    // screen where the background would otherwise be.
    const juce::Rectangle<int> versionArea (50, 32, 150, 24);
    const auto cover =
        grabUntil ([&] (const juce::Image& i) { return countPixels (i, versionArea, startupCoverWhite) > 40; });
    saveTestImage (cover, "app-startup-cover");
    EXPECT_GT (countPixels (cover, versionArea, startupCoverWhite), 40) << "the version text";
    EXPECT_NE (cover.getPixelAt (900, 62).getARGB(), 0xff191919u) << "the cover hides the screen";

    // No port answers: the search tries them all and shows its notice at (214, 79, 600, 100),
    // "NOT CONNECTED!" in white on its dark box.
    const juce::Rectangle<int> noticeText (224, 85, 170, 30);
    const int whiteBefore = countPixels (cover, noticeText, startupCoverWhite);
    const auto notice = grabUntil ([&] (const juce::Image& i)
                                   { return countPixels (i, noticeText, startupCoverWhite) > whiteBefore + 60; });
    saveTestImage (notice, "app-startup-not-connected");
    EXPECT_GT (countPixels (notice, noticeText, startupCoverWhite), whiteBefore + 60) << "the notice's text";

    // A click on the cover, away from the link and the notice, closes it: the screen shows
    // (the top bar's lowest rows in the screen's colour again).
    ASSERT_TRUE (probe.click (window, 512, 650));
    const auto screen =
        grabUntil ([] (const juce::Image& i) { return i.getPixelAt (900, 62).getARGB() == 0xff191919u; });
    saveTestImage (screen, "app-after-cover");
    EXPECT_EQ (screen.getPixelAt (900, 62).getARGB(), 0xff191919u);

    // The ABOUT tab (the last tab, at x 725-818 of the top bar) opens the same panel, which
    // never searches; a click closes it again.
    ASSERT_TRUE (probe.click (window, 771, 35));
    const auto about =
        grabUntil ([] (const juce::Image& i) { return i.getPixelAt (900, 62).getARGB() != 0xff191919u; });
    EXPECT_NE (about.getPixelAt (900, 62).getARGB(), 0xff191919u);
    EXPECT_GT (countPixels (about, versionArea, startupCoverWhite), 40);
    juce::Thread::sleep (1500);
    const auto later = probe.grab (window);
    saveTestImage (later, "app-about-tab");
    EXPECT_EQ (countPixels (later, noticeText, startupCoverWhite), whiteBefore) << "no search, no notice";
    ASSERT_TRUE (probe.click (window, 512, 650));
    const auto closed =
        grabUntil ([] (const juce::Image& i) { return i.getPixelAt (900, 62).getARGB() == 0xff191919u; });
    EXPECT_EQ (closed.getPixelAt (900, 62).getARGB(), 0xff191919u);

    probe.requestClose (window);
    const auto code = app.waitForExit (ChildApp::quitTimeoutMs);
    ASSERT_TRUE (code.has_value());
    EXPECT_EQ (*code, 0);
}

TEST_F (StartupCoverWindowTest, ClosingTheWindowWhileTheCoverSearchesQuits)
{
    // The cover is modal and, with no instrument answering, searches the ports after a second.
    grabUntil ([] (const juce::Image& i) { return i.getPixelAt (900, 62).getARGB() != 0xff191919u; });
    juce::Thread::sleep (1500);
    probe.requestClose (window);
    const auto code = app.waitForExit (ChildApp::quitTimeoutMs);
    ASSERT_TRUE (code.has_value()) << "the application is still running";
    EXPECT_EQ (*code, 0);
}
