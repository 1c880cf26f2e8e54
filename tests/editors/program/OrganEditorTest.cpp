/*
 * Tests the organ program editor ProgramQB8Edit on a channel program whose type byte marks it as
 * an organ program. Opening shows the name and category on the LCD, requests two parts of the
 * program, loads the FX strip and sets the B3drawers bars from the program's controller
 * assignments. Drawbar moves send control changes and update the shared ParameterTable, and
 * parameter changes move the matching bars. Buttons queue words on the editor's event queue.
 * Program change codes reach the strip and the arpeggiator page only while the editor is open for
 * that channel.
 */
#include "ArpTestSupport.h"
#include "editors/program/Arp_Cont.h"
#include "editors/program/B3drawers.h"
#include "editors/program/Edit_Arp.h"
#include "editors/program/ProgComm_FXCont.h"
#include "editors/program/ProgramQB8Edit.h"
#include "link/ParameterTable.h"
#include "support/MessagePump.h"
#include "support/Snapshot.h"
#include "widgets/LCD_Comp.h"
#include "widgets/QelCont.h"
#include "widgets/TavCont.h"

using namespace programtest;

namespace
{
/** An organ program (byte 157 = 120) with the given assignment entries. */
juce::MemoryBlock organEditorProgram (const std::vector<Assignment>& assignments, int type = 120)
{
    // Builds one layer, two named records and the given assignments. The type defaults to 120,
    // which the editor accepts, while 0 is refused.
    auto image = makeProgram (1, {{0x01020304, "Drawbar Set"}, {0x01020305, "Percussion"}}, assignments, type);
    // Bytes 30 and 31 show on the LCD as category 3 and variant 1.
    image.set (30, 3).set (31, 1).set (108, 0x05);
    return image.block();
}

int organEditorRow (int channel, int controller)
{
    return ParameterTable::controllerRow (channel, controller);
}
} // namespace

class OrganEditorTest : public SenderTest
{
protected:
    OrganEditorTest()
    {
        // Opening issues requests the simulator does not answer, so unanswered requests are
        // tolerated.
        sim.tolerateUnansweredRequests (true);
        // A known screen code, so a test can see it saved as the previous one.
        state.screenCode = 1000;
    }

    void open (int channel, const std::vector<Assignment>& assignments = {})
    {
        loadChannelProgram (state, channel, organEditorProgram (assignments));
        editor.openForChannel (channel, {0, 64, 1024, 704});
    }

    std::vector<ControlEvent> words() { return eventsOf (editor.events.drain()); }

    ProgramQB8Edit editor{&processor};
};

TEST_F (OrganEditorTest, OpeningShowsTheProgramAsksForItsPartsAndLoadsTheDrawbars)
{
    // the drawbars find their entries by their own controllers, the last entry included; an
    // entry on a controller outside 1..127 and an entry on no drawbar's controller give nothing
    open (5, {{1, 10, 100, 21}, {1, 11, 55, 0}, {1, 12, 200, 4}, {1, 13, 77, 64}, {1, 14, 33, 7}});
    sent();

    EXPECT_TRUE (editor.isOpen);
    EXPECT_TRUE (editor.isVisible());
    EXPECT_EQ (editor.channel, 5);
    EXPECT_EQ (state.screenCode, ProgramQB8Edit::screenCode);
    EXPECT_EQ (state.previousScreenCode, 1000);
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (0, 64, 1024, 704));
    EXPECT_EQ (editor.lcd->name, "Test Program        ");
    EXPECT_EQ (editor.lcd->text2, "Ch. 6");
    EXPECT_EQ (editor.lcd->text3, "QB8");
    EXPECT_EQ (editor.lcd->category, 3);
    EXPECT_EQ (editor.lcd->variant, 1);
    EXPECT_EQ (editor.fxPage->channel, 5);

    auto& bars = *editor.drawbars;
    EXPECT_EQ (bars.assignmentControllers, (juce::Array<int>{21, 4, 64, 7}));
    EXPECT_EQ (bars.assignmentValues, (juce::Array<int>{100, 127, 77, 33}));
    EXPECT_EQ (bars.assignmentNames.joinIntoString ("|"), "Drawbar Set| | | "); // by entry index: entry 2 has no record

    const int expected[B3drawers::barCount] = {0, 0, 100, 0, 0, 127, 0, 0, 33};
    for (int k = 0; k < B3drawers::barCount; ++k)
    {
        const int row = organEditorRow (5, B3drawers::bars[k].controller);
        EXPECT_EQ (bars.bar (k).controlId, row) << k;
        EXPECT_EQ (bars.bar (k).channel, 5) << k;
        EXPECT_EQ (bars.bar (k).group, ParameterTable::controllerClass) << k;
        EXPECT_EQ (bars.bar (k).value, expected[k]) << k;
        EXPECT_EQ (bars.bar (k).valueText, juce::String (expected[k])) << k;
        // Each bar value is written into the parameter table row for its controller on the edited
        // channel.
        EXPECT_EQ (state.parameterTable.value (row), expected[k]) << k;
    }

    // only the two requests went out: the drawbar values are stored, not sent
    EXPECT_TRUE (sim.waitForReceived (2));
    // Two requests for the channel's program parts, differing only in their fifth byte.
    EXPECT_EQ (sim.received(), (std::vector<Bytes>{arptest::request ({0x02, 0, 0, 5, 0x00, 0, 0, 0xf7}),
                                                   arptest::request ({0x02, 0, 0, 5, 0x04, 0, 0, 0xf7})}));
}

TEST_F (OrganEditorTest, ALayeredProgramIsRefusedWithoutAnyChange)
{
    // Type 0 is refused: the editor, the screen codes and the parameter table stay untouched.
    loadChannelProgram (state, 2, organEditorProgram ({{1, 10, 100, 21}}, 0));
    editor.openForChannel (2, {0, 64, 1024, 704});
    EXPECT_FALSE (editor.isOpen);
    EXPECT_FALSE (editor.isVisible());
    EXPECT_EQ (state.screenCode, 1000);
    EXPECT_EQ (state.previousScreenCode, 0);
    EXPECT_EQ (editor.channel, 0);
    EXPECT_EQ (state.parameterTable.value (organEditorRow (2, 21)), 0);

    // a program too short to hold the type byte is no organ program either
    juce::MemoryBlock shortImage (100, true);
    loadChannelProgram (state, 2, shortImage);
    editor.openForChannel (2, {0, 64, 1024, 704});
    EXPECT_FALSE (editor.isOpen);
    EXPECT_TRUE (sent().empty());
}

TEST_F (OrganEditorTest, DraggingTheEightFootBarSendsItsControllerOnTheEditedChannel)
{
    open (5);
    sent();
    auto& bars = *editor.drawbars;
    auto& eightFoot = bars.bar (2);
    ASSERT_EQ (juce::String (B3drawers::bars[2].footage), "8'");

    // A kind-1 event carrying 90 sends a MIDI control change on channel 5 (status 0xb0 | 5) for
    // controller 21. It also updates table row 917 and the bar's value and text.
    bars.controlEvent (&eightFoot, ControlEvent{1, eightFoot.controlId, eightFoot.group, eightFoot.channel, 90});
    EXPECT_EQ (eightFoot.controlId, 917);
    EXPECT_EQ (sent(), (std::vector<Bytes>{{0xb5, 21, 90}}));
    EXPECT_EQ (state.parameterTable.value (917), 90);
    EXPECT_EQ (eightFoot.value, 90);
    EXPECT_EQ (eightFoot.valueText, state.objectStore.getValueText (state.parameterTable.displayType (917), 90));

    // the bar itself reports its row, channel and group: a wheel step goes the same way
    wheel (eightFoot, 1.0f);
    EXPECT_EQ (sent(), (std::vector<Bytes>{{0xb5, 21, 91}}));
    EXPECT_EQ (state.parameterTable.value (917), 91);

    // other kinds of event send nothing
    bars.controlEvent (&eightFoot, ControlEvent{2, eightFoot.controlId, eightFoot.group, 5, 10});
    EXPECT_TRUE (sent().empty());
}

TEST_F (OrganEditorTest, ControllersOfTheEditedChannelMoveTheirBarsOnly)
{
    open (5);
    sent();
    auto& bars = *editor.drawbars;
    // The row for channel 5, controller 4 belongs to bar 5. Channel 1's row and controller 30,
    // which no bar uses, move nothing.
    bars.parameterChanged (organEditorRow (5, 4), 64);
    EXPECT_EQ (bars.bar (5).value, 64);
    EXPECT_EQ (bars.bar (5).valueText,
               state.objectStore.getValueText (state.parameterTable.displayType (organEditorRow (5, 4)), 64));

    bars.parameterChanged (organEditorRow (1, 4), 100);
    bars.parameterChanged (organEditorRow (5, 30), 100);
    for (int k = 0; k < B3drawers::barCount; ++k)
        EXPECT_EQ (bars.bar (k).value, k == 5 ? 64 : 0) << k;
    EXPECT_TRUE (sent().empty());
}

TEST_F (OrganEditorTest, TheButtonsQueueTheirWordsWithTheProgramNumber)
{
    open (3);
    // A stored program of 0 is queued as 1, while 412 passes unchanged.
    state.parameterTable.setValue (ParameterTable::stripRow (3, ParameterTable::program), 0);
    editor.buttonClicked (editor.exitButton.get(), ProgramQB8Edit::exitId);
    state.parameterTable.setValue (ParameterTable::stripRow (3, ParameterTable::program), 412);
    editor.buttonClicked (editor.infoButton.get(), ProgramQB8Edit::infoId);
    editor.buttonClicked (editor.writeButton.get(), ProgramQB8Edit::writeId);

    const auto w = words();
    ASSERT_EQ (w.size(), 3u);
    // EXIT, INFO and WRITE queue kinds 13, 16 and 20, each with group 11 and the channel.
    const int kinds[] = {13, 16, 20};
    const int programs[] = {1, 412, 412};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ (w[i].kind, kinds[i]);
        EXPECT_EQ (w[i].group, 11);
        EXPECT_EQ (w[i].channel, 3);
        EXPECT_EQ (w[i].value, programs[i]);
    }
}

TEST_F (OrganEditorTest, AValueListOfTheFxStripIsRelayedWithItsCell)
{
    open (0);
    auto& chain = editor.fxPage->cell (ProgComm_FXCont::aux1Chain);
    // The request travels from the cell through the FX page to the editor, which keeps a pointer
    // to the cell for the reply.
    chain.requestValueList();
    deliver ({&chain, editor.fxPage.get()});
    const auto w = words();
    ASSERT_EQ (w.size(), 1u);
    EXPECT_EQ (w[0].kind, 19);
    EXPECT_EQ (w[0].controlId, chain.controlId);
    EXPECT_EQ (editor.listCell, &chain);
    EXPECT_TRUE (editor.fxPage->events.isEmpty());
}

TEST_F (OrganEditorTest, ArpShowsOnePageAndItsExitRemovesIt)
{
    open (4);
    // The first ARP click sets arpContext to 1 and arpTarget to the channel. It also makes a page
    // covering the editor and hides the editor's EXIT button.
    editor.buttonClicked (editor.arpButton.get(), ProgramQB8Edit::arpId);
    auto* page = editor.arpPage.get();
    ASSERT_NE (page, nullptr);
    EXPECT_EQ (state.arpContext, 1);
    EXPECT_EQ (state.arpTarget, 4);
    EXPECT_TRUE (page->isVisible());
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (0, 0, 1024, 704));
    EXPECT_EQ (page->panel->getBounds().getWidth(), 1024);
    EXPECT_FALSE (editor.exitButton->isVisible());

    // A second click keeps the existing page instead of making another.
    editor.buttonClicked (editor.arpButton.get(), ProgramQB8Edit::arpId);
    EXPECT_EQ (editor.arpPage.get(), page);

    // arpeggiator data received for the channel reaches the open page
    auto& program = *state.objectStore.channelPrograms[4];
    program.part6Data = arptest::arpBlock ({{41, 0}});
    // While the page is open, the editor consumes change code 36 along with the new arpeggiator
    // data.
    program.recordChangeCode (36);
    program.sendChangeMessage();
    deliver ({&program});
    EXPECT_TRUE (program.changeCodes.isEmpty());

    // the page's EXIT: the page goes once the press has been handled
    juce::Component::SafePointer<Edit_Arp> watch (page);
    // The press clears arpPage and restores the EXIT button at once. The page object is deleted
    // later, which pumpUntil waits for.
    press (*page->panel->exitButton, 5.0f, 5.0f);
    EXPECT_EQ (editor.arpPage, nullptr);
    EXPECT_TRUE (editor.exitButton->isVisible());
    EXPECT_TRUE (pumpUntil ([&] { return watch == nullptr; }));
}

TEST_F (OrganEditorTest, OnlyTheEditedChannelsCommonBlockReloadsTheFxStrip)
{
    open (5);
    auto& insert = editor.fxPage->cell (ProgComm_FXCont::insertChain);
    const int shown = insert.value;
    auto reloadAfter = [&] (int ch)
    {
        auto& program = *state.objectStore.channelPrograms[ch];
        auto image = organEditorProgram ({});
        // Byte 109 feeds the insert chain word, so only a reload of the edited channel changes the
        // shown value.
        static_cast<juce::uint8*> (image.getData())[109] = 0x22;
        program.loadProgram (image);
        program.recordChangeCode (32);
        program.sendChangeMessage();
        deliver ({&program});
        return program.changeCodes.isEmpty();
    };
    // Channel 2's change code is consumed, but the strip keeps its value because only channel 5 is
    // being edited.
    EXPECT_TRUE (reloadAfter (2));
    EXPECT_EQ (insert.value, shown);
    EXPECT_TRUE (reloadAfter (5));
    EXPECT_NE (insert.value, shown);
}

TEST_F (OrganEditorTest, AClosedEditorLeavesTheChangeCodesToTheOpenEditor)
{
    open (5);
    editor.buttonClicked (editor.arpButton.get(), ProgramQB8Edit::arpId);
    // Closing removes the arp page and parks the editor at (-4000, -3000) with size 50 x 50.
    editor.close();
    EXPECT_FALSE (editor.isOpen);
    EXPECT_FALSE (editor.isVisible());
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (-4000, -3000, 50, 50));
    EXPECT_EQ (editor.arpPage, nullptr);
    EXPECT_TRUE (editor.exitButton->isVisible());

    auto& program = *state.objectStore.channelPrograms[5];
    program.recordChangeCode (3);
    program.sendChangeMessage();
    deliver ({&program});
    // A closed editor takes no change codes, so code 3 is still waiting.
    EXPECT_EQ (program.takeChangeCodes(), (juce::Array<juce::int16>{3}));
}

TEST_F (OrganEditorTest, LayoutCentresTheStripsAndDrawbars)
{
    open (0);
    EXPECT_EQ (editor.lcd->getBounds(), juce::Rectangle<int> (70, 6, 216, 48));
    EXPECT_EQ (editor.fxPage->getBounds(), juce::Rectangle<int> (30, 58, 944, 106));
    EXPECT_EQ (editor.drawbars->getBounds(), juce::Rectangle<int> (30, 180, 944, 600));
    EXPECT_EQ (editor.infoButton->getBounds(), juce::Rectangle<int> (385, 4, 80, 36));
    EXPECT_EQ (editor.arpButton->getBounds(), juce::Rectangle<int> (480, 4, 80, 36));
    EXPECT_EQ (editor.writeButton->getBounds(), juce::Rectangle<int> (575, 4, 80, 36));
    EXPECT_EQ (editor.exitButton->getBounds(), juce::Rectangle<int> (944, 644, 60, 36));
    for (int k = 0; k < B3drawers::barCount; ++k)
        EXPECT_EQ (editor.drawbars->bar (k).getBounds(), juce::Rectangle<int> (B3drawers::bars[k].x, 24, 35, 178));

    editor.setSize (900, 704); // narrower than the strips: they keep a 20-pixel margin
    EXPECT_EQ (editor.fxPage->getX(), 10);
}

TEST_F (OrganEditorTest, Snapshot)
{
    // Nine entries with values from 0 to 127, on controllers 19 to 23 and 4 to 7, for the saved
    // images.
    open (5, {{1, 10, 127, 19},
              {1, 11, 96, 20},
              {1, 12, 127, 21},
              {1, 13, 48, 22},
              {1, 14, 0, 23},
              {1, 15, 16, 4},
              {1, 16, 64, 5},
              {1, 17, 80, 6},
              {1, 18, 112, 7}});
    editor.setBounds (0, 0, 1024, 704);
    // Saves images of the whole editor and of the drawbar panel alone.
    saveTestImage (snapshotOf (editor), "organ_editor");
    saveTestImage (snapshotOf (*editor.drawbars), "organ_drawbars");
}
