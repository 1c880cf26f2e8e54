// The record texts of the channel-program parse read in place: the pool's text, the comparison
// without building and the record views give what the copying readers give.
#include "link/RecordNamePool.h"

#include "model/FactoryBankBlob.h"
#include "model/ObjBankData.h"
#include "model/ProgramTexts.h"

#include <gtest/gtest.h>

namespace
{
struct RecordTextCase
{
    std::vector<int> bytes;
    int position;
    int length;
};

// clang-format off
const RecordTextCase recordTextCases[] = {
    { {'D', 'r', 'i', 'v', 'e'}, 0, 5 },                                  // plain text
    { {3, 'T', 'o', 'n', 'e'}, 0, 4 },                                    // a flag byte below 15 first
    { {'A', 0, 'b', 200, 'c', 127, 1}, 0, 7 },                           // 0 and bytes above 127 dropped
    { {'L', 'o', 'n', 'g', ' ', 'n', 'a', 'm', 'e', ' ', 'x', 'y', 'z', '!', '?', '.', ','}, 0, 17 },
    { {'E', 'n', 'd'}, 1, 9 },                                            // the length runs past the end
    { {'x'}, 0, 0 },                                                      // no length
    { {}, 0, 3 },                                                         // no bytes
    { {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0x80, 'i'}, 0, 10 },       // a high byte past the first eight
};
// clang-format on

juce::MemoryBlock blockOf (const std::vector<int>& bytes)
{
    juce::MemoryBlock b;
    for (int v : bytes)
        b.append (&v, 1);
    return b;
}
} // namespace

TEST (RecordNamePool, GivesTheTextTheCopyingReaderGivesAndSharesEqualTexts)
{
    RecordNamePool pool;
    for (const auto& c : recordTextCases)
    {
        const auto block = blockOf (c.bytes);
        const ImageBytes bytes (block);
        const auto expected = textFromBytes (block, c.position, c.length);
        SCOPED_TRACE (expected);
        EXPECT_EQ (pool.textOf (bytes, c.position, c.length), expected);
        EXPECT_EQ (textFromBytes (bytes, c.position, c.length), expected);
        EXPECT_TRUE (textMatchesBytes (expected, bytes, c.position, c.length));
        EXPECT_FALSE (textMatchesBytes (expected + "x", bytes, c.position, c.length));
        if (expected.isNotEmpty())
        {
            EXPECT_FALSE (textMatchesBytes (expected.dropLastCharacters (1), bytes, c.position, c.length));
        }
    }

    // The same text read twice is one string; after clear it is built again, equal.
    const auto block = blockOf ({'G', 'a', 'i', 'n'});
    const auto first = pool.textOf (ImageBytes (block), 0, 4);
    EXPECT_EQ (pool.textOf (ImageBytes (block), 0, 4).getCharPointer(), first.getCharPointer());
    pool.clear();
    const auto again = pool.textOf (ImageBytes (block), 0, 4);
    EXPECT_EQ (again, "Gain");
    EXPECT_NE (again.getCharPointer(), first.getCharPointer());
}

TEST (RecordNamePool, RecordViewsHoldTheBytesOfTheRecordCopies)
{
    juce::CriticalSection lock;
    ObjBankData chains (lock);
    auto bank = unpackFactoryBank (156);
    ASSERT_TRUE (chains.loadBytes (156, bank));
    // And a bank cut short in the middle of its last record.
    ObjBankData cut (lock);
    const int lastSlot = chains.listSlots (4, 0).getLast();
    bank.setSize ((size_t)(chains.getSlotOffset (lastSlot) + 10));
    ASSERT_TRUE (cut.loadBytes (156, bank));

    for (auto* data : {&chains, &cut})
        for (int slot : {0, 1, 2, lastSlot - 1, lastSlot, lastSlot + 1, 9000})
        {
            SCOPED_TRACE (slot);
            juce::MemoryBlock spare;
            const juce::ScopedLock sl (lock);
            const auto view = data->getRecordView (slot, spare);
            const auto copy = data->getRecord (slot);
            ASSERT_EQ (view.size(), (juce::int64)copy.getSize());
            EXPECT_TRUE (view.isEmpty() || std::memcmp (view.data(), copy.getData(), copy.getSize()) == 0);
        }
}
