// Edit a program and write it back: the mixer's program slot of a channel opens the program
// selector, a click in its list chooses a layered program, EDIT opens its editor, a common
// value is typed on the value entry's keypad and a layer's level is turned with the wheel (each
// goes out at once as its parameter stream), WRITE opens the write dialog, a click in its list
// picks a user slot and its WRITE has the instrument store the program there; the read-back
// brings the stored program into the bank, and quitting writes the bank file.
#include "EndToEndSession.h"
#include "app/AppBar.h"
#include "editors/program/ButtonLayerClass.h"
#include "editors/program/LayerSumCont.h"
#include "editors/program/ProgComm_CommonCont.h"
#include "editors/program/ProgramEdit.h"
#include "librarian/WriteSnd.h"
#include "link/ParameterTable.h"
#include "model/BankFilePaths.h"
#include "model/MR2Class.h"
#include "model/ObjBankData.h"
#include "model/ObjProgramBankClass.h"
#include "performance/ChMixerComp.h"
#include "performance/MixButt.h"
#include "selectors/iPrgSelClass.h"
#include "support/Snapshot.h"
#include "widgets/TavCont.h"
#include "widgets/i_Control.h"

namespace
{
struct EndToEndProgramEditTest : EndToEndSession
{
    static constexpr int recordPrefix = 20;
    static constexpr int pitchBendUpByte = 62, layerLevelByte = 208;

    static Bytes partRequest (int channel, int part)
    {
        return {0xf0, 0x07, 0x46, 0x08, 0x00, 0x02, 0x00, 0x00, (std::uint8_t)channel, (std::uint8_t)part,
                0x00, 0x00, 0xf7};
    }

    /** Clicks the value entry's keypad key with a text. */
    void pressKey (const juce::String& text)
    {
        auto* entry = screen().getValueEntry();
        ASSERT_NE (entry, nullptr);
        for (auto* key : entry->keypad)
            if (key->text == text)
                return click (*key);
        FAIL() << "no key " << text;
    }
};
} // namespace

TEST_F (EndToEndProgramEditTest, AProgramEditedWithTheMouseIsWrittenToAUserSlotAndReadBack)
{
    constexpr int channel = 2;
    start();
    ASSERT_TRUE (waitOnline());
    ASSERT_TRUE (pumpUntil ([this] { return ! screen().isAboutShown(); }, 10000));
    settle();
    auto& bank = state().objectStore.programBank->bankData;

    // The mixer's program slot of the channel opens the program selector on that channel.
    if (! screen().isMixerShown())
        click (*screen().getTopBar()->tab (4));
    ASSERT_TRUE (screen().isMixerShown());
    click (*screen().getMixer()->getHeader().slots[channel]);
    ASSERT_TRUE (pumpUntil ([this] { return screen().isProgramSelectorShown(); }, 5000));
    auto* selector = screen().getProgramSelector();
    ASSERT_NE (selector, nullptr);
    EXPECT_EQ (selector->channel, channel);

    // A click on a layered program in the list chooses it for the channel.
    const int programRow = ParameterTable::stripRow (channel, ParameterTable::program);
    const int program = layeredProgramOnView (selector->list, bank, state().parameterTable.value (programRow));
    ASSERT_GT (program, 0) << "a layered program on view";
    size_t mark = sim.received().size();
    ASSERT_TRUE (clickListRow (selector->list, program));
    settle();
    EXPECT_EQ (state().parameterTable.value (programRow), program);
    {
        const auto sent = receivedSince (mark);
        EXPECT_NE (std::find (sent.begin(), sent.end(), programSelect (channel, program)), sent.end());
    }

    // The instrument now plays that program on the channel and holds it in its edit buffer.
    const auto record = bytesOf (bank.getRecord (program));
    const Bytes original (record.begin() + recordPrefix, record.end());
    juce::MemoryBlock virtualBlock;
    state().objectStore.extractVirtualParameterBlock (program, virtualBlock);
    sim.setEditProgram (channel, original, bytesOf (virtualBlock));
    sim.setProgramPart (channel, 0, Bytes (record.begin() + 25, record.begin() + 158));
    sim.keepParameterAt ({1, 0, 1, 0, 3}, pitchBendUpByte - recordPrefix);
    sim.keepParameterAt ({2, 0, 11, 0, 1}, layerStart + layerLevelByte - recordPrefix);

    // EDIT opens the program's editor, which asks for its parts 0 and 4.
    mark = sim.received().size();
    click (*selector->commandButtons[iPrgSelClass::editCommand]);
    ASSERT_TRUE (pumpUntil ([this] { return screen().isLayeredEditorShown(); }, 5000));
    settleQuietly();
    auto* editor = screen().getLayeredEditor();
    ASSERT_NE (editor, nullptr);
    EXPECT_TRUE (editor->isVisible());
    EXPECT_EQ (editor->channel, channel);
    EXPECT_EQ (receivedSince (mark), (std::vector<Bytes>{partRequest (channel, 0), partRequest (channel, 4)}));

    // A common value: a click on Pitch Bend Range Up opens the value entry; the keypad types
    // the new value and ENTER sets it, which goes out at once as the cell's stream.
    auto& bendUp = editor->commonPage->cell (ProgComm_CommonCont::pitchBendUp);
    EXPECT_EQ (bendUp.value, (std::int8_t)record[pitchBendUpByte]);
    const int newBend = bendUp.value == 12 ? 7 : 12;
    mark = sim.received().size();
    click (bendUp);
    ASSERT_TRUE (pumpUntil ([this] { return screen().isValueEntryShown(); }, 5000));
    for (auto ch : juce::String (newBend))
        pressKey (juce::String::charToString (ch));
    pressKey ("ENTER");
    settle();
    EXPECT_EQ (bendUp.value, newBend);
    EXPECT_EQ (channelMessagesSince (mark), wireStream (channel, {1, 0, 1, 0, 3}, newBend));
    // A click left of the entry's column closes it.
    clickAt (screen(), {20, screen().getHeight() / 2});
    ASSERT_TRUE (pumpUntil ([this] { return ! screen().getValueEntry()->isOpen; }, 5000));

    // A layer value: the wheel over layer 1's level turns it one step, sent at once.
    auto& level = editor->layerSummaries->row (0).cell (ButtonLayerClass::level);
    const int oldLevel = level.value;
    EXPECT_EQ (oldLevel, (std::int8_t)record[layerStart + layerLevelByte]);
    const float turn = oldLevel < level.maximum ? 1.0f : -1.0f;
    const int newLevel = oldLevel + (turn > 0 ? 1 : -1);
    {
        auto& top = *screen().getTopLevelComponent();
        const auto centre = top.getLocalPoint (&level, level.getLocalBounds().getCentre());
        ASSERT_EQ (top.getComponentAt (centre), &level) << "the level cell is under the mouse";
    }
    mark = sim.received().size();
    wheel (level, turn);
    settle();
    EXPECT_EQ (level.value, newLevel);
    EXPECT_EQ (channelMessagesSince (mark), wireStream (channel, {2, 0, 11, 0, 1}, newLevel));
    saveTestImage (snapshotOf (*editor), "EndToEndProgramEdit_editor");

    // WRITE opens the write dialog on the channel, which asks for the program's part 4.
    mark = sim.received().size();
    click (editor->button (ProgramEdit::writeButton));
    ASSERT_TRUE (pumpUntil ([this] { return screen().getWriteDialog() != nullptr; }, 5000));
    settleQuietly();
    auto* dialog = screen().getWriteDialog();
    EXPECT_EQ (dialog->channel, channel);
    EXPECT_EQ (receivedSince (mark), (std::vector<Bytes>{partRequest (channel, 4)}));
    const juce::String name = dialog->lcd.name;
    EXPECT_EQ (name.trim(), bank.getRecordName (program).trim());

    // A click in its list picks an empty user slot (not the one it proposed).
    // Its WRITE has the instrument store the edit buffer under the slot with the name; the
    // read-back brings the stored program into the bank and the dialog and the editor close.
    const auto [destination, firstSent] = writeToEmptyUserSlot (*dialog, bank, 0);
    ASSERT_GE (destination, WriteSnd::firstUserSlot);
    EXPECT_EQ (firstSent, nameMessage (programNameType, destination, channel, name));
    EXPECT_FALSE (screen().isLayeredEditorShown());

    // The instrument holds the edited program under the slot.
    auto edited = original;
    edited[(size_t)(pitchBendUpByte - recordPrefix)] = (std::uint8_t)newBend;
    edited[(size_t)(layerStart + layerLevelByte - recordPrefix)] = (std::uint8_t)newLevel;
    const auto [held, heldName] = sim.transferObject (138, destination);
    EXPECT_EQ (held, edited);
    EXPECT_EQ (juce::String (heldName), name.paddedRight (' ', 16).substring (0, 16));

    // The store: the user slot holds the read-back, the selector shows it chosen.
    EXPECT_EQ (bytesOf (bank.getRecord (destination), recordPrefix), edited);
    EXPECT_EQ (bank.getRecordName (destination).trim(), name.trim());
    EXPECT_TRUE (screen().isProgramSelectorShown());
    EXPECT_EQ (screen().getProgramSelector()->list.selectedId, destination);

    // The file: quitting writes the program bank, which holds the slot as it was read back.
    quit();
    juce::CriticalSection lock;
    ObjBankData onDisk (lock);
    ASSERT_TRUE (onDisk.loadFile (138, programDataFilePath()));
    EXPECT_EQ (bytesOf (onDisk.getRecord (destination), recordPrefix), edited);
    EXPECT_EQ (onDisk.getRecordName (destination).trim(), name.trim());
    EXPECT_EQ (bytesOf (onDisk.getRecord (program)), record) << "the chosen program stays as it was";
}
