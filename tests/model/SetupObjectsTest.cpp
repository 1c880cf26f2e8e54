/*
 * Exercises SetupImage's reading of raw zone bytes and ObjMultiClass's handling of a setup made of
 * a common block followed by zones. SetupImage::walkZone measures a zone's controller list, switch
 * list, arpeggiator block and riff block, arpBlockLength sizes an arpeggiator block, and
 * convertRiffList reorders a riff list in place. ObjMultiClass::indexZones uses these to locate
 * each zone in its image and mark the converted ones. setZoneData stores a zone and records a
 * change code that takeChangeCodes hands back. The zone and common objects read and write
 * parameters by group and id.
 */
#include "model/ObjMultiClass.h"
#include "model/SetupImage.h"
#include "support/ObjectImages.h"

#include <gtest/gtest.h>

namespace
{
// storeLock is declared before multi, so it is constructed before multi takes it and destroyed
// after multi.
struct MultiFixture : ::testing::Test
{
    juce::CriticalSection storeLock;
    ObjMultiClass multi{storeLock};
};
} // namespace

// Runs once with each arpeggiator form; every layout offset must match the one makeZone records in
// expect while it builds the zone.
TEST (SetupImageTest, ZoneWalkCoversEveryEntryFormAndBlockType)
{
    for (bool longArp : {true, false})
    {
        auto shape = bigZone (0);
        shape.longArp = longArp;
        ZoneExpect expect{};
        const auto zone = makeZone (shape, &expect);
        const auto layout = SetupImage::walkZone (ImageBytes (zone.bytes.data(), zone.size()), 0);
        SCOPED_TRACE (longArp);
        EXPECT_EQ (layout.controllerCount, 3);
        EXPECT_EQ (layout.switchCount, 8);
        EXPECT_EQ ((size_t)layout.switchListStart, expect.switchList);
        EXPECT_EQ ((size_t)layout.arpBlockStart, expect.arp);
        EXPECT_EQ ((size_t)layout.riffBlockStart, expect.riff);
        EXPECT_EQ ((size_t)layout.end, expect.length);
    }
}

TEST (SetupImageTest, EmptyEntriesTakeThreeAndFourBytes)
{
    ZoneShape s;
    s.controllersEmpty = std::vector<bool> (5, true);
    s.switchesEmpty = std::vector<bool> (7, true);
    ZoneExpect expect{};
    const auto zone = makeZone (s, &expect);
    const auto layout = SetupImage::walkZone (ImageBytes (zone.bytes.data(), zone.size()), 0);
    // Bytes 40-43 hold the controller count, so the list starts at 44; five empty controllers at
    // three bytes each add 15.
    EXPECT_EQ (layout.switchListStart, 44 + 15 + 4 + 4);
    EXPECT_EQ ((size_t)layout.arpBlockStart, expect.arp);
    EXPECT_EQ ((size_t)layout.end, expect.length);
}

TEST (SetupImageTest, ArpeggiatorLongFormLengthFieldsChainFromFiftyFive)
{
    ByteImage a;
    a.fill (200, 0);
    a.set (45, 1).set (55, 3).set (64, 4).set (74, 5).set (85, 6); // 55, 61+3, 67+3+4, 73+3+4+5
    // The block length is 74 plus all four lengths: 74 + 3 + 4 + 5 + 6 = 92.
    EXPECT_EQ (SetupImage::arpBlockLength (ImageBytes (a.bytes.data(), a.size()), 0), 74 + 3 + 4 + 5 + 6);

    ByteImage s;
    s.fill (200, 0);
    s.set (52, 1).set16 (54, 10).set (62, 0x80).set16 (64, 500).set (68, 127).set16 (70, 2);
    // In this image only the words at 54 and 70 add to the 74, giving 86; the 500 at 64 is not
    // counted.
    EXPECT_EQ (SetupImage::arpBlockLength (ImageBytes (s.bytes.data(), s.size()), 0), 74 + 10 + 2);

    ByteImage cut; // ends before the form byte: short form, flags read 0
    cut.fill (30, 1);
    EXPECT_EQ (SetupImage::arpBlockLength (ImageBytes (cut.bytes.data(), cut.size()), 0), 74);
}

TEST (SetupImageTest, HugeEntryCountsAreBoundedByTheImage)
{
    auto zone = makeZone (bigZone (0));
    zone.bytes[40] = zone.bytes[41] = zone.bytes[42] = zone.bytes[43] = 0xff; // 4294967295 controllers
    const auto layout = SetupImage::walkZone (ImageBytes (zone.bytes.data(), zone.size()), 0);
    EXPECT_EQ (layout.controllerCount, 0xffffffffLL);
    // The offsets are clamped to the image size instead of following four billion counted entries
    // past its end.
    EXPECT_LE (layout.end, (juce::int64)zone.size());
    EXPECT_LE (layout.riffBlockStart, (juce::int64)zone.size());
}

TEST (SetupImageTest, RiffConversionRotatesOnlyALeadingControllerOneOfThreeOrMore)
{
    auto zone = makeZone (bigZone (0));
    auto block = zone.block();
    ZoneExpect expect{};
    makeZone (bigZone (0), &expect);
    // The default zone's riff list leads with controller 1 and has at least three entries, so the
    // call reorders it and reports a change.
    ASSERT_TRUE (SetupImage::convertRiffList (block, (juce::int64)expect.riff));
    // The riff list starts 53 bytes into the riff block; entries are four bytes with the
    // controller at offset 1, so list[1], list[5] and list[9] are the three controllers.
    const auto* list = static_cast<const uint8_t*> (block.getData()) + expect.riff + 53;
    // The leading controller 1 has moved to the end, and list[2] shows that each value moves with
    // its controller: 100 belongs to controller 7.
    EXPECT_EQ (list[1], 7);
    EXPECT_EQ (list[5], 10);
    EXPECT_EQ (list[9], 1);
    EXPECT_EQ (list[2], 100);
    EXPECT_FALSE (SetupImage::convertRiffList (block, (juce::int64)expect.riff)); // now leads with 7

    auto two = bigZone (0);
    two.riffEntries = {{0, 1, 30, 0}, {0, 7, 100, 0}};
    ZoneExpect e2{};
    auto b2 = makeZone (two, &e2).block();
    // Two entries are too few: the list is left alone even though it leads with controller 1.
    EXPECT_FALSE (SetupImage::convertRiffList (b2, (juce::int64)e2.riff));

    // Three alike entries that lead with controller 1 come out of the rotation as they were:
    // no change is reported, so indexing never marks such a zone for writing back, however
    // often it runs.
    auto alike = bigZone (0);
    alike.riffEntries = {{0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}};
    ZoneExpect e3{};
    auto b3 = makeZone (alike, &e3).block();
    const auto before = b3;
    EXPECT_FALSE (SetupImage::convertRiffList (b3, (juce::int64)e3.riff));
    // Comparing the whole block confirms that no byte moved.
    EXPECT_EQ (b3, before);
}

TEST_F (MultiFixture, IndexZonesWalksEveryZoneAndMarksConversions)
{
    auto plain = bigZone (1);
    plain.riffEntries = {{0, 7, 90, 0}, {0, 10, 60, 0}, {0, 1, 0, 0}};
    const std::vector<ByteImage> zones = {makeZone (bigZone (0)), makeZone (plain), makeZone (bigZone (2))};
    multi.image = makeSetup (zones).block();
    multi.indexZones();

    // The common block takes the first 462 bytes, so zone 0 starts at 462 and each later zone
    // starts where the one before ends.
    int p = 462;
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ (multi.zoneStarts[i], p);
        EXPECT_EQ (multi.zoneLengths[i], (int)zones[(size_t)i].size());
        p += (int)zones[(size_t)i].size();
    }
    // zoneStarts always has 16 slots; the slots past the three zones read 0.
    EXPECT_EQ (multi.zoneStarts.size(), 16);
    EXPECT_EQ (multi.conversionMarks[0], 1);
    // plain leads with controller 7, so only the two default zones are marked as converted.
    EXPECT_EQ (multi.conversionMarks[1], 0);
    EXPECT_EQ (multi.conversionMarks[2], 1);
    EXPECT_EQ (multi.zoneStarts[3], 0);
}

TEST_F (MultiFixture, ShortImageClearsEveryZoneStartAndLength)
{
    multi.image = makeSetup ({makeZone (bigZone (0)), makeZone (bigZone (1))}).block();
    multi.indexZones();
    // The first pass must have found zones, so that the second pass has values to clear.
    ASSERT_GT (multi.zoneLengths[1], 0);

    ByteImage shortSetup;
    // Byte 67 holds the zone count: this 600-byte image claims two zones it cannot hold, and
    // indexing then zeroes every slot, including the ones set by the earlier pass.
    shortSetup.text ("Short").padTo (600).set (67, 2);
    multi.image = shortSetup.block();
    multi.indexZones();
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ (multi.zoneStarts[i], 0);
        EXPECT_EQ (multi.zoneLengths[i], 0);
    }
}

TEST_F (MultiFixture, ZoneCountAboveSixteenIsClamped)
{
    std::vector<ByteImage> zones;
    for (int i = 0; i < 17; ++i)
        zones.push_back (makeZone (bigZone (i)));
    multi.image = makeSetup (zones, 200).block();
    multi.indexZones();
    // The count stops at 16, and the sixteenth zone is still indexed with a nonzero length.
    EXPECT_EQ (multi.getZoneCount(), 16);
    EXPECT_EQ (multi.zoneStarts.size(), 16);
    EXPECT_GT (multi.zoneLengths[15], 0);
}

TEST_F (MultiFixture, SetZoneDataAcceptsUpToCountPlusOne)
{
    ByteImage common;
    common.padTo (462).set (67, 5);
    multi.common->image = common.block();
    const auto zone = makeZone (bigZone (6)).block();

    // With a count of 5 at byte 67, index 6 is one past the count and still accepted, so a zone
    // can be added at the end; 7, -1 and 16 are refused.
    EXPECT_TRUE (multi.setZoneData (zone, 6));
    EXPECT_FALSE (multi.setZoneData (zone, 7));
    EXPECT_FALSE (multi.setZoneData (zone, -1));
    EXPECT_FALSE (multi.setZoneData (zone, 16));
    // Id 3 of the main values reads the zone number that bigZone(6) was built with.
    EXPECT_EQ (multi.zones[6]->getMainValue (3), 6);
    const auto codes = multi.takeChangeCodes();
    // The three refused calls recorded nothing: only the stored zone's index is waiting.
    ASSERT_EQ (codes.size(), 1);
    EXPECT_EQ (codes[0], 6);

    // With the image cut to 40 bytes, byte 67 is gone and the limit becomes 1, as for a count of
    // 0.
    multi.common->image.setSize (40);
    EXPECT_TRUE (multi.setZoneData (zone, 1));
    EXPECT_FALSE (multi.setZoneData (zone, 2));
}

// A code still waiting is not recorded again: the list holds each code once, in the order of
// its first recording, until it is taken; after that the code is recorded anew.
TEST_F (MultiFixture, ACodeWaitsOnceInTheOrderOfItsFirstRecording)
{
    ByteImage common;
    common.padTo (462).set (67, 5);
    multi.common->image = common.block();
    const auto zone = makeZone (bigZone (2)).block();
    // The result of takeChangeCodes is copied into a std::vector so that it compares against a
    // vector literal.
    const auto taken = [this]
    {
        const auto codes = multi.takeChangeCodes();
        return std::vector<int> (codes.begin(), codes.end());
    };

    ASSERT_TRUE (multi.setZoneData (zone, 2));
    multi.recordChangeCode (17);
    ASSERT_TRUE (multi.setZoneData (zone, 2));
    multi.recordChangeCode (16);
    multi.recordChangeCode (17);
    ASSERT_TRUE (multi.setZoneData (zone, 1));
    // Trace: 2, then 17; the second 2 is still waiting and is skipped; then 16; the second 17 is
    // skipped; then 1.
    EXPECT_EQ (taken(), (std::vector<int>{2, 17, 16, 1}));

    ASSERT_TRUE (multi.setZoneData (zone, 2));
    multi.recordChangeCode (2);
    // After the take the list is empty, so 2 is recorded again, and the recordChangeCode(2) that
    // follows adds nothing.
    EXPECT_EQ (taken(), std::vector<int>{2});
}

TEST_F (MultiFixture, ZoneValuesByGroupAndId)
{
    // loadZone indexes the zone as it loads it, and the entry getters below depend on that.
    auto& zone = *multi.zones[0];
    zone.loadZone (makeZone (bigZone (3)).block());
    ASSERT_TRUE (zone.indexed);
    EXPECT_TRUE (zone.loaded);

    // Main values, signed and unsigned, and the converted riff list.
    EXPECT_EQ (zone.getParameter (43, 3), 3);
    // One group reads values either signed or unsigned depending on the id: id 2 gives -2 and id
    // 11 gives -256.
    EXPECT_EQ (zone.getParameter (43, 2), -2);
    EXPECT_EQ (zone.getParameter (43, 11), -256);
    EXPECT_EQ (zone.getParameter (43, 100), 0); // byte 4 is 0x90: 128 or more reads 0
    EXPECT_EQ (zone.getParameter (43, 97), 0x11);
    EXPECT_EQ (zone.getParameter (43, 99), -128);
    EXPECT_EQ (zone.getParameter (43, 26), 100); // controller 7's value after the conversion
    EXPECT_EQ (zone.getParameter (43, 28), 64);  // controller 10's value
    EXPECT_EQ (zone.getParameter (43, 93), 1234);
    EXPECT_EQ (zone.getParameter (43, 95), -5);
    EXPECT_EQ (zone.getParameter (43, 1), 0);

    // Arpeggiator values.
    EXPECT_EQ (zone.getParameter (470, 17), 12000);
    EXPECT_EQ (zone.getParameter (470, 18), 0);
    EXPECT_EQ (zone.getParameter (470, 9), 1);
    EXPECT_EQ (zone.getParameter (470, 1), 17);
    EXPECT_EQ (zone.getParameter (470, 12), -1);

    // Riff values.
    EXPECT_EQ (zone.getParameter (35, 257), -1);
    EXPECT_EQ (zone.getParameter (35, 276), -500);
    EXPECT_EQ (zone.getParameter (35, 278), 22);
    EXPECT_EQ (zone.getParameter (35, 292), 120); // tempo word -500: 19 or less

    // Controller entries (entry 1 is empty), switch entries (entry 0 empty).
    for (int group : {7, 37, 70, 441})
    {
        EXPECT_EQ (zone.getParameter (group, 0), 1000);
        EXPECT_EQ (zone.getParameter (group, 20), 1002);
        EXPECT_EQ (zone.getParameter (group, 22), -2);
        EXPECT_EQ (zone.getParameter (group, 24), -16);
        EXPECT_EQ (zone.getParameter (group, 27), 1);
        EXPECT_EQ (zone.getParameter (group, 17), -1); // mode of the empty entry
        EXPECT_EQ (zone.getParameter (group, 10), 0);  // an empty entry has no other fields
        EXPECT_EQ (zone.getParameter (group, 30), 0);  // beyond the count
    }
    for (int group : {39, 41, 111})
    {
        EXPECT_EQ (zone.getParameter (group, 100), 2001);
        EXPECT_EQ (zone.getParameter (group, 106), -127);
        EXPECT_EQ (zone.getParameter (group, 107), 2);
        EXPECT_EQ (zone.getParameter (group, 108), -3);
        EXPECT_EQ (zone.getParameter (group, 119), -3);
        EXPECT_EQ (zone.getParameter (group, 117), 52);
        EXPECT_EQ (zone.getParameter (group, 118), 44);
        EXPECT_EQ (zone.getParameter (group, 7), -1);
        EXPECT_EQ (zone.getParameter (group, 0), 0);
    }
    // A group number that is not handled reads 0.
    EXPECT_EQ (zone.getParameter (999, 0), 0);
}

TEST_F (MultiFixture, TempoValues)
{
    auto shape = bigZone (0);
    shape.tempoWord = 12345;
    multi.zones[0]->loadZone (makeZone (shape).block());
    EXPECT_EQ (multi.zones[0]->getTailValue (17), 12345);
    // Id 18 reads 45 from the same tempo word of 12345.
    EXPECT_EQ (multi.zones[0]->getTailValue (18), 45);
}

TEST_F (MultiFixture, EntrySettersStoreInPlaceAndNeverPastAnEmptyEntry)
{
    auto& zone = *multi.zones[0];
    zone.loadZone (makeZone (bigZone (0)).block());
    // before is kept to show at the end that storing an empty entry's mode does change the image.
    const auto before = zone.image;

    zone.setEntryValue (0, -300);
    EXPECT_EQ (zone.getEntryValue (0), -300);
    zone.setEntryValue (24, 100);
    EXPECT_EQ (zone.getEntryValue (24), 100);
    zone.setLongEntryValue (118, -7);
    EXPECT_EQ (zone.getLongEntryValue (118), -7);
    zone.setLongEntryValue (219, 9);
    EXPECT_EQ (zone.getLongEntryValue (208), 9); // fields 8 and 19 share byte 53

    // Fields that are not stored, and everything of an empty entry but its mode.
    auto snapshot = zone.image;
    zone.setLongEntryValue (108, 1);
    zone.setLongEntryValue (109, 1);
    zone.setEntryValue (11, 1);
    zone.setEntryValue (10, 0x1234); // entry 1 is 3 bytes: field 0 would land in entry 2
    zone.setEntryValue (16, 5);
    zone.setLongEntryValue (4, 0x1234); // switch entry 0 is 4 bytes
    zone.setLongEntryValue (710, 5);
    zone.setEntryValue (30, 5); // beyond the count
    zone.setEntryValue (-10, 5);
    EXPECT_EQ (zone.image, snapshot);
    // Entry 2 kept its value even though the set on id 10 would have reached into it.
    EXPECT_EQ (zone.getEntryValue (20), 1002);

    // The mode of an empty entry can be stored (it stays one byte inside the entry).
    zone.setEntryValue (17, 0x7f);
    EXPECT_EQ (zone.getEntryValue (17), 0x7f);
    EXPECT_NE (zone.image, before);
}

TEST_F (MultiFixture, ShortZoneGivesZeroFromEverythingThatNeedsTheWalk)
{
    auto& zone = *multi.zones[2];
    zone.loadZone (makeZone (bigZone (2)).block());
    ASSERT_NE (zone.getEntryValue (0), 0);

    ZoneShape tiny;
    tiny.number = 9;
    tiny.controllersEmpty = {false};
    tiny.riffEntries = {{0, 7, 100, 0}};
    const auto small = makeZone (tiny);
    ASSERT_LT (small.size(), 1000u);
    zone.loadZone (small.block());
    // A zone this small is loaded but not indexed.
    EXPECT_FALSE (zone.indexed);
    EXPECT_EQ (zone.getEntryValue (0), 0);
    EXPECT_EQ (zone.getLongEntryValue (100), 0);
    EXPECT_EQ (zone.getTailValue (17), 0);
    EXPECT_EQ (zone.getMainValue (26), 0);
    // getBlockValue(292) still returns 120 without an index.
    EXPECT_EQ (zone.getBlockValue (292), 120);
    EXPECT_EQ (zone.getMainValue (3), 9); // the zone's own fixed bytes still read
    zone.setEntryValue (0, 5);
    // The setter needs the walk too, so here it stores nothing.
    EXPECT_EQ (zone.image, small.block());

    zone.loadZone ({});
    // An empty load leaves an empty image, and then even the fixed bytes read 0.
    EXPECT_TRUE (zone.image.isEmpty());
    EXPECT_EQ (zone.getMainValue (3), 0);
}

TEST_F (MultiFixture, CommonParametersByNumber)
{
    // makeSetup with no zones gives the common bytes; cutting to 462 leaves exactly the common
    // block.
    multi.common->image = makeSetup ({}).block();
    multi.common->image.setSize (462);
    auto& common = *multi.common;

    // The name is a 20-character field padded with spaces.
    EXPECT_EQ (common.getName(), "Stage Split         ");
    EXPECT_EQ (common.getParameter (3000), 3 + 4);
    EXPECT_EQ (common.getParameter (3001), 0); // byte 71 is 0, whatever byte 87 holds
    EXPECT_EQ (common.getParameter (3162), -20);
    EXPECT_EQ (common.getParameter (3167), 0x81);
    EXPECT_EQ (common.getParameter (3169), 0);
    // 2999 lies below the parameter numbers the common block knows, so it reads 0.
    EXPECT_EQ (common.getParameter (2999), 0);

    common.setParameter (3162, 1000);
    // 1000 reads back whole, so parameter 3162 is stored in more than one byte.
    EXPECT_EQ (common.getParameter (3162), 1000);
    common.setParameter (3315, -2);
    EXPECT_EQ (common.getParameter (3315), -2);
    common.setParameter (3167, 0x1ff);
    // 3167 is a single byte: of 0x1ff only the low 8 bits are kept.
    EXPECT_EQ (common.getParameter (3167), 0xff);
    common.setParameter (3169, 0x42);
    // Parameter 3169 lives at byte 303 of the image.
    EXPECT_EQ ((int)static_cast<const uint8_t*> (common.image.getData())[303], 0x42);

    const auto snapshot = common.image;
    common.setParameter (3000, 9); // not stored
    common.setParameter (4615, 9); // not stored
    // 5000 lies past every known number, so it is dropped too.
    common.setParameter (5000, 9);
    EXPECT_EQ (common.image, snapshot);

    common.image.setSize (300);
    // Reads beyond a shortened image give 0.
    EXPECT_EQ (common.getParameter (4600), 0);
    common.setParameter (3175, 1); // byte 313 lies beyond the image
    // A write past the end does not grow the image.
    EXPECT_EQ (common.image.getSize(), 300u);
}
