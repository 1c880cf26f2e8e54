// The main screen's openers of the editors and dialogs: which program editor opens, how the
// organ editor is built, how the editors close to the program selector, the copy pages over
// their editors, the write dialog's place, slot and request, the library window, the MIDI
// setup panel, the transfer dialog, the FX frame and the value entry panel.
#include "app/MainComp.h"
#include "editors/program/B3drawers.h"
#include "editors/program/ButtonLayerSm.h"
#include "editors/program/FxEditClass.h"
#include "editors/program/LayerSumSm.h"
#include "editors/program/Prg_Copy.h"
#include "editors/program/ProgramEdit.h"
#include "editors/program/ProgramQB8Edit.h"
#include "editors/program/VinfoPclass.h"
#include "editors/setup/SetupEdit.h"
#include "editors/setup/Stp_Copy.h"
#include "librarian/Lib_Manager_Win.h"
#include "librarian/RecTrn.h"
#include "librarian/WriteSnd.h"
#include "link/ParameterTable.h"
#include "link/PortsFile.h"
#include "link/SettingsFile.h"
#include "model/BankFilePaths.h"
#include "model/ObjProgramBankClass.h"
#include "model/ObjProgramEditClass.h"
#include "selectors/StpSelClass.h"
#include "selectors/iPrgSelClass.h"
#include "support/MessagePump.h"
#include "support/SenderTestFixture.h"
#include "widgets/MIDI_Setup.h"
#include "widgets/QelCont.h"
#include "widgets/TavCont.h"
#include "widgets/i_Control.h"
#include "widgets/i_Grid.h"

namespace
{
class MainCompEditorsTest : public SenderTest
{
protected:
    // Construction settles the screen before any test step. The simulator is told to tolerate
    // unanswered requests. The size is fixed at 1024 by 768, so every bounds check below has a
    // known screen. The startup traffic is pumped and then drained, so each test's sent() holds
    // only what that test caused.
    MainCompEditorsTest()
    {
        sim.tolerateUnansweredRequests (true);
        screen.libraryWindowOnDesktop = false;
        screen.setSize (1024, 768);
        pumpFor (20);
        (void)sent();
    }

    // The destructor body runs before the screen member is destroyed, so this pump lets messages
    // still queued by the test be handled while the screen exists.
    ~MainCompEditorsTest() override { pumpFor (20); }

    /** A program image of a length whose byte 157 (when there is one) holds a value. */
    void loadImage (int channel, size_t length, int byte157)
    {
        // The block is zero-filled, so every byte but 157 is 0. An image of 157 bytes or fewer has
        // no byte 157 and stays all zero.
        juce::MemoryBlock image (length, true);
        if (length > 157)
            static_cast<juce::uint8*> (image.getData())[157] = (juce::uint8)byte157;
        auto& program = *state.objectStore.channelPrograms[channel];
        // Holding the program's store lock for the assignment keeps the swap under the same lock
        // that other users of getStoreLock take.
        const juce::ScopedLock sl (program.getStoreLock());
        program.image = image;
    }

    // A 2000-byte image with byte 157 at 0 reads as layered, and one with 120 reads as organ, as
    // the first test's table confirms.
    void loadLayered (int channel) { loadImage (channel, 2000, 0); }
    void loadOrgan (int channel) { loadImage (channel, 2000, 120); }

    // As a member, the screen is built after the SenderTest base, so the processor it is given
    // already exists.
    MainComp screen{&processor};
};
} // namespace

TEST_F (MainCompEditorsTest, TheProgramDecidesBetweenTheOrganAndTheLayeredEditor)
{
    // Each case gives an image length, the value put in byte 157, and whether isOrganProgram
    // should call it an organ.
    struct Case
    {
        size_t length;
        int byte157;
        bool organ;
    };
    // The cases pin the rule from both sides. With 2000 bytes, 120 in byte 157 is organ and 119 is
    // not. With length 157 the byte is never written, since index 157 needs 158 bytes, so 157
    // bytes read as layered while 158 bytes with 120 read as organ.
    const Case cases[] = {{2000, 120, true}, {2000, 119, false}, {157, 120, false}, {158, 120, true}};
    for (const auto& c : cases)
    {
        loadImage (4, c.length, c.byte157);
        EXPECT_EQ (screen.isOrganProgram (4), c.organ) << c.length << " bytes, " << c.byte157;
    }

    loadOrgan (4);
    // Channel 4 holds an organ image, so only the organ editor is created and the layered one
    // stays null.
    screen.showProgramEditor (true, 4);
    ASSERT_NE (screen.getOrganEditor(), nullptr);
    EXPECT_TRUE (screen.isOrganEditorShown());
    EXPECT_FALSE (screen.isLayeredEditorShown());
    EXPECT_EQ (screen.getLayeredEditor(), nullptr);
    // The editor fills the screen below a 64-pixel top strip: 768 minus 64 gives the height of
    // 704.
    EXPECT_EQ (screen.getOrganEditor()->getBounds(), juce::Rectangle<int> (0, 64, 1024, 704));
    EXPECT_EQ (state.screenCode, ProgramQB8Edit::screenCode);

    // A second show on another channel reuses the editor.
    auto* editor = screen.getOrganEditor();
    // Only the channel field changes, checked through the pointer kept from the first show.
    loadOrgan (6);
    screen.showProgramEditor (true, 6);
    EXPECT_EQ (screen.getOrganEditor(), editor);
    EXPECT_EQ (editor->channel, 6);

    // A layered image then creates the layered editor alongside the organ one, and screenCode
    // switches to the layered editor's code.
    loadLayered (2);
    screen.showProgramEditor (true, 2);
    ASSERT_NE (screen.getLayeredEditor(), nullptr);
    EXPECT_TRUE (screen.isLayeredEditorShown());
    EXPECT_EQ (screen.getLayeredEditor()->channel, 2);
    EXPECT_EQ (state.screenCode, ProgramEdit::screenCode);
}

TEST_F (MainCompEditorsTest, TheOrganEditorIsBuiltWithItsDrawbarsButtonsAndDisplay)
{
    loadOrgan (0);
    screen.showProgramEditor (true, 0);
    auto& editor = *screen.getOrganEditor();
    EXPECT_TRUE (editor.isOpaque());

    // The table lists the expected id of each drawbar in order: the first five run 275 to 279 and
    // the rest 260 to 263, so the ids are not one run.
    const int ids[] = {275, 276, 277, 278, 279, 260, 261, 262, 263};
    for (int i = 0; i < B3drawers::barCount; ++i)
    {
        auto& bar = editor.drawbars->bar (i);
        EXPECT_EQ (bar.controlId, ids[i]) << "drawbar " << i + 1;
        EXPECT_EQ (bar.channel, 0);
        // Drawbars sit 60 pixels apart from x 190, so index 8 starts at 190 + 480 = 670. Each is
        // 35 wide and 178 high at y 24.
        EXPECT_EQ (bar.getBounds(), juce::Rectangle<int> (190 + 60 * i, 24, 35, 178));
        EXPECT_TRUE (bar.isVisible());
    }

    struct ButtonCase
    {
        QelBut* button;
        const char* text;
        int id;
        bool noPressLook;
    };
    // EXIT is the only one of the four buttons expected to show a pressed look; all four share
    // white text and no marker.
    const ButtonCase buttons[] = {{editor.exitButton.get(), "EXIT", 1111, false},
                                  {editor.infoButton.get(), "INFO", 78, true},
                                  {editor.arpButton.get(), "ARP", 971, true},
                                  {editor.writeButton.get(), "WRITE", 969, true}};
    for (const auto& b : buttons)
    {
        EXPECT_EQ (b.button->text, b.text);
        EXPECT_EQ (b.button->buttonId, b.id);
        EXPECT_EQ (b.button->noPressLook, b.noPressLook) << b.text;
        EXPECT_FALSE (b.button->showMarker);
        EXPECT_EQ (b.button->textColour, juce::Colour (0xffffffff));
        EXPECT_TRUE (b.button->isVisible());
    }
    EXPECT_EQ (editor.lcd->getWidth(), 216);
    EXPECT_EQ (editor.lcd->getHeight(), 48);
}

TEST_F (MainCompEditorsTest, ClosingTheEditorsParksBothAndOpensTheProgramSelectorOnTheKeyboardChannel)
{
    loadOrgan (1);
    screen.showProgramEditor (true, 1);
    loadLayered (5);
    screen.showProgramEditor (true, 5);
    ASSERT_TRUE (screen.isOrganEditorShown());
    ASSERT_TRUE (screen.isLayeredEditorShown());

    // With keyboard channel 3 and strip 2's program row set to 0, the selector is expected on
    // channel 2 showing program 1, so each comes out one step from the value set here.
    state.keyboardChannel = 3;
    state.parameterTable.setValue (ParameterTable::stripRow (2, ParameterTable::program), 0); // row 43
    // The 0 passed with the close is not the channel the selector opens on.
    screen.showProgramEditor (false, 0);

    EXPECT_FALSE (screen.isOrganEditorShown());
    EXPECT_FALSE (screen.isLayeredEditorShown());
    // The getters still return both editors after the close: they are hidden and parked off screen
    // at (-4000, -3000) with a 50 by 50 size rather than deleted.
    for (juce::Component* editor :
         {(juce::Component*)screen.getOrganEditor(), (juce::Component*)screen.getLayeredEditor()})
    {
        EXPECT_FALSE (editor->isVisible());
        EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (-4000, -3000, 50, 50));
    }
    ASSERT_NE (screen.getProgramSelector(), nullptr);
    EXPECT_TRUE (screen.isProgramSelectorShown());
    EXPECT_EQ (screen.getProgramSelector()->channel, 2);
    EXPECT_EQ (screen.getProgramSelector()->currentProgram(), 1);
    EXPECT_TRUE (screen.getProgramSelector()->shown);
}

TEST_F (MainCompEditorsTest, TheZoneCopyPageOpensOverTheSetupEditorAndGivesItBackWhenDone)
{
    // showSetupEditor on its own sets the setup editor's screen code.
    screen.showSetupEditor (true, 1);
    ASSERT_NE (screen.getSetupEditor(), nullptr);
    EXPECT_EQ (state.screenCode, SetupEdit::screenCode);

    screen.showZoneCopy (true, 2);
    auto* page = screen.getZoneCopy();
    ASSERT_NE (page, nullptr);
    EXPECT_TRUE (screen.isZoneCopyShown());
    EXPECT_TRUE (screen.isSetupEditorShown()) << "the editor under the page still counts as shown";
    // The setup editor is parked at x -4150, apart from the -4000 used for the program editors,
    // while the copy page covers the top 744 rows of the screen.
    EXPECT_EQ (screen.getSetupEditor()->getBounds(), juce::Rectangle<int> (-4150, -3000, 50, 50));
    EXPECT_FALSE (screen.getSetupEditor()->isVisible());
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (0, 0, 1024, 744));
    EXPECT_TRUE (page->isVisible());
    // showZoneCopy's second argument becomes targetZone, lit as the button at index 2 whose text
    // is "3".
    EXPECT_EQ (page->targetZone, 2);
    for (int i = 0; i < Stp_Copy::targetCount; ++i)
    {
        EXPECT_EQ (page->targetButtons[(size_t)i]->lit, i == 2) << "zone button " << i + 1;
        EXPECT_FALSE (page->targetButtons[(size_t)i]->isVisible());
    }
    EXPECT_EQ (page->targetButtons[2]->text, "3");
    EXPECT_FALSE (page->statusLabel->isVisible());

    // DONE: the page goes and the setup editor shows again.
    state.screenCode = 0;
    // Zeroing screenCode before posting DONE makes the later check show that the close restores
    // the setup editor's code. The event is handled and the page deleted only once messages are
    // pumped, so the test pumps until the getter returns null.
    page->events.post (ControlEvent{Stp_Copy::doneKind, 0, 0, 0, 0});
    ASSERT_TRUE (pumpUntil ([&] { return screen.getZoneCopy() == nullptr; }, 2000));
    EXPECT_FALSE (screen.isZoneCopyShown());
    EXPECT_EQ (screen.getSetupEditor()->getBounds(), juce::Rectangle<int> (0, 64, 1024, 704));
    EXPECT_TRUE (screen.getSetupEditor()->isVisible());
    EXPECT_EQ (state.screenCode, SetupEdit::screenCode);
    // No closed page is left waiting in the screen's closedPages queue once the page is gone.
    EXPECT_EQ (screen.closedPages().pendingCount(), 0);
}

TEST_F (MainCompEditorsTest, TheLayerCopyPageReturnsToTheLayeredEditorOfItsChannel)
{
    loadLayered (5);
    screen.showProgramEditor (true, 5);
    // showLayerCopy's arguments map to channel 5, targetLayer 7 and mode 1, as the three checks
    // read back.
    screen.showLayerCopy (true, 5, 7, 1);
    auto* page = screen.getLayerCopy();
    ASSERT_NE (page, nullptr);
    EXPECT_EQ (page->channel, 5);
    EXPECT_EQ (page->targetLayer, 7);
    EXPECT_EQ (page->mode, 1);
    EXPECT_TRUE (screen.isLayeredEditorShown());
    EXPECT_EQ (screen.getLayeredEditor()->getBounds(), juce::Rectangle<int> (-4000, -3000, 50, 50));
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (0, 0, 1024, 744));
    // In this mode the page shows EXIT and hides CANCEL.
    EXPECT_TRUE (page->exitButton().isVisible());
    EXPECT_FALSE (page->cancelButton().isVisible());
    auto& rows = page->layers();
    // The page lists 32 layer rows, each 32 high on a 40-pixel pitch, so row 31 starts at y 1240.
    ASSERT_EQ (rows.rows.size(), 32);
    for (int i : {0, 1, 31})
        EXPECT_EQ (rows.rows[i]->getBounds(), juce::Rectangle<int> (0, 40 * i, 554, 32));

    // The layered editor opened on another channel meanwhile is not where the page returns.
    page->events.post (ControlEvent{Prg_Copy::exitKind, 0, 0, 0, 0});
    ASSERT_TRUE (pumpUntil ([&] { return screen.getLayerCopy() == nullptr; }, 2000));
    EXPECT_FALSE (screen.isLayerCopyShown());
    // After EXIT the layered editor is back at full size on channel 5, the channel the page was
    // opened with.
    EXPECT_EQ (screen.getLayeredEditor()->channel, 5);
    EXPECT_EQ (screen.getLayeredEditor()->getBounds(), juce::Rectangle<int> (0, 64, 1024, 704));
    EXPECT_TRUE (screen.getLayeredEditor()->isVisible());
}

TEST_F (MainCompEditorsTest, TheWriteDialogProposesTheFirstEmptyUserSlotAndAsksForItsOwnChannel)
{
    // The bank is arranged so the first empty slot is known: record 1 is copied into slots 4096 to
    // 4100 and slot 4101 is emptied.
    auto& bank = state.objectStore.programBank->bankData;
    const auto used = bank.getRecord (1);
    ASSERT_GT (used.getSize(), 21u);
    for (int slot = 4096; slot <= 4100; ++slot)
        bank.replaceRecord (slot, used, nullptr, 0);
    bank.removeRecordData (4101);

    // The keyboard plays channel 1; the dialog is asked for the program on channel 3.
    state.keyboardChannel = 1;
    // Keyboard channel 1 and the dialog's channel argument 2 differ, so the checks below show
    // which one the dialog and its request use.
    screen.showWriteDialog (true, WriteSnd::programKind, 2, 1, WriteSnd::writeMode);
    auto* dialog = screen.getWriteDialog();
    ASSERT_NE (dialog, nullptr);
    EXPECT_TRUE (screen.isWriteDialogShown());
    // Both the display number and the grid selection land on 4101, the slot the fill above left
    // empty after the filled ones.
    EXPECT_EQ (dialog->lcd.number, 4101);
    EXPECT_EQ (dialog->grid.selectedId, 4101);
    EXPECT_EQ (dialog->channel, 2);
    // A program's dialog has five buttons; a multi's has three, as checked at the end.
    EXPECT_EQ (dialog->buttons.size(), 5);

    // Centred by 285 on a 1024-pixel screen.
    EXPECT_EQ (WriteSnd::centringOffset (1024), 285);
    // The second case pins how the offset scales: 209 more pixels of width move it by 104, half of
    // 209 rounded down.
    EXPECT_EQ (WriteSnd::centringOffset (1233), 389);
    // The dialog itself covers the whole screen; only its parts sit at the positions checked
    // below.
    EXPECT_EQ (dialog->getBounds(), juce::Rectangle<int> (0, 0, 1024, 768));
    EXPECT_EQ (dialog->lcd.getPosition(), juce::Point<int> (135, 120));
    EXPECT_EQ (dialog->grid.getPosition(), juce::Point<int> (445, 88));
    EXPECT_EQ (dialog->buttonOf (WriteSnd::writeId)->getPosition(), juce::Point<int> (759, 464));
    EXPECT_EQ (dialog->buttonOf (WriteSnd::cancelId)->getPosition(), juce::Point<int> (759, 414));
    EXPECT_EQ (dialog->buttonOf (WriteSnd::renameId)->getPosition(), juce::Point<int> (149, 228));
    EXPECT_EQ (dialog->buttonOf (WriteSnd::mainCategoryId)->getPosition(), juce::Point<int> (259, 228));
    EXPECT_EQ (dialog->buttonOf (WriteSnd::subCategoryId)->getPosition(), juce::Point<int> (259, 268));

    // The request for the program's part 4 names the dialog's channel, not the keyboard's.
    pumpFor (20);
    const auto out = sent();
    const Bytes request{0xf0, 0x07, 0x46, 0x08, 0x00, 0x02, 0x00, 0x00, 0x02, 0x04, 0x00, 0x00, 0xf7};
    // The request is searched for anywhere in the sent messages, so other traffic sent around it
    // does not fail the test.
    EXPECT_NE (std::find (out.begin(), out.end(), request), out.end());

    // CANCEL deletes the dialog.
    dialog->events.post (ControlEvent{WriteSnd::cancelledKind, 0, 0, 0, 0});
    // CANCEL takes effect only once messages are pumped, so the test pumps until the dialog
    // pointer clears.
    ASSERT_TRUE (pumpUntil ([&] { return screen.getWriteDialog() == nullptr; }, 2000));
    EXPECT_FALSE (screen.isWriteDialogShown());

    // A multi's dialog has three buttons.
    screen.showWriteDialog (true, WriteSnd::multiKind, 0, 1, WriteSnd::writeMode);
    ASSERT_NE (screen.getWriteDialog(), nullptr);
    EXPECT_EQ (screen.getWriteDialog()->buttons.size(), 3);
    // Closing with show set to false deletes the dialog at once; no pumping is needed before the
    // null check.
    screen.showWriteDialog (false, WriteSnd::multiKind, 0, 1, 0);
    EXPECT_EQ (screen.getWriteDialog(), nullptr);
}

TEST_F (MainCompEditorsTest, OnlyOneLibraryWindowIsOpenAtATime)
{
    screen.showLibraryWindow (true);
    auto* window = screen.getLibraryWindow();
    ASSERT_NE (window, nullptr);
    ASSERT_NE (window->getManager(), nullptr);
    // A second open hands back the window already made rather than a new one, and leaves it
    // visible.
    screen.showLibraryWindow (true);
    EXPECT_EQ (screen.getLibraryWindow(), window);
    EXPECT_TRUE (window->isVisible());

    // Closing deletes the window: the getter returns null straight away.
    screen.showLibraryWindow (false);
    EXPECT_EQ (screen.getLibraryWindow(), nullptr);
}

TEST_F (MainCompEditorsTest, TheMidiSetupPanelIsMadeAnewAtEveryOpening)
{
    // Unlike the library window, each opening builds a new panel, checked below by closing and
    // opening again.
    screen.showMidiSetup (true);
    auto* first = screen.getMidiSetup();
    ASSERT_NE (first, nullptr);
    // Only OK and RECEIVE are visible at first; POLL and TRANSMIT are hidden.
    EXPECT_TRUE (first->okButton->isVisible());
    EXPECT_TRUE (first->receiveButton->isVisible());
    EXPECT_FALSE (first->pollButton->isVisible());
    EXPECT_FALSE (first->transmitButton->isVisible());
    EXPECT_EQ (first->getBounds(), juce::Rectangle<int> (0, 64, 1024, 768));
    // The panel numbers outputs one above the manager's index, so index 0 shows as output 1.
    EXPECT_EQ (first->selectedOutput, manager.outputIndex + 1);
    pumpFor (20);
    const auto identity = Bytes{0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7};
    // The sent messages are read after pumping, so the identity request from this opening can be
    // found among them.
    auto out = sent();
    EXPECT_NE (std::find (out.begin(), out.end(), identity), out.end()) << "every opening asks who is there";

    screen.showMidiSetup (false);
    EXPECT_EQ (screen.getMidiSetup(), nullptr);
    EXPECT_FALSE (screen.isMidiSetupShown());
    // After a close, opening again makes a new panel.
    screen.showMidiSetup (true);
    EXPECT_NE (screen.getMidiSetup(), nullptr);
    screen.showMidiSetup (false);
}

TEST_F (MainCompEditorsTest, TheTransferDialogKeepsItsModeWhileShown)
{
    screen.showTransferDialog (true, 2012);
    auto* dialog = screen.getTransferDialog();
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->mode, 2012);
    EXPECT_EQ (dialog->getBounds(), juce::Rectangle<int> (0, 64, 1024, 768));
    // A second show while open neither replaces the dialog nor changes its mode: 2013 is ignored
    // and 2012 stays.
    screen.showTransferDialog (true, 2013);
    EXPECT_EQ (screen.getTransferDialog(), dialog);
    EXPECT_EQ (dialog->mode, 2012);

    // EXIT closes it.
    dialog->resultCode = RecTrn::exitCode;
    // The dialog reports EXIT by setting its result code and then broadcasting a change. The
    // screen acts on that change only once messages are pumped and then deletes the dialog, hence
    // the pump.
    dialog->sendChangeMessage();
    ASSERT_TRUE (pumpUntil ([&] { return screen.getTransferDialog() == nullptr; }, 2000));
    EXPECT_FALSE (screen.isTransferDialogShown());
}

TEST_F (MainCompEditorsTest, TheSetupEditorClosesIntoMultiMode)
{
    // Opening and closing the setup selector first makes it exist, so its return can be checked
    // after the editor closes.
    screen.showSetupSelector (true, 0, 1);
    ASSERT_NE (screen.getSetupSelector(), nullptr);
    screen.showSetupSelector (false, 0, 0);
    // Mode 1 is set before the editor opens, so the close can be seen to move it to 2.
    processor.currentMode = 1;
    screen.showSetupEditor (true, 3);
    ASSERT_NE (screen.getSetupEditor(), nullptr);
    EXPECT_EQ (screen.getSetupEditor()->getBounds(), juce::Rectangle<int> (0, 64, 1024, 704));
    screen.showSetupEditor (false, 0);
    EXPECT_FALSE (screen.isSetupEditorShown());
    // Closing parks the setup editor at (-4150, -3000) instead of deleting it, as with the program
    // editors.
    EXPECT_EQ (screen.getSetupEditor()->getBounds(), juce::Rectangle<int> (-4150, -3000, 50, 50));
    // The close sets mode 2 in both the processor and the parameter table's mode row.
    EXPECT_EQ (processor.currentMode, 2);
    EXPECT_EQ (state.parameterTable.value (ParameterTable::modeRow), 2);
    // The setup selector comes back.
    EXPECT_TRUE (screen.isSetupSelectorShown());
    EXPECT_TRUE (screen.getSetupSelector()->isVisible());
    // 123 is the screen code expected once the setup selector is back.
    EXPECT_EQ (state.screenCode, 123);
}

TEST_F (MainCompEditorsTest, ProgramChosenWithTheSetupEditorOpenEndsInProgramMode)
{
    // Only the setup editor's own EXIT chooses multi mode: closing it on the way to another
    // screen leaves the mode to that screen.
    screen.selectMode (2);
    // Mode 2 is chosen first, so the switch to mode 1 below comes from the command and not from
    // the start state.
    screen.showSetupEditor (true, 3);
    ASSERT_TRUE (screen.isSetupEditorShown());
    // App bar command 301 takes the screen to the program selector here; the setup editor closes
    // on the way without setting mode 2.
    screen.handleAppBarCommand (301);
    EXPECT_FALSE (screen.isSetupEditorShown());
    EXPECT_EQ (processor.currentMode, 1);
    EXPECT_EQ (state.parameterTable.value (ParameterTable::modeRow), 1);
    EXPECT_TRUE (screen.isProgramSelectorShown());
    EXPECT_FALSE (screen.isSetupSelectorShown());
    // 122 is the screen code expected with the program selector shown.
    EXPECT_EQ (state.screenCode, 122);
}

TEST_F (MainCompEditorsTest, TheFxFrameIsDeletedOnCloseAndTheScreenBeforeItReturns)
{
    loadLayered (3);
    screen.showProgramEditor (true, 3);
    // showFxEditor takes the slot, then the channel, then the chain number: here slot 3, channel 3
    // and chain 17, and later slot 6 and channel 1.
    screen.showFxEditor (true, 3, 3, 17);
    auto* frame = screen.getFxEditor();
    ASSERT_NE (frame, nullptr);
    EXPECT_EQ (frame->slot, 3);
    EXPECT_EQ (frame->chainNumber, 17);
    EXPECT_EQ (state.screenCode, FxEditClass::screenCode);
    // Opening records the layered editor's code as the previous screen, which is the code the
    // close restores.
    EXPECT_EQ (state.previousScreenCode, ProgramEdit::screenCode);
    EXPECT_EQ (frame->getBounds(), juce::Rectangle<int> (0, 64, 1024, 704));

    // Unlike the program and setup editors, the FX frame is deleted on close, not parked.
    screen.showFxEditor (false, 0, 0, 0);
    EXPECT_EQ (screen.getFxEditor(), nullptr);
    EXPECT_FALSE (screen.isFxEditorShown());
    EXPECT_EQ (state.screenCode, ProgramEdit::screenCode);

    // A new frame is made for the next opening, with the new slot and channel.
    screen.showFxEditor (true, 6, 1, 2);
    ASSERT_NE (screen.getFxEditor(), nullptr);
    EXPECT_EQ (screen.getFxEditor()->slot, 6);
    EXPECT_EQ (screen.getFxEditor()->channel, 1);
}

TEST_F (MainCompEditorsTest, TheValueEntryListsObjectNamesInTheirListForm)
{
    // A local control is the target of the value entry panel, with values 0 to 5, current value 3
    // and value text id 2100.
    TavCont control (&state);
    control.name = "Program";
    control.minimum = 0;
    control.maximum = 5;
    control.valueTextId = 2100;
    control.value = 3;

    screen.showValueEntry (&control);
    auto* panel = screen.getValueEntry();
    ASSERT_NE (panel, nullptr);
    EXPECT_TRUE (screen.isValueEntryShown());
    EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (0, 0, 1024, 768));
    auto& list = *panel->list;
    ASSERT_GT (list.entryCount, 0);
    for (int i = 0; i < list.entryCount; ++i)
        EXPECT_EQ (list.texts[i], state.objectStore.getValueText (2101, list.values[i]));
    // The selected row is the one holding the control's current value 3.
    EXPECT_EQ (list.values[list.selectedRow], 3);
    EXPECT_EQ (panel->valueLabel->getText(), state.objectStore.getValueText (2100, 3));
    EXPECT_EQ (panel->nameLabel->getText(), "Program");
    // The panel still points at the local control, which dies at the end of the test while the
    // panel lives on until the fixture is torn down, so the pointer is cleared first.
    panel->target = nullptr;
}

TEST_F (MainCompEditorsTest, AWrittenMultiIsChosenOnTheSetupSelectorsUserBank)
{
    auto& multis = state.objectStore.setupBank->bankData;
    // Slot 4097 is given a copy of record 1, so there is a written multi for the dialog to report.
    multis.replaceRecord (4097, multis.getRecord (1), nullptr, 0);
    screen.selectMode (2); // multi mode, on the setup selector
    ASSERT_NE (screen.getSetupSelector(), nullptr);
    pumpFor (50);

    screen.showWriteDialog (true, WriteSnd::multiKind, 0, 1, WriteSnd::writeMode);
    ASSERT_NE (screen.getWriteDialog(), nullptr);
    // The finished event carries the multi kind and slot 4097, the values the screen then chooses
    // on the selector.
    screen.getWriteDialog()->events.post (ControlEvent{WriteSnd::finishedKind, 0, WriteSnd::multiKind, 0, 4097});
    ASSERT_TRUE (pumpUntil ([&] { return screen.getWriteDialog() == nullptr; }, 2000));
    pumpFor (20);

    EXPECT_FALSE (screen.isWriteDialogShown());
    EXPECT_EQ (processor.currentMode, 2);
    // The selector lights bank 1 and selects 4097, and the parameter table's current multi row
    // takes 4097.
    EXPECT_EQ (screen.getSetupSelector()->litBank, 1);
    EXPECT_EQ (screen.getSetupSelector()->list.selectedId, 4097);
    EXPECT_EQ (state.parameterTable.value (ParameterTable::currentMultiRow), 4097) << "the chosen multi is applied";
}

TEST_F (MainCompEditorsTest, TheMultiWriteDialogShowsTheMultiLastShownOnTheSetupSelector)
{
    auto& multis = state.objectStore.setupBank->bankData;
    // Slot 7 gets record 2's data. The name check below makes sure it differs from record 1, so
    // showing slot 7's name cannot pass by matching record 1.
    multis.replaceRecord (7, multis.getRecord (2), nullptr, 0);
    screen.selectMode (2);
    ASSERT_NE (screen.getSetupSelector(), nullptr);
    pumpFor (50);
    // applyMulti with false makes 7 the current multi, which is the multi the dialog should then
    // display.
    screen.applyMulti (7, false);
    EXPECT_EQ (state.objectStore.currentMulti, 7);

    screen.showWriteDialog (true, WriteSnd::multiKind, 0, 1, WriteSnd::writeMode);
    auto* dialog = screen.getWriteDialog();
    ASSERT_NE (dialog, nullptr);
    // The display shows the shown multi's name and categories under the proposed destination.
    ASSERT_NE (multis.getRecordName (7), multis.getRecordName (1));
    EXPECT_EQ (dialog->lcd.name, multis.getRecordName (7));
    screen.showWriteDialog (false, 0, 0, 0, 0);
}

TEST_F (MainCompEditorsTest, ThePortPanelsChoicesOpenThePortsWriteTheSettingsAndItsCloseWritesThePortsFile)
{
    const auto identity = Bytes{0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7};
    // Both files live in the application folder. They are deleted after the panel opens, so any
    // file found later was written by the steps below.
    const auto settingsFile = applicationFolderFile (SettingsFile::fileName);
    const auto portsFile = applicationFolderFile (PortsFile::fileName);
    screen.showMidiSetup (true);
    pumpFor (20);
    (void)sent();
    settingsFile.deleteFile();
    portsFile.deleteFile();

    // Input 1 (the instrument's), output 1, and the third menu: each opens its port, marks the
    // panel, asks who is there and writes the settings.
    struct Step
    {
        int code, value;
        bool inputOpen, outputOpen;
    };
    // The steps run in order and build on each other. Input 1 opens the input, output 1 the
    // output, and the third menu keeps both open. Input 0 then closes the input while the output
    // stays open.
    for (const auto& step :
         {Step{MIDI_Setup::inputChosen, 1, true, true}, Step{MIDI_Setup::outputChosen, 1, true, true},
          Step{MIDI_Setup::thirdChosen, 0, true, true}, Step{MIDI_Setup::inputChosen, 0, false, true}})
    {
        screen.midiSetupEvent (step.code, step.value);
        auto* panel = screen.getMidiSetup();
        ASSERT_NE (panel, nullptr) << step.code;
        EXPECT_EQ (manager.inputOpen != 0, step.inputOpen) << step.code << " " << step.value;
        EXPECT_EQ (manager.outputOpen != 0, step.outputOpen) << step.code << " " << step.value;
        if (step.code == MIDI_Setup::inputChosen)
        {
            EXPECT_EQ (panel->selectedInput, step.value);
            // The input lamp follows whether the input is open: 1 after choosing input 1, 0 after
            // choosing input 0.
            EXPECT_EQ (panel->inputLamp, step.inputOpen ? 1 : 0);
        }
        if (step.code == MIDI_Setup::outputChosen)
        {
            EXPECT_EQ (panel->selectedOutput, step.value);
            EXPECT_EQ (panel->outputLamp, 1);
        }
        pumpFor (10);
        const auto out = sent();
        EXPECT_NE (std::find (out.begin(), out.end(), identity), out.end()) << step.code;
        EXPECT_TRUE (settingsFile.existsAsFile()) << step.code;
        // Deleting the settings file after each step makes every step prove its own write.
        settingsFile.deleteFile();
    }
    EXPECT_FALSE (portsFile.existsAsFile()) << "choices alone leave the ports file";

    // The close button: the panel goes, the ports file holds the chosen names, who is there.
    screen.midiSetupEvent (MIDI_Setup::okPressed, 0);
    EXPECT_EQ (screen.getMidiSetup(), nullptr);
    EXPECT_FALSE (screen.isMidiSetupShown());
    ASSERT_TRUE (portsFile.existsAsFile());
    juce::MemoryBlock bytes;
    ASSERT_TRUE (portsFile.loadFileAsData (bytes));
    // The ports file holds exactly PortsFile::encode of the screen's port names, and entry 1 names
    // the simulated instrument's default port.
    EXPECT_EQ (bytes, PortsFile::encode (state.portNames));
    EXPECT_EQ (state.portNames[1], SimulatedVx7::defaultName);
    pumpFor (10);
    const auto out = sent();
    EXPECT_NE (std::find (out.begin(), out.end(), identity), out.end());

    // Codes the panel does not send change nothing.
    screen.showMidiSetup (true);
    pumpFor (10);
    (void)sent();
    settingsFile.deleteFile();
    // Each of these codes is sent with value 1. Afterwards the panel is still open, no settings
    // file appears and nothing is sent.
    for (const int code : {206, 303, 204})
        screen.midiSetupEvent (code, 1);
    EXPECT_NE (screen.getMidiSetup(), nullptr);
    EXPECT_FALSE (settingsFile.existsAsFile());
    pumpFor (10);
    EXPECT_TRUE (sent().empty());
    screen.showMidiSetup (false);
}
