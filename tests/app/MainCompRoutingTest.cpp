// The main screen's routing of the chrome: mode tabs, the window tools and moving the window
// by a drag of the top bar.
#include "app/AppBar.h"
#include "app/LoomdaleApplication.h"
#include "app/MainComp.h"
#include "link/QuessaAudioProcessor.h"
#include "support/AppDataSandbox.h"
#include "support/MessagePump.h"
#include "support/WidgetTestSupport.h"
#include "support/sim/LoopbackMidiPorts.h"

#include <gtest/gtest.h>

namespace
{
struct MainCompRoutingTest : AppDataTest
{
    LoopbackMidiPorts ports;
    std::unique_ptr<QuessaAudioProcessor> processor = std::make_unique<QuessaAudioProcessor>();
};

/** The lit states of the PROGRAM and MULTI tabs. */
std::pair<bool, bool> modeTabs (MainComp& screen)
{
    return {screen.getTopBar()->tab (AppBar::programTabIndex)->lit,
            screen.getTopBar()->tab (AppBar::multiTabIndex)->lit};
}
} // namespace

TEST_F (MainCompRoutingTest, TheModeTabsChooseTheModeAndLightTheirTab)
{
    MainComp screen (processor.get());
    pumpFor (20);
    auto& bar = *screen.getTopBar();

    struct Step
    {
        int tabIndex, mode;
    };
    for (auto step : {Step{AppBar::multiTabIndex, 2}, Step{AppBar::programTabIndex, 1}, Step{AppBar::multiTabIndex, 2}})
    {
        press (*bar.tab (step.tabIndex), 10.0f, 20.0f);
        bar.dispatchPendingMessages();
        EXPECT_EQ (processor->state.parameterTable.value (ParameterTable::modeRow), step.mode);
        EXPECT_EQ (processor->currentMode, step.mode);
        EXPECT_EQ (modeTabs (screen), std::make_pair (step.mode == 1, step.mode == 2));
    }

    // The user's own choice is no change of mode by the instrument: the tabs stay as chosen
    // after the mode check.
    pumpFor (150);
    EXPECT_EQ (modeTabs (screen), std::make_pair (false, true));
}

TEST_F (MainCompRoutingTest, WindowToolsMoveAndToggleFullScreenOnTheHostWindow)
{
    ASSERT_NE (std::getenv ("DISPLAY"), nullptr) << "needs an X display (run under Xvfb)";
    LoomdaleApplication::MainWindow window ("VX 7 Controller");
    auto& screen = LoomdaleApplication::showMainScreen (window, *processor);
    pumpFor (100);
    const auto start = window.getBounds();

    // A drag of the bar moves the window by the drag's distance from the press, keeping its size.
    auto& bar = *screen.getTopBar();
    press (bar, 300.0f, 30.0f);
    drag (bar, 340.0f, 55.0f, {300.0f, 30.0f});
    bar.dispatchPendingMessages();
    EXPECT_EQ (window.getBounds(), start.translated (40, 25));

    // A press without a drag moves nothing.
    press (bar, 500.0f, 30.0f);
    bar.dispatchPendingMessages();
    EXPECT_EQ (window.getBounds(), start.translated (40, 25));

    screen.windowToolClicked (121);
    EXPECT_TRUE (window.isFullScreen());
    screen.windowToolClicked (121);
    EXPECT_FALSE (window.isFullScreen());

    screen.windowToolClicked (119); // no tool: nothing
    EXPECT_FALSE (window.isFullScreen());
}

TEST_F (MainCompRoutingTest, WithoutAWindowTheToolsDoNothing)
{
    // A main screen that a plug-in host shows has no window of the application's.
    MainComp screen (processor.get());
    for (int code : {120, 121, 123})
        screen.windowToolClicked (code);
    SUCCEED();
}
