/*
 * Drives the arpeggiator page through the simulated sender. Each test builds an Edit_Arp for a
 * context and a target, then checks what the page sends: its data request, and parameter streams
 * from controls. It also checks how loadArpData sets the controls and picks the classic, off or
 * step layout, and how user changes, value-list requests, the setup context's locks and the exit
 * button behave. A bare sent() call drains what has gone out, so each check sees only what
 * followed it. Change messages take effect once deliver() is handed their broadcaster.
 */
#include "ArpTestSupport.h"
#include "editors/program/ArpSeqRow.h"
#include "editors/program/Arp_Cont.h"
#include "editors/program/Edit_Arp.h"
#include "editors/program/SeqArp_Cont.h"
#include "widgets/LscrollClass.h"
#include "widgets/TavCont.h"
#include "widgets/ZoneKeyClass.h"

#include <set>

using namespace programtest;
using namespace arptest;
using A = Arp_Cont;

class ArpPageTest : public SenderTest
{
protected:
    // The page's data requests get no answer here, and the simulator is told to accept that rather
    // than fail.
    ArpPageTest() { sim.tolerateUnansweredRequests (true); }

    // Context and target go into the shared state before the page is made, because the page sends
    // its request as it is built. Page and panel both get 1024 by 684, the size the layout checks
    // below assume.
    Arp_Cont& build (int context, int target)
    {
        state.arpContext = (juce::uint8)context;
        state.arpTarget = (juce::uint8)target;
        page = std::make_unique<Edit_Arp> (&state);
        page->setBounds (0, 0, 1024, 684);
        page->panel->setBounds (0, 0, 1024, 684);
        return *page->panel;
    }

    /** The controls that show on the panel (shown and at least partly inside it). */
    std::set<int> shown()
    {
        std::set<int> out;
        auto& p = *page->panel;
        // Index 0 is skipped. A control counts only when it is visible and its bounds meet the
        // panel's, so a control laid out beyond the panel, such as Sync Type in the classic
        // layout, is left out.
        for (int i = 1; i < A::controlCount; ++i)
            if (p.control (i).isVisible() && p.getLocalBounds().intersects (p.control (i).getBounds()))
                out.insert (i);
        return out;
    }

    // Each build replaces the page held here.
    std::unique_ptr<Edit_Arp> page;
};

TEST_F (ArpPageTest, AsksForTheArpeggiatorOfItsContext)
{
    auto& program = build (1, 5);
    // Building in context 1 sends one request at once, and a press on the panel's background sends
    // the same one again.
    EXPECT_EQ (sent(), std::vector<Bytes> ({request ({0x02, 0x00, 0x00, 0x05, 0x06, 0x00, 0x00, 0xf7})}));
    // a press on the panel's background asks again
    program.mouseDown (mouseAt (program, 500, 660));
    EXPECT_EQ (sent(), std::vector<Bytes> ({request ({0x02, 0x00, 0x00, 0x05, 0x06, 0x00, 0x00, 0xf7})}));

    // Context 13 asks with a different request, and context 0 asks for nothing.
    build (13, 3);
    EXPECT_EQ (sent(), std::vector<Bytes> ({request ({0x0b, 0x00, 0x00, 0x00, 0x02, 0x03, 0x00, 0xf7})}));

    build (0, 3);
    EXPECT_TRUE (sent().empty());
}

TEST_F (ArpPageTest, ControlsAreBoundToTheProgramOrTheZone)
{
    auto& program = build (1, 5);
    // Drops the build's request so that only the change's stream is compared.
    sent();
    program.control (A::latch).setValueByUser (3);
    EXPECT_EQ (sent(), wireStream (5, {1, 0, 6, 0, 3}, 3));
    program.control (A::arpPreset).setValue (40, false, true);
    EXPECT_EQ (sent(), wireStream (5, {1, 0, 10, 0, 2}, 40));

    // In context 13 the same controls send to another address, with 0 as wireStream's first
    // argument.
    auto& setup = build (13, 2);
    sent();
    setup.control (A::latch).setValueByUser (4);
    EXPECT_EQ (sent(), wireStream (0, {5, 2, 5, 0, 3}, 4));
    setup.control (A::arpPreset).setValue (9000, false, true);
    // 9000 lies above the preset range, so 8191 is sent, the highest slot the preset chooser lists
    // as well.
    EXPECT_EQ (sent(), wireStream (0, {5, 2, 0, 0, 37}, 8191)) << "clamped to the preset range";
    // the preset button itself never sends
    setup.presetButton->setValue (12, true, true);
    EXPECT_TRUE (sent().empty());
}

TEST_F (ArpPageTest, LoadsEveryControlFromItsByte)
{
    auto& p = build (1, 0);
    struct Case
    {
        int b16, b17, b21;
        int tempo, fraction, amount;
        bool fractionShown;
    };
    // Bytes 16 and 17 give Tempo and Fraction, and byte 21 gives Amount as a signed byte. 0xa8 is
    // 168, read as 168 - 256 = -88, while 0x58 gives 88. Tempo 19 hides Fraction and Tempo 120
    // shows it.
    for (auto c : {Case{0x07, 0xcf, 0xa8, 19, 99, -88, false}, Case{0x2e, 0xe0, 0x58, 120, 0, 88, true},
                   Case{0x2e, 0xe1, 0x00, 120, 1, 0, true}})
    {
        p.loadArpData (arpBlock ({{16, c.b16}, {17, c.b17}, {21, c.b21}, {41, 0}}));
        EXPECT_EQ (p.control (A::tempo).value, c.tempo) << c.b16 << " " << c.b17;
        EXPECT_EQ (p.control (A::fraction).value, c.fraction);
        EXPECT_EQ (p.control (A::amount).value, c.amount);
        EXPECT_EQ (p.control (A::fraction).isVisible(), c.fractionShown);
    }

    // Sync Type is set to 2 silently first, so the check below proves the load rewrites it to 0
    // from its unset byte.
    p.control (A::syncType).setValueSilently (2);
    // Byte 45 holds 300 & 0xff = 44, which Shift Pattern reads back as 44.
    p.loadArpData (arpBlock ({{4, 36},
                              {5, 96},
                              {6, 1},
                              {7, 2},
                              {8, 3},
                              {11, 20},
                              {13, 200},
                              {15, 0},
                              {18, 5},
                              {19, 0},
                              {22, 61},
                              {23, 4},
                              {26, 1},
                              {37, 1},
                              {39, 0xff},
                              {45, 300 & 0xff}}));
    struct Value
    {
        int control, value;
    };
    for (auto v :
         {Value{A::keyZoneLow, 36}, Value{A::keyZoneHigh, 96}, Value{A::state_, 1}, Value{A::latch, 2},
          Value{A::playOrder, 3}, Value{A::velocityPattern, 20}, Value{A::beats, 200}, Value{A::duration, 1},
          Value{A::velocity, 5}, Value{A::fixedVelocity, 1}, Value{A::shiftLimit, 60}, Value{A::limitOption, 4},
          Value{A::shiftMode, 1}, Value{A::durationMode, 1}, Value{A::durationPattern, 100}, Value{A::shiftPattern, 44},
          Value{A::syncType, 0}, Value{A::mode, 0}})
        EXPECT_EQ (p.control (v.control).value, v.value) << p.control (v.control).name;
    // The key strip takes the same low and high keys as the two key zone controls.
    EXPECT_EQ (p.keyStrip->low, 36);
    EXPECT_EQ (p.keyStrip->high, 96);
    // nothing is sent by a load
    sent();

    // a block of the header alone: every control at 0 clamped, the classic layout
    p.loadArpData (juce::MemoryBlock (4, true));
    // Zero bytes clamp to each control's lowest value, so Tempo becomes 19 and Beats 1, while
    // Fraction and Amount allow 0. The step container stays hidden.
    EXPECT_EQ (p.control (A::tempo).value, 19);
    EXPECT_EQ (p.control (A::fraction).value, 0);
    EXPECT_EQ (p.control (A::beats).value, 1);
    EXPECT_EQ (p.control (A::amount).value, 0);
    EXPECT_TRUE (p.control (A::beats).isVisible());
    EXPECT_FALSE (p.stepContainer->isVisible());
    EXPECT_TRUE (sent().empty());
}

TEST_F (ArpPageTest, TheModeChoosesTheLayout)
{
    auto& p = build (1, 0);
    // before any data: State, Mode, the preset button and EXIT
    EXPECT_EQ (shown(), (std::set<int>{A::state_, A::mode}));
    // The preset button and EXIT are not counted controls, so they are checked apart.
    EXPECT_TRUE (p.presetButton->isVisible());
    EXPECT_TRUE (p.exitButton->isVisible());

    // Byte 41 at 0 gives the classic layout. Shift Mode 0, Velocity 6 and Duration Mode 0 show
    // Amount, Velocity Pattern and Duration rather than their alternatives.
    p.loadArpData (arpBlock ({{16, 0x2e}, {17, 0xe0}, {41, 0}, {26, 0}, {18, 6}, {37, 0}}));
    EXPECT_EQ (shown(), (std::set<int>{A::state_, A::mode, A::latch, A::limitOption, A::keyZoneLow, A::keyZoneHigh,
                                       A::tempo, A::fraction, A::beats, A::shiftLimit, A::shiftMode, A::playOrder,
                                       A::amount, A::velocity, A::velocityPattern, A::durationMode, A::duration}));
    EXPECT_TRUE (p.control (A::syncType).isVisible()) << "shown, but outside the panel";
    EXPECT_TRUE (p.keyStrip->isVisible());
    EXPECT_FALSE (p.stepContainer->isVisible());

    // 0xff in byte 41 leaves only Mode and the preset button; the key strip goes too.
    p.loadArpData (arpBlock ({{41, 0xff}}));
    EXPECT_EQ (shown(), (std::set<int>{A::mode}));
    EXPECT_FALSE (p.keyStrip->isVisible());
    EXPECT_TRUE (p.presetButton->isVisible());

    // A 20-step block brings the step container, Tempo and Number Steps in place of the classic
    // controls.
    p.loadArpData (stepBlock (20, {}, {}, {}, {}));
    EXPECT_EQ (shown(), (std::set<int>{A::state_, A::mode, A::latch, A::limitOption, A::keyZoneLow, A::keyZoneHigh,
                                       A::tempo, A::numberSteps}));
    EXPECT_EQ (p.control (A::numberSteps).value, 20);
    EXPECT_TRUE (p.stepContainer->isVisible());
    EXPECT_EQ (p.stepContainer->getBounds(), juce::Rectangle<int> (14, 130, 864, 490));
    EXPECT_EQ (p.stepContainer->stepCount, 20);
    EXPECT_EQ (p.stepContainer->row (0).stepCount, 20);
    EXPECT_TRUE (p.stepScrollBar->isVisible());
    // With 20 steps the scroll bar reaches 4, and the 16-step block below hides it.
    EXPECT_EQ (p.stepScrollBar->maximum, 4);
    EXPECT_EQ (p.stepScrollBar->getBounds(), juce::Rectangle<int> (14, 630, 864, 30));
    // The position reaches the container only once the change message is delivered.
    p.stepScrollBar->position = 3;
    p.stepScrollBar->sendChangeMessage();
    deliver ({p.stepScrollBar.get()});
    EXPECT_EQ (p.stepContainer->firstVisibleStep, 3);

    p.loadArpData (stepBlock (16, {}, {}, {}, {}));
    EXPECT_FALSE (p.stepScrollBar->isVisible());
    // Loading fewer steps also brings the view back to the first step.
    EXPECT_EQ (p.stepContainer->firstVisibleStep, 0);

    // step mode without step data leaves the layout as it was
    p.loadArpData (arpBlock ({{41, 0}}));
    // Byte 41 at 1 in a block without step data keeps the classic layout of the load before.
    p.loadArpData (arpBlock ({{41, 1}, {51, 8}}, 51));
    EXPECT_TRUE (p.control (A::beats).isVisible());
    EXPECT_FALSE (p.stepContainer->isVisible());
    // Loads never send anything, so the build's undrained request is the only one.
    EXPECT_TRUE (sent().size() == 1u) << "only the request of the build";
}

TEST_F (ArpPageTest, StepRowsReadTheirArraysBehindTheLengthFields)
{
    auto& p = build (1, 0);
    // Each row reads its own array after the length fields and clamps to its own range. 0x80 in
    // the note row becomes -127, 200 in the third row becomes 100, and 0 in the fourth row becomes
    // 1.
    p.loadArpData (stepBlock (3, {-5, 0x80, 127}, {-128, 10, 127}, {0, 50, 200}, {0, 4, 64}));
    auto values = [&] (int row)
    {
        std::vector<int> v;
        for (int s = 0; s < 3; ++s)
            v.push_back (p.stepContainer->row (row).stepValue (s));
        return v;
    };
    EXPECT_EQ (values (0), (std::vector<int>{-5, -127, 127})) << "note, clamped to -127";
    EXPECT_EQ (values (1), (std::vector<int>{-128, 10, 127}));
    EXPECT_EQ (values (2), (std::vector<int>{0, 50, 100}));
    EXPECT_EQ (values (3), (std::vector<int>{1, 4, 64}));
    EXPECT_EQ (p.control (A::numberSteps).value, 3);
}

TEST_F (ArpPageTest, UserChangesRearrangeThePage)
{
    auto& p = build (1, 7);
    p.loadArpData (arpBlock ({{41, 0xff}}));
    sent();

    // Mode to classic by the user: the parameter, then two requests for the data
    auto& mode = p.control (A::mode);
    // A user change of Mode sends the parameter, then the data request twice, and brings back the
    // classic layout.
    mode.setValueByUser (0);
    deliver ({&mode});
    auto expected = wireStream (7, {1, 0, 6, 0, 28}, 0);
    expected.push_back (request ({0x02, 0x00, 0x00, 0x07, 0x06, 0x00, 0x00, 0xf7}));
    expected.push_back (expected.back());
    EXPECT_EQ (sent(), expected);
    EXPECT_TRUE (p.control (A::beats).isVisible());

    // Shift Mode 1 -> 0 by hand shows Amount and leaves Play Order hidden
    p.loadArpData (arpBlock ({{41, 0}, {26, 1}}));
    EXPECT_FALSE (p.control (A::playOrder).isVisible());
    auto& shift = p.control (A::shiftMode);
    shift.setValueByUser (0);
    deliver ({&shift});
    EXPECT_TRUE (p.control (A::amount).isVisible());
    EXPECT_FALSE (p.control (A::shiftPattern).isVisible());
    EXPECT_FALSE (p.control (A::playOrder).isVisible());

    // Velocity picks which of its two companions shows
    auto& velocity = p.control (A::velocity);
    // Velocity 5 shows Fixed Velocity, 6 shows Velocity Pattern, and 2 shows neither.
    for (auto [v, fixed, pattern] :
         {std::tuple{5, true, false}, std::tuple{6, false, true}, std::tuple{2, false, false}})
    {
        velocity.setValueByUser (v);
        deliver ({&velocity});
        EXPECT_EQ (p.control (A::fixedVelocity).isVisible(), fixed) << v;
        EXPECT_EQ (p.control (A::velocityPattern).isVisible(), pattern) << v;
    }

    // Tempo decides whether Fraction shows
    auto& tempo = p.control (A::tempo);
    // Tempo 19 hides Fraction and 100 shows it, as the loads do.
    tempo.setValueByUser (19);
    deliver ({&tempo});
    EXPECT_FALSE (p.control (A::fraction).isVisible());
    tempo.setValueByUser (100);
    deliver ({&tempo});
    EXPECT_TRUE (p.control (A::fraction).isVisible());
    sent();

    // The key strip sends both ends of the range
    p.keyStrip->low = 40;
    p.keyStrip->high = 80;
    p.keyStrip->sendChangeMessage();
    deliver ({p.keyStrip.get()});
    auto keys = wireStream (7, {1, 0, 6, 0, 0}, 40);
    for (auto m : wireStream (7, {1, 0, 6, 0, 1}, 80))
        keys.push_back (m);
    EXPECT_EQ (sent(), keys);
    EXPECT_EQ (p.control (A::keyZoneLow).value, 40);
    EXPECT_EQ (p.control (A::keyZoneHigh).value, 80);
}

TEST_F (ArpPageTest, OnlyValueListRequestsArePassedOn)
{
    auto& p = build (1, 5);
    ChangeCounter counter (p);
    auto& beats = p.control (A::beats);
    // An ordinary value change stays inside the panel and queues no event on it.
    beats.setValueByUser (12);
    deliver ({&beats});
    EXPECT_TRUE (p.events.isEmpty());
    // A value-list request is passed on as one event carrying the control and the target 5 given
    // to build as its channel. The panel records which control asked, and the control's own queue
    // ends up empty.
    beats.requestValueList();
    deliver ({&beats});
    const auto words = eventsOf (p.events);
    ASSERT_EQ (words.size(), 1u);
    EXPECT_EQ (words[0].kind, 19);
    EXPECT_EQ (words[0].controlId, (int)A::beats);
    EXPECT_EQ (words[0].channel, 5);
    EXPECT_EQ (p.valueListControl, (int)A::beats);
    EXPECT_EQ (counter.deliver(), 1);
    EXPECT_TRUE (beats.events.isEmpty());
    sent();
}

TEST_F (ArpPageTest, TheSetupContextLocksModeAndNumberSteps)
{
    auto& p = build (13, 4);
    sent();
    // In context 13, Sync To shows and Mode is hidden.
    EXPECT_EQ (shown(), (std::set<int>{A::state_, A::syncTo}));
    EXPECT_FALSE (p.control (A::mode).isVisible());
    p.loadArpData (stepBlock (12, {}, {}, {}, {}));
    EXPECT_EQ (shown(), (std::set<int>{A::state_, A::latch, A::limitOption, A::keyZoneLow, A::keyZoneHigh,
                                       A::numberSteps, A::syncType, A::syncTo}))
        << "Tempo and Fraction lie outside the panel";

    // a click on Number Steps asks for the data again and changes nothing; a double click is dropped
    auto& steps = p.control (A::numberSteps);
    // A click on Number Steps sends the zone's data request but keeps the value 12. The double
    // click after it queues and sends nothing.
    click (steps);
    deliver ({&steps});
    EXPECT_EQ (steps.value, 12);
    EXPECT_EQ (sent(), std::vector<Bytes> ({request ({0x0b, 0x00, 0x00, 0x00, 0x02, 0x04, 0x00, 0xf7})}));
    steps.mouseDoubleClick (mouseAt (steps, 5, 5));
    deliver ({&steps});
    EXPECT_TRUE (p.events.isEmpty());
    EXPECT_TRUE (steps.events.isEmpty());
    EXPECT_TRUE (sent().empty());

    // Mode cannot change here: a change message from it only warns
    auto& mode = p.control (A::mode);
    // Mode is hidden but still sent a change message. It keeps its value and raises a warning
    // label instead of rearranging the page.
    click (mode);
    mode.sendChangeMessage();
    deliver ({&mode});
    EXPECT_EQ (mode.value, 1) << "unchanged";
    ASSERT_NE (p.warningLabel, nullptr);
    EXPECT_EQ (p.warningLabel->getText(), "The Arp Mode cannot be changed here. Select Arp Presets instead.");
    EXPECT_TRUE (p.stepContainer->isVisible()) << "the layout stays";
    // The timer removes the warning again.
    p.timerCallback();
    EXPECT_EQ (p.warningLabel, nullptr);
    EXPECT_TRUE (sent().empty());
}

TEST_F (ArpPageTest, ExitHidesThePanelAndSitsInTheCorner)
{
    auto& p = build (1, 0);
    p.setSize (900, 600);
    // At 900 by 600 the exit button ends at 820 + 60 = 880 and 554 + 36 = 590, which is 20 pixels
    // from the right edge and 10 from the bottom.
    EXPECT_EQ (p.exitButton->getBounds(), juce::Rectangle<int> (820, 554, 60, 36));
    // A click on it hides the whole page, not only the panel.
    p.buttonClicked (p.exitButton.get(), A::exitButtonId);
    EXPECT_FALSE (p.isVisible());
}
