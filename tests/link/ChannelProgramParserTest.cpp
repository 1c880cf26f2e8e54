/*
 * Tests ChannelProgramParser on images built byte by byte. ImageBuilder writes fields high byte
 * first and records as a 32-bit id, a 16-bit value, a 16-bit text length and the text. withLayers
 * sets the layer count at byte 60 and pads the image to where the virtual-parameter block starts.
 * The tests cover strip values read from fixed common bytes, the block parsed into
 * VirtualParameterTable's program and assignment rows, chain blocks filling their sections, and
 * controllerNames taken from assignments. Many images declare counts or lengths that disagree with
 * the bytes present, and the checks make sure no row from an earlier parse survives.
 */
#include "link/ChannelProgramParser.h"

#include <gtest/gtest.h>

namespace
{
/** Builds program images: common bytes, n layers, the virtual-parameter block. */
class ImageBuilder
{
public:
    std::vector<std::uint8_t> bytes;

    // Only the low eight bits are kept, so negative values go in as two's-complement bytes: -3
    // becomes 0xfd.
    ImageBuilder& u8 (int v)
    {
        bytes.push_back ((std::uint8_t) (v & 0xff));
        return *this;
    }
    // The high byte comes first: 0x0102 becomes 01 02.
    ImageBuilder& u16 (int v) { return u8 (v >> 8).u8 (v); }
    ImageBuilder& u32 (std::uint32_t v) { return u16 ((int)(v >> 16)).u16 ((int)(v & 0xffff)); }
    // "Reso" takes 4 + 2 + 2 + 4 = 12 bytes: the id, the value, the length, then the text.
    ImageBuilder& record (std::uint32_t id, int value, const std::string& text)
    {
        u32 (id).u16 (value).u16 ((int)text.size());
        bytes.insert (bytes.end(), text.begin(), text.end());
        return *this;
    }
    // The image grows with zeros to reach index at, so bytes can be placed out of order.
    ImageBuilder& set (size_t at, int v)
    {
        if (bytes.size() <= at)
            bytes.resize (at + 1, 0);
        bytes[at] = (std::uint8_t)v;
        return *this;
    }

    /** An image with the layer count in byte 60, sized up to its block start. */
    static ImageBuilder withLayers (int layers)
    {
        ImageBuilder b;
        b.set (60, layers);
        // The block starts at 250 + 318 per layer, which is 4702 for 14 layers; 32 layers start at
        // 10425. The image is padded to exactly that point, so the builder calls that follow write
        // the block.
        const size_t start = layers == 32 ? 10425 : 250 + 318 * (size_t)layers;
        b.bytes.resize (start, 0);
        return b;
    }

    ImageBytes view() const { return ImageBytes (bytes.data(), bytes.size()); }
};

// Returns the first value with that subId; a missing one is reported as a test failure and read as
// 0.
int stripValue (const std::vector<ChannelProgramParser::StripValue>& values, int subId)
{
    for (const auto& v : values)
        if (v.subId == subId)
            return v.value;
    ADD_FAILURE() << "no strip value " << subId;
    return 0;
}

TEST (ChannelProgramParser, StripValuesComeFromTheCommonBytesAndTheProgramNumber)
{
    ImageBuilder b;
    b.set (300, 0);
    b.set (109, 0x01).set (110, 0x02); // insert chain 258
    b.set (108, 0xfe);                 // insert output: bit 0 only
    b.set (121, 0x00).set (122, 0x07); // AUX 1 chain 7
    b.set (111, 0x64);                 // AUX 1 level 100, output 0
    b.set (133, 0x20).set (134, 0x00); // AUX 2 chain 8192
    b.set (112, 0x85);                 // AUX 2 level 5, output 1
    b.set (83, 0xf6);                  // pan -10
    b.set (80, 0x0c);                  // level 12

    // Each setting comes from fixed common bytes. 0x01 0x02 reads as 258, the signed byte 0xf6 as
    // -10, and 0x85 splits into level 5 and output 1.
    const auto values = ChannelProgramParser::stripValues (b.view(), 300);
    // clang-format off
    const std::pair<int, int> expected[] = {
        { 0, 258 }, { 1, 0 }, { 3, 7 }, { 4, 100 }, { 5, 0 }, { 6, 8192 }, { 7, 5 }, { 8, 1 },
        { 9, -10 }, { 10, 12 }, { 11, 300 }, { 14, 2 }, { 15, 44 },
    };
    // clang-format on
    ASSERT_EQ (values.size(), std::size (expected));
    for (const auto& [subId, value] : expected)
        EXPECT_EQ (stripValue (values, subId), value) << "setting " << subId;

    // the FX allocation, solo and mute rows are not touched
    for (const auto& v : values)
        EXPECT_TRUE (v.subId != 2 && v.subId != 12 && v.subId != 13);

    // bytes beyond a short image read as 0
    const auto shortValues = ChannelProgramParser::stripValues (ImageBytes (b.bytes.data(), 100), 5);
    // In a 100-byte view the settings from bytes 108 and beyond read 0. Byte 83 and the program
    // number 5 passed in still come through.
    EXPECT_EQ (stripValue (shortValues, 0), 0);
    EXPECT_EQ (stripValue (shortValues, 8), 0);
    EXPECT_EQ (stripValue (shortValues, 9), -10); // byte 83 lies inside
    EXPECT_EQ (stripValue (shortValues, 11), 5);
}

TEST (ChannelProgramParser, FindsTheBlockAfterTheLayers)
{
    for (int layers : {0, 14, 31, 32})
    {
        auto b = ImageBuilder::withLayers (layers);
        // The block header 0x0102, a count of 2 and two records, then the assignment list header
        // with a count of 0.
        b.u16 (0x0102).u16 (2).record (0x00010005, 64, "Cutoff").record (0x00020006, 200, "Reso");
        b.u16 (3).u16 (0); // empty assignment list

        VirtualParameterTable table;
        ChannelProgramParser::parseProgramBlock (b.view(), table);
        EXPECT_EQ (table.programCount, 2) << layers << " layers";
        // The record id 0x00010005 is read as 5.
        EXPECT_EQ (table.programIds[0], 5);
        EXPECT_EQ (table.programValues[0], 64);
        EXPECT_EQ (table.programValues[1], -1); // 128 or more
        EXPECT_EQ (table.programNames[0], "Cutoff");
        EXPECT_EQ (table.programNames[1], "Reso");
        // The name list has rowCount entries, with empty names after the ones read.
        EXPECT_EQ (table.programNames.size(), VirtualParameterTable::rowCount);
        EXPECT_EQ (table.programNames[2], "");
    }
    // 250 + 318 * 14 = 4702.
    EXPECT_EQ (ImageBuilder::withLayers (14).bytes.size(), 4702u);
}

TEST (ChannelProgramParser, ShortOrUnreadableBlocksLeaveNoRowsOfTheProgramBefore)
{
    std::vector<ImageBuilder> images;
    images.push_back (ImageBuilder::withLayers (33));               // layer count above 32
    images.push_back (ImageBuilder::withLayers (0).set (60, 0xff)); // layer count below 0
    images.push_back (ImageBuilder::withLayers (2));                // image ends at the block
    auto noRecords = ImageBuilder::withLayers (1);
    // A record count of 0, then an assignment count of 4 with no entries after it.
    noRecords.u16 (0x0102).u16 (0).u16 (3).u16 (4);
    images.push_back (noRecords);
    auto tiny = ImageBuilder::withLayers (1);
    tiny.u16 (0x0102).u16 (1).record (1, 1, "ab").u16 (3).u16 (0); // 4 + 10 bytes: below 20
    images.push_back (tiny);

    for (const auto& image : images)
    {
        VirtualParameterTable table;
        // Stale rows in both sections must be cleared by every failing parse, not left behind.
        table.programCount = 3;
        table.programNames.set (0, "stale");
        table.assignmentCount = 5;
        table.assignmentIds.set (0, 9);
        table.assignmentControllers.set (4, 74);

        ChannelProgramParser::parseProgramBlock (image.view(), table);
        EXPECT_EQ (table.programCount, 0);
        EXPECT_EQ (table.programNames[0], "");
        EXPECT_EQ (table.assignmentCount, 0);
        EXPECT_EQ (table.assignmentIds[0], 0);
        EXPECT_EQ (table.assignmentControllers[4], 0);
    }
}

TEST (ChannelProgramParser, TrustsNoCountOrLengthFromTheImage)
{
    // 50 records declared and present: only 39 fit the table
    auto many = ImageBuilder::withLayers (0);
    // 50 records are declared and all are present, but rows stop at rowCount, which is 39.
    many.u16 (0x0102).u16 (50);
    for (int i = 0; i < 50; ++i)
        many.record ((std::uint32_t)i, i, "P" + std::to_string (i));
    many.u16 (3).u16 (0);

    // 1000 records declared, three present, the image ends there
    auto truncated = ImageBuilder::withLayers (0);
    truncated.u16 (0x0102).u16 (1000).record (1, 1, "one").record (2, 2, "two").record (3, 3, "three");

    // the third record's text runs past the image's end
    auto longText = ImageBuilder::withLayers (0);
    // The third record declares 60000 text bytes, past the image's end, so only two records are
    // read.
    longText.u16 (0x0102).u16 (3).record (1, 1, "one").record (2, 2, "two").u32 (3).u16 (3).u16 (60000);

    struct Case
    {
        const ImageBuilder& image;
        int count;
    };
    // Each case reads as many records as fit both the table and the bytes present.
    for (const auto& c : {Case{many, 39}, Case{truncated, 3}, Case{longText, 2}})
    {
        VirtualParameterTable table;
        ChannelProgramParser::parseProgramBlock (c.image.view(), table);
        EXPECT_EQ (table.programCount, c.count);
        EXPECT_EQ (table.programIds.size(), VirtualParameterTable::rowCount);
        EXPECT_EQ (table.programNames.size(), VirtualParameterTable::rowCount);
        // The last counted row has its name filled in.
        EXPECT_EQ (table.programNames[c.count - 1].isNotEmpty(), true);
    }
}

/** An image with one record of the given id and name and the assignments
    (subsystem, id, value, controller). */
ImageBuilder withAssignments (const std::vector<std::array<int, 4>>& entries, int declared = -1)
{
    // One layer, then the records Drive (id 7) and Tone (id 9), then the assignment count and four
    // bytes per entry. A given declared count replaces the real entry count.
    auto b = ImageBuilder::withLayers (1);
    b.u16 (0x0102).u16 (2).record (7, 10, "Drive").record (9, 20, "Tone");
    b.u16 (3).u16 (declared < 0 ? (int)entries.size() : declared);
    for (const auto& e : entries)
        b.u8 (e[0]).u8 (e[1]).u8 (e[2]).u8 (e[3]);
    return b;
}

TEST (ChannelProgramParser, AssignmentListsOfFourEntriesOrMoreAreTaken)
{
    VirtualParameterTable table;
    ChannelProgramParser::parseProgramBlock (
        withAssignments ({{1, 7, 5, 7}, {2, 9, 6, 7}, {3, 9, -3, 74}, {1, 7, 1, -1}}).view(), table);
    ASSERT_EQ (table.assignmentCount, 4);
    EXPECT_EQ (table.assignmentSubsystems[1], 2);
    EXPECT_EQ (table.assignmentValues[2], -3); // sign-extended
    EXPECT_EQ (table.assignmentControllers[3], -1);
    EXPECT_EQ (table.getAssignmentName (0), "Drive");

    // A list of fewer than four entries (counted as they lie in the image) is not taken: after
    // a program of five entries it leaves no row at all, of either program.
    const std::vector<std::array<int, 4>> five = {
        {1, 7, 5, 10}, {1, 7, 5, 11}, {1, 7, 5, 12}, {1, 9, 5, 13}, {1, 7, 5, 14}};
    struct Case
    {
        const char* what;
        ImageBuilder image;
        int count;
    };
    const Case cases[] = {
        {"three entries", withAssignments ({{4, 9, 1, 20}, {4, 9, 1, 21}, {4, 9, 1, 22}}), 0},
        {"one entry", withAssignments ({{2, 7, 3, 11}}), 0},
        {"no entry", withAssignments ({}), 0},
        {"three entries of a count of 30000", withAssignments ({{4, 9, 1, 20}, {4, 9, 1, 21}, {4, 9, 1, 22}}, 30000),
         0},
        {"four entries", withAssignments ({{4, 9, 1, 20}, {4, 9, 1, 21}, {4, 9, 1, 22}, {4, 7, 1, 23}}), 4},
        {"five entries of a count of 30000", withAssignments (five, 30000), 5},
    };
    for (const auto& c : cases)
    {
        // Each case first parses the five entries, so there are stale rows to be cleared.
        ChannelProgramParser::parseProgramBlock (withAssignments (five).view(), table);
        ASSERT_EQ (table.assignmentCount, 5);
        // Fewer than four entries actually present give count 0, even with 30000 declared; five
        // present with 30000 declared give 5.
        ChannelProgramParser::parseProgramBlock (c.image.view(), table);
        EXPECT_EQ (table.assignmentCount, c.count) << c.what;
        // Every row past the count must be all zeros.
        for (int row = c.count; row < VirtualParameterTable::rowCount; ++row)
        {
            EXPECT_EQ (table.assignmentIds[row], 0) << c.what << ", row " << row;
            EXPECT_EQ (table.assignmentSubsystems[row], 0) << c.what << ", row " << row;
            EXPECT_EQ (table.assignmentValues[row], 0) << c.what << ", row " << row;
            EXPECT_EQ (table.assignmentControllers[row], 0) << c.what << ", row " << row;
        }
        if (c.count > 0)
        {
            // The last row read is the last entry: controller 23 of the four, or 14 of the five.
            EXPECT_EQ (table.assignmentControllers[c.count - 1], c.count == 4 ? 23 : 14) << c.what;
        }
        // Each entry in these lists has its own controller and a subsystem that names it, so there
        // is one name per row.
        EXPECT_EQ (ChannelProgramParser::controllerNames (table).size(), (size_t)c.count) << c.what;
    }
}

TEST (ChannelProgramParser, FirstAssignmentOfAControllerNamesIt)
{
    VirtualParameterTable table;
    ChannelProgramParser::parseProgramBlock (withAssignments ({
                                                                  {1, 7, 5, 7},  // names controller 7
                                                                  {2, 9, 6, 7},  // controller 7 again: ignored
                                                                  {1, 9, 8, 32}, // bank select: never
                                                                  {0, 9, 8, 40}, // subsystem 0: never
                                                                  {5, 9, 8, 41}, // layer insert: never
                                                                  {4, 9, 9, 42}, // program insert
                                                                  {1, 7, 1, -1}, // no controller
                                                              })
                                                 .view(),
                                             table);
    // Only controllers 7 and 42 get names. Each name is that of the record matching the entry's
    // id, and each value is the entry's value.
    const auto names = ChannelProgramParser::controllerNames (table);
    ASSERT_EQ (names.size(), 2u);
    EXPECT_EQ (names[0].controller, 7);
    EXPECT_EQ (names[0].name, "Drive");
    EXPECT_EQ (names[0].value, 5);
    EXPECT_EQ (names[1].controller, 42);
    EXPECT_EQ (names[1].name, "Tone");
    EXPECT_EQ (names[1].value, 9);
}

TEST (ChannelProgramParser, ChainBlocksFillTheirSections)
{
    ImageBuilder block;
    // A chain block has the same header and records as the program block, without layers or
    // assignments.
    block.u16 (0x0102).u16 (2).record (0x00ff0011, 3, "Rate").record (0x12, 130, "Depth");

    VirtualParameterTable table;
    ChannelProgramParser::parseChainBlock (juce::MemoryBlock (block.bytes.data(), block.bytes.size()),
                                           ChannelProgramParser::ChainSection::aux1, table);
    EXPECT_EQ (table.aux1Count, 2);
    // 0x00ff0011 reads as 0x11 and 130 as -1, as in the program rows, and the insert section is
    // untouched.
    EXPECT_EQ (table.aux1Ids[0], 0x11);
    EXPECT_EQ (table.aux1Values[1], -1);
    EXPECT_EQ (table.aux1Names[1], "Depth");
    EXPECT_EQ (table.insertCount, 0);

    // a block below 20 bytes (or none) empties the section
    ChannelProgramParser::parseChainBlock (juce::MemoryBlock (block.bytes.data(), 12),
                                           ChannelProgramParser::ChainSection::aux1, table);
    // A 12-byte block, below 20, empties the aux1 rows and their names.
    EXPECT_EQ (table.aux1Count, 0);
    EXPECT_EQ (table.aux1Names[1], "");
    // Stale aux2 rows are cleared by a 9-byte block, and an empty block clears the insert section.
    table.aux2Count = 4;
    table.aux2Names.set (0, "stale");
    ChannelProgramParser::parseChainBlock (juce::MemoryBlock (block.bytes.data(), 9),
                                           ChannelProgramParser::ChainSection::aux2, table);
    EXPECT_EQ (table.aux2Count, 0);
    EXPECT_EQ (table.aux2Names[0], "");
    table.insertCount = 2;
    ChannelProgramParser::parseChainBlock ({}, ChannelProgramParser::ChainSection::insert, table);
    EXPECT_EQ (table.insertCount, 0);
}
} // namespace
