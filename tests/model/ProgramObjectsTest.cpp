/*
 * Checks how program images are read and how the edit, master and text helpers keep within their
 * bounds. ProgramImage finds a block of virtual-parameter records whose start depends on the layer
 * count, and reads names, an info text and assignment entries from it. ObjProgramEditClass loads
 * images into per-layer blocks, records change codes, and reads or rewrites assignment entries and
 * pad settings. Most tests build an image with makeProgram, then corrupt one count or length to
 * confirm that reads stop inside the image.
 */
#include "model/ObjMasterClass.h"
#include "model/ObjProgramEditClass.h"
#include "model/ProgramImage.h"
#include "model/ProgramTexts.h"
#include "support/ObjectImages.h"

#include <gtest/gtest.h>

namespace
{
// Each test gets a fresh edit object. storeLock is declared first so that it is constructed before
// edit, which is built with it.
struct EditFixture : ::testing::Test
{
    juce::CriticalSection storeLock;
    ObjProgramEditClass edit{storeLock};
};
} // namespace

TEST (ProgramImageTest, BlockStartFollowsTheLayersAndSkipsTheSeparatorOnlyAtThirtyTwo)
{
    // Each layer adds 318 bytes after a 250-byte start: 250 + 14 * 318 = 4702. At 32 layers the
    // block starts one byte earlier than that step gives (10426 - 1 = 10425). Counts outside 0 to
    // 32 give -1.
    EXPECT_EQ (ProgramImage::blockStartFor (0), 250);
    EXPECT_EQ (ProgramImage::blockStartFor (14), 4702);
    EXPECT_EQ (ProgramImage::blockStartFor (31), 10108);
    EXPECT_EQ (ProgramImage::blockStartFor (32), 10425);
    EXPECT_EQ (ProgramImage::blockStartFor (33), -1);
    EXPECT_EQ (ProgramImage::blockStartFor (-1), -1);

    // The record block opens with the word 0x0102 and then its record count. The sizes fit an
    // 8-byte record head plus its text, so "Drive" takes 13 bytes and "Info" 12 after the 4-byte
    // block head.
    for (int layers : {1, 8, 31, 32})
    {
        const auto p = makeProgram (layers, {{1, "Drive"}, {128, "Info"}}, {});
        const ImageBytes bytes (p.bytes.data(), p.size());
        const ProgramImage program (bytes);
        SCOPED_TRACE (layers);
        EXPECT_EQ (program.layerCount(), layers);
        EXPECT_EQ (bytes.u16 (program.virtualBlockStart()), 0x0102);
        EXPECT_EQ (program.recordCount(), 2);
        EXPECT_EQ (program.recordsEnd(), program.virtualBlockStart() + 4 + 13 + 12);
    }
}

TEST (ProgramImageTest, LayerCountOutsideItsRangeGivesNoBlockAndReadsNothingOutside)
{
    // Byte 60 holds the layer count. Counts above 32, or bytes with the top bit set, leave no
    // block, so record and assignment counts read 0.
    for (int bad : {0x80, 0xff, 33, 100})
    {
        auto p = makeProgram (2, {{1, "A"}}, {});
        p.set (60, bad);
        const ProgramImage program (ImageBytes (p.bytes.data(), p.size()));
        EXPECT_EQ (program.virtualBlockStart(), -1);
        EXPECT_EQ (program.recordCount(), 0);
        EXPECT_EQ (program.rawAssignmentCount(), 0);
    }
    // A program shorter than 61 bytes counts as 0 layers.
    ByteImage shortProgram;
    shortProgram.text ("Short");
    EXPECT_EQ (ProgramImage (ImageBytes (shortProgram.bytes.data(), shortProgram.size())).layerCount(), 0);
}

TEST (ProgramImageTest, RecordWalkWithHugeCountsStopsAtTheImageEnd)
{
    // The count sits 2 bytes into the block head, and the first record's text length 6 bytes into
    // that record.
    auto p = makeProgram (1, {{1, "A"}}, {});
    const auto b = (size_t)ProgramImage::blockStartFor (1);
    p.set16 (b + 2, 0xffff);     // record count far beyond the image
    p.set16 (b + 4 + 6, 0xfff0); // first record claims a long text
    const ImageBytes bytes (p.bytes.data(), p.size());
    const ProgramImage program (bytes);
    EXPECT_LE (program.recordsEnd(), bytes.size());
    EXPECT_EQ (program.rawAssignmentCount(), 0);
}

TEST (ProgramImageTest, InfoTextFindsTheFirstInfoRecord)
{
    const auto text = [] (const ByteImage& p)
    { return ProgramImage (ImageBytes (p.bytes.data(), p.size())).infoText(); };

    // An id of 0x10080 matches as an info record just as 128 does, and the first match wins over
    // "Second". The newline, '@' and byte 0x90 each come out as a space.
    EXPECT_EQ (text (makeProgram (2, {{1, "Drive"}, {0x10080, "Bright\n@stage\x90"}, {128, "Second"}}, {})),
               "Bright  stage ");
    // With no info record, or with an empty image, the text is "-". An info record with empty text
    // gives "".
    EXPECT_EQ (text (makeProgram (2, {{1, "Drive"}}, {})), "-");
    EXPECT_EQ (text (makeProgram (2, {}, {})), "-");
    EXPECT_EQ (text (makeProgram (2, {{128, ""}}, {})), "");
    EXPECT_EQ (text (ByteImage()), "-");

    // With 101 records the walk gives up and returns "***", yet an info record at position 100 of
    // 100 is still found.
    std::vector<std::pair<uint32_t, std::string>> many (101, {1, "x"});
    EXPECT_EQ (text (makeProgram (1, many, {})), "***");
    many.resize (100);
    many.back() = {128, "Last"};
    EXPECT_EQ (text (makeProgram (1, many, {})), "Last");

    auto cut = makeProgram (1, {{128, "Truncated text"}}, {});
    cut.bytes.resize (cut.size() - 10); // text runs past the image
    EXPECT_EQ (text (cut), "Truncate"); // 6 text bytes and the 4-byte list head cut off
}

TEST_F (EditFixture, LoadProgramFillsLayersAndKeepsHigherOnes)
{
    // The second, smaller load writes only its own layers, so layers 8 to 13 keep the first
    // program's data and layer 14 stays empty. Loading records no change codes.
    edit.loadProgram (makeProgram (14, {}, {}).block());
    edit.loadProgram (makeProgram (8, {}, {}).block());

    for (int i = 0; i < 14; ++i)
    {
        const auto& data = edit.layers[i]->data;
        ASSERT_EQ (data.getSize(), 318u) << i;
        // Layers 0-7 come from the 8-layer program, 8-13 are the 14-layer program's: both
        // programs fill layer i with i + 1.
        EXPECT_EQ ((int)data[0], i + 1);
        EXPECT_EQ ((int)data[317], i + 1);
    }
    EXPECT_TRUE (edit.layers[14]->data.isEmpty());
    EXPECT_TRUE (edit.takeChangeCodes().isEmpty());
    EXPECT_EQ (edit.getName(), "Test Program        ");
}

TEST_F (EditFixture, LoadProgramBoundsLayersByTheImageAndTheLayerCount)
{
    auto p = makeProgram (2, {}, {});
    p.set (60, 40); // claims more than 32 layers, image holds 2
    edit.loadProgram (p.block());
    EXPECT_EQ ((int)edit.layers[0]->data[0], 1);
    EXPECT_EQ ((int)edit.layers[31]->data.getSize(), 318);
    EXPECT_EQ ((int)edit.layers[31]->data[0], 0); // beyond the image: zeros

    ObjProgramEditClass other (storeLock);
    p.set (60, 0xf0); // negative count: no layer set
    other.loadProgram (p.block());
    EXPECT_TRUE (other.layers[0]->data.isEmpty());

    // An empty block leaves an empty image.
    other.loadProgram ({});
    EXPECT_TRUE (other.image.isEmpty());
}

TEST_F (EditFixture, SetLayerDataRecordsCodesInOrderAndIgnoresBadLayers)
{
    // Layers 0 to 31 are stored and each one records its index as a change code. 32 and -1 are
    // dropped with no code. takeChangeCodes returns the codes in order and empties the list.
    juce::MemoryBlock layer (318, true);
    edit.setLayerData (layer, 5);
    edit.setLayerData (layer, 31);
    edit.setLayerData (layer, 32);
    edit.setLayerData (layer, -1);
    edit.recordChangeCode (37);

    const auto codes = edit.takeChangeCodes();
    ASSERT_EQ (codes.size(), 3);
    EXPECT_EQ (codes[0], 5);
    EXPECT_EQ (codes[1], 31);
    EXPECT_EQ (codes[2], 37);
    EXPECT_TRUE (edit.takeChangeCodes().isEmpty());
    EXPECT_EQ (edit.layers[5]->data.getSize(), 318u);
}

TEST_F (EditFixture, VirtualParameterNamesAndAssignmentsOfThirtyTwoLayers)
{
    // Each assignment has four fields. getAssignmentByte reads the third and getAssignmentCc the
    // fourth, so entry 1 gives 200 and entry 0 gives 71.
    const std::vector<Assignment> four = {{1, 1, 64, 71}, {2, 2, 200, 72}, {3, 3, 0, 127}, {4, 4, 1, 200}};
    auto p = makeProgram (32, {{1, "Drive"}, {2, std::string ("Tone\0", 5)}, {3, "\xe9t\xe9"}}, four);
    edit.loadProgram (p.block());

    EXPECT_EQ (ProgramImage (ImageBytes (edit.image)).virtualBlockStart(), 10425);
    EXPECT_EQ (edit.getVirtualParameterName (0), "Drive");
    // The name stops at the embedded NUL. Bytes 0xe9 come back as é, so the text is converted to
    // UTF-8.
    EXPECT_EQ (edit.getVirtualParameterName (1), "Tone");
    EXPECT_EQ (edit.getVirtualParameterName (2), juce::String (juce::CharPointer_UTF8 ("\xc3\xa9t\xc3\xa9")));
    EXPECT_EQ (edit.getVirtualParameterName (3), "");
    EXPECT_EQ (edit.getVirtualParameterName (-1), "");

    EXPECT_EQ (edit.getAssignmentCount(), 4);
    EXPECT_EQ (edit.getAssignmentByte (1), 200);
    EXPECT_EQ (edit.getAssignmentCc (0), 71);
    EXPECT_EQ (edit.getAssignmentCc (3), 200);
    EXPECT_EQ (edit.getAssignmentCc (4), 0);
}

TEST_F (EditFixture, FewerThanFourAssignmentsCountAsNone)
{
    // With fewer than four entries, both the assignment count and the bytes read as 0.
    edit.loadProgram (makeProgram (3, {{1, "Drive"}}, {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}}).block());
    EXPECT_EQ (edit.getAssignmentCount(), 0);
    EXPECT_EQ (edit.getAssignmentByte (0), 0);
}

TEST_F (EditFixture, AssignmentCountFromDataIsBoundedByTheImage)
{
    auto p = makeProgram (1, {{1, "Drive"}}, {{1, 1, 9, 11}, {1, 2, 9, 12}, {1, 3, 9, 13}, {1, 4, 9, 14}});
    const auto r = (size_t)ProgramImage (ImageBytes (p.bytes.data(), p.size())).recordsEnd();
    // The stored count is 30000, but only the four entries inside the image count. Index 20000
    // reads 0.
    p.set16 (r + 2, 30000);
    edit.loadProgram (p.block());
    EXPECT_EQ (edit.getAssignmentCount(), 4);
    EXPECT_EQ (edit.getAssignmentCc (3), 14);
    EXPECT_EQ (edit.getAssignmentCc (20000), 0);
}

TEST_F (EditFixture, AssignmentEntriesOfAnyCountCanBeRewrittenInsideTheImage)
{
    auto p = makeProgram (2, {{1, "Drive"}}, {{1, 1, 9, 11}, {1, 2, 9, 12}});
    const auto r = (size_t)ProgramImage (ImageBytes (p.bytes.data(), p.size())).recordsEnd();
    edit.loadProgram (p.block());
    EXPECT_EQ (edit.getAssignmentEntryCount(), 2);
    EXPECT_EQ (edit.getAssignmentCount(), 0);

    // Entries are 4 bytes each after a 4-byte head at recordsEnd, so byte 3 of entry 1 lies at r +
    // 4 + 4 + 3. A value of -1 is stored as 0xff.
    EXPECT_TRUE (edit.setAssignmentEntryByte (1, 3, 77));
    EXPECT_TRUE (edit.setAssignmentEntryByte (0, 2, -1));
    const ImageBytes bytes (edit.image);
    EXPECT_EQ (bytes.u8 ((juce::int64)r + 4 + 4 + 3), 77);
    EXPECT_EQ (bytes.u8 ((juce::int64)r + 4 + 2), 0xff);
    EXPECT_EQ (bytes.u8 ((juce::int64)r + 4 + 3), 11) << "the rest of the entry stays";

    const auto before = edit.image;
    // An index past the entries, a byte outside 0 to 3, or any negative is refused and leaves the
    // image byte for byte as it was.
    for (auto [index, entryByte] : {std::pair{2, 0}, std::pair{-1, 0}, std::pair{0, 4}, std::pair{0, -1}})
        EXPECT_FALSE (edit.setAssignmentEntryByte (index, entryByte, 5)) << index << "/" << entryByte;
    EXPECT_EQ (edit.image, before);

    // a count past the image's end: only the entries inside it
    p.set16 (r + 2, 30000);
    edit.loadProgram (p.block());
    EXPECT_EQ (edit.getAssignmentEntryCount(), 2);
    EXPECT_FALSE (edit.setAssignmentEntryByte (2, 0, 5));
    // Unlike 30000, the 16-bit pattern of -3 yields no entries at all.
    p.set16 (r + 2, -3);
    edit.loadProgram (p.block());
    EXPECT_EQ (edit.getAssignmentEntryCount(), 0);
}

TEST_F (EditFixture, RecordsShorterThanSixteenBytesGiveNoNames)
{
    // Name lookups need at least 16 bytes of records.
    edit.loadProgram (makeProgram (1, {{1, "Abc"}}, {}).block()); // 11 bytes of records
    EXPECT_EQ (edit.getVirtualParameterName (0), "");
}

TEST_F (EditFixture, PadSettingsReadByIdWithinTheirRange)
{
    // Before any data arrives, the pad buffer is 400 zero bytes and every id reads 0.
    EXPECT_EQ (edit.getPadSetting (130, 0, 0), 0);
    EXPECT_EQ (edit.padSettings.getSize(), 400u);

    ByteImage pads;
    pads.padTo (292);
    // Some ids read signed bytes (0x85 gives -123) and others unsigned bytes or 16-bit words
    // (0xfffe). Keys live from byte 28 and velocities from byte 156, 8 per pad: pad 15 key 7 is at
    // 28 + 120 + 7.
    pads.set (27, 0x85).set (19, 128).set16 (22, 0xfffe).set (287, 0xff).set (291, 0xff);
    pads.set (28 + 8 * 15 + 7, 0x90); // key 7 of pad 15
    pads.set (156 + 8 * 15 + 7, 100); // velocity 7 of pad 15
    pads.set (156 + 8 * 1 + 0, 90);   // velocity 0 of pad 1
    edit.padSettings = pads.block();

    EXPECT_EQ (edit.getPadSetting (130, 0, 0), 0x85 - 256);
    EXPECT_EQ (edit.getPadSetting (131, 0, 0), 128);
    EXPECT_EQ (edit.getPadSetting (2103, 0, 0), 0xfffe);
    EXPECT_EQ (edit.getPadSetting (135, 0, 0), -1);
    EXPECT_EQ (edit.getPadSetting (134, 0, 0), 255);
    EXPECT_EQ (edit.getPadSetting (132, 7, 15), 0x90 - 256);
    EXPECT_EQ (edit.getPadSetting (136, 7, 15), 100);
    EXPECT_EQ (edit.getPadSetting (136, 0, 1), 90);
    EXPECT_EQ (edit.getPadSetting (999, 0, 0), 0);

    // Columns and rows outside their range never reach other settings or past the buffer.
    for (auto [column, row] : {std::pair{8, 0}, {-1, 0}, {0, 16}, {0, -1}, {1000000, 1000000}})
    {
        EXPECT_EQ (edit.getPadSetting (132, column, row), 0);
        EXPECT_EQ (edit.getPadSetting (136, column, row), 0);
    }
}

TEST (ProgramTextsTest, CategoryNames)
{
    // Numbers outside the list print as themselves, negatives included.
    EXPECT_EQ (categoryShortName (0), "-----------");
    EXPECT_EQ (categoryShortName (2), "E.PIANO");
    EXPECT_EQ (categoryLongName (2), "E. PIANO");
    EXPECT_EQ (categoryLongName (5), "STRINGS / PADS");
    EXPECT_EQ (categoryShortName (10), "DRUMS/PERC");
    EXPECT_EQ (categoryShortName (11), "11");
    EXPECT_EQ (categoryLongName (-3), "-3");
}

TEST (ProgramTextsTest, PhysicalControllerNames)
{
    // 0 and 127 print as "CONTROLLER #n", 129 as "CC# n" and -1 as NONE, around the named
    // controls.
    EXPECT_EQ (physicalControllerName (1), "MOD WHEEL");
    EXPECT_EQ (physicalControllerName (66), "SW.PEDAL 1b/2a");
    EXPECT_EQ (physicalControllerName (94), "SWITCH 15");
    EXPECT_EQ (physicalControllerName (128), "Description");
    EXPECT_EQ (physicalControllerName (0), "CONTROLLER #0");
    EXPECT_EQ (physicalControllerName (127), "CONTROLLER #127");
    EXPECT_EQ (physicalControllerName (129), "CC# 129");
    EXPECT_EQ (physicalControllerName (-1), "NONE");
}

TEST (ProgramTextsTest, TextFromBytesSkipsALeadingLengthByteAndStaysInside)
{
    ByteImage b;
    // At start 0 the first byte is skipped as a length, while a negative start keeps it. The 0x80
    // byte is dropped, and lengths are clipped to the block's end.
    b.u8 (5).text ("Hello").u8 (0x80).text ("!");
    const auto block = b.block();
    EXPECT_EQ (textFromBytes (block, 0, 5), "Hello");
    EXPECT_EQ (textFromBytes (block, 1, 3), "Hel");
    EXPECT_EQ (textFromBytes (block, 1, 100), "Hello!");
    EXPECT_EQ (textFromBytes (block, 0, 0), "");
    EXPECT_EQ (textFromBytes (block, 50, 10), "");
    EXPECT_EQ (textFromBytes (block, -5, 1000000000), "\x05Hello!");
    EXPECT_EQ (textFromBytes ({}, 0, 10), "");
}

TEST (VirtualParameterTableTest, AssignmentNamesSearchProgramThenInsertThenAux)
{
    // Each list holds 39 slots. A name is searched in the program list, then the insert list, then
    // the aux lists, each only up to its count, so aux1's entry stays hidden at count 0. An id
    // found nowhere, like 42, gives "".
    VirtualParameterTable t;
    EXPECT_EQ (t.programNames.size(), 39);
    EXPECT_EQ (t.assignmentIds.size(), 39);

    t.programIds.set (0, 5);
    t.programNames.set (0, "Prog five");
    t.programCount = 1;
    t.insertIds.set (0, 7);
    t.insertNames.set (0, "Insert seven");
    t.insertIds.set (1, 5);
    t.insertNames.set (1, "Insert five");
    t.insertCount = 2;
    t.aux2Ids.set (3, 9);
    t.aux2Names.set (3, "Aux2 nine");
    t.aux2Count = 4;
    t.aux1Ids.set (0, 9);
    t.aux1Names.set (0, "hidden by count");
    t.aux1Count = 0;

    t.assignmentIds.set (0, 5);
    t.assignmentIds.set (1, 7);
    t.assignmentIds.set (2, 9);
    t.assignmentIds.set (3, 42);
    EXPECT_EQ (t.getAssignmentName (0), ""); // assignment count 0
    t.assignmentCount = 4;
    EXPECT_EQ (t.getAssignmentName (0), "Prog five");
    EXPECT_EQ (t.getAssignmentName (1), "Insert seven");
    EXPECT_EQ (t.getAssignmentName (2), "Aux2 nine");
    EXPECT_EQ (t.getAssignmentName (3), "");
    t.programCount = 1000; // a count beyond the lists reads only the lists
    EXPECT_EQ (t.getAssignmentName (0), "Prog five");
}

TEST (MasterObjectTest, PartsStartAsZerosAndRecordTheirCodes)
{
    juce::CriticalSection lock;
    ObjMasterClass master (lock);
    // The four parts start as 200 zero bytes each, and part 4 does not exist.
    for (int part = 0; part < 4; ++part)
    {
        const auto* block = master.partData (part);
        ASSERT_NE (block, nullptr);
        EXPECT_EQ (block->getSize(), 200u);
        EXPECT_TRUE (block->matches (juce::MemoryBlock (200, true).getData(), 200));
    }
    EXPECT_EQ (master.partData (4), nullptr);

    // Storing parts 0 to 3 sets changeCode to 3, 2, 1 and 4 in turn, and part 3's data lands in
    // part3Data.
    const int expected[] = {3, 2, 1, 4};
    for (int part = 0; part < 4; ++part)
    {
        juce::MemoryBlock data (10 + (size_t)part, true);
        EXPECT_TRUE (master.storePart (part, data));
        EXPECT_EQ (master.changeCode, expected[part]);
        EXPECT_EQ (master.partData (part)->getSize(), 10u + (size_t)part);
    }
    EXPECT_EQ (master.part3Data.getSize(), 13u);
    // Part 7 is refused and leaves changeCode at its last value.
    EXPECT_FALSE (master.storePart (7, {}));
    EXPECT_EQ (master.changeCode, 4);
}
