// The 64 arrangements at start: from a whole preset bank file, else the built-in records.
#include "app/ArrangementRestore.h"

#include "app/BuiltInArrangements.h"
#include "link/BankStateBlob.h"
#include "link/QuessaAudioProcessor.h"
#include "model/DataFolderFiles.h"
#include "support/AppDataSandbox.h"
#include "support/SpecialFiles.h"
#include "support/sim/LoopbackMidiPorts.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = std::vector<int>;

// The loopback ports are declared before the processor so that it opens them at construction; bank
// refers to this first processor's plugBank only.
struct ArrangementRestoreTest : AppDataTest
{
    LoopbackMidiPorts ports;
    std::unique_ptr<QuessaAudioProcessor> processor = std::make_unique<QuessaAudioProcessor>();
    PlugBank& bank = processor->state.plugBank;

    // Copies one slot's record out through getRecord.
    juce::MemoryBlock record (int slot) const
    {
        juce::MemoryBlock r;
        bank.getRecord (slot, r);
        return r;
    }

    // Returns the bytes from `from` to `to` inclusive, giving -1 for each index past the end of
    // the block; for example, a 3-byte block read from 1 to 4 gives {b1, b2, -1, -1}, so a short
    // block fails the comparison instead of reading out of range.
    static Bytes bytesOf (const juce::MemoryBlock& block, int from, int to)
    {
        Bytes out;
        for (int i = from; i <= to; ++i)
            out.push_back (i < (int)block.getSize() ? (int)static_cast<const juce::uint8*> (block.getData())[i] : -1);
        return out;
    }

    // Reads a channel's program as a big-endian 16-bit value at record offset 24 + 2 * channel;
    // for channel 0, the bytes 0x01 and 0xF4 at 24 and 25 give 500.
    static int programOf (const juce::MemoryBlock& r, int channel)
    {
        const auto* b = static_cast<const juce::uint8*> (r.getData());
        return (b[24 + 2 * channel] << 8) | b[25 + 2 * channel];
    }

    // create() runs after the write so that a file is present at the path even when the block is
    // empty.
    void writePresetBankFile (const juce::MemoryBlock& bytes)
    {
        ASSERT_TRUE (presetBankFile().getParentDirectory().createDirectory());
        ASSERT_TRUE (presetBankFile().replaceWithData (bytes.getData(), bytes.getSize()));
        ASSERT_TRUE (presetBankFile().create()) << "an empty file too";
    }

    /** A whole blob whose slot s is named "File s" and plays program 500 + s on channel 1. */
    static juce::MemoryBlock fileBank()
    {
        // Records are 300 bytes apart, so the 64 slots fill the 19200-byte block checked
        // elsewhere; slot 3 gets program 503, stored as 0x01 at byte 924 and 0xF7 at byte 925.
        PlugBank source;
        source.recordBlock.setSize (PlugBank::blockSize, true);
        auto* b = static_cast<juce::uint8*> (source.recordBlock.getData());
        for (int s = 0; s < 64; ++s)
        {
            source.setSlotName (s, "File " + juce::String (s));
            b[300 * s + 24] = (juce::uint8) ((500 + s) >> 8);
            b[300 * s + 25] = (juce::uint8) ((500 + s) & 0xff);
        }
        juce::MemoryBlock blob;
        BankStateBlob::append (source, blob);
        return blob;
    }

    // The first five slots must hold the named presets with their sixteen channel programs, and
    // the other 59 slots dash names with program 1 on every channel; bytes 56 to 66 differ between
    // the two groups, and bytes 67 to 299 match one shared tail.
    void expectBuiltIns()
    {
        ASSERT_EQ (bank.recordBlock.getSize(), 19200u);
        const std::vector<std::pair<const char*, std::array<int, 16>>> presets = {
            {"Starters", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
            {"Meat", {30, 739, 1951, 175, 397, 610, 515, 1077, 128, 706, 4, 277, 101, 777, 988, 115}},
            {"Potatoes", {148, 48, 1235, 1175, 130, 19, 108, 116, 145, 110, 253, 1513, 771, 1555, 33, 189}},
            {"Synths", {3, 528, 756, 777, 835, 926, 1082, 1319, 1322, 1435, 1430, 1501, 1616, 1651, 1658, 606}},
            {"Slow Pads", {1, 10, 287, 1247, 1268, 1275, 1749, 412, 580, 623, 651, 1243, 1276, 1748, 1280, 606}},
        };

        // 299 - 67 + 1 = 233 bytes, all zero except the listed offsets, each stored at its offset
        // minus 67.
        Bytes tail (233, 0); // record bytes 67-299
        for (auto [offset, value] : std::vector<std::pair<int, int>>{{69, 0x40},
                                                                     {78, 0x6F},
                                                                     {79, 0x22},
                                                                     {80, 0x65},
                                                                     {82, 0x1F},
                                                                     {84, 0x14},
                                                                     {191, 0x7F},
                                                                     {194, 0x40},
                                                                     {207, 0x02},
                                                                     {210, 0x2D},
                                                                     {212, 0x31}})
            tail[(size_t)(offset - 67)] = value;

        for (int slot = 0; slot < 64; ++slot)
        {
            SCOPED_TRACE (slot);
            const auto r = record (slot);
            if (slot < 5)
            {
                // Slot names are padded on the right with spaces to 24 characters.
                EXPECT_EQ (bank.getSlotName (slot), juce::String (presets[(size_t)slot].first).paddedRight (' ', 24));
                for (int ch = 0; ch < 16; ++ch)
                    EXPECT_EQ (programOf (r, ch), presets[(size_t)slot].second[(size_t)ch]) << ch;
                EXPECT_EQ (bytesOf (r, 56, 66),
                           (Bytes{0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
            }
            else
            {
                EXPECT_EQ (bank.getSlotName (slot), juce::String::repeatedString ("-", 24));
                for (int ch = 0; ch < 16; ++ch)
                    EXPECT_EQ (programOf (r, ch), 1) << ch;
                EXPECT_EQ (bytesOf (r, 56, 66),
                           (Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7F, 0x00, 0x00, 0x40}));
            }
            EXPECT_EQ (bytesOf (r, 67, 299), tail);
        }
    }
};
} // namespace

// Each built-in preset file has a size of 389 bytes, a fixed header, the preset name padded to 24
// characters at bytes 28 to 51, and the same name again at bytes 89 to 112.
TEST_F (ArrangementRestoreTest, PresetFilesAreWholeFxProgramImages)
{
    for (int i = 0; i < BuiltInArrangements::presetCount; ++i)
    {
        SCOPED_TRACE (i);
        const auto file = BuiltInArrangements::presetFile (i);
        ASSERT_EQ (file.getSize(), 389u);
        EXPECT_EQ (bytesOf (file, 0, 27), (Bytes{'C', 'c', 'n', 'K', 0,   0, 1, 125, 'F', 'P', 'C', 'h',  0,   0, 0,
                                                 1,   'Z', '4', '3', '1', 0, 1, 0,   2,   0,   0,   0x09, 0x0A}));
        const juce::String name (BuiltInArrangements::presets[(size_t)i].name);
        EXPECT_EQ (juce::String (static_cast<const char*> (file.getData()) + 28, 24), name.paddedRight (' ', 24));
        EXPECT_EQ (bytesOf (file, 52, 59), (Bytes{0, 0, 0, 0, 0, 0, 1, 0x49}));
        EXPECT_EQ (juce::String (static_cast<const char*> (file.getData()) + 60, 29), "Z40xxPluginSettingsVersion100");
        EXPECT_EQ (bytesOf (file, 89, 112), bytesOf (file, 28, 51)) << "the record starts with the same name";
    }
    // Index 5, one past the five presets, and a negative index both give an empty block.
    EXPECT_TRUE (BuiltInArrangements::presetFile (5).isEmpty());
    EXPECT_TRUE (BuiltInArrangements::presetFile (-1).isEmpty());
}

TEST_F (ArrangementRestoreTest, WithoutAFileTheBuiltInRecordsAreUsed)
{
    EXPECT_TRUE (bank.recordBlock.isEmpty());
    // With no file at the path, restore reports builtIn, creates no file and leaves no notice.
    EXPECT_EQ (ArrangementRestore::restore (*processor), ArrangementRestore::Source::builtIn);
    expectBuiltIns();
    EXPECT_FALSE (presetBankFile().exists()) << "the preset bank file is never written";
    EXPECT_TRUE (DataFolderFiles::takeNotices().empty()) << "no file is nothing to tell";
}

TEST_F (ArrangementRestoreTest, AWholeFileGivesAllSixtyFourRecords)
{
    writePresetBankFile (fileBank());
    // A whole blob gives every slot its own name and program 500 + slot on channel 0.
    EXPECT_EQ (ArrangementRestore::restore (*processor), ArrangementRestore::Source::presetBankFile);
    ASSERT_EQ (bank.recordBlock.getSize(), 19200u);
    for (int slot = 0; slot < 64; ++slot)
    {
        EXPECT_EQ (bank.getSlotName (slot).trimEnd(), "File " + juce::String (slot));
        EXPECT_EQ (programOf (record (slot), 0), 500 + slot);
    }
}

TEST_F (ArrangementRestoreTest, BytesPastTheSixtyFourthRecordAreNotRead)
{
    auto blob = fileBank();
    // Bytes after a whole blob are ignored: the block keeps its 19200 bytes and the last slot is
    // read as written.
    blob.append ("trailing bytes", 14);
    writePresetBankFile (blob);
    EXPECT_EQ (ArrangementRestore::restore (*processor), ArrangementRestore::Source::presetBankFile);
    EXPECT_EQ (bank.recordBlock.getSize(), 19200u);
    EXPECT_EQ (bank.getSlotName (63).trimEnd(), "File 63");
}

// Each damaged or foreign file falls back to the built-ins, raises one builtInUsed notice and is
// left on disk byte for byte.
TEST_F (ArrangementRestoreTest, AnythingButAWholeBankGivesTheBuiltIns)
{
    const auto whole = fileBank();
    struct Case
    {
        const char* what;
        juce::MemoryBlock bytes;
    };
    std::vector<Case> cases;
    // The cases are: one byte short, the first 27 bytes only, empty, first byte changed, byte 26
    // changed, and grown past maxFileSize.
    cases.push_back ({"short by one byte", juce::MemoryBlock (whole.getData(), whole.getSize() - 1)});
    cases.push_back ({"header only", juce::MemoryBlock (whole.getData(), 27)});
    cases.push_back ({"empty", juce::MemoryBlock()});
    auto foreignTitle = whole;
    static_cast<char*> (foreignTitle.getData())[0] = 'X';
    cases.push_back ({"foreign title", foreignTitle});
    auto foreignVersion = whole;
    static_cast<char*> (foreignVersion.getData())[26] = '1';
    cases.push_back ({"other version", foreignVersion});
    auto oversized = whole;
    // setSize with true zero-fills the added bytes, so the file is exactly one byte over the
    // limit.
    oversized.setSize ((size_t)ArrangementRestore::maxFileSize + 1, true);
    cases.push_back ({"larger than any bank file", oversized});

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A fresh processor for each case keeps records from an earlier case from making it pass;
        // b is taken from it because the fixture's bank still refers to the first processor.
        processor = std::make_unique<QuessaAudioProcessor>();
        writePresetBankFile (c.bytes);
        DataFolderFiles::reset(); // a new run
        PlugBank& b = processor->state.plugBank;
        EXPECT_EQ (ArrangementRestore::restore (*processor), ArrangementRestore::Source::builtIn);
        EXPECT_EQ (b.recordBlock.getSize(), 19200u);
        EXPECT_EQ (b.getSlotName (0).trimEnd(), "Starters");
        EXPECT_EQ (b.getSlotName (63), juce::String::repeatedString ("-", 24));
        // The user hears that the file was not used, and it stays as it is.
        EXPECT_EQ (DataFolderFiles::takeNotices(),
                   FolderNotices{FolderNotice::builtInUsed ("preset bank.vx7_arrbank")});
        // Reading the file back shows restore neither rewrote nor removed it.
        juce::MemoryBlock onDisk;
        presetBankFile().loadFileAsData (onDisk);
        EXPECT_EQ (onDisk, c.bytes);
    }
}

TEST_F (ArrangementRestoreTest, AFileThatCannotBeReadOrAPipeGivesTheBuiltInsAtOnceAndIsTold)
{
    ASSERT_TRUE (presetBankFile().getParentDirectory().createDirectory());
    const auto notice = FolderNotices{FolderNotice::builtInUsed ("preset bank.vx7_arrbank")};

    // A whole bank that this run cannot open (the seam refuses it, whoever runs the test).
    writePresetBankFile (fileBank());
    // The access seam's first function matches only the preset bank file, so restore finds that
    // file unreadable whatever the file's permissions are.
    DataFolderFiles::setAccess ({[] (const juce::File& f) { return f == presetBankFile(); }, {}});
    EXPECT_EQ (ArrangementRestore::restore (*processor), ArrangementRestore::Source::builtIn);
    expectBuiltIns();
    EXPECT_EQ (DataFolderFiles::takeNotices(), notice);
    // The size is unchanged, so the refused file was not truncated or replaced.
    EXPECT_EQ (presetBankFile().getSize(), (juce::int64)fileBank().getSize());

    // A pipe that nobody writes to: the start does not wait on it.
    DataFolderFiles::reset();
    // The regular file is removed so that a pipe can be made at the same path.
    ASSERT_TRUE (presetBankFile().deleteFile());
    processor = std::make_unique<QuessaAudioProcessor>();
    {
        // The pipe is destroyed at the end of this scope, before the slot name and the notice are
        // checked.
        PipeWithoutWriter pipe (presetBankFile());
        EXPECT_EQ (ArrangementRestore::restore (*processor), ArrangementRestore::Source::builtIn);
        EXPECT_FALSE (pipe.readerWaited()) << "the start waited on the pipe";
    }
    EXPECT_EQ (processor->state.plugBank.getSlotName (0).trimEnd(), "Starters");
    EXPECT_EQ (DataFolderFiles::takeNotices(), notice);
}

TEST_F (ArrangementRestoreTest, AFolderOfThatNameGivesTheBuiltIns)
{
    // A folder at the file's path falls back to the built-ins, raises the notice and is left in
    // place.
    ASSERT_TRUE (presetBankFile().createDirectory());
    EXPECT_EQ (ArrangementRestore::restore (*processor), ArrangementRestore::Source::builtIn);
    expectBuiltIns();
    EXPECT_EQ (DataFolderFiles::takeNotices(), FolderNotices{FolderNotice::builtInUsed ("preset bank.vx7_arrbank")});
    EXPECT_TRUE (presetBankFile().isDirectory());
}

TEST_F (ArrangementRestoreTest, EverySlotAccessIsBoundsChecked)
{
    ArrangementRestore::restore (*processor);
    juce::MemoryBlock r;
    // Slots -1, 64 and 1000 all lie outside 0 to 63: getRecord returns false, names come back
    // empty, and setSlotName must not grow or write into the block.
    for (int slot : {-1, 64, 1000})
    {
        EXPECT_FALSE (bank.getRecord (slot, r)) << slot;
        EXPECT_TRUE (bank.getSlotName (slot).isEmpty()) << slot;
        bank.setSlotName (slot, "out of range");
    }
    EXPECT_EQ (bank.recordBlock.getSize(), 19200u);
    // The processor's program names follow the same bounds, so slot 64 gives an empty name.
    EXPECT_EQ (processor->getProgramName (64), juce::String());
}
