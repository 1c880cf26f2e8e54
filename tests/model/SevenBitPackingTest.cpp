/*
 * Tests 7-bit packing. SevenBitPacking::appendPacked treats the data as one little-endian bit
 * stream and cuts it into 7-bit bytes, so seven data bytes become eight packed bytes, and
 * unpack7BitData reverses this. Fixed vectors, size formulas and a seeded random round trip check
 * both directions, and the ByteCopy helpers' clamped copies are checked at the end.
 */
#include "model/SevenBitPacking.h"

#include "model/ByteCopy.h"
#include "support/ByteVectors.h"

#include <gtest/gtest.h>

namespace
{
// Packs into a fresh block, so only appendPacked's output is compared.
juce::MemoryBlock packed (const juce::MemoryBlock& data)
{
    juce::MemoryBlock out;
    SevenBitPacking::appendPacked (out, data.getData(), data.getSize());
    return out;
}

juce::MemoryBlock unpacked (const juce::MemoryBlock& packedBytes)
{
    juce::MemoryBlock out = blockOf ({1, 2, 3}); // replaced, not appended to
    unpack7BitData (out, packedBytes);
    return out;
}

struct PackCase
{
    std::vector<int> data;
    std::vector<int> packed;
};

// Bit k of the data lands in bit k mod 7 of packed byte k / 7. For {0x80, 0x80}, bits 7 and 15
// become bit 0 of byte 1 and bit 1 of byte 2, giving {0x00, 0x01, 0x02}.
const PackCase packCases[] = {
    {{}, {}},
    {{0xff}, {0x7f, 0x01}},
    {{0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06}, {0x00, 0x02, 0x08, 0x18, 0x40, 0x20, 0x01, 0x03}},
    {{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}, {0x7f, 0x7f, 0x7f, 0x7f, 0x7f, 0x7f, 0x7f, 0x7f}},
    {{0x80, 0x80}, {0x00, 0x01, 0x02}},
    // A full group followed by a tail of two bytes.
    {{0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x81, 0x42},
     {0x00, 0x02, 0x08, 0x18, 0x40, 0x20, 0x01, 0x03, 0x01, 0x05, 0x01}},
    // Six bytes: the longest tail, seven packed bytes.
    {{0x01, 0x80, 0x00, 0x00, 0x00, 0xc0}, {0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x30}},
};
} // namespace

TEST (SevenBitPacking, PacksKnownVectors)
{
    for (size_t i = 0; i < std::size (packCases); ++i)
    {
        SCOPED_TRACE (i);
        EXPECT_EQ (bytesIn (packed (blockOf (packCases[i].data))), packCases[i].packed);
    }
}

TEST (SevenBitPacking, UnpacksKnownVectors)
{
    for (size_t i = 0; i < std::size (packCases); ++i)
    {
        SCOPED_TRACE (i);
        EXPECT_EQ (bytesIn (unpacked (blockOf (packCases[i].packed))), packCases[i].data);
    }
}

TEST (SevenBitPacking, UnpackLeavesOutClosingF7AndLoneTrailingByte)
{
    // One packed byte holds only 7 bits, too few for a data byte, so a lone byte decodes to
    // nothing.
    EXPECT_EQ (bytesIn (unpacked (blockOf ({0x7f, 0x01, 0xf7}))), (std::vector<int>{0xff}));
    EXPECT_TRUE (unpacked (blockOf ({0x55})).isEmpty());
    EXPECT_TRUE (unpacked (blockOf ({0xf7})).isEmpty());
    EXPECT_TRUE (unpacked (juce::MemoryBlock()).isEmpty());

    // A full group, then one lone byte: the lone byte gives nothing.
    EXPECT_EQ (bytesIn (unpacked (blockOf ({0x00, 0x02, 0x08, 0x18, 0x40, 0x20, 0x01, 0x03, 0x7f, 0xf7}))),
               (std::vector<int>{0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06}));

    // Only the last byte is taken for F7; an F7 inside the data is decoded like any byte.
    EXPECT_EQ (unpacked (blockOf ({0xf7, 0x01, 0x02})).getSize(), 2u);
}

TEST (SevenBitPacking, UnpackOfNonSevenBitBytesStaysInsideTheOutput)
{
    // Bytes with bit 7 set are corrupt input; each data byte is still kept to 8 bits.
    const auto out = unpacked (blockOf ({0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}));
    ASSERT_EQ (out.getSize(), 7u);
    // The expected byte is the low 8 bits of 0xff plus 0xff shifted left by 7, which is 0x7f.
    EXPECT_EQ ((juce::uint8)out[0], (juce::uint8) (0xff + (0xff << 7)));
}

TEST (SevenBitPacking, SizesMatchForEveryLength)
{
    for (size_t n = 0; n < 100; ++n)
    {
        // A tail of n bytes needs n + 1 packed bytes, so the count is n plus n / 7 rounded up; for
        // 318 that is 318 + 46 = 364.
        EXPECT_EQ (SevenBitPacking::packedSize (n), n + (n + 6) / 7) << n;
        EXPECT_EQ (SevenBitPacking::unpackedSize (SevenBitPacking::packedSize (n)), n) << n;
    }
    EXPECT_EQ (SevenBitPacking::packedSize (318), 364u);
}

TEST (SevenBitPacking, RandomRoundTripOverManyLengths)
{
    // A fixed seed makes every run draw the same data.
    juce::Random random (0x5eed);

    for (int length = 0; length < 600; ++length)
    {
        juce::MemoryBlock data ((size_t)length);
        for (int i = 0; i < length; ++i)
            data[i] = (char)random.nextInt (256);

        auto wire = packed (data);
        // Every packed byte must stay below 0x80 to be a MIDI data byte.
        for (size_t i = 0; i < wire.getSize(); ++i)
            ASSERT_LT ((juce::uint8)wire[i], 0x80) << "length " << length << " byte " << i;

        EXPECT_EQ (unpacked (wire), data) << length;

        // Decoding must give the same data when a closing F7 is appended.
        wire.append ("\xf7", 1);
        EXPECT_EQ (unpacked (wire), data) << length << " with F7";
    }
}

// copyBytesFrom copies from a start to the end of the source, and copyByteRange copies the
// half-open range from start to end; both replace the contents of out.
TEST (ByteCopy, CopyBytesFromAndCopyByteRange)
{
    const auto source = patternBlock (10);
    juce::MemoryBlock out = blockOf ({9, 9});

    copyBytesFrom (out, 7, source);
    EXPECT_EQ (bytesIn (out), (std::vector<int>{7, 8, 9}));
    copyBytesFrom (out, 10, source);
    EXPECT_TRUE (out.isEmpty());
    copyBytesFrom (out, 0, source);
    EXPECT_EQ (out, source);

    copyByteRange (out, source, 2, 5);
    EXPECT_EQ (bytesIn (out), (std::vector<int>{2, 3, 4}));
    copyByteRange (out, source, 4, 4);
    EXPECT_TRUE (out.isEmpty());

    // Ranges outside the source never read past it.
    copyBytesFrom (out, 50, source);
    EXPECT_TRUE (out.isEmpty());
    copyByteRange (out, source, 8, 40);
    EXPECT_EQ (bytesIn (out), (std::vector<int>{8, 9}));
    copyByteRange (out, source, 6, 3);
    EXPECT_TRUE (out.isEmpty());
    // A negative start is treated as 0, so the range -3 to 2 copies bytes 0 and 1.
    copyByteRange (out, source, -3, 2);
    EXPECT_EQ (bytesIn (out), (std::vector<int>{0, 1}));
}
