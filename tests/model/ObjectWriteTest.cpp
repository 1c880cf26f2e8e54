/*
 * Builds one object-write message with MR2Class::buildObjectWrite and checks its exact bytes: four
 * zero bytes, then the head values at fixed places (bytes 4, 7, 8, 9 and 10), then the 7-bit
 * packed data and a closing 0xf7. The output block is replaced, not appended to.
 */
#include "model/MR2Class.h"
#include "model/SevenBitPacking.h"
#include "support/ByteVectors.h"

#include <gtest/gtest.h>

TEST (ObjectWrite, HeadsAndPackedData)
{
    juce::MemoryBlock out = blockOf ({9});
    ASSERT_TRUE (MR2Class::buildObjectWrite (0x0b, 0, 2, 3, {}, 1, out));
    EXPECT_EQ (bytesIn (out), (std::vector<int>{0, 0, 0, 0, 0x0b, 0, 0, 0, 2, 3, 1, 0xf7}));

    ASSERT_TRUE (MR2Class::buildObjectWrite (0x02, 0, 4, 0, blockOf ({0xff}), 3, out));
    // Packing one byte 0xff gives two bytes, 0x7f and 0x01, so even a single data byte grows.
    EXPECT_EQ (bytesIn (out), (std::vector<int>{0, 0, 0, 0, 0x02, 0, 0, 0, 4, 0, 3, 0x7f, 0x01, 0xf7}));

    // A 318-byte layer: 364 packed bytes, 376 payload bytes, a 377-byte message when sent.
    juce::Random random (7);
    juce::MemoryBlock layer (318);
    for (size_t i = 0; i < layer.getSize(); ++i)
        layer[i] = (char)random.nextInt (256);
    ASSERT_TRUE (MR2Class::buildObjectWrite (0x02, 2, 1, 5, layer, 1, out));
    // 11 head bytes plus 364 packed bytes plus the closing 0xf7 give 376.
    ASSERT_EQ (out.getSize(), 376u);
    const auto bytes = bytesIn (out);
    EXPECT_EQ (std::vector<int> (bytes.begin(), bytes.begin() + 11),
               (std::vector<int>{0, 0, 0, 0, 0x02, 0x00, 0x00, 0x02, 0x01, 0x05, 0x01}));
    EXPECT_EQ (bytes.back(), 0xf7);
    for (size_t i = 4; i + 1 < bytes.size(); ++i)
        ASSERT_LT (bytes[i], 0x80) << i;

    juce::MemoryBlock packed (out), unpacked;
    packed.removeSection (0, 11);
    unpack7BitData (unpacked, packed);
    EXPECT_EQ (unpacked, layer);
}

TEST (ObjectWrite, HeadBytesThatDoNotFitADataByteAreRefused)
{
    // Each row pushes exactly one head value out of 0 to 127: 0x80, -1, 200, 128 and -3 in turn.
    const int refused[][5] = {
        {0x80, 0, 1, 0, 1}, {2, -1, 1, 0, 1}, {2, 0, 200, 0, 1}, {2, 0, 1, 128, 1}, {2, 0, 1, 0, -3}};
    for (const auto& r : refused)
    {
        juce::MemoryBlock out = blockOf ({1, 2});
        EXPECT_FALSE (MR2Class::buildObjectWrite (r[0], r[1], r[2], r[3], patternBlock (10), r[4], out));
        // A refused build clears the block that held {1, 2}, so no stale bytes are left.
        EXPECT_TRUE (out.isEmpty());
    }
}
