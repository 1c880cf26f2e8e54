// The real application on the X display: the program editor opened from the program selector,
// its write dialog and parameter information page, the MIDI setup panel and the transfer
// dialog, each grabbed once it is drawn.
#include "WholeWindowTest.h"
#include "support/Snapshot.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
class EditorsWindowTest : public WholeWindowTest
{
protected:
    void SetUp() override { startApplication (VX7_APP_PATH); }

    /** Clicks at a point and grabs the window once the pixel there has changed from before. */
    juce::Image clickAndGrab (juce::Point<int> at, juce::Point<int> changes, const char* name)
    {
        const auto before = probe.grab (window);
        EXPECT_TRUE (probe.click (window, at.x, at.y)) << name;
        auto shot =
            grabUntil ([&] (const juce::Image& i)
                       { return i.getPixelAt (changes.x, changes.y) != before.getPixelAt (changes.x, changes.y); });
        juce::Thread::sleep (300);
        shot = probe.grab (window);
        saveTestImage (shot, juce::String ("app-") + name);
        EXPECT_NE (shot.getPixelAt (changes.x, changes.y), before.getPixelAt (changes.x, changes.y)) << name;
        return shot;
    }
};
} // namespace

TEST_F (EditorsWindowTest, TheEditorsAndDialogsOpenFromTheMainScreen)
{
    // The start-up cover closes with a click and leaves the program selector.
    ASSERT_TRUE (closeStartupCover());

    // EDIT on the program selector: the program's editor over the whole page.
    clickAndGrab ({472, 370}, {40, 500}, "program-editor");
    // WRITE: the write dialog over the editor; CANCEL closes it.
    clickAndGrab ({685, 84}, {300, 160}, "write-dialog");
    clickAndGrab ({799, 432}, {300, 160}, "program-editor-again");
    // INFO: the parameter information page; its EXIT closes it.
    clickAndGrab ({455, 84}, {500, 130}, "parameter-info");
    probe.click (window, 915, 700);
    juce::Thread::sleep (300);

    // A value cell of the editor: the value entry panel at the right; a click left of it closes it.
    clickAndGrab ({880, 160}, {900, 400}, "value-entry");
    probe.click (window, 100, 400);
    juce::Thread::sleep (300);

    // MIDI: the port panel; RECEIVE DATA opens the transfer dialog.
    clickAndGrab ({544, 35}, {512, 150}, "midi-setup");
    clickAndGrab ({304, 562}, {190, 170}, "transfer-dialog");
    probe.click (window, 710, 319);
    juce::Thread::sleep (300);

    // MULTI, then EDIT on the setup selector: the setup editor; IMPORT ZONE: the zone copy page.
    probe.click (window, 189, 35);
    juce::Thread::sleep (500);
    clickAndGrab ({704, 272}, {300, 400}, "setup-editor");
    clickAndGrab ({630, 95}, {300, 400}, "zone-copy");

    probe.requestClose (window);
    const auto code = app.waitForExit (ChildApp::quitTimeoutMs);
    ASSERT_TRUE (code.has_value());
    EXPECT_EQ (*code, 0);
}
