/*
 * Converts between plain bytes and the instrument's SysEx packing, where each group of seven bytes
 * becomes eight seven-bit bytes. The size functions give the buffer lengths that pack and unpack
 * need. appendPacked grows a block and packs into its new tail. unpack7BitData drops a closing F7,
 * decodes into a fresh block and swaps it into the output.
 */
#include "model/SevenBitPacking.h"

namespace
{
constexpr juce::uint8 endOfExclusive = 0xf7;
}

size_t SevenBitPacking::packedSize (size_t dataSize) noexcept
{
    const auto remainder = dataSize % 7;
    // Ten bytes give one full group of eight plus 3 + 1 for the rest, so 12 packed bytes.
    return (dataSize / 7) * 8 + (remainder > 0 ? remainder + 1 : 0);
}

size_t SevenBitPacking::unpackedSize (size_t packedSize) noexcept
{
    const auto remainder = packedSize % 8;
    // Twelve packed bytes give 7 + 3 = 10 data bytes; a remainder of 1 holds no whole data byte
    // and gives 0.
    return (packedSize / 8) * 7 + (remainder > 1 ? remainder - 1 : 0);
}

void SevenBitPacking::pack (const juce::uint8* data, size_t size, juce::uint8* dest) noexcept
{
    while (size > 0)
    {
        const auto groupSize = juce::jmin (size, (size_t)7);
        juce::uint64 number = 0;

        for (size_t i = 0; i < groupSize; ++i)
            number |= (juce::uint64)data[i] << (8 * i);

        // A group of r bytes has 8r bits, which fit in r + 1 seven-bit bytes, hence j runs up to
        // groupSize inclusive.
        for (size_t j = 0; j <= groupSize; ++j)
            *dest++ = (juce::uint8) ((number >> (7 * j)) & 0x7f);

        data += groupSize;
        size -= groupSize;
    }
}

void SevenBitPacking::unpack (const juce::uint8* packed, size_t size, juce::uint8* dest) noexcept
{
    while (size > 1)
    {
        const auto groupSize = juce::jmin (size, (size_t)8);

        // Data byte i is input byte i shifted right by i plus input byte i + 1 shifted
        // left by 7 - i, kept to eight bits.
        for (size_t i = 0; i + 1 < groupSize; ++i)
            *dest++ = (juce::uint8) ((packed[i] >> i) + (packed[i + 1] << (7 - i)));

        packed += groupSize;
        size -= groupSize;
    }
}

void SevenBitPacking::appendPacked (juce::MemoryBlock& out, const void* data, size_t size)
{
    const auto start = out.getSize();
    out.setSize (start + packedSize (size));

    if (size > 0)
        pack (static_cast<const juce::uint8*> (data), size, static_cast<juce::uint8*> (out.getData()) + start);
}

void unpack7BitData (juce::MemoryBlock& out, const juce::MemoryBlock& packed)
{
    auto size = packed.getSize();
    const auto* bytes = static_cast<const juce::uint8*> (packed.getData());

    if (size > 0 && bytes[size - 1] == endOfExclusive)
        --size;

    juce::MemoryBlock result (SevenBitPacking::unpackedSize (size));

    if (result.getSize() > 0)
        SevenBitPacking::unpack (bytes, size, static_cast<juce::uint8*> (result.getData()));

    out.swapWith (result);
}
