// The channel program strip and its program panel: layouts, assigned controllers, row
// binding, the scheduled rebuild, hover texts and the panel's buttons.
#include "link/QuessaAudioProcessor.h"
#include "model/ObjProgramBankClass.h"
#include "model/ObjProgramEditClass.h"
#include "model/ProgramImage.h"
#include "selectors/PrgSelClass.h"
#include "selectors/ProgPanel.h"
#include "selectors/ProgramSlotCategory.h"
#include "support/MessagePump.h"
#include "support/SenderTestFixture.h"
#include "support/Snapshot.h"
#include "support/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Records every word the strip sends, in arrival order.
struct ProgramStripRecorder : PrgSelListener
{
    void programSelectorEvent (ControlEvent e) override { words.push_back (e); }
    std::vector<ControlEvent> words;
};

/** The first used program slot of the bank that is (or is not) an organ program, and, when
    category is 0 or more, of that category. */
int programStripFindSlot (MidiCntrState& state, bool organ, int category = -1, int other = 0)
{
    // Walks the used slots in list order; a slot counts as an organ when its type name is "QB8",
    // and the slot other is skipped so a second, different slot can be found; returns 0 when
    // nothing fits.
    auto* bank = state.objectStore.programBank.get();
    for (const int slot : bank->bankData.listSlots (4, 0))
    {
        if (slot == other || (bank->getProgramTypeName (slot) == "QB8") != organ)
            continue;
        if (category >= 0 && ProgramSlotCategory::of (bank->bankData, slot).category != category)
            continue;
        return slot;
    }
    return 0;
}

/** Gives the channel's program these assignments: (controller, type) pairs. */
void programStripAssign (MidiCntrState& state, int channel, const std::vector<std::pair<int, int>>& assignments)
{
    // The store lock is held for the whole write, so a reader that takes the same lock never sees
    // a half-written assignment list.
    const juce::ScopedLock sl (state.objectStore.storeLock);
    auto& table = *state.objectStore.channelPrograms[channel]->virtualParameters;
    // The count is set to the number of pairs, and each entry gets id 0, the pair's controller,
    // its type as subsystem, and value 0.
    table.assignmentCount = (int)assignments.size();
    for (int i = 0; i < (int)assignments.size(); ++i)
    {
        table.assignmentIds.set (i, 0);
        table.assignmentControllers.set (i, assignments[(size_t)i].first);
        table.assignmentSubsystems.set (i, assignments[(size_t)i].second);
        table.assignmentValues.set (i, 0);
    }
}

/** The controller numbers the strip's controls in use are bound to, from index first on. */
std::vector<int> programStripBoundControllers (PrgSelClass& strip, int first)
{
    // For each control from first up to controlCount, this takes the subId of the row it is bound
    // to, which the tests read as a controller number.
    std::vector<int> result;
    for (int i = first; i < strip.controlCount; ++i)
        result.push_back (strip.state.parameterTable.subId (strip.controls[(size_t)i]->controlId));
    return result;
}

// Fixture that builds a strip on the sender fixture's processor, registers a recorder and finds
// the first non-organ and the first organ used slot; all tests work on channel 2.
class ProgramStripTest : public SenderTest
{
protected:
    ProgramStripTest()
    {
        strip.addListener (&recorder);
        zaltSlot = programStripFindSlot (state, false);
        organSlot = programStripFindSlot (state, true);
    }

    // Defaults to 1024 by 768, which opens the strip at 616 pixels high below y 152.
    void openOn (int program, int width = 1024, int height = 768) { strip.open (channel, program, width, height); }

    QelCont& control (int index) { return *strip.controls[(size_t)index]; }

    static constexpr int channel = 2;
    PrgSelClass strip{&processor};
    ProgramStripRecorder recorder;
    int zaltSlot = 0, organSlot = 0;
};
} // namespace

TEST_F (ProgramStripTest, OpensWithTheMixerControlsBoundToTheChannelsRows)
{
    ASSERT_GT (zaltSlot, 0);
    state.screenCode = 113;
    openOn (zaltSlot);
    EXPECT_TRUE (strip.shown);
    // 768 - 152 leaves a height of 616.
    EXPECT_EQ (strip.getBounds(), juce::Rectangle<int> (0, 152, 1024, 616));
    EXPECT_EQ (state.screenCode, 122);
    EXPECT_EQ (state.previousScreenCode, 113);
    EXPECT_EQ (strip.lcd.number, zaltSlot);
    EXPECT_EQ (strip.lcd.getPosition(), juce::Point<int> (10, 10));

    // On channel 2 the first seven controls bind rows 42, 41, 32, 35, 36, 38 and 39, that is 16 *
    // 2 plus each offset.
    const int rows[] = {10, 9, 0, 3, 4, 6, 7};
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ (control (i).controlId, 16 * channel + rows[i]) << i;
        EXPECT_EQ (control (i).channel, channel);
        EXPECT_EQ (control (i).group, state.parameterTable.parameterClass (16 * channel + rows[i]));
        EXPECT_FALSE (control (i).reportHover);
    }
    EXPECT_EQ (control (4).name, "Aux 1 Send");

    // Closing parks the strip at the same off-screen bounds the selector uses.
    strip.close();
    EXPECT_FALSE (strip.shown);
    EXPECT_FALSE (strip.isVisible());
    EXPECT_EQ (strip.getBounds(), juce::Rectangle<int> (-3600, -3000, 50, 50));
}

TEST_F (ProgramStripTest, ProgramChangesWithinTheDelayGiveOneRebuildForTheLast)
{
    // first is a non-organ slot other than zaltSlot, so switching to it is a real change.
    const int first = programStripFindSlot (state, false, -1, zaltSlot);
    const int second = programStripFindSlot (state, true);
    ASSERT_GT (first, 0);
    ASSERT_GT (second, 0);
    openOn (zaltSlot);

    strip.scheduleRebuild (channel, first);
    pumpFor (30);
    strip.scheduleRebuild (channel, second);
    // A change on another channel leaves pendingProgram at second.
    strip.scheduleRebuild (channel + 1, first); // another channel changes nothing
    EXPECT_EQ (strip.pendingProgram, second);
    EXPECT_TRUE (strip.timerRunning);

    // The first program is never shown: the second change restarted the wait.
    EXPECT_TRUE (pumpUntil (
        [&]
        {
            EXPECT_NE (strip.program, first);
            return strip.program == second;
        },
        3000));
    EXPECT_FALSE (strip.timerRunning);
    EXPECT_EQ (strip.lcd.number, second);
    EXPECT_EQ (strip.layoutKey, PrgSelClass::organLayoutKey);

    // The channel's program row schedules the rebuild too; other channels' rows do not.
    strip.parameterChanged (ParameterTable::stripRow (channel + 1, ParameterTable::program), first);
    EXPECT_FALSE (strip.timerRunning);
    // Only the strip's own channel program row restarts the timer; the direct timerCallback then
    // rebuilds at once.
    strip.parameterChanged (ParameterTable::stripRow (channel, ParameterTable::program), first);
    EXPECT_TRUE (strip.timerRunning);
    EXPECT_EQ (strip.pendingProgram, first);
    strip.timerCallback();
    EXPECT_EQ (strip.program, first);
}

TEST_F (ProgramStripTest, OrganLayoutHasDrawbarsSwitchesAndSkipsThePanelsControllers)
{
    ASSERT_GT (organSlot, 0);
    // Controllers 85, 22 and 12 are among the organ panel's own, so only 1, 11 and 64 are left for
    // the extra cells.
    programStripAssign (state, channel, {{85, 1}, {22, 1}, {12, 2}, {1, 1}, {64, 3}, {11, 4}});
    openOn (organSlot);

    EXPECT_EQ (strip.layoutKey, 99);
    const int drawbarControllers[] = {19, 20, 21, 22, 23, 4, 5, 6, 7};
    const int switchControllers[] = {80, 81, 82, 83, 85, 86, 87, 89, 90};
    // Drawbars are controls 7 to 15 with style 77 and switches are 16 to 24, each spaced 66 pixels
    // apart; the ninth drawbar, for example, sits at 360 + 66 * 8 = 888.
    for (int k = 0; k < 9; ++k)
    {
        EXPECT_EQ (control (7 + k).controlId, ParameterTable::controllerRow (channel, drawbarControllers[k]));
        EXPECT_EQ (control (7 + k).style, 77);
        EXPECT_EQ (control (7 + k).getLayoutBounds(), juce::Rectangle<int> (360 + 66 * k, 212, 35, 178));
        EXPECT_EQ (control (16 + k).controlId, ParameterTable::controllerRow (channel, switchControllers[k]));
        EXPECT_EQ (control (16 + k).getLayoutBounds(), juce::Rectangle<int> (350 + 66 * k, 130, 52, 34));
    }
    EXPECT_EQ (control (16).name, "Brake");
    EXPECT_EQ (control (24).name, "Key Click");

    // 85, 22 and 12 are the panel's own; the rest come in type order 1, 4, 2, 3.
    EXPECT_EQ (programStripBoundControllers (strip, 25), (std::vector<int>{1, 11, 64}));
    // The extra cells step by 92 pixels: 372 + 2 * 92 = 556 for the third one.
    EXPECT_EQ (control (25).getLayoutBounds(), juce::Rectangle<int> (372, 36, 74, 80));
    EXPECT_EQ (control (27).getLayoutBounds(), juce::Rectangle<int> (556, 36, 74, 50)) << "64 is a switch";
    EXPECT_EQ (control (27).style, 13);
}

TEST_F (ProgramStripTest, StandardLayoutShowsEveryAssignedControllerInAWrappingGrid)
{
    ASSERT_GT (zaltSlot, 0);
    // Of these, the second 85 is a duplicate, 0 is outside 1 to 127 and 32 is never taken, so four
    // controllers remain.
    programStripAssign (state, channel, {{85, 1}, {22, 1}, {64, 2}, {1, 3}, {85, 4}, {0, 1}, {32, 1}});
    openOn (zaltSlot);

    EXPECT_EQ (programStripBoundControllers (strip, 7), (std::vector<int>{85, 22, 64, 1}));
    // Cells start at (10, 230) and step by 88; the first is 50 pixels high and the others 80.
    EXPECT_EQ (control (7).getLayoutBounds(), juce::Rectangle<int> (10, 230, 88, 50));
    EXPECT_EQ (control (8).getLayoutBounds(), juce::Rectangle<int> (98, 230, 88, 80));
    EXPECT_EQ (control (10).style, 3);
    EXPECT_EQ (control (10).getLayoutBounds().getHeight(), 80);

    // At 1024 pixels eleven to a row.
    std::vector<std::pair<int, int>> many;
    // Twenty controllers, more than fit on one row.
    for (int n = 40; n < 60; ++n)
        many.push_back ({n, 1});
    programStripAssign (state, channel, many);
    strip.rebuild (channel, zaltSlot);
    // The eleventh cell lands at 10 + 10 * 88 = 890, and the twelfth wraps to x 10 on the next row
    // at y 230 + 90 = 320.
    EXPECT_EQ (control (17).getLayoutBounds().getPosition(), juce::Point<int> (890, 230));
    EXPECT_EQ (control (18).getLayoutBounds().getPosition(), juce::Point<int> (10, 320));
}

TEST_F (ProgramStripTest, ControlsRunOutAtFiftyAndOnlyControllersOneTo127AreTaken)
{
    ASSERT_GT (organSlot, 0);
    // Outside 1..127 a number would bind a row of the next channel or a global row.
    std::vector<std::pair<int, int>> assignments{{128, 1}, {200, 1}, {-1, 1}, {0, 1}};
    // Organ panel controllers and 32 are skipped so that every one of the 26 can take an extra
    // cell.
    for (int n = 30; n < 60; ++n)
        if (n != 32 && ! PrgSelClass::isOrganPanelController (n) && assignments.size() < 30)
            assignments.push_back ({n, 1});
    ASSERT_EQ (assignments.size(), 30u); // 26 that can be shown
    programStripAssign (state, channel, assignments);
    openOn (organSlot);

    // The organ layout already uses 25 controls (7 mixer, 9 drawbars, 9 switches), so only 25 of
    // the 26 valid controllers fit under the cap of 50, and assignments[29] is dropped.
    EXPECT_EQ (strip.controlCount, 50);
    const auto bound = programStripBoundControllers (strip, 25);
    ASSERT_EQ (bound.size(), 25u);
    EXPECT_EQ (bound.front(), assignments[4].first);
    EXPECT_EQ (bound.back(), assignments[28].first);
    for (int i = 0; i < strip.controlCount; ++i)
        EXPECT_EQ (state.parameterTable.channel (control (i).controlId), channel) << i;
    // assignedControllers still reports all 26 valid controllers; only the strip's cells run out.
    EXPECT_EQ (PrgSelClass::assignedControllers (state, channel).size(), 26u);
}

TEST_F (ProgramStripTest, HoverNamesTheControllerAndFxChainCellsStayInert)
{
    ASSERT_GT (organSlot, 0);
    const int named = ParameterTable::controllerRow (channel, 20);
    // With its name code cleared, the row for controller 19 falls back to "MIDI 19" on hover.
    state.parameterTable.setNameCode (ParameterTable::controllerRow (channel, 19), {});
    state.parameterTable.setNameCode (named, "Upper 5 1/3");
    openOn (organSlot);

    control (7).mouseEnter (mouseAt (control (7), 5, 5));
    EXPECT_EQ (strip.nameLabel.text, "MIDI 19");
    control (8).mouseEnter (mouseAt (control (8), 5, 5));
    EXPECT_EQ (strip.nameLabel.text, "Upper 5 1/3");
    control (8).mouseExit (mouseAt (control (8), 5, 5));
    EXPECT_EQ (strip.nameLabel.text, "");

    const int insertRow = ParameterTable::stripRow (channel, ParameterTable::insertChain);
    const int before = state.parameterTable.value (insertRow);
    // An event for the insert chain row with a changed value leaves the row's value unchanged and
    // sends no MIDI.
    strip.controlEvent (&control (2), {1, insertRow, control (2).group, channel, before + 5});
    EXPECT_EQ (state.parameterTable.value (insertRow), before);
    EXPECT_TRUE (sent().empty());
}

TEST_F (ProgramStripTest, TheEighthDrawbarSendsController6)
{
    ASSERT_GT (organSlot, 0);
    openOn (organSlot);
    // The first sent() drains whatever opening the strip output.
    sent();
    // Control 14 is drawbar index 7, whose controller is 6.
    auto& bar = control (14);
    const int row = ParameterTable::controllerRow (channel, 6);
    ASSERT_EQ (bar.controlId, row);

    press (bar, 17, 100);
    // Dragging upward from y 100 to y 40 raises the value above 0.
    drag (bar, 17, 40, {17, 100});
    release (bar, 17, 40);
    const int value = state.parameterTable.value (row);
    EXPECT_GT (value, 0);
    EXPECT_EQ (bar.value, value);
    ASSERT_TRUE (ports.waitUntilDelivered());
    const auto out = sent();
    ASSERT_FALSE (out.empty());
    // Status 0xb0 plus the channel is a MIDI control change on that channel; the last message
    // carries controller 6 and the final value, and every message sent uses controller 6.
    EXPECT_EQ (out.back(), (Bytes{(std::uint8_t) (0xb0 + channel), 6, (std::uint8_t)value}));
    for (const auto& message : out)
        EXPECT_EQ (message[1], 6);

    // A value arriving for the row moves the bar.
    strip.parameterChanged (row, 3);
    EXPECT_EQ (bar.value, 3);
}

TEST_F (ProgramStripTest, TheBackgroundIsRedrawnOnlyForAnotherLayoutKey)
{
    ASSERT_GT (zaltSlot, 0);
    const int category = ProgramSlotCategory::of (state.objectStore.programBank->bankData, zaltSlot).category;
    // A second non-organ slot of the same category keeps the same layout key.
    const int sameCategory = programStripFindSlot (state, false, category, zaltSlot);
    ASSERT_GT (sameCategory, 0);
    openOn (zaltSlot);
    const auto drawn = strip.background;

    strip.rebuild (channel, sameCategory);
    // Rebuilding with an equal key keeps the drawn image, while the organ slot's key 99 draws a
    // new one.
    EXPECT_TRUE (strip.background == drawn) << "same image";
    strip.rebuild (channel, organSlot);
    EXPECT_FALSE (strip.background == drawn);
    EXPECT_EQ (strip.drawnKey, 99);
}

TEST_F (ProgramStripTest, PressingTheDisplayHidesTheStripButKeepsItOpen)
{
    openOn (zaltSlot);
    // The press hides the strip but leaves it open, and the screen code stays 122.
    press (strip.lcd, 100, 60);
    EXPECT_FALSE (strip.isVisible());
    EXPECT_TRUE (strip.shown);
    EXPECT_EQ (state.screenCode, 122);
}

TEST_F (ProgramStripTest, SnapshotsOfBothLayouts)
{
    ASSERT_GT (organSlot, 0);
    programStripAssign (state, channel, {{1, 1}, {64, 1}, {11, 2}, {74, 3}, {71, 4}, {2, 4}, {66, 1}});
    // Values of 127 and 90 on two drawbar rows make the bars visibly different in the picture.
    state.parameterTable.setValue (ParameterTable::controllerRow (channel, 19), 127);
    state.parameterTable.setValue (ParameterTable::controllerRow (channel, 21), 90);
    // A width of 1180 shows the layout wider than the 1024 used elsewhere.
    openOn (organSlot, 1180, 768);
    saveTestImage (snapshotOf (strip), "ProgramStripOrgan");
    strip.rebuild (channel, zaltSlot);
    saveTestImage (snapshotOf (strip), "ProgramStripStandard");
}

//==============================================================================
class ProgramPanelTest : public ProgramStripTest
{
protected:
    ProgramPanelTest()
    {
        // The flag is set before open, so opening shows the panel along with the strip.
        strip.panelShown = true;
        openOn (zaltSlot);
    }

    ProgPanel& panel() { return *strip.panel; }

    // Looks up the panel's keypad button by its text; on a miss ADD_FAILURE records the failure
    // and lets the test go on with nullptr.
    QelBut* key (const juce::String& label)
    {
        for (auto* b : panel().keypad)
            if (b->text == label)
                return b;
        ADD_FAILURE() << "no key " << label;
        return nullptr;
    }
};

TEST_F (ProgramPanelTest, ShowsOverTheStripWithTheDisplayInFront)
{
    EXPECT_TRUE (panel().shown);
    EXPECT_TRUE (panel().isVisible());
    EXPECT_EQ (panel().getBounds(), strip.getLocalBounds());
    EXPECT_EQ (panel().list.channel, channel);
    // The list height is (616 - 30) / 58 = 10 whole rows of 58, so 580 pixels.
    EXPECT_EQ (panel().list.getBounds(), juce::Rectangle<int> (10, 22, 320, (616 - 30) / 58 * 58));
    // A higher child index means the display is in front of the panel.
    EXPECT_GT (strip.getIndexOfChildComponent (&strip.lcd), strip.getIndexOfChildComponent (&panel()));
    EXPECT_EQ (panel().bankButtons[2]->getBounds(), juce::Rectangle<int> (380, 220, 70, 34));
    EXPECT_EQ (panel().categoryButtons[10]->getBounds(), juce::Rectangle<int> (618, 362, 86, 34));
    // Category buttons 0 and 11 to 14 are hidden on the panel.
    for (const int k : {0, 11, 12, 13, 14})
        EXPECT_FALSE (panel().categoryButtons[k]->isVisible()) << k;
    saveTestImage (snapshotOf (strip), "ProgramStripPanel");
}

TEST_F (ProgramPanelTest, OpeningTheStripWithItsPanelKeepsTheScreenItWasOpenedOver)
{
    // Strip and panel are one screen (122): the screen before it stays the previous one.
    strip.close();
    state.screenCode = 113;
    state.previousScreenCode = 111;
    openOn (zaltSlot);
    ASSERT_TRUE (panel().shown);
    EXPECT_EQ (state.screenCode, 122);
    EXPECT_EQ (state.previousScreenCode, 113);
}

TEST_F (ProgramPanelTest, ABankButtonAndACategoryButtonAreNeverLitTogether)
{
    // Counts the lit buttons in each group, so a step shows exactly one bank or exactly one
    // category lit and never both.
    const auto litCount = [this]
    {
        int bank = 0, category = 0;
        for (auto* b : panel().bankButtons)
            bank += b->lit ? 1 : 0;
        for (auto* b : panel().categoryButtons)
            category += b->lit ? 1 : 0;
        return std::make_pair (bank, category);
    };
    struct Step
    {
        bool bank;
        int index;
        int mode;
    };
    // Each step gives the button group, the button index and the list mode it should set: bank 0
    // and bank 1 give 1, bank 2 gives 4, and any category gives 2.
    const Step steps[] = {{true, 0, 1}, {false, 3, 2}, {false, 5, 2}, {true, 2, 4}, {true, 1, 1}, {false, 4, 2}};
    for (const auto& step : steps)
    {
        auto* b = step.bank ? panel().bankButtons[step.index] : panel().categoryButtons[step.index];
        press (*b, 5, 5);
        EXPECT_TRUE (b->lit);
        EXPECT_EQ (litCount(), step.bank ? std::make_pair (1, 0) : std::make_pair (0, 1));
        EXPECT_EQ (panel().list.listMode, step.mode);
    }
    EXPECT_EQ (panel().list.listRange, 4);
}

TEST_F (ProgramPanelTest, KeypadTypesIntoTheStripsDisplayAndEnterChooses)
{
    const int target = zaltSlot; // a used slot
    // Pressing the digits builds the number in the strip's display, not in the panel.
    for (const char c : juce::String (target).toStdString())
        press (*key (juce::String::charToString (c)), 5, 5);
    EXPECT_EQ (strip.lcd.signedValue, target);

    press (*key ("Enter"), 5, 5);
    // Enter's word reaches the recorder only after the panel list's pending messages are
    // dispatched.
    panel().list.dispatchPendingMessages();
    ASSERT_FALSE (recorder.words.empty());
    const auto last = recorder.words.back();
    // The last word is kind 7 with group and controlId 11 on the strip's channel, the same choice
    // a selector row makes.
    EXPECT_EQ (last.kind, 7);
    EXPECT_EQ (last.group, 11);
    EXPECT_EQ (last.controlId, 11);
    EXPECT_EQ (last.channel, channel);
    EXPECT_EQ (last.value, target);

    press (*key ("Clear"), 5, 5);
    EXPECT_EQ (strip.lcd.signedValue, 0);
    // Clear sets the typed value to 0 and stops showing it.
    EXPECT_FALSE (strip.lcd.showSignedValue);

    // A rebuild resets the typed number.
    press (*key ("7"), 5, 5);
    strip.rebuild (channel, zaltSlot);
    EXPECT_FALSE (strip.lcd.showSignedValue);
}

TEST_F (ProgramPanelTest, ExitLeavesTheStripOpenWithItsOwnControls)
{
    // The display is moved first so it can be seen to return to (10, 10) when the panel closes.
    strip.lcd.setTopLeftPosition (400, 30);
    press (panel().exitButton, 5, 5);
    EXPECT_FALSE (strip.panelShown);
    EXPECT_FALSE (panel().shown);
    EXPECT_FALSE (panel().isVisible());
    // The panel is parked at (-2000, -100) with a size of 50 by 50, while the strip stays open.
    EXPECT_EQ (panel().getBounds(), juce::Rectangle<int> (-2000, -100, 50, 50));
    EXPECT_EQ (strip.lcd.getPosition(), juce::Point<int> (10, 10));
    EXPECT_TRUE (strip.shown);

    // Reopening keeps panelShown cleared, so the panel stays hidden.
    strip.open (channel, zaltSlot, 1024, 768);
    EXPECT_FALSE (panel().isVisible()) << "the flag stays cleared";
}
