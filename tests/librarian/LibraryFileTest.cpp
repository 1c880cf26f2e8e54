/*
 * Checks the library container format end to end. A 10-byte length field stores 7-bit groups. An
 * image is a count field, then for each entry a length field followed by that entry's bytes. A
 * named entry is a 300-byte name header followed by a payload. LibraryFile::write builds images,
 * LibraryFile::read parses them into a vector of blocks and returns false when nothing was read,
 * and isWellFormed judges a whole image. The later cases feed truncated, oversized and malformed
 * images and check that the entries and byte counts never exceed what the image holds.
 */
#include "LibraryTestSupport.h"
#include "librarian/DefaultLibrary.h"
#include "link/ProgramStateBlob.h"

#include <gtest/gtest.h>

using namespace libtest;

namespace
{
// Encodes v with the writer and returns the LibraryLengthField::size bytes as ints, so a failing
// comparison prints every byte of the field.
std::vector<int> fieldOf (juce::int64 v)
{
    juce::uint8 b[LibraryLengthField::size];
    LibraryLengthField::write (v, b);
    return std::vector<int> (b, b + LibraryLengthField::size);
}

// The result of LibraryFile::read goes to *changed only when a pointer is given, because several
// cases check that false (nothing read) as well as the entries.
std::vector<juce::MemoryBlock> readAll (const juce::MemoryBlock& image, bool* changed = nullptr)
{
    std::vector<juce::MemoryBlock> entries;
    const bool r = LibraryFile::read (image.getData(), image.getSize(), entries);
    if (changed != nullptr)
        *changed = r;
    return entries;
}
} // namespace

TEST (LibraryLengthField, SevenBitGroupsLeastSignificantFirst)
{
    struct Case
    {
        juce::int64 value;
        std::vector<int> bytes;
    };
    // Each value is split into 7-bit groups, lowest first, one group per byte. For 20000 the
    // groups are 20000 % 128 = 32, then (20000 / 128) % 128 = 28, then 1. The largest value, 2^31
    // - 1, fills bytes 0-3 with 127 and byte 4 with 7, so bytes 5-9 are zero in every row.
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {127, {127, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {128, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {630, {118, 4, 0, 0, 0, 0, 0, 0, 0, 0}}, // an entry the application makes: 300 + 330
        {16384, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {20000, {32, 28, 1, 0, 0, 0, 0, 0, 0, 0}},
        {2097152, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {268435456, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {2147483647, {127, 127, 127, 127, 7, 0, 0, 0, 0, 0}},
    };
    // Both directions are checked for each case: the writer's bytes match the row, and reading the
    // row gives back the value.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.value);
        EXPECT_EQ (fieldOf (c.value), c.bytes);
        juce::uint8 b[10];
        for (int i = 0; i < 10; ++i)
            b[i] = (juce::uint8)c.bytes[(size_t)i];
        EXPECT_EQ (LibraryLengthField::read (b), c.value);
    }
    // Values the field cannot hold are clamped by the writer.
    EXPECT_EQ (fieldOf (-5), fieldOf (0));
    // 2^32 is more than byte 4's limit of 7 allows, so the writer stores 2^31 - 1 in its place.
    EXPECT_EQ (fieldOf (4294967296LL), fieldOf (2147483647));
}

// The reader uses only bytes 0-4 and returns LibraryLengthField::invalid for any group the writer
// could not have produced, instead of a value assembled from it.
TEST (LibraryLengthField, OnlyWhatTheWriterStoresIsRead)
{
    struct Case
    {
        std::vector<int> bytes;
        int value;
    };
    const Case cases[] = {
        // bytes 5-9 are not part of the value
        {{5, 0, 0, 0, 0, 9, 9, 9, 9, 9}, 5},
        {{5, 0, 0, 0, 0, 255, 128, 0, 0, 1}, 5},
        // a byte of 128 or more in bytes 0-3, or above 7 in byte 4, is no field the writer
        // makes: never a negative, wrapped or overflowing number
        {{0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0}, LibraryLengthField::invalid},
        {{0xff, 1, 0, 0, 0, 0, 0, 0, 0, 0}, LibraryLengthField::invalid}, // -1 + 128 read signed
        {{5, 0xff, 0, 0, 0, 0, 0, 0, 0, 0}, LibraryLengthField::invalid},
        {{0, 0, 0x90, 0, 0, 0, 0, 0, 0, 0}, LibraryLengthField::invalid},
        {{0, 0, 0, 0xff, 0, 0, 0, 0, 0, 0}, LibraryLengthField::invalid},
        {{0, 0, 0, 0, 8, 0, 0, 0, 0, 0}, LibraryLengthField::invalid}, // 2^31
        {{127, 127, 127, 127, 127, 0, 0, 0, 0, 0}, LibraryLengthField::invalid},
        {{0, 0, 0, 0, 0xff, 0, 0, 0, 0, 0}, LibraryLengthField::invalid},
    };
    for (const auto& c : cases)
    {
        juce::uint8 b[10];
        for (int i = 0; i < 10; ++i)
            b[i] = (juce::uint8)c.bytes[(size_t)i];
        // The message prints the whole byte row, since several rows differ in a single byte.
        EXPECT_EQ (LibraryLengthField::read (b), c.value) << ::testing::PrintToString (c.bytes);
    }
}

// Worked layout: a 300-byte record becomes a 330-byte program state. The entry is the 300-byte
// name header plus that state, 630 bytes. The image is count 1, then length 630 (118, 4), then the
// entry: 10 + 10 + 300 + 330 = 650 bytes.
TEST (LibraryFile, OneEntryFileByteForByte)
{
    juce::MemoryBlock state;
    juce::MemoryBlock record (300, true);
    static_cast<char*> (record.getData())[25] = 7;
    ProgramStateBlob::append (record, state);
    ASSERT_EQ (state.getSize(), 330u);

    const auto image = imageOf ({LibraryEntry::make ("My Set", state)});
    ASSERT_EQ (image.getSize(), 10u + 10u + 300u + 330u);
    EXPECT_EQ (bytesOf (image, 0, 10), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ (bytesOf (image, 10, 10), (std::vector<int>{118, 4, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ (bytesOf (image, 20, 8), (std::vector<int>{'M', 'y', ' ', 'S', 'e', 't', 0, 0}));
    EXPECT_EQ (bytesOf (image, 26, 294), std::vector<int> (294, 0)); // rest of the name, then 44 zeros
    // The payload begins at 20 + 300 = 320, starting with the program state's 20-byte magic text.
    EXPECT_EQ (bytesOf (image, 320, 20), bytesOf (juce::MemoryBlock ("VX7___PluginSettings", 20)));
    EXPECT_EQ (bytesOf (image, 320), bytesOf (state));

    // Reading back splits the entry again into its name and its payload.
    const auto entries = readAll (image);
    ASSERT_EQ (entries.size(), 1u);
    EXPECT_EQ (getLibraryEntryName (entries[0]), "My Set");
    EXPECT_EQ (bytesOf (getLibraryEntryPayload (entries[0])), bytesOf (state));
}

// Covers 20000 entries, whose count needs three groups. Some entries are empty, some are bare
// payloads of 16384 bytes or more whose length also needs a third group, and the rest are named
// entries.
TEST (LibraryFile, ManyEntriesRoundTripInOrderWithEmptyOnes)
{
    std::vector<juce::MemoryBlock> entries;
    for (int i = 0; i < 20000; ++i)
    {
        // Entry 3 is empty (3 % 97 == 3), entry 5 is a bare 16389-byte payload (5 % 1000 == 5),
        // and entry 6 is named, which the checks below rely on.
        if (i % 97 == 3 || i == 19999)
            entries.emplace_back(); // empty entries keep their place, the last one too
        else if (i % 1000 == 5)
            entries.push_back (payload (16384 + i, i)); // lengths of 16384 and more
        else
            entries.push_back (LibraryEntry::make ("Entry " + juce::String (i), payload (i % 400, i)));
    }
    const auto image = imageOf (entries);
    EXPECT_EQ (bytesOf (image, 0, 10), (std::vector<int>{32, 28, 1, 0, 0, 0, 0, 0, 0, 0})); // 20000

    const auto back = readAll (image);
    ASSERT_EQ (back.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        ASSERT_TRUE (back[i] == entries[i]) << i;
    // Writing the read-back entries reproduces the image byte for byte, so reading and writing
    // undo each other.
    EXPECT_TRUE (imageOf (back) == image);
    EXPECT_EQ (getLibraryEntryName (back[6]), "Entry 6");
    EXPECT_TRUE (back[3].isEmpty());
    // Whatever the writer makes is a well-formed library, and nothing else around it is.
    EXPECT_TRUE (LibraryFile::isWellFormed (image.getData(), image.getSize()));
    // Cutting one byte, or appending a single zero byte, each turns the writer's image into one
    // that is not well formed.
    EXPECT_FALSE (LibraryFile::isWellFormed (image.getData(), image.getSize() - 1));
    auto longer = image;
    longer.append ("", 1);
    EXPECT_FALSE (LibraryFile::isWellFormed (longer.getData(), longer.getSize()));
}

// An empty list is a count field of zero and nothing else; reading it reports false, and the
// built-in library passes the same well-formedness check.
TEST (LibraryFile, AnEmptyListIsTheCountAlone)
{
    const auto image = imageOf ({});
    EXPECT_EQ (bytesOf (image), std::vector<int> (10, 0));
    bool changed = true;
    auto entries = readAll (image, &changed);
    EXPECT_FALSE (changed);
    EXPECT_TRUE (LibraryFile::isWellFormed (image.getData(), image.getSize()));
    const auto builtIn = defaultLibraryImage();
    EXPECT_TRUE (LibraryFile::isWellFormed (builtIn.getData(), builtIn.getSize()));
}

// Stored names drop trailing blanks, characters above 127 and control characters below 14, and
// keep at most 256 characters. Leading blanks and characters 14 and 127 stay.
TEST (LibraryEntry, NamesKeepOnlyTheCharactersTheyCanReadBack)
{
    struct Case
    {
        juce::String name;
        juce::String readBack;
    };
    const Case cases[] = {
        {"Plain Name", "Plain Name"},
        {"Trailing  \t ", "Trailing"},
        {"  Leading", "  Leading"},
        // characters above 127 are left out; their low 8 bits would read as other letters
        // (U+0141 as "A", U+017A as "z")
        {juce::String (juce::CharPointer_UTF8 ("\xc5\x81\xc3\xb3"
                                               "d\xc5\xba")),
         "d"},
        {juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 Set")), "Caf Set"},
        {juce::String (juce::CharPointer_UTF8 ("\xe2\x82\xac"
                                               "100")),
         "100"},
        {juce::String ("Tab\there"), "Tabhere"}, // control characters below 14 are skipped too
        {juce::String ("Bell") + juce::String::charToString (14), "Bell" + juce::String::charToString (14)},
        {"~Tilde" + juce::String::charToString (127), "~Tilde" + juce::String::charToString (127)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto entry = LibraryEntry::make (c.name, {});
        EXPECT_EQ (getLibraryEntryName (entry), c.readBack);
        const auto* b = static_cast<const juce::uint8*> (entry.getData());
        // Every header byte, padding included, must be zero or a character isNameCharacter
        // accepts, so no dropped character leaks into the stored header.
        for (int i = 0; i < LibraryEntry::headerSize; ++i)
            ASSERT_TRUE (b[i] == 0 || LibraryEntry::isNameCharacter (b[i])) << i;
    }

    // A name of 300 characters is stored as its first 256.
    const auto longName = juce::String::repeatedString ("abcdefghij", 30);
    // 30 repeats of ten letters make 300 characters, of which the first 256 are read back.
    EXPECT_EQ (getLibraryEntryName (LibraryEntry::make (longName, {})), longName.substring (0, 256));
}

TEST (LibraryEntry, HeaderNamePayloadAndShortEntries)
{
    // 300 header bytes plus a 5-byte payload give 305 bytes.
    const auto full = LibraryEntry::make ("Name", payload (5, 1));
    EXPECT_EQ (full.getSize(), 305u);
    EXPECT_EQ (bytesOf (getLibraryEntryPayload (full)), bytesOf (payload (5, 1)));

    // A block of exactly 300 bytes is a whole header with an empty payload.
    juce::MemoryBlock exact (300, true);
    std::memcpy (exact.getData(), "Only", 4);
    EXPECT_EQ (getLibraryEntryName (exact), "Only");
    EXPECT_TRUE (getLibraryEntryPayload (exact).isEmpty());

    // At 299 bytes there is no whole header: the name reads empty even though text is present, the
    // payload is empty, and writeName refuses the block.
    juce::MemoryBlock shortEntry (299, true);
    std::memcpy (shortEntry.getData(), "Short", 5);
    EXPECT_EQ (getLibraryEntryName (shortEntry), "");
    EXPECT_TRUE (getLibraryEntryPayload (shortEntry).isEmpty());
    EXPECT_FALSE (LibraryEntry::writeName (shortEntry, "X"));

    // Renaming rewrites only the header; the payload bytes that follow stay as they were.
    auto renamed = full;
    EXPECT_TRUE (LibraryEntry::writeName (renamed, "Other"));
    EXPECT_EQ (getLibraryEntryName (renamed), "Other");
    EXPECT_EQ (bytesOf (getLibraryEntryPayload (renamed)), bytesOf (payload (5, 1)));
}

//==============================================================================
TEST (LibraryFile, SmallImagesAndZeroCountsHoldNothing)
{
    // For images of 0 to 11 bytes, with a count of 1 whenever there is a byte, read returns false
    // and leaves the two entries already in the vector untouched.
    for (int n = 0; n <= 11; ++n)
    {
        juce::MemoryBlock image ((size_t)n, true);
        if (n > 0)
            static_cast<char*> (image.getData())[0] = 1;
        std::vector<juce::MemoryBlock> entries (2);
        const bool changed = LibraryFile::read (image.getData(), image.getSize(), entries);
        EXPECT_FALSE (changed) << n;
        EXPECT_EQ (entries.size(), 2u);
    }
    // A zero count reads nothing, even with 90 more bytes after it.
    juce::MemoryBlock zeroCount (100, true);
    bool changed = true;
    readAll (zeroCount, &changed);
    EXPECT_FALSE (changed);
}

TEST (LibraryFile, ZeroLengthEntriesAreEmptyAndTheNextFieldFollows)
{
    // Layout: count 3; length 0 gives an empty entry and the next field starts right after it at
    // 20; length 2 takes 0xaa 0xbb; length 1 takes 0xcc.
    auto image = block ({3, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    image.append (block ({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).getData(), 10);
    image.append (block ({2, 0, 0, 0, 0, 0, 0, 0, 0, 0}).getData(), 10);
    image.append (block ({0xaa, 0xbb}).getData(), 2);
    image.append (block ({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}).getData(), 10);
    image.append (block ({0xcc}).getData(), 1);
    const auto entries = readAll (image);
    ASSERT_EQ (entries.size(), 3u);
    EXPECT_TRUE (entries[0].isEmpty());
    EXPECT_EQ (bytesOf (entries[1]), (std::vector<int>{0xaa, 0xbb}));
    EXPECT_EQ (bytesOf (entries[2]), (std::vector<int>{0xcc}));
}

// Cuts a three-entry image at every length from zero to its full size and checks what the reader
// keeps at each cut.
TEST (LibraryFile, TruncatedAtEveryLength)
{
    const std::vector<juce::MemoryBlock> original = {
        LibraryEntry::make ("One", payload (330, 1)), {}, LibraryEntry::make ("Three", payload (40, 3))};
    const auto image = imageOf (original);
    for (size_t n = 0; n <= image.getSize(); ++n)
    {
        SCOPED_TRACE (n);
        bool changed = false;
        const auto entries = readAll (juce::MemoryBlock (image.getData(), n), &changed);
        if (n <= 11)
        {
            EXPECT_FALSE (changed);
            continue;
        }
        ASSERT_TRUE (changed);
        // One entry for each counted entry whose length field begins in the image.
        const size_t fields = (n - 10 + 9) / 10;
        ASSERT_EQ (entries.size(), std::min<size_t> (3, fields));
        size_t held = 0;
        for (size_t i = 0; i < entries.size(); ++i)
        {
            // an entry is its original's bytes as far as the image holds them
            ASSERT_LE (entries[i].getSize(), original[i].getSize());
            // Each entry read is a prefix of its original, and together they hold no more bytes
            // than the cut image.
            EXPECT_EQ (bytesOf (entries[i]), bytesOf (original[i], 0, entries[i].getSize()));
            held += entries[i].getSize();
        }
        EXPECT_LE (held, n);
        if (n == image.getSize())
        {
            for (size_t i = 0; i < 3; ++i)
                EXPECT_TRUE (entries[i] == original[i]);
        }
    }
}

// A count or length larger than the image can hold must never make the reader invent entries or
// bytes.
TEST (LibraryFile, HostileCountsAndLengthsStayWithinTheImage)
{
    // A count of 2147483647 over 25 bytes: only the length fields that begin in the image.
    auto image = block ({127, 127, 127, 127, 7, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5});
    auto entries = readAll (image);
    // As in the truncation case, (25 - 10 + 9) / 10 = 2 entries are kept out of the counted
    // 2147483647.
    ASSERT_EQ (entries.size(), 2u);
    EXPECT_EQ (bytesOf (entries[0]), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE (entries[1].isEmpty()); // its field would begin at 23 and end beyond the image

    // A length of 2147483647: the entry holds the bytes that remain, nothing is zero-filled.
    image = block ({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 127, 127, 127, 127, 7, 0, 0, 0, 0, 0, 9, 8, 7});
    // The first entry claims 2^31 - 1 bytes but only 3 follow, so it holds those 3 and the second
    // entry comes out empty.
    entries = readAll (image);
    ASSERT_EQ (entries.size(), 2u);
    EXPECT_EQ (bytesOf (entries[0]), (std::vector<int>{9, 8, 7}));
    EXPECT_TRUE (entries[1].isEmpty());

    // A megabyte of 0x7f: the count and every length at their largest.
    juce::MemoryBlock big (1 << 20, false);
    big.fillWith (0x7f);
    big[4] = 7;
    bool changed = false;
    entries = readAll (big, &changed);
    ASSERT_TRUE (changed);
    size_t held = 0;
    for (auto& e : entries)
        held += e.getSize();
    EXPECT_LE (entries.size(), big.getSize() / 10 + 1);
    EXPECT_LE (held, big.getSize());

    // Every byte 0x80 or above in the count: nothing read.
    for (int b = 0x80; b <= 0xff; ++b)
        for (int pos = 0; pos < 4; ++pos)
        {
            // A well-formed one-entry image. Setting any of count bytes 0-3 to 0x80 or above must
            // make read report false.
            auto bad = block ({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 42});
            bad[pos] = (char)b;
            changed = true;
            readAll (bad, &changed);
            ASSERT_FALSE (changed) << b << " at " << pos;
        }

    // A length field with such a byte: that entry is empty and the next field follows it.
    for (int b = 0x80; b <= 0xff; b += 0x11)
    {
        // Count 2, a length of 5 whose byte 11 is replaced, then length 1 and the byte 42. The
        // spoiled length gives an empty entry, and the next field is read at 20, not five bytes
        // later.
        auto bad =
            block ({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 42});
        bad[11] = (char)b;
        entries = readAll (bad);
        ASSERT_EQ (entries.size(), 2u);
        EXPECT_TRUE (entries[0].isEmpty());
        EXPECT_EQ (bytesOf (entries[1]), (std::vector<int>{42}));
    }
}

TEST (DefaultLibrary, FiveWholeProgramStates)
{
    const auto image = defaultLibraryImage();
    // 10 + 5 * (10 + 300 + 330) = 3210 bytes: five named entries, each holding one whole 330-byte
    // program state.
    EXPECT_EQ (image.getSize(), 10u + 5u * (10u + 300u + 330u));
    const auto entries = readAll (image);
    const char* names[] = {"Starters", "Potatoes", "Meat", "Synths", "Slow Pads"};
    ASSERT_EQ (entries.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ (getLibraryEntryName (entries[i]), names[i]);
        const auto state = getLibraryEntryPayload (entries[i]);
        juce::MemoryBlock record;
        // The state must unwrap into its record. The record's first 24 bytes hold the name with
        // blanks, which are trimmed before comparing.
        ASSERT_TRUE (ProgramStateBlob::read (state.getData(), (int)state.getSize(), record));
        EXPECT_EQ (state.getSize(), 330u);
        EXPECT_EQ (juce::String (static_cast<const char*> (record.getData()), 24).trimEnd(), names[i]);
    }
}
