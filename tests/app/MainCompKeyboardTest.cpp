// The main screen's keyboard panel: docking after a drag of its handle or of the footer, the
// wheels' messages and the drain's wheel words; and the CONTROLS page it opens.
#include "app/AppFoot.h"
#include "app/MainComp.h"
#include "link/MidiStatusWord.h"
#include "link/ParameterChangeWord.h"
#include "performance/ChannelCntrClass.h"
#include "performance/KeyBrd.h"
#include "performance/OctaveKeyClass.h"
#include "performance/kontrols.h"
#include "support/MessagePump.h"
#include "support/SenderTestFixture.h"
#include "support/Snapshot.h"
#include "widgets/QelCont.h"
#include "widgets/WheelCnt.h"

namespace
{
// Each test starts from a fresh 1024 x 798 main screen built on the processor that SenderTest
// supplies; the tests reach the screen's inputs through routeKeyboardMessage and showKeyboard, the
// same calls the panel and footer use.
class MainCompKeyboardTest : public SenderTest
{
protected:
    MainCompKeyboardTest()
    {
        screen.setSize (1024, 798);
        // Lets the screen's start-up messages run; the following sent() call then throws away what
        // they produced, so every test counts only the bytes its own steps send.
        pumpFor (50);
        (void)sent();
    }

    /** The footer reports a drag code with the mouse dy above its top. */
    void footerDrag (int code, int dy)
    {
        auto& footer = *screen.getFooter();
        // Sets the footer's drag fields and hands the footer to the screen's router as if the
        // footer had posted a message; a negative dy means above the footer's top.
        footer.dragCode = code;
        footer.dragPosition = {100, dy};
        screen.routeKeyboardMessage (&footer);
    }

    // Declared after the SenderTest base, so the processor it takes is already built when the
    // screen is constructed.
    MainComp screen{&processor};
};
} // namespace

TEST_F (MainCompKeyboardTest, TheKeyboardPanelIsBuiltHiddenAtTheBottomOnOctaveThree)
{
    auto* panel = screen.getKeyboardPanel();
    ASSERT_NE (panel, nullptr);
    EXPECT_FALSE (panel->isVisible());
    EXPECT_TRUE (panel->isAlwaysOnTop());
    EXPECT_EQ (state.keyboardOctave, 3);
    // Octave 3 shows on the octave control as note 36.
    EXPECT_EQ (panel->octaveControl->noteValue, 36);
    EXPECT_EQ (state.keyboardShown, 0);
}

TEST_F (MainCompKeyboardTest, AFooterDragOf170LeavesThePanelDownAnd171RaisesIt)
{
    auto& panel = *screen.getKeyboardPanel();
    for (int distance : {170, 171})
    {
        footerDrag (DragHandle::pressed, 5);
        EXPECT_TRUE (panel.isVisible());
        EXPECT_EQ (panel.getY(), screen.getFooter()->getY());
        footerDrag (DragHandle::dragged, -distance);
        // While the drag goes on, the panel's top follows the mouse 20 pixels higher: at a
        // distance of 171 it sits 191 above the footer's top.
        EXPECT_EQ (panel.getY(), screen.getFooter()->getY() - distance - 20);
        footerDrag (DragHandle::released, -distance);
        // On release the panel always snaps back to its docked bounds, with top 798 - 460 = 338,
        // and only its visibility tells raised from lowered; 171 pixels is the least that leaves
        // it up.
        EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (0, 798 - 460, 1024, 460));
        EXPECT_EQ (panel.isVisible(), distance == 171) << distance;
        EXPECT_EQ (state.keyboardShown, distance == 171 ? 1 : 0);
    }

    // raised, the footer's drags are ignored
    footerDrag (DragHandle::released, 0);
    // With the panel already raised, the footer's release is ignored and keyboardShown stays 1.
    EXPECT_EQ (state.keyboardShown, 1);
}

TEST_F (MainCompKeyboardTest, ThePanelsOwnHandleDocksItRaisedUpToTop449)
{
    auto& panel = *screen.getKeyboardPanel();
    for (int top : {449, 450})
    {
        screen.showKeyboard (true);
        ASSERT_TRUE (panel.isVisible());
        // Released by its own handle with its top at 449 the panel stays up; at 450 it drops. Both
        // end at y = 338.
        panel.setTopLeftPosition (0, top);
        panel.dragCode = KeyBrd::dragHandleCode;
        screen.routeKeyboardMessage (&panel);
        EXPECT_EQ (panel.getY(), 798 - 460);
        EXPECT_EQ (panel.isVisible(), top == 449) << top;
        EXPECT_EQ (state.keyboardShown, top == 449 ? 1 : 0);
    }
}

TEST_F (MainCompKeyboardTest, TheWheelsSendOnlyWhileRaisedAndTheDrainMovesThem)
{
    auto& panel = *screen.getKeyboardPanel();
    panel.modWheel->setValue (90);
    screen.routeKeyboardMessage (panel.modWheel.get());
    // While the panel is down, the routed wheel sends nothing even though its value changed.
    EXPECT_TRUE (sent().empty());

    screen.showKeyboard (true);
    screen.routeKeyboardMessage (panel.modWheel.get());
    panel.pitchWheel->setValue (127);
    screen.routeKeyboardMessage (panel.pitchWheel.get());
    // Modulation goes out as controller 1 on the first channel (status 0xB0) and the pitch wheel's
    // 127 as a pitch bend with low byte 0 and high byte 127.
    EXPECT_EQ (sent(), (std::vector<Bytes>{{0xB0, 0x01, 90}, {0xE0, 0x00, 0x7F}}));

    // from the instrument: pitch bend and modulation on the keyboard channel move the wheels;
    // on another channel they stay
    state.postStatusWord (MidiStatusWord::pitchBend (0, 20 << 7));
    state.postStatusWord (MidiStatusWord::controller (0, 1, 33));
    state.postStatusWord (MidiStatusWord::controller (4, 1, 99));
    // Only the channel-0 words reach the wheels; channel 4's controller 99 is dropped. The bend of
    // 20 << 7 shows on the wheel as 20, its high seven bits.
    ASSERT_TRUE (pumpUntil ([&] { return (int)panel.modWheel->value == 33; }));
    // The wait ends on the controller word, so the extra pump lets the channel-4 word, posted
    // last, be drained before the checks.
    pumpFor (20);
    EXPECT_EQ ((int)panel.pitchWheel->value, 20);
    EXPECT_EQ ((int)panel.modWheel->value, 33);
}

TEST_F (MainCompKeyboardTest, TheControlsPageTakesControllerRowsAndWheelsWhileShown)
{
    screen.showControls (true);
    auto* page = screen.getControlsPage();
    ASSERT_NE (page, nullptr);
    EXPECT_TRUE (page->isVisible());
    EXPECT_EQ (state.screenCode, kontrols::screenCode);
    EXPECT_EQ (page->shownChannel, 0);

    // Controller row 14 of channel 2 shows in that strip's values[9], and channel 2's bend of 100
    // << 7 shows as pitchValue 100.
    state.postParameterChange (ParameterTable::controllerRow (2, 14), 70);
    state.postStatusWord (MidiStatusWord::pitchBend (2, 100 << 7));
    ASSERT_TRUE (pumpUntil ([&] { return page->strips[2]->pitchValue == 100; }));
    pumpFor (20);
    EXPECT_EQ (page->strips[2]->values[9], 70);

    saveTestImage (snapshotOf (screen), "main_screen_controls");
    screen.showControls (false);
    EXPECT_FALSE (page->isVisible());
}

TEST_F (MainCompKeyboardTest, TheKeysTabRaisesALoweredPanelAndLowersARaisedOne)
{
    auto& panel = *screen.getKeyboardPanel();
    screen.handleAppBarCommand (967);
    EXPECT_TRUE (panel.isVisible());
    EXPECT_EQ (state.keyboardShown, 1);
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (0, 798 - 460, 1024, 460));
    screen.handleAppBarCommand (967);
    EXPECT_FALSE (panel.isVisible());
    EXPECT_EQ (state.keyboardShown, 0);
}
