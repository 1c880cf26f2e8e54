// Entry point of every test binary: the display of a whole-window test (with the atoms a window
// manager would have made), a framework GUI context, the application's default look, an X error
// handler when a display is there, and a private HOME so that no test ever reads or writes the
// user's real application data.
#include "model/AppLookAndFeel.h"
#include "support/AppDataSandbox.h"
#include "support/TestDisplay.h"
#include "support/X11Probe.h"

#include <X11/Xlib.h>
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
int ignoreXError (Display*, XErrorEvent*)
{
    return 0;
}

int ignoreXIoError (Display*)
{
    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    takeTestDisplay();

    if (std::getenv ("DISPLAY") != nullptr)
    {
        XSetErrorHandler (ignoreXError);
        XSetIOErrorHandler (ignoreXIoError);
        X11Probe::createWindowManagerAtoms();
    }

    AppDataSandbox processHome; // every test binary runs in its own HOME
    int result = 0;
    {
        juce::ScopedJuceInitialiser_GUI gui;
        AppLookAndFeel lookAndFeel;
        juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
        result = RUN_ALL_TESTS();
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    }
    return result;
}
