/*
 * Checks the 64-slot record block of the bank, the 300-byte record that the parameter table
 * encodes to and decodes from, and the two state blobs that wrap them. A record holds a
 * 24-character name at bytes 0 to 23, the 16 program rows as big-endian pairs at 24 to 55, eight
 * global rows at 56 to 66, and a tail at 67 to 299 that encodeRecord copies from the current
 * record, from the chosen slot when no current record is held, or from zeroes when neither is
 * present. encodeRecord and decodeRecord both leave the record they handle in currentRecord, so
 * the order of calls decides which tail the next encode carries. The bank blob is a 27-byte header
 * plus the whole 19200-byte block, and the program blob is a 30-byte header plus one record.
 */
#include "link/PlugBank.h"

#include "link/BankStateBlob.h"
#include "link/ParameterTable.h"
#include "link/ProgramStateBlob.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
// Gives a byte view of a block's contents for comparing single offsets.
const juce::uint8* bytesOf (const juce::MemoryBlock& b)
{
    return static_cast<const juce::uint8*> (b.getData());
}

/** A bank whose record block holds 64 records, each byte of slot s set to a pattern that
    shows which slot and offset it came from. */
struct PlugBankTest : ::testing::Test
{
    PlugBank bank;
    std::unique_ptr<ParameterTable> table = std::make_unique<ParameterTable>();

    // blockSize holds 64 records of 300 bytes, 19200 bytes.
    void fillBlock()
    {
        bank.recordBlock.setSize (PlugBank::blockSize);
        auto* b = static_cast<juce::uint8*> (bank.recordBlock.getData());
        // Byte i of slot s holds (s * 7 + i) & 0xff, so a copied tail shows which slot it came
        // from, e.g. slot 3 byte 67 is 88.
        for (int s = 0; s < 64; ++s)
            for (int i = 0; i < 300; ++i)
                b[s * 300 + i] = (juce::uint8) ((s * 7 + i) & 0xff);
        for (int s = 0; s < 64; ++s)
            bank.setSlotName (s, "Slot " + juce::String (s));
    }
};
} // namespace

TEST_F (PlugBankTest, SlotNamesAreCutAndPaddedToTwentyFourCharacters)
{
    fillBlock();
    const std::pair<juce::String, juce::String> cases[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", "ABCDEFGHIJKLMNOPQRSTUVWX"},
        {"Pad", "Pad" + juce::String::repeatedString (" ", 21)},
        {"", juce::String::repeatedString (" ", 24)},
        {juce::String::fromUTF8 ("Euro \xe2\x82\xac sign"), "Euro   sign" + juce::String::repeatedString (" ", 13)},
    };
    for (const auto& [given, stored] : cases)
    {
        bank.setSlotName (5, given);
        EXPECT_EQ (bank.getSlotName (5), stored) << given;
        EXPECT_EQ (bank.getSlotName (5).length(), 24);
    }
}

TEST_F (PlugBankTest, NameKeepsCodePointsTwentyToOneHundredFiftyNine)
{
    fillBlock();
    juce::String name;
    // 19 and 160 fall just outside 20..159 and 0xe9 well outside it; each is replaced by a space,
    // while 20 and 159 are kept.
    for (juce::juce_wchar c : {(juce::juce_wchar)19, (juce::juce_wchar)20, (juce::juce_wchar)159, (juce::juce_wchar)160,
                               (juce::juce_wchar)0xe9})
        name += juce::String::charToString (c);

    bank.setSlotName (0, name);
    juce::MemoryBlock record;
    ASSERT_TRUE (bank.getRecord (0, record));
    const juce::uint8 expected[] = {32, 20, 159, 32, 32, 32};
    for (size_t i = 0; i < std::size (expected); ++i)
        EXPECT_EQ (bytesOf (record)[i], expected[i]) << i;
}

TEST_F (PlugBankTest, SettingANameLeavesTheRestOfTheRecord)
{
    fillBlock();
    juce::MemoryBlock before, after;
    bank.getRecord (9, before);
    bank.setSlotName (9, "New");
    bank.getRecord (9, after);
    // Only the 24 name bytes change; the other 276 bytes of the record stay the same.
    EXPECT_EQ (std::memcmp (bytesOf (before) + 24, bytesOf (after) + 24, 276), 0);

    juce::MemoryBlock neighbour;
    bank.getRecord (10, neighbour);
    EXPECT_EQ (bank.getSlotName (10), "Slot 10" + juce::String::repeatedString (" ", 17));
}

TEST_F (PlugBankTest, SlotsTheBlockDoesNotHoldAreNeverReadOrWritten)
{
    // Empty block: as when the state object is built.
    juce::MemoryBlock out ("x", 1);
    // On failure getRecord empties the output block, even though it held one byte before.
    EXPECT_FALSE (bank.getRecord (0, out));
    EXPECT_EQ (out.getSize(), 0u);
    EXPECT_TRUE (bank.getSlotName (0).isEmpty());
    // Naming a slot never grows the block, so an empty block stays at zero bytes.
    bank.setSlotName (0, "Nothing");
    EXPECT_EQ (bank.recordBlock.getSize(), 0u);

    // A block of two records only.
    bank.recordBlock.setSize (600, true);
    EXPECT_TRUE (bank.getRecord (1, out));
    EXPECT_FALSE (bank.getRecord (2, out));
    bank.setSlotName (2, "Beyond");
    EXPECT_EQ (bank.recordBlock.getSize(), 600u);

    // Full block, slots outside 0..63.
    fillBlock();
    // Slots below 0 or above 63 are refused even when the block is full.
    for (int slot : {-1, 64, 1000})
    {
        EXPECT_FALSE (bank.getRecord (slot, out)) << slot;
        EXPECT_TRUE (bank.getSlotName (slot).isEmpty()) << slot;
        bank.setSlotName (slot, "Beyond");
    }
    EXPECT_EQ (bank.recordBlock.getSize(), (size_t)PlugBank::blockSize);
}

TEST_F (PlugBankTest, EncodingWritesTheRowsBigEndian)
{
    fillBlock();
    for (int ch = 0; ch < 16; ++ch)
        table->setValue (16 * ch + 11, 1 + 500 * ch);
    table->setValue (2304, 100);
    table->setValue (2305, 2);
    table->setValue (2306, 1000);
    table->setValue (2307, 1);
    table->setValue (2308, 200);
    table->setValue (2309, 2048);
    table->setValue (2310, 0);
    table->setValue (2311, 127);

    juce::MemoryBlock out;
    bank.encodeRecord (out, *table, "My Arrangement", 3);
    ASSERT_EQ (out.getSize(), 300u);
    const auto* b = bytesOf (out);

    EXPECT_EQ (juce::String::createStringFromData (b, 24), "My Arrangement          ");
    for (int ch = 0; ch < 16; ++ch)
    {
        const auto v = 1 + 500 * ch;
        EXPECT_EQ (b[24 + 2 * ch], (v >> 8) & 0xff) << ch;
        EXPECT_EQ (b[25 + 2 * ch], v & 0xff) << ch;
    }
    // Rows 2304, 2306 and 2309 take two bytes each and the others one: 1000 = 3 * 256 + 232 at 59
    // and 60, 2048 = 8 * 256 at 63 and 64.
    const std::pair<int, int> fields[] = {{56, 0},   {57, 100}, {58, 2}, {59, 3}, {60, 232}, {61, 1},
                                          {62, 200}, {63, 8},   {64, 0}, {65, 0}, {66, 127}};
    for (const auto& [offset, expected] : fields)
        EXPECT_EQ (b[offset], expected) << offset;

    // Bytes 67 to 299 come from the slot that was copied in.
    for (int i = 67; i < 300; ++i)
        ASSERT_EQ (b[i], (juce::uint8) ((3 * 7 + i) & 0xff)) << i;
    // The record just encoded becomes the current record.
    EXPECT_EQ (bank.currentRecord, out);
}

TEST_F (PlugBankTest, EncodeThenDecodeGivesTheRowsBack)
{
    fillBlock();
    for (int ch = 0; ch < 16; ++ch)
        table->setValue (16 * ch + 11, 8191 - ch);
    // 8191, 2048 and 127 are the largest values each width must carry back unchanged.
    const std::pair<int, int> globals[] = {{2304, 127}, {2305, 2},    {2306, 2048}, {2307, 1},
                                           {2308, 127}, {2309, 1000}, {2310, 1},    {2311, 0}};
    for (const auto& [row, v] : globals)
        table->setValue (row, v);

    juce::MemoryBlock record;
    bank.encodeRecord (record, *table, "Round", 0);

    auto fresh = std::make_unique<ParameterTable>();
    bank.decodeRecord (record, *fresh);
    for (int ch = 0; ch < 16; ++ch)
        EXPECT_EQ (fresh->value (16 * ch + 11), 8191 - ch) << ch;
    for (const auto& [row, v] : globals)
        EXPECT_EQ (fresh->value (row), v) << row;
    // Rows the record does not carry keep their values.
    EXPECT_EQ (fresh->value (2312), 1);
    EXPECT_EQ (fresh->value (2313), 1);
}

TEST_F (PlugBankTest, ModulationBytesAreReadBackSigned)
{
    fillBlock();
    // 200 and 128 are stored as single bytes at 62 and 66.
    table->setValue (2308, 200);
    table->setValue (2311, 128);
    juce::MemoryBlock record;
    bank.encodeRecord (record, *table, "Signed", 0);
    bank.decodeRecord (record, *table);
    // Those bytes are read back as signed, so 200 becomes 200 - 256 = -56 and 128 becomes -128.
    EXPECT_EQ (table->value (2308), 200 - 256);
    EXPECT_EQ (table->value (2311), -128);
}

TEST_F (PlugBankTest, EncodingKeepsTheTailOfTheCurrentRecord)
{
    fillBlock();
    juce::MemoryBlock first, second;
    bank.encodeRecord (first, *table, "One", 7);
    // The tails of both records match, since the second encode took its tail from the first rather
    // than from slot 12.
    bank.encodeRecord (second, *table, "Two", 12); // the current record is whole: slot 12 is not copied
    EXPECT_EQ (std::memcmp (bytesOf (first) + 67, bytesOf (second) + 67, 233), 0);

    // After a decode, the decoded record's tail is carried.
    juce::MemoryBlock decoded (300, true);
    for (int i = 67; i < 300; ++i)
        static_cast<juce::uint8*> (decoded.getData())[i] = 0xA5;
    // Decoding makes the decoded record current, so the next encode carries its 0xA5 tail even
    // though slot 7 is named.
    bank.decodeRecord (decoded, *table);
    juce::MemoryBlock third;
    bank.encodeRecord (third, *table, "Three", 7);
    for (int i = 67; i < 300; ++i)
        ASSERT_EQ (bytesOf (third)[i], 0xA5) << i;
}

TEST_F (PlugBankTest, EncodingWithoutTheSlotStartsFromZeroes)
{
    juce::MemoryBlock out;
    // With no current record and an empty block, the tail is zeroes, while byte 58 still holds the
    // mode row's start value of 1.
    bank.encodeRecord (out, *table, "Empty Bank", 0);
    ASSERT_EQ (out.getSize(), 300u);
    EXPECT_EQ (bytesOf (out)[58], 1); // mode row
    for (int i = 67; i < 300; ++i)
        ASSERT_EQ (bytesOf (out)[i], 0) << i;

    bank.currentRecord.reset();
    // Slot 64 is outside the block and the empty name is padded to 24 spaces.
    bank.encodeRecord (out, *table, "", 64);
    EXPECT_EQ (juce::String::createStringFromData (bytesOf (out), 24), juce::String::repeatedString (" ", 24));
}

TEST_F (PlugBankTest, ShortRecordsDecodeNothing)
{
    // 66 bytes cannot reach the last global byte at offset 66, so the record is refused whole: no
    // row changes and no current record is kept.
    juce::MemoryBlock tiny (66, true);
    table->setValue (11, 42);
    bank.decodeRecord (tiny, *table);
    EXPECT_EQ (table->value (11), 42);
    EXPECT_EQ (bank.currentRecord.getSize(), 0u);
}

//==============================================================================
TEST_F (PlugBankTest, BankBlobCarriesHeaderAndAllSlots)
{
    fillBlock();
    juce::MemoryBlock blob ("prefix", 6);
    BankStateBlob::append (bank, blob);
    // 27 header bytes plus 64 * 300 record bytes give 19227, appended after what the blob already
    // holds.
    ASSERT_EQ (blob.getSize(), 6u + 19227u);
    EXPECT_EQ (juce::String::createStringFromData (bytesOf (blob) + 6, 27), "VX7___Plugin_BankVersion100");
    EXPECT_EQ (std::memcmp (bytesOf (blob) + 33, bank.recordBlock.getData(), 19200), 0);

    PlugBank other;
    // Reading starts at the header, so the pointer skips the 6-byte prefix.
    BankStateBlob::read (other, bytesOf (blob) + 6, 19227);
    EXPECT_EQ (other.recordBlock, bank.recordBlock);
}

TEST_F (PlugBankTest, BankBlobOfAnEmptyBlockHasItsFullSize)
{
    juce::MemoryBlock blob;
    BankStateBlob::append (bank, blob);
    ASSERT_EQ (blob.getSize(), 19227u);
    for (size_t i = 27; i < blob.getSize(); ++i)
        ASSERT_EQ (bytesOf (blob)[i], 0) << i;
}

TEST_F (PlugBankTest, BankBlobHeaderIsNotCompared)
{
    juce::MemoryBlock blob (19227, true);
    // A wrong header and a 'Q' as the first record byte: the block is still read, and slot 0's
    // name starts with 'Q'.
    std::memset (blob.getData(), 'Z', 27);
    static_cast<juce::uint8*> (blob.getData())[27] = 'Q';
    BankStateBlob::read (bank, blob.getData(), (int)blob.getSize());
    EXPECT_EQ (bank.recordBlock.getSize(), (size_t)PlugBank::blockSize);
    EXPECT_EQ (bank.getSlotName (0)[0], 'Q');
}

TEST_F (PlugBankTest, ShortAndLongBankBlobs)
{
    fillBlock();
    const auto original = bank.recordBlock;

    // 27 bytes or fewer, negative sizes and no data change nothing.
    juce::MemoryBlock header (27, true);
    // Sizes of 27 or less, a negative size and a null pointer are all ignored.
    BankStateBlob::read (bank, header.getData(), 27);
    BankStateBlob::read (bank, header.getData(), -5);
    BankStateBlob::read (bank, nullptr, 19227);
    EXPECT_EQ (bank.recordBlock, original);

    // A shorter blob overwrites the first bytes only.
    juce::MemoryBlock shortBlob (27 + 450, true);
    // 450 zero bytes after the header replace only the first 450 bytes of the block; the rest keep
    // the fill pattern.
    BankStateBlob::read (bank, shortBlob.getData(), (int)shortBlob.getSize());
    EXPECT_EQ (bytesOf (bank.recordBlock)[0], 0);
    EXPECT_EQ (bytesOf (bank.recordBlock)[449], 0);
    EXPECT_EQ (std::memcmp (bytesOf (bank.recordBlock) + 450, bytesOf (original) + 450, 19200 - 450), 0);

    // A longer blob takes 64 records at most; an empty block grows to 64 records first.
    PlugBank empty;
    juce::MemoryBlock longBlob (27 + 19200 + 1000, true);
    std::memset (static_cast<char*> (longBlob.getData()) + 27, 0x41, 19200 + 1000);
    // Only 19200 of the 20200 bytes are taken, after the empty block was first grown to full size;
    // slot 63's name is all 'A' (0x41).
    BankStateBlob::read (empty, longBlob.getData(), (int)longBlob.getSize());
    EXPECT_EQ (empty.recordBlock.getSize(), (size_t)PlugBank::blockSize);
    EXPECT_EQ (empty.getSlotName (63), juce::String::repeatedString ("A", 24));

    PlugBank partly;
    BankStateBlob::read (partly, shortBlob.getData(), (int)shortBlob.getSize());
    // A short blob read into an empty block still leaves it at full size.
    EXPECT_EQ (partly.recordBlock.getSize(), (size_t)PlugBank::blockSize);
}

TEST_F (PlugBankTest, ProgramBlobRoundTrip)
{
    juce::MemoryBlock record (300, true);
    static_cast<juce::uint8*> (record.getData())[299] = 0x5A;
    juce::MemoryBlock blob;
    ProgramStateBlob::append (record, blob);
    // 30 header bytes plus the 300-byte record.
    ASSERT_EQ (blob.getSize(), 330u);
    EXPECT_EQ (juce::String::createStringFromData (bytesOf (blob), 30), "VX7___PluginSettingsVersion100");

    juce::MemoryBlock back;
    EXPECT_TRUE (ProgramStateBlob::read (blob.getData(), 330, back));
    EXPECT_EQ (back, record);

    // The version text is not compared.
    static_cast<char*> (blob.getData())[25] = 'X';
    // Changing byte 25 of the header still reads, so that part of the header is not checked.
    EXPECT_TRUE (ProgramStateBlob::read (blob.getData(), 330, back));
}

TEST_F (PlugBankTest, ProgramBlobWithOtherHeaderOrShortIsIgnored)
{
    juce::MemoryBlock record (300, true), blob;
    ProgramStateBlob::append (record, blob);

    juce::MemoryBlock untouched ("keep", 4);
    // Reads fail for 329 bytes, for a null pointer and for a header changed at byte 3, and each
    // failure leaves the output block as it was.
    EXPECT_FALSE (ProgramStateBlob::read (blob.getData(), 329, untouched));
    EXPECT_FALSE (ProgramStateBlob::read (nullptr, 330, untouched));
    static_cast<char*> (blob.getData())[3] = 'x';
    EXPECT_FALSE (ProgramStateBlob::read (blob.getData(), 330, untouched));
    EXPECT_EQ (untouched, juce::MemoryBlock ("keep", 4));
}
