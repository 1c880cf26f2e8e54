// Starts the real application binary on the X display (Xvfb under the test command),
// checks its window, takes a screenshot and closes it the way a desktop does.
#include "WholeWindowTest.h"
#include "link/SettingsFile.h"
#include "support/Snapshot.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{
class MainWindowTest : public WholeWindowTest
{
protected:
    void SetUp() override { startApplication (VX7_APP_PATH); }

    /** Waits until the window stands at its bounds (it settles right after it is mapped). */
    juce::Rectangle<int> settledBounds()
    {
        juce::Rectangle<int> bounds;
        for (int i = 0; i < 100 && bounds != juce::Rectangle<int> (100, 0, 1024, 768); ++i)
        {
            juce::Thread::sleep (20);
            bounds = probe.boundsOf (window);
        }
        return bounds;
    }
};

/** The file's modification time in nanoseconds; 0 when it is missing. */
long long modifiedNs (const juce::File& f)
{
    struct stat st = {};
    if (::stat (f.getFullPathName().toRawUTF8(), &st) != 0)
        return 0;
    return (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
}

const char* const bankFileNames[] = {"VX7_Program Data.dat",    "VX7_Multi Data.dat",   "VX7_FX Chain Data.dat",
                                     "VX7_Multi Info Data.dat", "VX7_KeyMap_Data.dat",  "VX7_Pat_Int_Data.dat",
                                     "VX7_Pat_Shift_Data.dat",  "VX7_Pat_Vel_Data.dat", "VX7_Song_Data.dat",
                                     "VX7_Alg Data.dat",        "VX7_Arp_Data.dat"};
} // namespace

TEST_F (MainWindowTest, OpensAtItsPlaceAndQuitsCleanlyOnClose)
{
    EXPECT_EQ (settledBounds(), juce::Rectangle<int> (100, 0, 1024, 768));

    ASSERT_TRUE (closeStartupCover());
    const auto shot = grabWhenSettled();
    ASSERT_TRUE (shot.isValid());
    saveTestImage (shot, "main-window");
    // No system title bar: the top bar starts at the window's top edge, the screen's colour
    // in its lowest rows, right of the tabs (the program selector below it since the cover
    // closed in program mode).
    EXPECT_EQ (shot.getPixelAt (900, 62).getARGB(), 0xff191919u);

    probe.requestClose (window);
    const auto code = app.waitForExit (ChildApp::quitTimeoutMs);
    ASSERT_TRUE (code.has_value()) << "the application did not quit after the close request";
    EXPECT_EQ (*code, 0);
}

TEST_F (MainWindowTest, TerminateSignalRunsTheNormalShutdown)
{
    for (int sig : {SIGTERM, SIGINT})
    {
        if (sig == SIGINT)
        {
            ASSERT_TRUE (app.start (VX7_APP_PATH));
            ASSERT_TRUE (probe.findWindow (windowTitle, 15000, app.pid()).has_value());
        }
        juce::Thread::sleep (200);
        app.sendSignal (sig);
        const auto code = app.waitForExit (ChildApp::quitTimeoutMs);
        ASSERT_TRUE (code.has_value()) << "still running after signal " << sig;
        EXPECT_EQ (*code, 0) << "signal " << sig;
    }
}

TEST_F (MainWindowTest, TheCloseToolQuitsAfterSavingSettingsThenTheBanks)
{
    ASSERT_EQ (settledBounds(), juce::Rectangle<int> (100, 0, 1024, 768));
    ASSERT_TRUE (closeStartupCover());
    const auto startedAtNs = (long long)juce::Time::currentTimeMillis() * 1000000LL;

    const auto shot = grabWhenSettled();
    ASSERT_TRUE (shot.isValid());
    saveTestImage (shot, "main-screen");

    // The window tools sit at (2, 1) in the top bar, which starts at the window's corner; the
    // close tool is their first 18 pixels.
    ASSERT_TRUE (probe.click (window, 2 + 8, 1 + 10));
    const auto code = app.waitForExit (ChildApp::quitTimeoutMs);
    ASSERT_TRUE (code.has_value()) << "the close tool did not quit the application";
    EXPECT_EQ (*code, 0);

    const auto folder = sandbox.vx7Folder();
    const auto settingsFile = folder.getChildFile ("tavripvx7.dat");
    ASSERT_TRUE (settingsFile.existsAsFile());
    juce::StringArray settings;
    SettingsFile::load (settings);
    // The main screen fills the 1024 x 768 window.
    EXPECT_EQ (settings[6], "1024");
    EXPECT_EQ (settings[7], "768");

    const auto settingsWritten = modifiedNs (settingsFile);
    EXPECT_GE (settingsWritten, startedAtNs) << "the settings are written at exit";
    long long previous = settingsWritten;
    for (auto* name : bankFileNames)
    {
        const auto bankFile = folder.getChildFile (name);
        ASSERT_TRUE (bankFile.existsAsFile()) << name;
        EXPECT_GT (bankFile.getSize(), 0) << name;
        const auto written = modifiedNs (bankFile);
        EXPECT_GE (written, previous) << name << " is written after the file before it";
        previous = written;
    }
}

TEST_F (MainWindowTest, DraggingTheFooterAndThePanelsHandleRaisesAndLowersTheKeyboardPanel)
{
    ASSERT_EQ (settledBounds(), juce::Rectangle<int> (100, 0, 1024, 768));
    ASSERT_TRUE (closeStartupCover());

    // The footer's top is at 768 - 24; the panel, when raised, covers the lower 460 rows with
    // its keys: a white key's face lies at (160, 768 - 460 + 300).
    const int footerTop = 768 - 24;
    const auto panelShown = [&]
    {
        const auto shot = grabWhenSettled();
        return shot.getPixelAt (160, 768 - 460 + 300).getBrightness() > 0.7f;
    };
    EXPECT_FALSE (panelShown());

    ASSERT_TRUE (probe.drag (window, 600, footerTop + 8, 600, footerTop - 170));
    EXPECT_FALSE (panelShown()) << "a drag of 170 pixels leaves the panel lowered";

    ASSERT_TRUE (probe.drag (window, 600, footerTop + 8, 600, footerTop - 171));
    EXPECT_TRUE (panelShown()) << "a drag of 171 pixels raises the panel";
    saveTestImage (probe.grab (window), "main-screen-keyboard");

    // The panel's own handle: dragged down so that its top ends 141 rows lower (at 449), it
    // docks raised; 142 rows (at 450) lower it out of sight.
    const int panelTop = 768 - 460;
    ASSERT_TRUE (probe.drag (window, 200, panelTop + 10, 200, panelTop + 10 + 141));
    EXPECT_TRUE (panelShown()) << "a top edge at 449 docks the panel raised";
    ASSERT_TRUE (probe.drag (window, 200, panelTop + 10, 200, panelTop + 10 + 142));
    EXPECT_FALSE (panelShown()) << "a top edge at 450 lowers the panel";

    probe.requestClose (window);
    const auto code = app.waitForExit (ChildApp::quitTimeoutMs);
    ASSERT_TRUE (code.has_value());
    EXPECT_EQ (*code, 0);
}
