// The main screen's switching between screens: the openers at the layout's places, the screen
// codes they store, closing every page, the previous screen coming back when a selector
// closes, the top bar's commands, the mode choice and the mixer's words.
#include "app/AboutPanel.h"
#include "app/AppBar.h"
#include "app/MainComp.h"
#include "link/ParameterTable.h"
#include "performance/ChMixerComp.h"
#include "performance/KeyBrd.h"
#include "performance/kontrols.h"
#include "selectors/FavoriteCont.h"
#include "selectors/FxcSelClass.h"
#include "selectors/PrgSelClass.h"
#include "selectors/SimpleSelClass.h"
#include "selectors/StpSelClass.h"
#include "selectors/iPrgSelClass.h"
#include "support/MessagePump.h"
#include "support/SenderTestFixture.h"
#include "support/WidgetTestSupport.h"
#include "widgets/QelBut.h"

namespace
{
/** A main screen whose mode check the test can run at once. */
class MainCompScreensScreen : public MainComp
{
public:
    using MainComp::applyParameterChange;
    using MainComp::chosenMode;
    using MainComp::MainComp;
};

// Each test starts with the start-up cover closed through screen code 102 and the screen at 1024 x
// 768; the constructor's sent() call throws away the start-up traffic, and codes() reads the
// current and previous screen codes that every opener stores.
class MainCompScreensTest : public SenderTest
{
protected:
    MainCompScreensTest()
    {
        pumpFor (30);
        screen.openScreen (102, false, 0, 0, 0); // the start-up cover goes
        screen.setSize (1024, 768);
        pumpFor (20);
        (void)sent();
    }

    /** The ChannelSelectMessages that went out since the last call of sent. */
    std::vector<Bytes> channelSelects()
    {
        std::vector<Bytes> out;
        // Waits for the simulated instrument to go idle, so sent() holds every message already
        // emitted.
        EXPECT_TRUE (sim.waitUntilIdle());
        // Keeps only the 8-byte system-exclusive messages whose type byte, at index 5, is 0x40:
        // the channel selects.
        for (auto& m : sent())
            if (m.size() == 8 && m[0] == 0xF0 && m[5] == 0x40)
                out.push_back (m);
        return out;
    }

    void postMixerWord (int kind, int group, int channel, int value)
    {
        // The word enters the mixer's queue as the mixer itself would post it; the pump then lets
        // the screen drain it.
        screen.getMixer()->queue.post (ControlEvent{kind, 0, group, channel, value});
        pumpFor (20);
    }

    std::pair<int, int> codes() const { return {state.screenCode, state.previousScreenCode}; }

    MainCompScreensScreen screen{&processor};
    // 684 = 768 - 64 - 20: below the 64-pixel top bar and above the 20-pixel footer.
    const juce::Rectangle<int> pageArea{0, 64, 1024, 684};
    // Below the 88-pixel mixer band: 152 = 64 + 88, and 596 = 768 - 152 - 20.
    const juce::Rectangle<int> selectorArea{0, 152, 1024, 596};
};
} // namespace

TEST_F (MainCompScreensTest, OpenersPlaceTheirPagesClearOfTheFooter)
{
    screen.showMixer (true);
    EXPECT_EQ (screen.getMixer()->getBounds(), pageArea);
    EXPECT_EQ (codes().first, 113);

    // CONTROLS replaces the mixer, which becomes the previous screen and is hidden.
    screen.handleAppBarCommand (817); // CONTROLS
    EXPECT_TRUE (screen.isControlsShown());
    EXPECT_FALSE (screen.isMixerShown());
    EXPECT_FALSE (screen.getMixer()->isVisible());
    EXPECT_EQ (screen.getControlsPage()->getBounds(), pageArea);
    EXPECT_EQ (codes(), std::make_pair (111, 113));

    screen.showAlgorithmSelector (true, 0, 1);
    auto* algorithms = screen.getSimpleSelector (MainComp::algorithmSelector);
    ASSERT_NE (algorithms, nullptr);
    EXPECT_EQ (algorithms->getBounds(), selectorArea);
    // Each opener records the screen it replaced: the algorithm selector (116) over CONTROLS
    // (111).
    EXPECT_EQ (codes(), std::make_pair (116, 111));

    processor.currentMode = 2;
    screen.hideEditors();
    // In multi mode the program selector takes the same area but brings no mixer band with it.
    screen.showProgramSelector (true, 0, 1);
    EXPECT_EQ (screen.getProgramSelector()->getBounds(), selectorArea);
    EXPECT_FALSE (screen.isMixerShown()) << "no mixer band in multi mode";
}

TEST_F (MainCompScreensTest, ALayoutPassKeepsThePreviousScreen)
{
    // Laid out again, a screen does not become its own previous screen, so a selector's OK
    // still finds the screen it was opened over.
    screen.showMixer (true);
    screen.showKeymapSelector (true, 0, 1);
    EXPECT_EQ (codes(), std::make_pair (118, 113));
    // Two resizes run the layout again; the pair must stay (118, 113) and not become (118, 118).
    screen.setSize (1000, 740);
    screen.setSize (1024, 768);
    EXPECT_EQ (codes(), std::make_pair (118, 113));

    auto* keymaps = screen.getSimpleSelector (MainComp::keymapSelector);
    // The selector's OK closes it and reopens the screen it was opened over, the mixer under code
    // 113, at the page area.
    press (*keymaps->okButton, 5, 5);
    pumpFor (20);
    EXPECT_FALSE (screen.isSimpleSelectorShown (MainComp::keymapSelector));
    EXPECT_FALSE (keymaps->isVisible());
    EXPECT_TRUE (screen.isMixerShown());
    EXPECT_TRUE (screen.getMixer()->isVisible());
    EXPECT_EQ (screen.getMixer()->getBounds(), pageArea) << "at its remembered bounds";
    EXPECT_EQ (codes().first, 113);
}

TEST_F (MainCompScreensTest, ASelectorClosesBackToTheScreenItWasOpenedOver)
{
    struct Case
    {
        MainComp::SimpleSelector which;
        int code;
    };
    for (auto c : {Case{MainComp::algorithmSelector, 116}, Case{MainComp::intonationSelector, 119},
                   Case{MainComp::shiftPatternSelector, 120}, Case{MainComp::velocityPatternSelector, 121},
                   Case{MainComp::songSelector, 124}})
    {
        screen.hideEditors();
        screen.showControls (true);
        // Each simple selector is opened over CONTROLS under its own code; a kind-7 word leaves it
        // open and a kind-13 word closes it back to CONTROLS.
        screen.showSimpleSelector (c.which, true, 2, 1);
        EXPECT_EQ (codes(), std::make_pair (c.code, 111));
        auto* selector = screen.getSimpleSelector (c.which);
        selector->eventQueue.post (ControlEvent{7, 0, 0, 2, 3}); // a row chosen: nothing here
        pumpFor (20);
        EXPECT_TRUE (screen.isSimpleSelectorShown (c.which));
        selector->eventQueue.post (ControlEvent{13, 0, 0, 0, 0}); // OK
        pumpFor (20);
        EXPECT_FALSE (screen.isSimpleSelectorShown (c.which)) << c.code;
        EXPECT_TRUE (screen.isControlsShown()) << c.code;
        EXPECT_TRUE (screen.getControlsPage()->isVisible());
        EXPECT_EQ (codes().first, 111);
    }
}

TEST_F (MainCompScreensTest, ClosingEveryPageRestoresNothingAndLowersTheKeyboard)
{
    screen.showMixer (true);
    screen.showVelocityPatternSelector (true, 0, 1);
    screen.showKeyboard (true);
    ASSERT_TRUE (screen.getKeyboardPanel()->isVisible());

    // hideEditors closes the selector without restoring the mixer beneath it, and lowers the
    // keyboard to its docked bounds with top 768 - 460 = 308.
    screen.hideEditors();
    EXPECT_FALSE (screen.isSimpleSelectorShown (MainComp::velocityPatternSelector));
    EXPECT_FALSE (screen.isMixerShown()) << "the closed selector brought nothing back";
    EXPECT_FALSE (screen.getMixer()->isVisible());
    EXPECT_EQ (state.keyboardShown, 0);
    EXPECT_FALSE (screen.getKeyboardPanel()->isVisible());
    EXPECT_EQ (screen.getKeyboardPanel()->getBounds(), juce::Rectangle<int> (0, 308, 1024, 460));
}

TEST_F (MainCompScreensTest, TheProgramSelectorInProgramModeSitsBelowTheMixerBand)
{
    processor.currentMode = 1;
    // In program mode the program selector brings the mixer band at the top; the mixer's 113
    // becomes the previous code.
    screen.showProgramSelector (true, 3, 1);
    EXPECT_TRUE (screen.isMixerShown());
    EXPECT_EQ (screen.getMixer()->getBounds(), juce::Rectangle<int> (0, 64, 1024, 88));
    EXPECT_EQ (codes(), std::make_pair (122, 113));

    // EXIT closes both.
    screen.programSelectorEvent (ControlEvent{13, 0, 11, 3, 1});
    EXPECT_FALSE (screen.isProgramSelectorShown());
    EXPECT_FALSE (screen.getProgramSelector()->isVisible());
    EXPECT_FALSE (screen.isMixerShown());
}

TEST_F (MainCompScreensTest, TheModeTabsOpenTheirSelector)
{
    state.keyboardChannel = 5;
    screen.handleAppBarCommand (301);
    EXPECT_EQ (screen.chosenMode, 1);
    EXPECT_TRUE (screen.isProgramSelectorShown());
    // keyboardChannel is 1-based and the selector's channel 0-based: 5 opens the selector on
    // channel 4.
    EXPECT_EQ (screen.getProgramSelector()->channel, 4);
    EXPECT_TRUE (screen.isMixerShown());

    // The user's own choice: the mode check closes nothing.
    pumpFor (120);
    EXPECT_TRUE (screen.isProgramSelectorShown());

    // The instrument switches to multi mode by itself: everything closes, the mixer shows.
    processor.state.parameterTable.setValue (ParameterTable::modeRow, 2);
    // The table's mode row is set and the change posted, so the switch comes from the instrument
    // and not from the tab; the mode check then closes the selector and shows the full mixer.
    state.postParameterChange (ParameterTable::modeRow, 2);
    ASSERT_TRUE (pumpUntil ([&] { return ! screen.isProgramSelectorShown(); }, 2000));
    EXPECT_TRUE (screen.isMixerShown());
    EXPECT_EQ (screen.getMixer()->getBounds(), pageArea);
}

TEST_F (MainCompScreensTest, TopBarCommands)
{
    screen.handleAppBarCommand (816);
    EXPECT_TRUE (screen.isMixerShown());
    EXPECT_EQ (codes().first, 113);

    screen.handleAppBarCommand (817);
    EXPECT_TRUE (screen.isControlsShown());
    EXPECT_FALSE (screen.isMixerShown());

    screen.handleAppBarCommand (967);
    EXPECT_EQ (state.keyboardShown, 1);
    EXPECT_TRUE (screen.getKeyboardPanel()->isVisible());
    screen.handleAppBarCommand (967);
    EXPECT_EQ (state.keyboardShown, 0);
    EXPECT_FALSE (screen.getKeyboardPanel()->isVisible());

    // Command 888 toggles the about panel, which is deleted when it closes; it stores no screen
    // code, so CONTROLS is still shown after it.
    screen.handleAppBarCommand (888);
    ASSERT_TRUE (screen.isAboutShown());
    EXPECT_FALSE (screen.getAboutPanel()->startupCover);
    EXPECT_FALSE (screen.getAboutPanel()->timerRunning);
    screen.handleAppBarCommand (888);
    EXPECT_FALSE (screen.isAboutShown());
    EXPECT_EQ (screen.getAboutPanel(), nullptr);
    EXPECT_TRUE (screen.isControlsShown()) << "the about panel changed no screen";

    // The main menu's about item toggles the same panel; items 1 and 2 leave it open.
    screen.mainMenuChosen (MainComp::mainMenuAboutItem);
    EXPECT_TRUE (screen.isAboutShown());
    screen.mainMenuChosen (1); // Load Arrangement: nothing
    screen.mainMenuChosen (2); // Save: nothing
    EXPECT_TRUE (screen.isAboutShown());
    screen.mainMenuChosen (MainComp::mainMenuAboutItem);
    EXPECT_FALSE (screen.isAboutShown());

    screen.handleAppBarCommand (4242); // no command
    EXPECT_TRUE (screen.isControlsShown());
}

TEST_F (MainCompScreensTest, MixerWordsMoveTheKeyboardChannelAndOpenTheirScreens)
{
    screen.showMixer (true);

    // An FX chain box: only the keyboard channel moves.
    postMixerWord (12, 3, 6, 12);
    EXPECT_EQ (state.keyboardChannel, 7);
    EXPECT_TRUE (screen.isMixerShown());
    EXPECT_TRUE (channelSelects().empty());

    // A program slot in multi mode: the program selector, no channel select.
    processor.currentMode = 2;
    // In multi mode a group-11 word on channel 4 opens the program selector on channel 4 and makes
    // 5 the keyboard channel, without a channel select.
    postMixerWord (12, 11, 4, 0);
    EXPECT_EQ (state.keyboardChannel, 5);
    EXPECT_TRUE (screen.isProgramSelectorShown());
    EXPECT_EQ (screen.getProgramSelector()->channel, 4);
    EXPECT_TRUE (channelSelects().empty());

    // In program mode the channel select goes out first.
    screen.hideEditors();
    screen.showMixer (true);
    processor.currentMode = 1;
    postMixerWord (12, 11, 9, 0);
    const auto selects = channelSelects();
    ASSERT_EQ (selects.size(), 1u);
    // The channel select carries the mixer's channel, 9, in byte 6, and goes out before the
    // selector opens.
    EXPECT_EQ (selects[0], (Bytes{0xF0, 0x07, 0x46, 0x08, 0x00, 0x40, 0x09, 0xF7}));
    EXPECT_TRUE (screen.isProgramSelectorShown());
    EXPECT_EQ (screen.getProgramSelector()->channel, 9);

    // Another object kind opens its screen with value 1 after closing the open pages.
    screen.hideEditors();
    screen.showMixer (true);
    // Group 133 opens the keymap selector after closing the mixer; the keyboard channel still
    // moves, to 2 + 1 = 3.
    postMixerWord (12, 133, 2, 0);
    EXPECT_TRUE (screen.isSimpleSelectorShown (MainComp::keymapSelector));
    EXPECT_FALSE (screen.isMixerShown());
    EXPECT_EQ (state.keyboardChannel, 3);
}

TEST_F (MainCompScreensTest, OpenScreenByCode)
{
    screen.showMixer (true);
    screen.openScreen (110, true, 787, 0, 1);
    EXPECT_FALSE (screen.isMixerShown()) << "110 only closes";
    EXPECT_FALSE (screen.isSimpleSelectorShown (MainComp::algorithmSelector));

    screen.openScreen (111, true, 0, 0, 0);
    EXPECT_TRUE (screen.isControlsShown());
    screen.openScreen (113, true, 0, 0, 0);
    EXPECT_TRUE (screen.isMixerShown());
    EXPECT_FALSE (screen.isControlsShown());

    // Screen 105 raises the keyboard without closing the mixer.
    screen.openScreen (105, true, 0, 0, 0);
    EXPECT_EQ (state.keyboardShown, 1);
    EXPECT_TRUE (screen.isMixerShown()) << "the keyboard closes nothing";

    for (auto [kind, which] :
         {std::pair{787, MainComp::algorithmSelector}, std::pair{103, MainComp::intonationSelector},
          std::pair{112, MainComp::songSelector}, std::pair{163, MainComp::shiftPatternSelector},
          std::pair{164, MainComp::velocityPatternSelector}})
    {
        // With screen code 0, the kind chooses the screen: each kind listed opens its simple
        // selector with value 1.
        screen.openScreen (0, true, kind, 0, 1);
        EXPECT_TRUE (screen.isSimpleSelectorShown (which)) << kind;
    }
    // Kind 11 opens the program selector and closes the velocity pattern selector that the loop
    // left open.
    screen.openScreen (0, true, 11, 6, 1);
    EXPECT_TRUE (screen.isProgramSelectorShown());
    EXPECT_FALSE (screen.isSimpleSelectorShown (MainComp::velocityPatternSelector));
}

TEST_F (MainCompScreensTest, ProgramSelectorWordsApplyOrSend)
{
    const int row = ParameterTable::stripRow (2, ParameterTable::program);
    // Kind 14, selected by code: the row takes 5, and no program select (10 bytes, type 0x20) goes
    // out.
    screen.programSelectorEvent (ControlEvent{14, 0, 11, 2, 5});
    EXPECT_EQ (state.parameterTable.value (row), 5);
    ASSERT_TRUE (sim.waitUntilIdle());
    for (auto& m : sent())
        EXPECT_FALSE (m.size() == 10 && m[5] == 0x20) << "selected by code: not sent";

    screen.programSelectorEvent (ControlEvent{7, 0, 11, 2, 6});
    EXPECT_EQ (state.parameterTable.value (row), 6);
    ASSERT_TRUE (sim.waitUntilIdle());
    int selects = 0;
    for (auto& m : sent())
        if (m.size() == 10 && m[5] == 0x20)
        {
            // Kind 7, chosen: one program select with channel 2 in byte 6 and program 6 split into
            // its high and low seven bits, 0x00 and 0x06.
            EXPECT_EQ (m, (Bytes{0xF0, 0x07, 0x46, 0x08, 0x00, 0x20, 0x02, 0x00, 0x06, 0xF7}));
            ++selects;
        }
    EXPECT_EQ (selects, 1);

    screen.programSelectorEvent (ControlEvent{7, 0, 12, 2, 9}); // another group: nothing
    EXPECT_EQ (state.parameterTable.value (row), 6);
}

TEST_F (MainCompScreensTest, MultiModeOpensTheSetupSelectorInPlaceOfTheMixer)
{
    state.parameterTable.setValue (ParameterTable::currentMultiRow, 3);
    screen.showMixer (true);
    // With 3 stored in currentMultiRow, command 302 switches to multi mode and puts the setup
    // selector in the mixer's place, at the page area.
    screen.handleAppBarCommand (302);
    ASSERT_TRUE (screen.isSetupSelectorShown());
    auto* selector = screen.getSetupSelector();
    EXPECT_EQ (selector->getBounds(), pageArea);
    EXPECT_TRUE (selector->isVisible());
    EXPECT_FALSE (screen.isMixerShown());
    EXPECT_FALSE (screen.getMixer()->isVisible());
    EXPECT_EQ (processor.currentMode, 2);
    pumpFor (20);
    EXPECT_EQ (selector->display.number, 3) << "the multi selected by code is shown";

    // A resize keeps it clear of the footer.
    screen.setSize (1000, 700);
    // 616 = 700 - 64 - 20: the setup selector keeps its 20 pixels above the footer.
    EXPECT_EQ (selector->getBounds(), juce::Rectangle<int> (0, 64, 1000, 616));
    screen.setSize (1024, 768);

    // PROGRAM takes it away again.
    screen.handleAppBarCommand (301);
    EXPECT_FALSE (screen.isSetupSelectorShown());
    EXPECT_FALSE (selector->isVisible());
    EXPECT_TRUE (screen.isProgramSelectorShown());
}

TEST_F (MainCompScreensTest, AMultiChosenIsSentOneSelectedByCodeIsNot)
{
    screen.handleAppBarCommand (302);
    pumpFor (20);
    ASSERT_TRUE (sim.waitUntilIdle());
    (void)sent();
    const auto multiSelects = [&]
    {
        std::vector<Bytes> out;
        EXPECT_TRUE (sim.waitUntilIdle());
        for (auto& m : sent())
            if (m.size() == 9 && m[0] == 0xF0 && m[5] == 0x11)
                out.push_back (m);
        return out;
    };

    // Kind 14 sets the row and the display but sends nothing.
    screen.setupSelectorEvent (ControlEvent{14, 0, 114, 0, 2});
    EXPECT_EQ (state.parameterTable.value (ParameterTable::currentMultiRow), 2);
    EXPECT_EQ (screen.getSetupSelector()->display.number, 2);
    EXPECT_TRUE (multiSelects().empty());

    screen.setupSelectorEvent (ControlEvent{7, 0, 114, 0, 130});
    EXPECT_EQ (state.parameterTable.value (ParameterTable::currentMultiRow), 130);
    const auto selects = multiSelects();
    ASSERT_EQ (selects.size(), 1u);
    // Kind 7 sends 130 as its high and low seven bits: 130 = 1 * 128 + 2 gives 0x01, 0x02 in bytes
    // 6 and 7.
    EXPECT_EQ (selects[0], (Bytes{0xF0, 0x07, 0x46, 0x08, 0x00, 0x11, 0x01, 0x02, 0xF7}));
}

TEST_F (MainCompScreensTest, FavouritesSwitchTheMode)
{
    // A multi favourite on the program selector: multi mode, the setup selector's favourites
    // over it, the multi applied and sent.
    screen.handleAppBarCommand (301);
    // A kind-24 word with value 2 switches to multi mode, opens the setup selector with its
    // favourites panel showing, and applies multi 2 to the table.
    screen.programSelectorEvent (ControlEvent{24, 0, 11, 0, 2});
    EXPECT_EQ (processor.currentMode, 2);
    ASSERT_TRUE (screen.isSetupSelectorShown());
    auto* setup = screen.getSetupSelector();
    ASSERT_NE (setup->favourites, nullptr);
    EXPECT_TRUE (setup->favourites->isVisible());
    pumpFor (30);
    EXPECT_EQ (state.parameterTable.value (ParameterTable::currentMultiRow), 2);

    // A program favourite on the setup selector: program mode on that program, nothing sent
    // until the favourites panel presses the slot.
    state.keyboardChannel = 2;
    // With keyboard channel 2, a kind-24 word from the setup selector switches to program mode on
    // channel 1 and writes program 7 into that channel's program row.
    screen.setupSelectorEvent (ControlEvent{24, 5, 114, 0, 7});
    EXPECT_EQ (processor.currentMode, 1);
    ASSERT_TRUE (screen.isProgramSelectorShown());
    EXPECT_EQ (screen.getProgramSelector()->channel, 1);
    EXPECT_EQ (state.parameterTable.value (ParameterTable::stripRow (1, ParameterTable::program)), 7);
    ASSERT_NE (screen.getProgramSelector()->favourites, nullptr);
}

TEST_F (MainCompScreensTest, TheProgramStripFollowsTheProgramSelector)
{
    processor.currentMode = 1;
    state.keyboardChannel = 3;
    screen.showProgramSelector (true, 2, 1);
    pumpFor (30);                                                // the selector's words for the program it opened on
    // Kind 25 opens the program strip on the selector's channel, in the selector area; screen code
    // 122 is kept.
    screen.programSelectorEvent (ControlEvent{25, 0, 11, 2, 0}); // PARAMETERS
    ASSERT_TRUE (screen.isProgramStripShown());
    auto* strip = screen.getProgramStrip();
    EXPECT_EQ (strip->channel, 2);
    EXPECT_EQ (strip->getBounds(), selectorArea);
    EXPECT_EQ (codes().first, 122);

    // A program chosen restarts the strip's rebuild for its channel.
    screen.programSelectorEvent (ControlEvent{7, 0, 11, 2, 4});
    // Choosing program 4 restarts the strip's rebuild timer; the wait ends when the timer has
    // stopped and the strip's display shows 4.
    EXPECT_TRUE (strip->timerRunning);
    ASSERT_TRUE (pumpUntil ([&] { return ! strip->timerRunning && strip->lcd.number == 4; }, 2000));

    // Closing the selector closes the strip; in program mode the full mixer shows.
    screen.showProgramSelector (false, 2, 4);
    EXPECT_FALSE (screen.isProgramStripShown());
    EXPECT_FALSE (strip->isVisible());
    EXPECT_TRUE (screen.isMixerShown());
    EXPECT_EQ (screen.getMixer()->getBounds(), pageArea);

    // In multi mode the strip closes alone.
    screen.hideEditors();
    processor.currentMode = 2;
    // In multi mode, closing the strip brings back no mixer.
    screen.showProgramStrip (true, 2, 4);
    screen.showProgramStrip (false, 2, 4);
    EXPECT_FALSE (screen.isMixerShown());
}

TEST_F (MainCompScreensTest, AnFxChainChosenGoesIntoTheProgramAndOutThroughTheMixer)
{
    screen.showMixer (true);
    // Command 969 replaces the mixer with the FX chain selector at the page area; the current code
    // becomes 117 and the previous one 113.
    screen.handleAppBarCommand (969);
    ASSERT_TRUE (screen.isFxChainSelectorShown());
    auto* selector = screen.getFxChainSelector();
    ASSERT_NE (selector, nullptr);
    EXPECT_EQ (selector->getBounds(), pageArea);
    EXPECT_EQ (codes(), std::make_pair (117, 113)) << "the mixer closed without a screen code of its own";
    pumpFor (30);
    ASSERT_TRUE (sim.waitUntilIdle());
    (void)sent();

    const auto imageBytes = [&] (int channel, int offset)
    {
        const auto& image = state.objectStore.channelPrograms[channel]->image;
        return std::make_pair ((int)static_cast<const juce::uint8*> (image.getData())[offset],
                               (int)static_cast<const juce::uint8*> (image.getData())[offset + 1]);
    };

    // Selected by code: into the program image (high byte first), nothing sent.
    selector->queue.post (ControlEvent{14, 3, 3, 1, 0x0105});
    // Kind 14 writes 0x0105 high byte first at offset 121 of channel 1's program image, and sends
    // nothing.
    pumpFor (20);
    EXPECT_EQ (imageBytes (1, 121), std::make_pair (0x01, 0x05));
    ASSERT_TRUE (sim.waitUntilIdle());
    EXPECT_TRUE (sent().empty());

    // Chosen: the row is set and sent as the mixer sends it.
    const int row = ParameterTable::stripRow (2, 6);
    // Kind 7 writes 7 at offset 133 of channel 2's image, sets the strip row and sends it.
    selector->queue.post (ControlEvent{7, 6, 6, 2, 7});
    pumpFor (20);
    EXPECT_EQ (imageBytes (2, 133), std::make_pair (0x00, 0x07));
    EXPECT_EQ (state.parameterTable.value (row), 7);
    ASSERT_TRUE (sim.waitUntilIdle());
    const auto chosen = sent();
    EXPECT_FALSE (chosen.empty());
    // Sending the same row directly gives the reference bytes to compare the chosen event's output
    // with.
    state.sendParameter (row, 7);
    ASSERT_TRUE (sim.waitUntilIdle());
    EXPECT_EQ (chosen, sent()) << "the row's own message";

    // EXIT deletes the selector and shows the screen before it again.
    selector->queue.post (ControlEvent{13, 0, 0, 0, 0});
    // Kind 13 deletes the selector, so its pointer becomes null, and the mixer returns under code
    // 113.
    pumpFor (20);
    EXPECT_FALSE (screen.isFxChainSelectorShown());
    EXPECT_EQ (screen.getFxChainSelector(), nullptr);
    EXPECT_TRUE (screen.isMixerShown()) << "the mixer came back";
    EXPECT_EQ (codes().first, 113);
}
