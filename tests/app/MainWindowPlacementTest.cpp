// The main window as start-up builds it, in-process: its place, its content and one showing.
#include "app/LoomdaleApplication.h"
#include "app/MainComp.h"
#include "link/QuessaAudioProcessor.h"
#include "support/AppDataSandbox.h"
#include "support/MessagePump.h"
#include "support/Snapshot.h"
#include "support/sim/LoopbackMidiPorts.h"

#include <gtest/gtest.h>

namespace
{
/** Records the window's bounds each time its visibility changes. */
struct VisibilityRecorder : juce::ComponentListener
{
    std::vector<std::pair<bool, juce::Rectangle<int>>> changes;
    void componentVisibilityChanged (juce::Component& c) override
    {
        changes.emplace_back (c.isVisible(), c.getBounds());
    }
};

struct MainWindowPlacementTest : AppDataTest
{
    LoopbackMidiPorts ports;
    std::unique_ptr<QuessaAudioProcessor> processor = std::make_unique<QuessaAudioProcessor>();
};
} // namespace

TEST_F (MainWindowPlacementTest, ShownOnceAtItsPlaceWithTheScreenFillingItsContentArea)
{
    LoomdaleApplication::MainWindow window ("VX 7 Controller");
    VisibilityRecorder visibility;
    window.addComponentListener (&visibility);

    auto& screen = LoomdaleApplication::showMainScreen (window, *processor);
    window.removeComponentListener (&visibility);

    ASSERT_EQ (visibility.changes.size(), 1u) << "the window is made visible once";
    EXPECT_TRUE (visibility.changes[0].first);
    EXPECT_EQ (visibility.changes[0].second, juce::Rectangle<int> (100, 0, 1024, 768))
        << "it is already at its place when it shows";

    EXPECT_EQ (window.getTitleBarHeight(), 0);
    EXPECT_TRUE (window.isResizable());
    EXPECT_FALSE (window.isUsingNativeTitleBar());
    EXPECT_EQ (window.processor, processor.get());
    EXPECT_EQ (screen.getHostWindow(), &window);
    EXPECT_EQ (window.getContentComponent(), &screen);

    // No title bar: the main screen fills the window inside its resizable border.
    const auto border = window.getContentComponentBorder();
    EXPECT_EQ (border.getTop(), border.getLeft());
    EXPECT_EQ (screen.getBounds(), border.subtractedFrom (window.getLocalBounds()));
    EXPECT_NE (screen.getHeight(), 798);

    // The screen's size is kept in settings entries 6 and 7.
    EXPECT_EQ (processor->state.settings[6], juce::String (screen.getWidth()));
    EXPECT_EQ (processor->state.settings[7], juce::String (screen.getHeight()));

    window.setBounds (100, 0, 1280, 1024);
    EXPECT_EQ (screen.getBounds(), border.subtractedFrom (window.getLocalBounds()));
    EXPECT_EQ (processor->state.settings[6], juce::String (1280 - border.getLeftAndRight()));
    EXPECT_EQ (processor->state.settings[7], juce::String (1024 - border.getTopAndBottom()));
}

TEST_F (MainWindowPlacementTest, TheScreenKeepsItsSizeInSettingsAndPaintsItsBackground)
{
    MainComp screen (processor.get());
    screen.setSize (1024, 768);
    EXPECT_EQ (processor->state.settings[6], "1024");
    EXPECT_EQ (processor->state.settings[7], "768");

    pumpFor (50);
    const auto image = snapshotOf (screen);
    saveTestImage (image, "main-screen-1024x768");
    EXPECT_EQ (image.getPixelAt (512, 400).getARGB(), 0xff191919u);
}
