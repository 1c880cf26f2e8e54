#pragma once

#include <juce_core/juce_core.h>

class PlugBank;

/** The processor's bank state: the 17 characters "VX7___Plugin_Bank", the 10 characters
    "Version100" (no terminators), then the 64 ArrangementRecords, slot 0 first; 19227
    bytes in all. */
struct BankStateBlob
{
    static constexpr char title[] = "VX7___Plugin_Bank";
    static constexpr char version[] = "Version100";
    static constexpr int headerSize = 27;
    static constexpr int size = headerSize + 64 * 300;

    /** Whether the bytes begin with the title and the version. */
    static bool startsWithHeader (const void* data, size_t sizeInBytes);

    /** Appends the blob of the bank's 64 slots; a slot the record block lacks is written as
        300 zero bytes, so the blob always has its full size. */
    static void append (const PlugBank& bank, juce::MemoryBlock& dest);

    /** Copies the bytes after the header into the record block from its start, at most 64
        records' worth, first extending a shorter block to 64 records with zero bytes. The
        header is not compared. A blob of 27 bytes or fewer changes nothing. */
    static void read (PlugBank& bank, const void* data, int sizeInBytes);
};
