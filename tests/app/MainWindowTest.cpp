// Starts the real application binary on the X display (Xvfb under the test command),
// checks its window, takes a screenshot and closes it the way a desktop does.
#include "support/AppDataSandbox.h"
#include "support/ChildApp.h"
#include "support/Snapshot.h"
#include "support/X11Probe.h"

#include <csignal>
#include <gtest/gtest.h>

namespace
{
const char* const kTitle = "VX 7 Controller";

class MainWindowTest : public AppDataTest
{
protected:
    void SetUp() override
    {
        ASSERT_NE (std::getenv ("DISPLAY"), nullptr) << "whole-window tests need an X display (run under Xvfb)";
        ASSERT_TRUE (probe.isOpen()) << "cannot open the X display";
        ASSERT_TRUE (app.start (VX7_APP_PATH)) << VX7_APP_PATH;
        auto w = probe.findWindow (kTitle, 15000, app.pid());
        ASSERT_TRUE (w.has_value()) << "no window titled \"" << kTitle << "\" appeared";
        window = *w;
    }

    X11Probe probe;
    ChildApp app;
    unsigned long window = 0;
};
} // namespace

TEST_F (MainWindowTest, OpensAtItsPlaceAndQuitsCleanlyOnClose)
{
    // The window settles at its bounds right after it is mapped.
    juce::Rectangle<int> bounds;
    for (int i = 0; i < 100 && bounds != juce::Rectangle<int> (100, 0, 1024, 768); ++i)
    {
        juce::Thread::sleep (20);
        bounds = probe.boundsOf (window);
    }
    EXPECT_EQ (bounds, juce::Rectangle<int> (100, 0, 1024, 768));

    juce::Thread::sleep (300); // let it paint
    const auto shot = probe.grab (window);
    ASSERT_TRUE (shot.isValid());
    saveTestImage (shot, "main-window");
    // No system title bar: the main screen's colour starts right below the resizable border.
    EXPECT_EQ (shot.getPixelAt (512, 12).getARGB(), 0xff10181eu);

    probe.requestClose (window);
    const auto code = app.waitForExit (10000);
    ASSERT_TRUE (code.has_value()) << "the application did not quit after the close request";
    EXPECT_EQ (*code, 0);
}

TEST_F (MainWindowTest, TerminateSignalRunsTheNormalShutdown)
{
    for (int sig : { SIGTERM, SIGINT })
    {
        if (sig == SIGINT)
        {
            ASSERT_TRUE (app.start (VX7_APP_PATH));
            ASSERT_TRUE (probe.findWindow (kTitle, 15000, app.pid()).has_value());
        }
        juce::Thread::sleep (200);
        app.sendSignal (sig);
        const auto code = app.waitForExit (10000);
        ASSERT_TRUE (code.has_value()) << "still running after signal " << sig;
        EXPECT_EQ (*code, 0) << "signal " << sig;
    }
}
