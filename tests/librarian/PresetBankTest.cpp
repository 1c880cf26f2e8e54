/*
 * Drives a QuessaAudioProcessor's 64-slot preset bank through two paths. Plugin_File saves and
 * loads the whole record block as an fxb file or as the bare bank state. The Plugin_Bank tab
 * exports and imports single records as fxp arrangement files, stores, renames and applies
 * arrangements, and writes the default bank file when it is destroyed. The fixture fills the bank
 * with distinct bytes, answers file dialogs through FileDialogAnswers and counts listener notices
 * with BankLog, so each case compares exact bytes, dialog requests and notice counts. Foreign,
 * truncated, oversized and unreadable files must leave the bank and the modified flag as they
 * were.
 */
#include "LibraryTestSupport.h"
#include "librarian/ArrangementFxpFile.h"
#include "librarian/ArrangementPrograms.h"
#include "librarian/Plugin_Bank.h"
#include "librarian/PresetBankFile.h"
#include "librarian/PresetFileLayout.h"
#include "link/BankStateBlob.h"
#include "link/PlugBank.h"
#include "link/QuessaAudioProcessor.h"
#include "support/AppDataSandbox.h"
#include "support/Snapshot.h"
#include "support/SpecialFiles.h"

#include <gtest/gtest.h>

using namespace libtest;

namespace
{
// Counts presetBankChanged notices, so the cases can tell which commands notify listeners and
// which stay silent.
struct BankLog : PBM_Listener
{
    int calls = 0;
    void presetBankChanged() override { ++calls; }
};

// Big-endian, most significant byte first, as the size and count fields of the fxb and fxp headers
// are compared here.
std::vector<int> fourBytes (juce::uint32 v)
{
    return {(int)(v >> 24), (int)((v >> 16) & 0xff), (int)((v >> 8) & 0xff), (int)(v & 0xff)};
}

// The text's bytes without its terminating zero, so magic strings can be spliced into expected
// headers.
std::vector<int> textBytes (const char* t)
{
    std::vector<int> v;
    for (; *t != 0; ++t)
        v.push_back ((juce::uint8)*t);
    return v;
}

std::vector<int> concat (std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> v;
    for (auto& p : parts)
        v.insert (v.end(), p.begin(), p.end());
    return v;
}

struct PresetBankTest : AppDataTest
{
    std::unique_ptr<QuessaAudioProcessor> processor = std::make_unique<QuessaAudioProcessor>();
    PlugBank& bank = processor->state.plugBank;
    FileDialogAnswers dialogs;
    std::unique_ptr<Plugin_Bank> tab;
    BankLog log;

    // Every case starts from seed 7, which is also what the constructor's bank holds before any
    // change.
    PresetBankTest() { fillBank (7); }

    /** 64 records with distinct bytes (every byte of the block set), slot s named "Slot s". */
    void fillBank (int seed)
    {
        // The whole block first gets seeded bytes, so every byte is known. Then each slot gets its
        // name and 16 two-byte program numbers from byte 24, high byte 0 and low byte 1 + (s + ch)
        // % 100; for slot 0, channel 15 that is 16.
        bank.recordBlock = payload (PlugBank::blockSize, seed);
        for (int s = 0; s < PlugBank::numSlots; ++s)
        {
            bank.setSlotName (s, "Slot " + juce::String (s + 1));
            auto* r = static_cast<juce::uint8*> (bank.recordBlock.getData()) + s * PlugBank::recordSize;
            for (int ch = 0; ch < 16; ++ch) // programs the factory bank holds
                r[24 + 2 * ch] = 0, r[24 + 2 * ch + 1] = (juce::uint8) (1 + (s + ch) % 100);
        }
    }

    juce::File userFile (const juce::String& name) const { return sandbox.home().getChildFile (name); }

    // The tab reads the default bank file when it is created, as the default-bank case shows, and
    // is given the size its layout checks expect.
    void open()
    {
        tab = std::make_unique<Plugin_Bank> (*processor);
        tab->addListener (&log);
        tab->setSize (1024, 676);
    }
    // The listener is removed before the tab is destroyed, and destroying the tab writes the
    // default bank file.
    void close()
    {
        if (tab != nullptr)
            tab->removeListener (&log);
        tab.reset();
    }
    Plugin_File& list() { return tab->getList(); }
    void select (int row)
    {
        list().scrollTo (row);
        // y is the row's offset from the first visible row times rowHeight, plus 10, so the press
        // lands inside the row after scrolling. The pending messages are then dispatched so the
        // selection is in effect before the case goes on.
        press (list(), 20, (row - list().getFirstVisibleRow()) * QelFile::rowHeight + 10);
        list().dispatchPendingMessages();
    }
    juce::MemoryBlock record (int slot)
    {
        juce::MemoryBlock r;
        bank.getRecord (slot, r);
        return r;
    }
    // Presses the visible button carrying that id among the dialog's three button slots; a hidden
    // button with the same id is not pressed.
    void answer (int buttonId)
    {
        ASSERT_TRUE (tab->isDialogOpen());
        for (auto slot : {TextInputCont::firstButton, TextInputCont::secondButton, TextInputCont::thirdButton})
        {
            auto& b = tab->getDialog()->button (slot);
            if (b.buttonId == buttonId && b.isVisible())
            {
                press (b, 5, 5);
                return;
            }
        }
        FAIL() << "no button " << buttonId;
    }
    static juce::MemoryBlock fileBytes (const juce::File& f)
    {
        juce::MemoryBlock b;
        f.loadFileAsData (b);
        return b;
    }
};
} // namespace

// Worked fxb layout: seven 4-byte fields and 128 zeros make 160 bytes, then the chunk of 19227
// bytes, which is a 27-byte magic-and-version text and the 19200-byte block (64 records of 300).
// The total is 19387, the first size field holds 19387 - 8 = 19379, and the block starts at 187.
TEST_F (PresetBankTest, TheFxbFormHasTheExactHeaderAndRoundTripsTheWholeBank)
{
    Plugin_File list (*processor);
    const auto original = bank.recordBlock;
    const auto path = userFile ("bank.fxb");
    // The flag is set before saving so the checks show that a successful save clears it.
    list.setModified (true);
    ASSERT_TRUE (list.saveBankFile (path, PresetBankFile::fxbForm));
    EXPECT_FALSE (list.isModified());

    const auto bytes = fileBytes (path);
    ASSERT_EQ (bytes.getSize(), 19387u);
    const auto expectedHeader =
        concat ({textBytes ("CcnK"), fourBytes (19379), textBytes ("FBCh"), fourBytes (1), textBytes ("Z440"),
                 fourBytes (0x00010000), fourBytes (64), std::vector<int> (128, 0), fourBytes (19227),
                 textBytes ("VX7___Plugin_BankVersion100")});
    EXPECT_EQ (bytesOf (bytes, 0, expectedHeader.size()), expectedHeader);
    EXPECT_EQ (bytesOf (bytes, 187), bytesOf (original));

    // Loading restores every byte of the 64 records, the last record's last two included.
    bank.recordBlock = juce::MemoryBlock (PlugBank::blockSize, true);
    list.setModified (true);
    ASSERT_TRUE (list.loadBankFile (path));
    EXPECT_FALSE (list.isModified());
    EXPECT_EQ (bytesOf (bank.recordBlock), bytesOf (original));

    // The bare form is the bank state alone, and loads the same way.
    const auto bare = userFile ("bank.dat");
    // The bare form is exactly what getStateInformation returns: the 19227-byte chunk without the
    // 160-byte header.
    ASSERT_TRUE (list.saveBankFile (bare, PresetBankFile::bareForm));
    juce::MemoryBlock state;
    processor->getStateInformation (state);
    EXPECT_EQ (bytesOf (fileBytes (bare)), bytesOf (state));
    EXPECT_EQ (fileBytes (bare).getSize(), 19227u);
    bank.recordBlock = juce::MemoryBlock (PlugBank::blockSize, true);
    ASSERT_TRUE (list.loadBankFile (bare));
    EXPECT_EQ (bytesOf (bank.recordBlock), bytesOf (original));
}

TEST_F (PresetBankTest, ForeignShortAndMissingBankFilesChangeNothing)
{
    Plugin_File list (*processor);
    const auto good = userFile ("good.fxb");
    ASSERT_TRUE (list.saveBankFile (good, PresetBankFile::fxbForm));
    const auto image = fileBytes (good);
    auto junk = payload (19387, 1);
    // 41 leading zeros move the magic text from offset 160 to 201, just past where the loader
    // looks for it.
    auto late = juce::MemoryBlock (41, true); // the magic at 201: beyond the search
    late.append (image.getData(), image.getSize());
    // 27 bytes: the magic and version text with no block after it.
    juce::MemoryBlock magicOnly ("VX7___Plugin_BankVersion100", 27);

    struct Case
    {
        const char* what;
        juce::MemoryBlock bytes;
    };
    const Case cases[] = {
        {"no magic", junk},
        {"magic beyond the first 200 bytes", late},
        {"one byte short after the magic", juce::MemoryBlock (image.getData(), image.getSize() - 1)},
        {"the magic and the version alone", magicOnly},
        {"empty", {}},
    };
    fillBank (99);
    const auto before = bank.recordBlock;
    // Each refusal must keep the modified flag set and every byte of the bank unchanged.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto f = userFile ("refused.fxb");
        ASSERT_TRUE (f.replaceWithData (c.bytes.getData(), c.bytes.getSize()));
        list.setModified (true);
        EXPECT_FALSE (list.loadBankFile (f));
        EXPECT_TRUE (list.isModified());
        EXPECT_EQ (bytesOf (bank.recordBlock), bytesOf (before));
    }
    // A missing file and a directory are refused the same way.
    EXPECT_FALSE (list.loadBankFile (userFile ("missing.fxb")));
    EXPECT_FALSE (list.loadBankFile (sandbox.home()));
    EXPECT_TRUE (list.isModified());
    EXPECT_EQ (bytesOf (bank.recordBlock), bytesOf (before));
}

TEST_F (PresetBankTest, AFailedWriteKeepsTheOldFileAndTheModifiedFlag)
{
    Plugin_File list (*processor);
    const auto path = userFile ("kept.fxb");
    ASSERT_TRUE (list.saveBankFile (path, PresetBankFile::fxbForm));
    const auto old = fileBytes (path);
    fillBank (3);
    list.setModified (true);
    // withFullDisk caps file size at 8 bytes. The save fails, and the old file's bytes are still
    // there afterwards.
    EXPECT_FALSE (withFullDisk ([&] { return list.saveBankFile (path, PresetBankFile::fxbForm); }));
    EXPECT_TRUE (list.isModified());
    EXPECT_EQ (bytesOf (fileBytes (path)), bytesOf (old));
}

// No default bank file exists beforehand. The opened tab lists 64 rows with none selected, and the
// list sits at (20, 10), 334 pixels wide and 19 rows of 34 pixels high.
TEST_F (PresetBankTest, TheTabLoadsTheDefaultBankAndWritesItWhenItGoesAway)
{
    const auto path = getDefaultPresetBankPath();
    EXPECT_EQ (path.getFileName(), "vx7PresetBank.dat");
    EXPECT_EQ (path.getParentDirectory().getFileName(), "Quessa VX 7");
    ASSERT_FALSE (path.exists());
    open();
    EXPECT_EQ (list().getNumRows(), 64);
    EXPECT_EQ (list().getSelectedSlot(), -1);
    EXPECT_EQ (tab->getBounds().getWidth(), 1024);
    EXPECT_EQ (list().getBounds(), juce::Rectangle<int> (20, 10, 334, 34 * 19));
    const auto written = bank.recordBlock;
    close();
    // written in the fxb form, changed or not
    const auto bytes = fileBytes (path);
    ASSERT_EQ (bytes.getSize(), 19387u);
    EXPECT_EQ (bytesOf (bytes, 187), bytesOf (written));

    // the next opening reads it back
    fillBank (55);
    open();
    EXPECT_EQ (bytesOf (bank.recordBlock), bytesOf (written));
}

TEST_F (PresetBankTest, ArrangementFileLayoutExportAndImport)
{
    open();
    bank.setSlotName (4, "Starters");
    // With no row selected the command asks for no file at all.
    tab->runCommand (Plugin_Bank::savePresetCommand); // nothing selected: no dialog
    EXPECT_TRUE (dialogs.asked.empty());

    select (4);
    const auto path = userFile ("starters.fxp");
    dialogs.choose (path);
    tab->runCommand (Plugin_Bank::savePresetCommand);
    ASSERT_EQ (dialogs.asked.size(), 1u);
    EXPECT_EQ (dialogs.asked[0].direction, 99);
    EXPECT_EQ (dialogs.asked[0].mode, 111);
    EXPECT_EQ (dialogs.asked[0].defaultName, "Starters");

    const auto bytes = fileBytes (path);
    // Worked fxp layout: 28 header bytes up to the 2314 field, then a 28-byte name (the record's
    // first 23 bytes, '-', four zeros), then chunk size 330 at 56, then at 60 a 30-byte
    // magic-and-version text and the 300-byte record. 390 - 8 = 382.
    ASSERT_EQ (bytes.getSize(), 390u);
    const auto r = record (4);
    const auto expected = concat ({textBytes ("CcnK"),
                                   fourBytes (382),
                                   textBytes ("FPCh"),
                                   fourBytes (1),
                                   textBytes ("Z440"),
                                   fourBytes (0x00010000),
                                   fourBytes (2314),
                                   bytesOf (r, 0, 23),
                                   {'-', 0, 0, 0, 0},
                                   fourBytes (330),
                                   textBytes ("VX7___PluginSettingsVersion100"),
                                   bytesOf (r)});
    EXPECT_EQ (bytesOf (bytes), expected);

    // imported into another slot, it is an exact copy; the preview shows that slot again
    select (9);
    // Importing into a slot must not notify listeners, which the unchanged count checks.
    const int before = log.calls;
    dialogs.choose (path);
    tab->runCommand (Plugin_Bank::loadPresetCommand);
    EXPECT_EQ (dialogs.asked.back().direction, 98);
    EXPECT_EQ (dialogs.asked.back().mode, 11);
    EXPECT_EQ (bytesOf (record (9)), bytesOf (r));
    EXPECT_EQ (tab->getPreview().title, bank.getSlotName (9));
    EXPECT_EQ (log.calls, before);

    // refused: another product's file, a 299-byte file, a file cut one byte short of its state
    auto foreign = payload (390, 5);
    const juce::MemoryBlock refused[] = {foreign, juce::MemoryBlock (bytes.getData(), 299),
                                         juce::MemoryBlock (bytes.getData(), 389)};
    select (10);
    const auto slot10 = record (10);
    for (const auto& f : refused)
    {
        const auto file = userFile ("refused.fxp");
        file.replaceWithData (f.getData(), f.getSize());
        dialogs.choose (file);
        // The preview is hidden before each attempt, so finding it visible shows that a refused
        // import still brings it back.
        tab->getPreview().setVisible (false);
        EXPECT_FALSE (tab->importArrangementFxp()) << f.getSize();
        EXPECT_EQ (bytesOf (record (10)), bytesOf (slot10));
        EXPECT_TRUE (tab->getPreview().isVisible());
    }
    // a bare program state (magic at 0) is an arrangement too
    juce::MemoryBlock state (static_cast<const char*> (bytes.getData()) + 60, 330);
    userFile ("state.fxp").replaceWithData (state.getData(), state.getSize());
    dialogs.choose (userFile ("state.fxp"));
    EXPECT_TRUE (tab->importArrangementFxp());
    EXPECT_EQ (bytesOf (record (10)), bytesOf (r));

    // cancelled dialogs change nothing
    dialogs.cancel();
    EXPECT_FALSE (tab->importArrangementFxp());
    dialogs.cancel();
    EXPECT_FALSE (tab->exportArrangementFxp());
    EXPECT_TRUE (dialogs.allAnswered());
}

TEST_F (PresetBankTest, SetCurrentRenameApply)
{
    open();
    // A slot named "--- empty" offers "Untitled" in the editor instead of its name.
    bank.setSlotName (0, "--- empty");
    bank.setSlotName (1, "Starters");
    select (0);
    tab->runCommand (Plugin_Bank::setCurrentCommand);
    ASSERT_TRUE (tab->isDialogOpen());
    EXPECT_EQ (tab->getDialog()->prompt.getText(), "Arrangement name: ");
    EXPECT_EQ (tab->getDialog()->editor.getText(), "Untitled");
    answer (Plugin_Bank::cancelButton);
    EXPECT_FALSE (tab->isDialogOpen());

    select (1);
    tab->runCommand (Plugin_Bank::setCurrentCommand);
    // The editor shows the stored name padded to 24 characters: "Starters" and 16 blanks.
    EXPECT_EQ (tab->getDialog()->editor.getText(), "Starters                ");
    // OK stores the current arrangement under the typed name
    auto& table = processor->state.parameterTable;
    // Table entry 16 * ch + 11 holds channel ch's program. After OK, channel 15's value 115 lands
    // in record byte 24 + 2 * 15 + 1 = 55.
    for (int ch = 0; ch < 16; ++ch)
        table.setValue (16 * ch + 11, 100 + ch);
    tab->getDialog()->editor.setText ("Evening");
    const int before = log.calls;
    answer (Plugin_Bank::okButton);
    EXPECT_FALSE (tab->isDialogOpen());
    EXPECT_EQ (bank.getSlotName (1), "Evening                 ");
    const auto r = record (1);
    EXPECT_EQ (((const juce::uint8*)r.getData())[24 + 2 * 15 + 1], 115);
    EXPECT_EQ (log.calls, before + 1);
    // The preview shows the program as four digits.
    EXPECT_EQ (tab->getPreview().channels[15].number, "0115");

    // RENAME: the name without its blanks; an empty text keeps it
    tab->runCommand (Plugin_Bank::renameCommand);
    // The rename prompt and editor use the name without its trailing blanks.
    EXPECT_EQ (tab->getDialog()->prompt.getText(), "Rename Evening:");
    EXPECT_EQ (tab->getDialog()->editor.getText(), "Evening");
    tab->getDialog()->editor.setText ("");
    answer (Plugin_Bank::okButton);
    EXPECT_EQ (bank.getSlotName (1).trim(), "Evening");
    tab->runCommand (Plugin_Bank::renameCommand);
    tab->getDialog()->editor.setText ("Late");
    answer (Plugin_Bank::okButton);
    EXPECT_EQ (bank.getSlotName (1).trim(), "Late");
    // Neither the store nor the renames mark the list modified.
    EXPECT_FALSE (list().isModified());

    // APPLY makes the slot the current arrangement and tells no listener
    select (2);
    const int calls = log.calls;
    tab->runCommand (Plugin_Bank::applyCommand);
    EXPECT_EQ (log.calls, calls);
    EXPECT_EQ (processor->state.currentArrangement, 2);
    // Applying slot 2 copies its programs into the table; entry 11 is channel 0's program.
    EXPECT_EQ (table.value (11), ArrangementPrograms::program ((const juce::uint8*)record (2).getData(), 0));
}

TEST_F (PresetBankTest, LoadAndSaveBankNeverAsk)
{
    open();
    const auto original = bank.recordBlock;
    dialogs.choose (userFile ("mine.fxb"));
    tab->runCommand (Plugin_Bank::saveBankCommand);
    EXPECT_EQ (dialogs.asked.back().mode, 110);
    EXPECT_EQ (dialogs.asked.back().defaultName, "Untitled");
    EXPECT_EQ (fileBytes (userFile ("mine.fxb")).getSize(), 19387u);

    fillBank (31);
    // The list is marked unmodified before loading, and the load then opens no question dialog and
    // restores the saved block.
    list().setModified (false);
    dialogs.choose (userFile ("mine.fxb"));
    tab->runCommand (Plugin_Bank::loadBankCommand);
    EXPECT_FALSE (tab->isDialogOpen());
    EXPECT_EQ (dialogs.asked.back().mode, 10);
    EXPECT_EQ (bytesOf (bank.recordBlock), bytesOf (original));
    EXPECT_TRUE (dialogs.allAnswered());
}

TEST_F (PresetBankTest, LoadBankAndLoadPresetRefuseDevicesPipesAndHugeFilesWithoutWaiting)
{
    open();
    select (3);
    // A bank file and an arrangement file that a reader of any length would take, made too
    // large by zeros after them.
    const auto bankImage = PresetBankFile::build (
        [this]
        {
            juce::MemoryBlock state;
            fillBank (55);
            processor->getStateInformation (state);
            fillBank (7);
            return state;
        }(),
        PresetBankFile::fxbForm);
    // Sparse files one byte over PresetFileLayout::largestFile hold valid files followed by zeros.
    const auto hugeBank =
        makeSparseFile (userFile ("huge.fxb"), bankImage, (juce::int64)PresetFileLayout::largestFile + 1);
    const auto hugePreset = makeSparseFile (userFile ("huge.fxp"), ArrangementFxpFile::build (payload (300, 3)),
                                            (juce::int64)PresetFileLayout::largestFile + 1);
    PipeWithoutWriter pipe (userFile ("pipe.fxb"));
    const auto before = bank.recordBlock;

    // Five unreadable sources, each tried with both load commands. Every attempt must leave the
    // bank unchanged and no dialog open.
    for (const auto& f : {emptyDevice(), endlessZeroDevice(), pipe.file(), hugeBank, hugePreset})
        for (int command : {Plugin_Bank::loadBankCommand, Plugin_Bank::loadPresetCommand})
        {
            SCOPED_TRACE (f.getFullPathName() + " " + juce::String (command));
            dialogs.choose (f);
            tab->runCommand (command);
            EXPECT_EQ (bytesOf (bank.recordBlock), bytesOf (before));
            EXPECT_FALSE (tab->isDialogOpen());
        }
    // readerWaited reports whether an open of the pipe blocked waiting for a writer.
    EXPECT_FALSE (pipe.readerWaited()) << "a load waited on a pipe nobody writes to";
    EXPECT_TRUE (dialogs.allAnswered());

    // The same files within the limit load.
    const auto bankFile = userFile ("bank.fxb");
    // The same bank image at its own size loads. Slot index 3 then reads "Slot 4", and the block
    // differs from before.
    bankFile.replaceWithData (bankImage.getData(), bankImage.getSize());
    dialogs.choose (bankFile);
    tab->runCommand (Plugin_Bank::loadBankCommand);
    EXPECT_EQ (bank.getSlotName (3).trimEnd(), "Slot 4");
    EXPECT_NE (bytesOf (bank.recordBlock), bytesOf (before));
}

TEST_F (PresetBankTest, Snapshot)
{
    open();
    bank.setSlotName (0, "Starters");
    bank.setSlotName (1, "--- empty ---");
    // The list is not scrolled, so row 2 is pressed directly at 2 * rowHeight + 10.
    press (list(), 20, 2 * QelFile::rowHeight + 10); // the list not scrolled
    list().dispatchPendingMessages();
    auto image = snapshotOf (*tab);
    saveTestImage (image, "librarian_preset_bank_tab");
    EXPECT_EQ (image.getPixelAt (500, 5), juce::Colour (0xff0a0a0a));
    EXPECT_EQ (tab->getPreview().getBounds(), juce::Rectangle<int> (364, 10, 340, 520));
    // the selected row's box
    EXPECT_EQ (image.getPixelAt (20 + 150, 10 + 2 * 34 + 17), juce::Colour (0xff7b7f95));
}

TEST (ArrangementFxpFileTest, ANameHoldingTheStateMagicReadsBackTheSameRecord)
{
    // The name field lies before the chunk: a name that spells the program state's magic must
    // not be taken for the state when our own file is read back.
    for (const char* name : {"VX7___PluginSettings", "xVX7___PluginSettings", "Starters"})
    {
        juce::MemoryBlock record ((size_t)PlugBank::recordSize, true);
        // The name sits at the record's start, and its first 23 bytes are also copied into the fxp
        // name field at 28. That puts the magic text ahead of the real state at 60.
        PlugBank::writeName (static_cast<juce::uint8*> (record.getData()), name);
        static_cast<juce::uint8*> (record.getData())[24] = 0x01; // program of channel 1: 256 + 45
        static_cast<juce::uint8*> (record.getData())[25] = 0x2d;

        const auto file = ArrangementFxpFile::build (record);
        // Each built file has the fixed ArrangementFxpFile::size, whatever the name holds.
        ASSERT_EQ (file.getSize(), (size_t)ArrangementFxpFile::size) << name;
        juce::MemoryBlock again;
        ASSERT_TRUE (ArrangementFxpFile::read (file, again)) << name;
        EXPECT_EQ (bytesOf (again), bytesOf (record)) << name;
    }

    // A bare program state (no file header) is still found by its magic.
    juce::MemoryBlock record ((size_t)PlugBank::recordSize, true);
    PlugBank::writeName (static_cast<juce::uint8*> (record.getData()), "Bare");
    const auto file = ArrangementFxpFile::build (record);
    // Dropping the 60 header bytes leaves a state whose magic begins at offset 0.
    const juce::MemoryBlock bare (static_cast<const char*> (file.getData()) + 60, file.getSize() - 60);
    juce::MemoryBlock again;
    ASSERT_TRUE (ArrangementFxpFile::read (bare, again));
    EXPECT_EQ (bytesOf (again), bytesOf (record));
}
