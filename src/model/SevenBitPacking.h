#pragma once

#include <juce_core/juce_core.h>

/** The instrument's data packing inside SysEx: seven data bytes travel as eight bytes of
    seven bits each. The seven bytes are read as one 56-bit number with byte 0 lowest;
    output byte j carries bits 7j .. 7j + 6 of it. A trailing group of r bytes (1-6)
    packs the same way into r + 1 bytes. */
struct SevenBitPacking
{
    /** Number of packed bytes that dataSize data bytes give. */
    static size_t packedSize (size_t dataSize) noexcept;

    /** Number of data bytes that packedSize packed bytes (no closing F7) give. */
    static size_t unpackedSize (size_t packedSize) noexcept;

    /** Packs size bytes and writes the result to dest, which has room for packedSize (size). */
    static void pack (const juce::uint8* data, size_t size, juce::uint8* dest) noexcept;

    /** Unpacks size packed bytes and writes the result to dest, which has room for
        unpackedSize (size). A lone trailing byte gives nothing. */
    static void unpack (const juce::uint8* packed, size_t size, juce::uint8* dest) noexcept;

    /** Appends the packed form of size bytes to out. */
    static void appendPacked (juce::MemoryBlock& out, const void* data, size_t size);
};

/** Replaces out by the data decoded from packed; a closing F7 is left out. */
void unpack7BitData (juce::MemoryBlock& out, const juce::MemoryBlock& packed);
