/*
 * Tests ObjBankData, which loads a bank file built by TaggedBankFile, finds each slot's tag to
 * index payload offsets, and then reads, replaces and removes per-slot records. The fixture's load
 * keeps the built bytes in original, so edits can be checked by comparing the whole bank byte for
 * byte. The helper object makes payloads with a padded name and a counting body, so neighbouring
 * payloads and edits are easy to tell apart. The tests cover offset indexing, the sizing of last
 * and gap slots, missing, reordered, truncated and foreign bytes, list modes, file against memory
 * loading, and replacements made while another thread reads.
 */
#include "model/ObjBankData.h"

#include "model/TaggedBankFile.h"
#include "support/AppDataSandbox.h"

#include <atomic>
#include <gtest/gtest.h>
#include <map>
#include <thread>
#include <vector>

namespace
{
// Copies the string's bytes only, with no terminator.
juce::MemoryBlock bytesOf (const std::string& s)
{
    return juce::MemoryBlock (s.data(), s.size());
}

/** A payload of n bytes that starts with a 20-byte name and counts up after it. */
juce::MemoryBlock object (const std::string& name, int n, int category = 0, int categoryOffset = 50)
{
    // The block is zero-filled. Names are padded with blanks to 20 bytes or cut at 20. The bytes
    // after that are (i * 7) & 0xff, so byte 21 is 147.
    juce::MemoryBlock b ((size_t)n, true);
    auto* p = static_cast<char*> (b.getData());
    for (int i = 0; i < n; ++i)
        p[i] = (char)(i < 20 ? (i < (int)name.size() ? name[(size_t)i] : ' ') : (i * 7) & 0xff);
    // The category byte is written only when its offset lies inside the payload. With the default
    // offset of 50, payloads of 50 bytes or fewer carry none.
    if (categoryOffset < n)
        p[categoryOffset] = (char)category;
    return b;
}

// Inclusive on both ends; it is empty when first exceeds last.
std::vector<int> range (int first, int last)
{
    std::vector<int> v;
    for (int s = first; s <= last; ++s)
        v.push_back (s);
    return v;
}

// Slots missing from payloads get an empty MemoryBlock, which gives a tag-only entry for that
// slot.
juce::MemoryBlock bankOf (int type, const std::vector<int>& slots, std::map<int, juce::MemoryBlock> payloads = {})
{
    return TaggedBankFile::build (type, slots,
                                  [&] (int s)
                                  {
                                      auto it = payloads.find (s);
                                      return it == payloads.end() ? juce::MemoryBlock() : it->second;
                                  });
}

class ObjBankDataTest : public ::testing::Test
{
protected:
    // An ASSERT inside this void helper returns only from the helper, so the calling test goes on
    // after a failed load.
    void load (int type, const std::vector<int>& slots, std::map<int, juce::MemoryBlock> payloads = {})
    {
        original = bankOf (type, slots, std::move (payloads));
        ASSERT_TRUE (bank.loadBytes (type, original));
    }

    // Declared before bank because bank is built from it, and members are constructed in
    // declaration order. The ObjBankData objects created inside tests take the same lock.
    juce::CriticalSection lock;
    ObjBankData bank{lock};
    juce::MemoryBlock original;
};
} // namespace

// The offset table has slotCount + 1 entries so a slot number indexes it directly, and a slot that
// is not found reads 0. Slot 1's payload sits at 10 + 24 = 34. Each earlier entry adds 48 plus its
// payload, so slot 3 is at 10 + 48 + 24 + 300 + 48 = 430. Slot 4 is not in the file and reads 0.
TEST_F (ObjBankDataTest, LoadIndexesPayloadOffsetsAndBankParameters)
{
    load (138, range (1, 3), {{2, object ("Grand", 300, 5, 30)}});
    EXPECT_EQ (bank.type, 138u);
    EXPECT_EQ (bank.slotCount, 8192);
    EXPECT_EQ (bank.slotOffsets.size(), 8193u);
    EXPECT_EQ (bank.slotOffsets[0], 0);
    EXPECT_EQ (bank.slotOffsets[1], 10 + 24);
    EXPECT_EQ (bank.slotOffsets[2], 10 + 48 + 24);
    EXPECT_EQ (bank.slotOffsets[3], 10 + 48 + 24 + 300 + 48);
    EXPECT_EQ (bank.slotOffsets[4], 0);
    EXPECT_EQ (bank.categoryOffset, 30);
    EXPECT_EQ (bank.secondCategoryOffset, 31);
    EXPECT_EQ (bank.sizeAdd, 20);
    EXPECT_EQ (bank.sizeSubtract, 68);
    EXPECT_EQ (bank.payloadSkip, 24);
    EXPECT_EQ (bank.tagLength, 14);
    EXPECT_EQ (bank.searchEnd, (int)original.getSize());
    EXPECT_EQ (bank.getBankBytes(), original);
    // Loading type-138 bytes as type 151 is refused.
    EXPECT_FALSE (bank.loadBytes (151, original));
}

// The tag-only span depends on the type: 48 bytes for 155 and 28 for 163. Both give a payload size
// of 0 and an empty record and name.
TEST_F (ObjBankDataTest, EmptySlotsHaveTagOnlySpans)
{
    load (155, range (1, 3));
    EXPECT_EQ (bank.getSpan (1), 48);
    EXPECT_EQ (bank.getPayloadSize (1), 0);
    load (163, range (1, 3));
    EXPECT_EQ (bank.getSpan (1), 28);
    EXPECT_EQ (bank.getPayloadSize (1), 0);
    EXPECT_TRUE (bank.getRecord (1).isEmpty());
    EXPECT_TRUE (bank.getRecordName (1).isEmpty());
}

TEST_F (ObjBankDataTest, RecordNameAndBytes)
{
    // The name is 13 bytes, padded to 20. Dropping \xc3 leaves "Grand Piano\x01" plus 7 blanks, 19
    // characters.
    auto grand = object ("Grand Piano\x01\xc3", 300, 7, 30);
    load (138, range (1, 3), {{2, grand}});
    EXPECT_EQ (bank.getRecord (2), grand);
    // bytes 1..127 are kept, 0 and 128..255 skipped, trailing blanks kept
    EXPECT_EQ (bank.getRecordName (2), juce::String ("Grand Piano\x01       "));
    // getRecordBytes with an offset and a length matches sliceBytes of the record. A zero length
    // or a negative offset gives nothing.
    EXPECT_EQ (bank.getRecordBytes (2, 20, 4), sliceBytes (grand, 20, 4));
    EXPECT_TRUE (bank.getRecordBytes (2, 0, 0).isEmpty());
    EXPECT_TRUE (bank.getRecordBytes (2, -1, 4).isEmpty());
    // a range beyond the whole block gives nothing
    EXPECT_TRUE (bank.getRecordBytes (2, (int)original.getSize(), 4).isEmpty());
    EXPECT_EQ (bank.getRecordBytes (1, 0, 4).getSize(), 4u); // span 48 >= 20: the tag bytes are readable
}

TEST_F (ObjBankDataTest, SlotTestsByPayloadSize)
{
    // 20 .. 25 byte payloads: listed from 21, a record from 24, a name from 25
    std::map<int, juce::MemoryBlock> payloads;
    // Slot n - 19 holds n bytes, so slots 1 to 6 carry 20 to 25 bytes and slots 7 and 8 are empty.
    for (int n = 20; n <= 25; ++n)
        payloads[n - 19] = object ("Pattern", n);
    load (164, range (1, 8), payloads);
    EXPECT_EQ (bank.listSlots (4, 0), juce::Array<int> ({2, 3, 4, 5, 6}));
    for (int slot = 1; slot <= 6; ++slot)
    {
        SCOPED_TRACE (slot);
        const int n = slot + 19;
        // The record is returned whole only from 24 bytes upward; shorter payloads read as empty.
        EXPECT_EQ (bank.getRecord (slot).getSize(), n >= 24 ? (size_t)n : 0u);
        EXPECT_EQ (bank.getRecordName (slot).isNotEmpty(), n >= 25);
    }
}

TEST_F (ObjBankDataTest, ReplaceAndRemoveRestoreTheOriginalBytes)
{
    auto a = object ("First", 300, 1, 30);
    auto b = object ("Second", 400, 2, 30);
    load (138, range (1, 4), {{1, a}, {3, b}});
    // A copy of the offsets taken before any edit, so whole-table equality can prove that a change
    // was undone exactly.
    const auto offsets = bank.slotOffsets;

    // Insert into an empty slot: prefix + data land at the slot's offset; later offsets grow.
    const juce::uint8 prefix[4] = {9, 8, 7, 6};
    auto data = object ("New", 100);
    // The 4 prefix bytes are stored ahead of the data, so the record grows to 104 bytes and slot
    // 3's offset shifts by 104.
    bank.replaceRecord (2, data, prefix, 4);
    juce::MemoryBlock expected (prefix, 4);
    expected.append (data.getData(), data.getSize());
    EXPECT_EQ (bank.getRecord (2), expected);
    EXPECT_EQ (bank.slotOffsets[2], offsets[2]);
    EXPECT_EQ (bank.slotOffsets[3], offsets[3] + 104);
    EXPECT_EQ (bank.getRecord (3), b);

    // Removing the inserted record brings back the tag-only entry, so bytes and offsets match the
    // freshly loaded bank.
    bank.removeRecordData (2);
    EXPECT_EQ (bank.getBankBytes(), original);
    EXPECT_EQ (bank.slotOffsets, offsets);

    // Replacing a held payload by itself changes nothing; replacing and back restores it.
    bank.replaceRecord (3, b, nullptr, 0);
    EXPECT_EQ (bank.getBankBytes(), original);
    bank.replaceRecord (1, data, nullptr, 0);
    EXPECT_EQ (bank.getRecord (1), data);
    bank.replaceRecord (1, a, nullptr, 0);
    EXPECT_EQ (bank.getBankBytes(), original);
    EXPECT_EQ (bank.slotOffsets, offsets);

    // An empty payload only removes.
    bank.replaceRecord (3, {}, nullptr, 0);
    // Checked against a bank built without slot 3, not against original.
    EXPECT_EQ (bank.getBankBytes(), bankOf (138, range (1, 4), {{1, a}}));
}

TEST_F (ObjBankDataTest, LastSlotIsSizedFromItsClosingTag)
{
    // Slot 3 is the last tag of the file: without its closing tag it would read as empty and
    // every replace would stack another payload in front of the old one.
    auto a = object ("Last", 64);
    load (133, range (1, 3), {{3, a}});
    EXPECT_EQ (bank.getPayloadSize (3), 64);
    EXPECT_EQ (bank.getRecord (3), a);
    EXPECT_EQ (bank.getRecordName (3), juce::String ("Last                "));
    EXPECT_EQ (bank.listSlots (4, 0), juce::Array<int> ({3}));

    auto b = object ("Other", 90);
    bank.replaceRecord (3, b, nullptr, 0);
    // A second identical replace must still leave a single payload, as in a freshly built bank
    // holding only b.
    bank.replaceRecord (3, b, nullptr, 0);
    EXPECT_EQ (bank.getBankBytes(), bankOf (133, range (1, 3), {{3, b}}));
    bank.removeRecordData (3);
    EXPECT_EQ (bank.getBankBytes(), bankOf (133, range (1, 3)));
    bank.replaceRecord (3, a, nullptr, 0);
    EXPECT_EQ (bank.getBankBytes(), original);
}

TEST_F (ObjBankDataTest, SlotsBeforeAGapInTheTagsAreSizedFromTheirClosingTags)
{
    // Algorithms 28 and 176 have no successor tag, intonation 128 is the last slot indexed.
    std::vector<int> slots = range (1, 28);
    for (int s = 101; s <= 176; ++s)
        slots.push_back (s);
    auto rec28 = object ("A28", 24);
    auto rec101 = object ("A101", 24);
    load (149, slots, {{28, rec28}, {101, rec101}});
    // slotCount depends on the type: 2561 here, 8192 for 138 and 128 for 103.
    EXPECT_EQ (bank.slotCount, 2561);
    EXPECT_EQ (bank.getRecord (28), rec28);
    EXPECT_EQ (bank.getRecord (101), rec101);
    // Slot 29 has no tag in this file, so its offset is 0 and its record is empty.
    EXPECT_EQ (bank.getSlotOffset (29), 0);
    EXPECT_TRUE (bank.getRecord (29).isEmpty());
    // Swapping to a payload of equal size and back restores the bytes, which shows slot 28 ends at
    // its own closing tag.
    bank.replaceRecord (28, rec101, nullptr, 0);
    bank.replaceRecord (28, rec28, nullptr, 0);
    EXPECT_EQ (bank.getBankBytes(), original);

    auto table128 = object ("Table 128", 44);
    // Slots 129 to 132 are present in the file but lie past slotCount 128, so slot 129 reads as
    // empty.
    load (103, range (1, 132), {{128, table128}, {129, object ("Table 129", 44)}});
    EXPECT_EQ (bank.slotCount, 128);
    EXPECT_EQ (bank.getRecord (128), table128);
    EXPECT_TRUE (bank.getRecord (129).isEmpty());
}

TEST_F (ObjBankDataTest, MissingAndOutOfOrderTagsReadAsEmpty)
{
    // Slot 2's tag is missing and slot 4's lies before slot 3's: neither slot is found, and a
    // missing slot never reads the bytes before its successor.
    auto p1 = object ("One", 40), p3 = object ("Three", 40), p4 = object ("Four", 40);
    auto* f = TaggedBankFile::formatOf (163);
    juce::MemoryOutputStream out;
    out << TaggedBankFile::header (*f);
    TaggedBankFile::writeEntry (out, *f, 1, p1.getData(), p1.getSize());
    TaggedBankFile::writeEntry (out, *f, 4, p4.getData(), p4.getSize());
    TaggedBankFile::writeEntry (out, *f, 3, p3.getData(), p3.getSize());
    out << TaggedBankFile::trailer (*f);
    original = out.getMemoryBlock();
    // No closing trailer for the file is needed for these checks; the entries alone decide what is
    // found.
    bank.loadBytes (163, original);

    EXPECT_EQ (bank.getSlotOffset (2), 0);
    EXPECT_EQ (bank.getSlotOffset (4), 0);
    EXPECT_EQ (bank.getRecord (1), p1);
    EXPECT_EQ (bank.getRecord (3), p3);
    EXPECT_TRUE (bank.getRecord (2).isEmpty());
    EXPECT_TRUE (bank.getRecord (4).isEmpty());
    // Replacing a slot that was not found changes nothing, so the bytes still equal original.
    bank.replaceRecord (2, p1, nullptr, 0);
    bank.replaceRecord (4, p1, nullptr, 0);
    EXPECT_EQ (bank.getBankBytes(), original);
    EXPECT_EQ (bank.listSlots (4, 0), juce::Array<int> ({1, 3}));
}

TEST_F (ObjBankDataTest, EachSearchResumesAfterThePreviousTag)
{
    // Tags 1, 3, 2, 3, 4: slot 2 is found after slot 1, and slot 3 takes the tag after slot 2.
    auto* f = TaggedBankFile::formatOf (168);
    juce::MemoryOutputStream out;
    out << TaggedBankFile::header (*f);
    std::vector<std::pair<int, juce::MemoryBlock>> entries = {{1, object ("a", 30)},
                                                              {3, object ("early three", 30)},
                                                              {2, object ("b", 30)},
                                                              {3, object ("c", 30)},
                                                              {4, object ("d", 30)}};
    for (auto& [slot, p] : entries)
        TaggedBankFile::writeEntry (out, *f, slot, p.getData(), p.getSize());
    // No trailer is written here, so slot 4's entry is the last thing in the block.
    bank.loadBytes (168, out.getMemoryBlock());
    // slot 1 reaches to slot 2's payload, the stray entry between them included
    EXPECT_EQ (bank.getPayloadSize (1), 30 + 28 + 30);
    EXPECT_EQ (bank.getRecord (2), entries[2].second);
    EXPECT_EQ (bank.getRecord (3), entries[3].second);
    EXPECT_EQ (bank.getPayloadSize (4), 30); // the last entry, sized from its closing tag
}

TEST_F (ObjBankDataTest, ForeignBytesGiveAnEmptyBankInOnePass)
{
    // A megabyte without a single tag: every slot reads as empty (and the loader does not search
    // the whole block once per slot).
    juce::MemoryBlock noise (1 << 20);
    // A fixed seed keeps the noise the same on every run.
    juce::Random random (5);
    for (size_t i = 0; i < noise.getSize(); ++i)
        noise[i] = (char)random.nextInt (256);
    bank.loadBytes (138, noise);
    EXPECT_EQ (bank.countFoundSlots(), 0);
    EXPECT_TRUE (bank.listSlots (4, 0).isEmpty());
    // With nothing found, the bank bytes are kept exactly as given.
    EXPECT_EQ (bank.getBankBytes(), noise);
}

TEST_F (ObjBankDataTest, FileLoadMatchesMemoryLoadAcrossReadChunks)
{
    AppDataSandbox sandbox;
    auto file = sandbox.home().getChildFile ("bank.dat");
    // The three sizes, plus s % 5, vary every payload length, so the tags fall at many positions
    // relative to the file loader's reads. Offsets and bytes must match the in-memory load each
    // time.
    for (int size : {300, 301, 307})
    {
        SCOPED_TRACE (size);
        std::map<int, juce::MemoryBlock> payloads;
        for (int s = 1; s < 1500; ++s)
            payloads[s] = object ("Chunked", size + s % 5);
        load (138, range (1, 1500), payloads);
        const auto offsets = bank.slotOffsets;
        ASSERT_TRUE (file.replaceWithData (original.getData(), original.getSize()));
        ObjBankData fromFile (lock);
        ASSERT_TRUE (fromFile.loadFile (138, file));
        EXPECT_EQ (fromFile.slotOffsets, offsets);
        EXPECT_EQ (fromFile.getBankBytes(), original);
    }
    ObjBankData none (lock);
    // Both a missing file and a directory make loadFile fail.
    EXPECT_FALSE (none.loadFile (138, sandbox.home().getChildFile ("missing.dat")));
    EXPECT_FALSE (none.loadFile (138, sandbox.home()));
}

TEST_F (ObjBankDataTest, SlotsOutsideTheTableChangeNothing)
{
    load (168, range (1, 4), {{1, object ("Arp", 40)}});
    // Slot 0 counts as outside the table, together with the negative and the too-large slots.
    // Reads give nothing, and writes leave the bytes equal to original.
    for (int slot : {-1, 0, 8193, 100000})
    {
        SCOPED_TRACE (slot);
        EXPECT_TRUE (bank.getRecord (slot).isEmpty());
        EXPECT_TRUE (bank.getRecordName (slot).isEmpty());
        EXPECT_TRUE (bank.getRecordBytes (slot, 0, 4).isEmpty());
        bank.replaceRecord (slot, object ("X", 40), nullptr, 0);
        bank.removeRecordData (slot);
    }
    EXPECT_EQ (bank.getBankBytes(), original);
}

TEST_F (ObjBankDataTest, TruncatedBankNeverReadsPastItsBytes)
{
    auto p = object ("Cut", 200);
    auto full = bankOf (138, range (1, 2), {{1, p}});
    // cut before the first tag, inside slot 1's payload, and inside its inner closing tag
    for (size_t cut : {20, 34, 100, 240})
    {
        SCOPED_TRACE ((int)cut);
        juce::MemoryBlock truncated (full.getData(), cut);
        bank.loadBytes (138, truncated);
        EXPECT_TRUE (bank.getRecord (1).isEmpty());
        EXPECT_TRUE (bank.getRecordName (1).isEmpty());
        bank.replaceRecord (1, p, nullptr, 0); // no closing tag: the payload's end is unknown
        EXPECT_EQ (bank.getBankBytes(), truncated);
        EXPECT_TRUE (bank.listSlots (4, 0).isEmpty());
    }
    // cut inside slot 2's tags: slot 1 ends at its closing tag and stays whole
    juce::MemoryBlock truncated (full.getData(), full.getSize() - 30);
    bank.loadBytes (138, truncated);
    EXPECT_EQ (bank.getRecord (1), p);
    EXPECT_TRUE (bank.getRecord (2).isEmpty());
}

TEST_F (ObjBankDataTest, ListSlotModes)
{
    std::map<int, juce::MemoryBlock> payloads;
    payloads[5] = object ("Cat3", 60, 3, 30);
    payloads[4100] = object ("Cat3 high", 60, 3, 30);
    payloads[4101] = object ("CatMinus", 60, -2, 30);
    // Every slot 1 to 8192 has a tag, but only 5, 4100 and 4101 carry payloads.
    load (138, range (1, 8192), payloads);

    // Mode 0 lists every slot number, found or not.
    auto mode0 = bank.listSlots (0, 0);
    EXPECT_EQ (mode0.size(), 8192);
    EXPECT_EQ (mode0.getFirst(), 1);
    EXPECT_EQ (mode0.getLast(), 8192);
    // With mode 1, argument 0 lists only slot 5, argument 1 lists the found slots 4100 and 4101,
    // argument 100 lists every slot from 4096 to 8192, and argument 2 lists nothing.
    EXPECT_EQ (bank.listSlots (1, 0), juce::Array<int> ({5}));
    EXPECT_EQ (bank.listSlots (1, 1), juce::Array<int> ({4100, 4101}));
    auto high = bank.listSlots (1, 100);
    EXPECT_EQ (high.size(), 4097);
    EXPECT_EQ (high.getFirst(), 4096);
    EXPECT_EQ (high.getLast(), 8192);
    EXPECT_TRUE (bank.listSlots (1, 2).isEmpty());
    // Mode 2 matches the category byte. The match for -2 shows the byte is read as signed.
    // Category 0 lists slot 0 and every empty slot, 8192 - 3 entries in all.
    EXPECT_EQ (bank.listSlots (2, 3), juce::Array<int> ({5, 4100}));
    EXPECT_EQ (bank.listSlots (2, -2), juce::Array<int> ({4101}));
    auto category0 = bank.listSlots (2, 0);
    EXPECT_EQ (category0.getFirst(), 0); // slot 0 is listed with the empty slots
    EXPECT_EQ (category0.size(), 8192 - 3);
    // Mode 4 lists the slots holding payloads, and mode 3 lists nothing here.
    EXPECT_EQ (bank.listSlots (4, 0), juce::Array<int> ({5, 4100, 4101}));
    EXPECT_TRUE (bank.listSlots (3, 0).isEmpty());

    // For the 128-slot type 103, mode 1 lists nothing for either argument tried.
    load (103, range (1, 132));
    EXPECT_TRUE (bank.listSlots (1, 100).isEmpty());
    EXPECT_TRUE (bank.listSlots (1, 1).isEmpty());
    EXPECT_EQ (bank.listSlots (0, 0).size(), 128);
}

TEST_F (ObjBankDataTest, NeighboursWithEqualPayloadsAreFoundByTheirTags)
{
    auto same = object ("Same", 50);
    load (112, range (1, 3), {{1, same}, {2, same}});
    EXPECT_EQ (bank.getRecord (1), same);
    EXPECT_EQ (bank.getRecord (2), same);
    // The offsets differ by 50 + 28, one payload plus the tag span, so equal payloads do not
    // confuse the search.
    EXPECT_EQ (bank.getSlotOffset (2) - bank.getSlotOffset (1), 50 + 28);
}

TEST (SliceBytes, Cases)
{
    // A range comes back empty when the source is empty, the length is zero, the offset is
    // negative or not below the size, or the length exceeds the whole source.
    auto src = bytesOf ("0123456789");
    EXPECT_EQ (sliceBytes (src, 2, 3), bytesOf ("234"));
    EXPECT_EQ (sliceBytes (src, 0, 10), src);
    EXPECT_TRUE (sliceBytes ({}, 0, 3).isEmpty());
    EXPECT_TRUE (sliceBytes (src, 2, 0).isEmpty());
    EXPECT_TRUE (sliceBytes (src, -1, 3).isEmpty());
    EXPECT_TRUE (sliceBytes (src, 10, 1).isEmpty());
    EXPECT_TRUE (sliceBytes (src, 0, 11).isEmpty());
    // a range running past the end reads 0 there
    EXPECT_EQ (sliceBytes (src, 8, 4), juce::MemoryBlock ("89\0\0", 4));
}

TEST_F (ObjBankDataTest, ConcurrentReadersNeverSeeAHalfReplacedBank)
{
    // The MIDI input thread replaces payloads while the message thread reads: every read sees
    // either the old or the new payload, and the neighbours never move under it.
    auto x = object ("X", 300), y = object ("Y", 500), z = object ("Z", 200);
    load (138, range (1, 200), {{2, x}, {3, z}});
    std::atomic<bool> done{false};
    std::thread writer (
        [&]
        {
            // Alternating between 500-byte and 300-byte payloads moves slot 3's data on every
            // call, so a read of slot 3 during a half-done shift would fail to match z.
            for (int i = 0; i < 2000; ++i)
                bank.replaceRecord (2, i % 2 == 0 ? y : x, nullptr, 0);
            done = true;
        });
    int reads = 0, torn = 0;
    // The loop reads until the writer has finished and at least 100 reads are done, so it still
    // reads if the writer ends first.
    while (! done || reads < 100)
    {
        auto r = bank.getRecord (2);
        // Any read of slot 2 that equals neither x nor y counts as torn, and so does any read of
        // slot 3 that differs from z.
        torn += (r == x || r == y) ? 0 : 1;
        torn += bank.getRecord (3) == z ? 0 : 1;
        ++reads;
    }
    writer.join();
    EXPECT_EQ (torn, 0);
}
