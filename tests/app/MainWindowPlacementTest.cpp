// The main window as start-up builds it, in-process: its place, its content and one showing.
#include "app/AppBar.h"
#include "app/AppFoot.h"
#include "app/LoomdaleApplication.h"
#include "app/MainComp.h"
#include "link/QuessaAudioProcessor.h"
#include "support/AppDataSandbox.h"
#include "support/MessagePump.h"
#include "support/Snapshot.h"
#include "support/sim/LoopbackMidiPorts.h"
#include "widgets/WinMovCan.h"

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

    // No title bar: the main screen fills the whole window; the resizable border lies in
    // front of its outer pixels and takes presses only there.
    EXPECT_EQ (screen.getBounds(), window.getLocalBounds());
    juce::Component* border = nullptr;
    for (auto* child : window.getChildren())
        if (dynamic_cast<juce::ResizableBorderComponent*> (child) != nullptr)
            border = child;
    ASSERT_NE (border, nullptr) << "the window is resizable by its border";
    EXPECT_GT (window.getIndexOfChildComponent (border), window.getIndexOfChildComponent (&screen));
    EXPECT_TRUE (border->isVisible());
    EXPECT_TRUE (border->hitTest (1, 300)) << "the left edge resizes";
    EXPECT_TRUE (border->hitTest (1020, 766)) << "the bottom right corner resizes";
    EXPECT_FALSE (border->hitTest (14, 15)) << "the close tool stays the screen's";
    EXPECT_FALSE (border->hitTest (512, 400));

    // The screen's size is kept in settings entries 6 and 7.
    EXPECT_EQ (processor->state.settings[6], "1024");
    EXPECT_EQ (processor->state.settings[7], "768");

    window.setBounds (100, 0, 1280, 1024);
    EXPECT_EQ (screen.getBounds(), window.getLocalBounds());
    EXPECT_GT (window.getIndexOfChildComponent (border), window.getIndexOfChildComponent (&screen));
    EXPECT_EQ (processor->state.settings[6], "1280");
    EXPECT_EQ (processor->state.settings[7], "1024");
}

TEST_F (MainWindowPlacementTest, TheScreenKeepsItsSizeInSettingsAndPaintsItsBackground)
{
    processor->state.startupCoverShown = true; // the start-up cover would hide the screen
    MainComp screen (processor.get());
    screen.setSize (1024, 768);
    EXPECT_EQ (processor->state.settings[6], "1024");
    EXPECT_EQ (processor->state.settings[7], "768");

    pumpFor (50);
    const auto image = snapshotOf (screen);
    saveTestImage (image, "main-screen-1024x768");
    EXPECT_EQ (image.getPixelAt (512, 400).getARGB(), 0xff191919u);

    // The footer strip lies behind the footer, rows 743-762; the screen's colour around it.
    const int x = 900; // right of the status text and the key player
    EXPECT_EQ (image.getPixelAt (x, 742).getARGB(), 0xff191919u);
    for (int y : {743, 752, 762})
        EXPECT_NE (image.getPixelAt (x, y).getARGB(), 0xff191919u) << y;
    EXPECT_EQ (image.getPixelAt (x, 763).getARGB(), 0xff191919u);

    // With the keyboard panel raised the strip is not drawn.
    processor->state.keyboardShown = 1;
    const auto raised = snapshotOf (screen);
    EXPECT_EQ (raised.getPixelAt (x, 752).getARGB(), 0xff191919u);
}

TEST_F (MainWindowPlacementTest, TheChromeTakesItsPlaceAtEverySize)
{
    MainComp screen (processor.get());
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1280, 1024}, std::pair{900, 640}})
    {
        screen.setSize (w, h);
        ASSERT_NE (screen.getTopBar(), nullptr);
        ASSERT_NE (screen.getFooter(), nullptr);
        EXPECT_EQ (screen.getTopBar()->getBounds(), juce::Rectangle<int> (0, 0, w, 64));
        EXPECT_EQ (screen.getTopBar()->windowTools().getBounds(), juce::Rectangle<int> (2, 1, 54, 22));
        EXPECT_EQ (screen.getFooter()->getBounds(), juce::Rectangle<int> (0, h - 24, w, 20));
    }
}
