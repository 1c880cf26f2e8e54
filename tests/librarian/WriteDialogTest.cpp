/*
 * Tests for the WriteSnd dialog, run against a simulated instrument (sim) and the shared state
 * from TransferTest. The fixture loads an edited program, its virtual block and an edited multi
 * into the simulator. open builds a dialog with a scripted menu presenter and a short read-back
 * timeout, then pumps the message loop so the opening request and its reply go through. Tests
 * drive the buttons, the display's change messages and the rename box. They check three outputs:
 * the messages the simulator received since a mark, the records in the local banks, and the words
 * queued on the dialog's events list.
 */
#include "LibraryTestSupport.h"
#include "TransferTestFixture.h"
#include "librarian/WriteSnd.h"
#include "link/ValueMenuPresenter.h"
#include "model/FIFO_Class.h"
#include "support/Snapshot.h"
#include "support/WidgetTestSupport.h"

namespace
{
using Bytes = SimulatedVx7::Bytes;

/** Answers the dialog's menus with a scripted item id and keeps the texts it was shown. */
struct WriteSndMenuAnswer : ValueMenuPresenter
{
    // Counts each call in shown, copies every item's id and text in the menu's iteration order,
    // and returns the scripted answer. With answer 0 the dialog changes nothing, which the tests
    // use as a dismissed menu.
    int present (juce::PopupMenu& menu) override
    {
        ++shown;
        // Cleared on each call, so items holds only the menu shown last; the tests read it right
        // after one click.
        items.clear();
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            items.push_back ({it.getItem().itemID, it.getItem().text});
        return answer;
    }
    int answer = 0;
    int shown = 0;
    std::vector<std::pair<int, juce::String>> items;
};

// Uses the button's own click path: a QelBut that owns a textButton gets buttonClicked with that
// button, and any other is pressed at point (5, 5) through the press helper.
void writeSndClick (QelBut& button)
{
    if (button.textButton != nullptr)
        button.buttonClicked (button.textButton.get());
    else
        press (button, 5.0f, 5.0f);
}

/** The state object on the simulated VX7 (not in receive mode: the dialog sets it for its
    read-back) and a write dialog opened on it. */
class WriteSndTest : public TransferTest
{
protected:
    static constexpr int editChannel = 2; // MIDI channel 3

    WriteSndTest()
    {
        state.receiveMode.store (0);
        // The zero-based editChannel 2 becomes currentChannel 3 here. The SysEx and controller
        // messages the tests expect still carry 2, and 0xb0 + 2.
        state.currentChannel = editChannel + 1;
        // The simulator's edit buffer for channel 2 holds editedProgram and virtualBlock; a
        // confirmed program write reads editedProgram back under the new name.
        sim.setEditProgram (editChannel, editedProgram, virtualBlock);
        // The multi that a confirmed multi write reads back into the multi bank.
        sim.setEditMulti (7, editedMulti);
    }

    // The dialog is destroyed first, then the message loop runs briefly so anything it left queued
    // is handled before the base fixture is destroyed.
    ~WriteSndTest() override
    {
        dialog.reset();
        pumpFor (20);
    }

    /** A record of a program slot: the 20-character name, then object bytes with the
        category at record byte 30 and the sub-category at 31. */
    static juce::MemoryBlock programRecord (const std::string& name, int category, int variant, size_t size = 80)
    {
        // TransferTest::record puts the 20-character name before size - 20 object bytes. The
        // default 80 therefore gives 60 object bytes, and record bytes 30 and 31 fall inside them.
        // For example, programRecord ("Edited Organ", 4, 3) reads back on the display as category
        // 4 and variant 3.
        auto record = TransferTest::record (objectBytes (size - 20, (int)size), name);
        static_cast<juce::uint8*> (record.getData())[30] = (juce::uint8)category;
        static_cast<juce::uint8*> (record.getData())[31] = (juce::uint8)variant;
        return record;
    }

    void fill (int type, int slot, const juce::MemoryBlock& record)
    {
        // The stored record is asserted at once, so a slot the bank cannot take fails here rather
        // than later as an odd dialog state.
        bank (type).replaceRecord (slot, record, nullptr, 0);
        ASSERT_EQ (bank (type).getRecord (slot), record) << "slot " << slot << " cannot hold a record";
    }

    void open (int kind, int number = 1)
    {
        // number is the slot the dialog opens on; 1024 by 768 becomes the dialog's bounds, as the
        // first test checks.
        dialog = std::make_unique<WriteSnd> (state, kind, editChannel, number, WriteSnd::writeMode, 1024, 768);
        dialog->setMenuPresenter (&menus);
        // A short read-back timeout lets the failure cases, where the instrument never confirms,
        // end well inside writeAndReadBack's 5000 wait.
        dialog->setReadBackTimeout (100);
        // The simulator must have answered the dialog's opening request before the loop is pumped;
        // otherwise the reply could arrive after the tests start reading the display and grid.
        ASSERT_TRUE (sim.waitUntilIdle());
        pumpFor (30); // the reply to the fresh-data request, the grid's words
    }

    std::vector<ControlEvent> queued() const
    {
        std::vector<ControlEvent> out;
        // Each packed word the dialog queued is unpacked, so tests can compare kind, group,
        // channel and value one by one.
        for (auto word : dialog->events)
            out.push_back (ControlEvent::unpack (word));
        return out;
    }

    /** Presses WRITE and runs the message loop until the read-back is over. */
    bool writeAndReadBack()
    {
        writeSndClick (*dialog->buttonOf (WriteSnd::writeId));
        // A click that did not start a write, as with no valid destination, ends here with false
        // and pumps nothing.
        if (! dialog->isWriting())
            return false;
        // pumpUntil waits at most 5000 for the write and its read-back to finish, and ended is
        // false on a timeout. The extra pump and waitUntilIdle let the last messages settle before
        // the caller reads the simulator and the bank.
        const bool ended = pumpUntil ([&] { return ! dialog->isWriting(); }, 5000);
        pumpFor (20);
        return ended && sim.waitUntilIdle();
    }

    /** The messages the instrument got since the mark, of one message type (SysEx byte 5). */
    std::vector<Bytes> receivedSince (size_t mark) const
    {
        const auto all = sim.received();
        // jmin clamps the mark to the current count, so a mark past the end gives an empty list
        // instead of an iterator beyond end().
        return std::vector<Bytes> (all.begin() + (std::ptrdiff_t)juce::jmin (mark, all.size()), all.end());
    }

    const Bytes editedProgram = objectBytes (2500, 41);
    const Bytes virtualBlock = objectBytes (40, 42);
    const Bytes editedMulti = objectBytes (900, 43);
    // open hands this to every dialog, so its answer, shown count and items carry across clicks
    // within one test.
    WriteSndMenuAnswer menus;
    std::unique_ptr<WriteSnd> dialog;
};

TEST_F (WriteSndTest, OpensOnTheFirstFreeUserSlotWithTheEditedProgramAndAsksForItsVirtualBlock)
{
    // Slot 12 is the source the dialog opens on; its name and category bytes must reach the
    // display.
    fill (programType, 12, programRecord ("Edited Organ", 4, 3));
    // User slots 4096 to 4100 are taken, so the first free user slot is 4101.
    for (int slot = 4096; slot <= 4100; ++slot)
        fill (programType, slot, programRecord ("Used " + std::to_string (slot), 1, 1));
    // Under 21 bytes means slot 4101 holds at most a name and no object bytes.
    ASSERT_TRUE (bank (programType).getRecord (4101).getSize() < 21);

    open (WriteSnd::programKind, 12);
    EXPECT_EQ (dialog->lcd.number, 4101);
    EXPECT_EQ (dialog->grid.selectedId, 4101);
    // The name is shown padded with blanks to 20 characters.
    EXPECT_EQ (dialog->lcd.name, "Edited Organ        ");
    EXPECT_EQ (dialog->lcd.category, 4);
    EXPECT_EQ (dialog->lcd.variant, 3);
    // Category 4 shows as ORGAN, the item with id 5 in the category menu test.
    EXPECT_EQ (dialog->lcd.text1, "ORGAN");
    EXPECT_EQ (dialog->grid.ids.getFirst(), 4096);
    EXPECT_EQ (dialog->getBounds(), juce::Rectangle<int> (0, 0, 1024, 768));
    EXPECT_TRUE (dialog->isAlwaysOnTop());

    // The virtual parameter block of the program on the current channel, and nothing else.
    EXPECT_EQ (sim.received(), (std::vector<Bytes>{{0xf0, 0x07, 0x46, 0x08, 0x00, 0x02, 0x00, 0x00, editChannel, 0x04,
                                                    0x00, 0x00, 0xf7}}));

    // The buttons in their order, laid out from P = (1024 - 454) / 2 = 285.
    struct Expect
    {
        const char* text;
        int id;
        juce::Rectangle<int> bounds;
    };
    // These follow the order of dialog->buttons. Ids 502 and 503 are also the lcd.stateCode values
    // that a press on the display's name line and on its category area sends.
    const Expect expected[] = {
        {"WRITE", 1111, {759, 464, 80, 36}},         {"CANCEL", 1113, {759, 414, 80, 36}},
        {"RENAME", 502, {149, 228, 76, 36}},         {"Main  Category", 503, {259, 228, 106, 36}},
        {"Sub  Category", 505, {259, 268, 106, 36}},
    };
    ASSERT_EQ (dialog->buttons.size(), 5);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ (dialog->buttons[i]->text, expected[i].text);
        EXPECT_EQ (dialog->buttons[i]->buttonId, expected[i].id);
        EXPECT_EQ (dialog->buttons[i]->getBounds(), expected[i].bounds);
    }
    EXPECT_EQ (dialog->lcd.getPosition(), juce::Point<int> (135, 120));
    EXPECT_EQ (dialog->grid.getBounds(), juce::Rectangle<int> (445, 88, 274, 612));

    // Another row changes only the number.
    dialog->grid.selectById (4098, true);
    pumpFor (20);
    EXPECT_EQ (dialog->lcd.number, 4098);
    EXPECT_EQ (dialog->lcd.name, "Edited Organ        ");
    EXPECT_EQ (dialog->lcd.category, 4);
}

TEST_F (WriteSndTest, ProposesSlot4096WhenEveryUserSlotHoldsAnObject)
{
    auto& programs = bank (programType);
    // Every slot from 4096 through slotCount inclusive gets a one-byte object, so no user slot is
    // free.
    for (int slot = 4096; slot <= programs.slotCount; ++slot)
        programs.replaceRecord (slot, record (objectBytes (1, slot), "Full"), nullptr, 0);
    // With no free user slot the proposal falls back to the first user slot.
    EXPECT_EQ (WriteSnd::firstFreeUserSlot (programs), 4096);
    // Clearing the data of slot 6000 makes it the lowest free slot, so it is proposed.
    programs.removeRecordData (6000);
    EXPECT_EQ (WriteSnd::firstFreeUserSlot (programs), 6000);
}

TEST_F (WriteSndTest, AConfirmedWriteSendsTheNameStoresTheReadBackAndQueuesTheFinishedWord)
{
    open (WriteSnd::programKind, 1);
    // The message bytes below are built from this slot, sent as two 7-bit bytes; for 4096 they are
    // 4096 / 128 = 32 and 4096 % 128 = 0.
    const int destination = dialog->lcd.number;
    ASSERT_GE (destination, 4096);

    // The name, as the user types it: a character beyond seven bits goes out as a blank.
    dialog->askName ("old");
    // askName must have opened renameBox before its editor and buttons can be used.
    ASSERT_NE (dialog->renameBox, nullptr);
    dialog->renameBox->nameEditor->setText (juce::String::fromUTF8 ("Stage Gr\xc3\xa9nd"), false);
    // OK closes the box, and the display keeps the é; the blank appears only in the message sent
    // and in the name read back.
    writeSndClick (*dialog->renameBox->okButton);
    EXPECT_FALSE (dialog->renameOpen);
    EXPECT_EQ (dialog->lcd.name, juce::String::fromUTF8 ("Stage Gr\xc3\xa9nd"));

    // The mark skips the opening request, so sent holds only what the write produced.
    const size_t mark = sim.received().size();
    ASSERT_TRUE (writeAndReadBack());

    const auto sent = receivedSince (mark);
    // The write sends three messages in this order: the name, then the read-back's info request
    // and its first 2048-byte chunk request.
    ASSERT_GE (sent.size(), 3u);
    // The name field holds 16 characters: the eleven typed, with é as a blank, then five blanks of
    // padding.
    const Bytes nameMessage{0xf0,
                            0x07,
                            0x46,
                            0x08,
                            0x00,
                            0x02,
                            (std::uint8_t) (destination / 128),
                            (std::uint8_t) (destination % 128),
                            editChannel,
                            0x00,
                            0x00,
                            0x11,
                            'S',
                            't',
                            'a',
                            'g',
                            'e',
                            ' ',
                            'G',
                            'r',
                            ' ',
                            'n',
                            'd',
                            ' ',
                            ' ',
                            ' ',
                            ' ',
                            ' ',
                            0x00,
                            0x00,
                            0xf7};
    EXPECT_EQ (sent[0], nameMessage);
    EXPECT_EQ (sent[1], infoRequest (programType, destination));
    EXPECT_EQ (sent[2], chunkRequest (programType, destination, 0, 2048));

    // The local slot holds what the instrument stored: its name and the edited program.
    EXPECT_EQ (bank (programType).getRecord (destination), record (editedProgram, "Stage Gr nd"));
    // A confirmed write queues exactly one word, whose value is the destination slot; its group is
    // 11 here and 114 for a multi.
    const auto words = queued();
    ASSERT_EQ (words.size(), 1u);
    EXPECT_EQ (words[0].kind, 26);
    EXPECT_EQ (words[0].group, 11);
    EXPECT_EQ (words[0].channel, 0);
    EXPECT_EQ (words[0].value, destination);
    // After the read-back, receive mode is back at 0, the progress strip is gone and the status
    // line is empty.
    EXPECT_EQ (state.receiveMode.load(), 0);
    EXPECT_EQ (dialog->readBackStrip, nullptr);
    EXPECT_TRUE (dialog->statusLabel.getText().isEmpty());
}

TEST_F (WriteSndTest, AMultiIsWrittenUnderItsIdAndReadBackIntoTheMultiBank)
{
    open (WriteSnd::multiKind);
    // A multi has no category buttons, so three of the five remain.
    EXPECT_EQ (dialog->buttons.size(), 3);
    EXPECT_EQ (dialog->buttonOf (WriteSnd::mainCategoryId), nullptr);
    EXPECT_EQ (dialog->buttonOf (WriteSnd::subCategoryId), nullptr);
    // The current multi, asked for by id 0.
    EXPECT_EQ (sim.received(),
               (std::vector<Bytes>{{0xf0, 0x07, 0x46, 0x08, 0x00, 0x0b, 0x00, 0x00, 0x00, 0x33, 0x00, 0x00, 0xf7}}));

    // A press on the display's category area opens nothing for a multi.
    dialog->lcd.stateCode = 503;
    // stateCode 503 is the category-area press; for a multi no menu appears, so shown stays 0.
    dialog->lcd.sendSynchronousChangeMessage();
    EXPECT_EQ (menus.shown, 0);

    const int destination = dialog->lcd.number;
    // The name is set directly on the display. The message carries it padded to 16 characters, and
    // with channel byte 0 instead of editChannel.
    dialog->lcd.name = "Split Set";
    const size_t mark = sim.received().size();
    ASSERT_TRUE (writeAndReadBack());
    const auto sent = receivedSince (mark);
    ASSERT_FALSE (sent.empty());
    EXPECT_EQ (sent[0], (Bytes{0xf0,
                               0x07,
                               0x46,
                               0x08,
                               0x00,
                               0x0b,
                               (std::uint8_t) (destination / 128),
                               (std::uint8_t) (destination % 128),
                               0x00,
                               0x00,
                               0x00,
                               0x11,
                               'S',
                               'p',
                               'l',
                               'i',
                               't',
                               ' ',
                               'S',
                               'e',
                               't',
                               ' ',
                               ' ',
                               ' ',
                               ' ',
                               ' ',
                               ' ',
                               ' ',
                               0x00,
                               0x00,
                               0xf7}));
    // The read-back goes into the multi bank under the written name.
    EXPECT_EQ (bank (multiType).getRecord (destination), record (editedMulti, "Split Set"));
    const auto words = queued();
    ASSERT_EQ (words.size(), 1u);
    EXPECT_EQ (words[0].kind, 26);
    // Group 114 instead of the program's 11; kind 26 and the destination value match the program
    // case.
    EXPECT_EQ (words[0].group, 114);
    EXPECT_EQ (words[0].value, destination);
}

TEST_F (WriteSndTest, AReadBackThatFailsKeepsTheLocalSlotAndQueuesNothing)
{
    struct Case
    {
        const char* what;
        // arm sets a fault on the simulator for the type and id about to be written.
        std::function<void (SimulatedVx7&, int)> arm;
    };
    const Case cases[] = {
        {"refused", [] (SimulatedVx7& s, int id) { s.refuseTransferId (programType, id); }},
        {"no reply", [] (SimulatedVx7& s, int id)
         { s.injectTransferFault (Fault::dropReply, programType, id, SimulatedVx7::infoReply, 2); }},
        {"nothing stored", [] (SimulatedVx7& s, int id)
         { s.injectTransferFault (Fault::reportSizeZero, programType, id, SimulatedVx7::infoReply); }},
    };
    // Each case takes a fresh id, 4301 to 4303, so a record or fault from one case cannot affect
    // the next.
    int id = 4300;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ++id;
        // The held record has its own name, so the check below can show the slot was left as it
        // was.
        const auto held = programRecord ("Kept " + std::to_string (id), 2, 1);
        fill (programType, id, held);
        open (WriteSnd::programKind);
        // Selecting the row makes the held slot the destination, which is checked through
        // lcd.number.
        dialog->grid.selectById (id, true);
        pumpFor (20);
        ASSERT_EQ (dialog->lcd.number, id);
        c.arm (sim, id);

        // writeAndReadBack still returns true, because the write ends even when the instrument
        // never confirms it.
        ASSERT_TRUE (writeAndReadBack());
        EXPECT_EQ (bank (programType).getRecord (id), held);
        EXPECT_TRUE (queued().empty());
        EXPECT_EQ (dialog->statusLabel.getText(),
                   "The write to ID# " + juce::String (id) + " was not confirmed by the instrument");
        EXPECT_EQ (state.receiveMode.load(), 0);
        EXPECT_EQ (dialog->readBackStrip, nullptr);
        // No transfer is left running in the shared mailbox after the failure.
        EXPECT_EQ (state.objectStore.transferMailbox->copyTransferState().active, 0);
        // The dialog is destroyed each round, so the next case opens a new one.
        dialog.reset();
    }
}

TEST_F (WriteSndTest, WriteWithoutADestinationIsRefusedOnTheStatusLine)
{
    open (WriteSnd::programKind);
    const size_t mark = sim.received().size();
    for (int destination : {0, -3})
    {
        // Zero and negative numbers both count as no destination.
        dialog->lcd.setNumber (destination);
        writeSndClick (*dialog->buttonOf (WriteSnd::writeId));
        EXPECT_EQ (dialog->statusLabel.getText(), "Choose a destination slot in the list first");
    }
    // Running past readBackDelayMs shows that no delayed read-back starts after a refused write.
    pumpFor (WriteSnd::readBackDelayMs + 100);
    EXPECT_FALSE (dialog->isReadingBack());
    EXPECT_EQ (dialog->readBackStrip, nullptr);
    ASSERT_TRUE (sim.waitUntilIdle());
    // The instrument receives nothing at all after a refused write.
    EXPECT_TRUE (receivedSince (mark).empty());
}

TEST_F (WriteSndTest, CategoryMenusSetTheDisplayAndSendAtOnce)
{
    open (WriteSnd::programKind);
    const size_t mark = sim.received().size();

    menus.answer = 5; // "ORGAN", the fourth item
    writeSndClick (*dialog->buttonOf (WriteSnd::mainCategoryId));
    // There are twenty main categories with ids 2 to 21: the first ten are named and the rest are
    // shown by number. The chosen id minus one becomes lcd.category, so 5 gives 4.
    ASSERT_EQ (menus.items.size(), 20u);
    EXPECT_EQ (menus.items[0], std::make_pair (2, juce::String ("PIANO")));
    EXPECT_EQ (menus.items[9], std::make_pair (11, juce::String ("DRUMS/PERC")));
    EXPECT_EQ (menus.items[10], std::make_pair (12, juce::String ("11")));
    EXPECT_EQ (menus.items[19], std::make_pair (21, juce::String ("20")));
    EXPECT_EQ (dialog->lcd.category, 4);
    EXPECT_EQ (dialog->lcd.text1, "ORGAN");

    menus.answer = 4; // "Vox", the third item
    writeSndClick (*dialog->buttonOf (WriteSnd::subCategoryId));
    // ORGAN has four sub-categories; again the id minus one is the variant, so 4 gives 3.
    ASSERT_EQ (menus.items.size(), 4u);
    EXPECT_EQ (menus.items[2], std::make_pair (4, juce::String ("Vox")));
    EXPECT_EQ (dialog->lcd.variant, 3);

    ASSERT_TRUE (sim.waitUntilIdle());
    // Controller messages go out on the edit channel, with status 0xb0 + 2 = 0xb2.
    const std::uint8_t cc = 0xb0 + editChannel;
    // Each menu choice at once sends a run of seven controller messages. The main-category run
    // comes first, then the sub-category run, and nothing else reaches the instrument.
    const std::vector<Bytes> streams{
        {cc, 110, 1}, {cc, 111, 0}, {cc, 112, 0}, {cc, 113, 0}, {cc, 114, 0}, {cc, 118, 64}, {cc, 119, 4},
        {cc, 110, 1}, {cc, 111, 0}, {cc, 112, 0}, {cc, 113, 0}, {cc, 114, 1}, {cc, 118, 64}, {cc, 119, 3},
    };
    EXPECT_EQ (receivedSince (mark), streams);

    // A dismissed menu changes nothing; a category without sub-categories shows no menu.
    menus.answer = 0;
    writeSndClick (*dialog->buttonOf (WriteSnd::mainCategoryId));
    // Answer 0 leaves category 4 from the first choice.
    EXPECT_EQ (dialog->lcd.category, 4);
    menus.answer = 6;            // "STR/PADS"
    dialog->lcd.stateCode = 503; // a press on the display's category area
    dialog->lcd.sendSynchronousChangeMessage();
    // The category-area press opens the main menu too, and answer 6 gives category 5.
    EXPECT_EQ (dialog->lcd.category, 5);
    const int shown = menus.shown;
    writeSndClick (*dialog->buttonOf (WriteSnd::subCategoryId));
    // shown did not grow, because STR/PADS has no sub-categories and so no menu is shown.
    EXPECT_EQ (menus.shown, shown);
}

TEST_F (WriteSndTest, TheRenameBoxTakesSixteenCharactersAndCancelKeepsTheName)
{
    // A 20-character name, longer than the rename box accepts.
    fill (programType, 12, programRecord ("Twenty Characters!!!", 1, 1));
    open (WriteSnd::programKind, 12);
    dialog->lcd.stateCode = 502; // a press on the name line
    dialog->lcd.sendSynchronousChangeMessage();
    ASSERT_TRUE (dialog->renameOpen);
    auto& editor = *dialog->renameBox->nameEditor;
    // The editor opens with the first 16 characters.
    EXPECT_EQ (editor.getText(), "Twenty Character");
    // The box sits 10 below the display's top-left corner at (135, 120).
    EXPECT_EQ (dialog->renameBox->getBounds(), juce::Rectangle<int> (135, 130, 216, 43));
    editor.moveCaretToEnd();
    editor.insertTextAtCaret ("X");
    // A 17th character is refused, so the text is unchanged.
    EXPECT_EQ (editor.getText(), "Twenty Character");
    writeSndClick (*dialog->renameBox->okButton);
    // OK puts the 16-character name on the display.
    EXPECT_EQ (dialog->lcd.name, "Twenty Character");

    writeSndClick (*dialog->buttonOf (WriteSnd::renameId));
    ASSERT_TRUE (dialog->renameOpen);
    dialog->renameBox->nameEditor->setText ("Other", false);
    // Cancel drops the edited text and closes the box.
    writeSndClick (*dialog->renameBox->cancelButton);
    EXPECT_FALSE (dialog->renameOpen);
    EXPECT_EQ (dialog->lcd.name, "Twenty Character");

    // The dialog's own CANCEL, not the rename box's, queues a single word packed from 13 and four
    // zeros.
    writeSndClick (*dialog->buttonOf (WriteSnd::cancelId));
    const auto words = queued();
    ASSERT_EQ (words.size(), 1u);
    EXPECT_EQ (words[0].toWord(), ControlEvent::pack (13, 0, 0, 0, 0));
}

TEST_F (WriteSndTest, TheRenameBoxTakesTheCharactersOfTheLibrarysNameDialogs)
{
    open (WriteSnd::programKind, 12);
    dialog->askName ("old");
    ASSERT_TRUE (dialog->renameOpen);
    auto& editor = *dialog->renameBox->nameEditor;
    editor.selectAll();
    editor.insertTextAtCaret (libtest::nameTypedWithForeignCharacters());
    // The editor turns a name typed with foreign characters into the form the library's own name
    // editors produce, and OK passes that form on.
    EXPECT_EQ (editor.getText(), libtest::nameAsTheEditorsTakeIt);
    writeSndClick (*dialog->renameBox->okButton);
    EXPECT_EQ (dialog->lcd.name, libtest::nameAsTheEditorsTakeIt);
}

TEST_F (WriteSndTest, SnapshotsOfTheProgramAndMultiDialogs)
{
    fill (programType, 12, programRecord ("Concert Grand", 1, 2));
    for (int slot = 4096; slot <= 4099; ++slot)
        fill (programType, slot, programRecord ("User Program " + std::to_string (slot - 4095), 2, 1));
    open (WriteSnd::programKind, 12);
    // Snapshot of the program dialog with user slots 4096 to 4099 filled.
    saveTestImage (snapshotOf (*dialog), "WriteSnd_program");
    // The rename box opened on the current name gives a second image.
    dialog->askName (dialog->lcd.name);
    saveTestImage (snapshotOf (*dialog), "WriteSnd_program_rename");
    dialog.reset();

    open (WriteSnd::multiKind);
    dialog->showFetchProgress();
    dialog->statusLabel.setText ("The write to ID# 4096 was not confirmed by the instrument",
                                 juce::dontSendNotification);
    // The multi image shows the dialog after showFetchProgress, with a failure text on the status
    // line.
    saveTestImage (snapshotOf (*dialog), "WriteSnd_multi");
    // Receive mode is put back to 0, the value the constructor set, before the fixture ends.
    state.receiveMode.store (0);
}
} // namespace
