#pragma once

#include <juce_core/juce_core.h>

/** The favourites: 32 slots of 3 bytes in "Favorites.dat" (kind 0 program or 1 multi, then the
    slot number big-endian; a number below 1 marks an empty slot). */
class FavoritesBlock
{
public:
    static const char* const fileName; // "Favorites.dat"
    static constexpr int slots = 32;
    static constexpr int bytesPerSlot = 3;
    static constexpr int size = slots * bytesPerSlot; // 96
    static constexpr int kindProgram = 0;
    static constexpr int kindMulti = 1;

    /** The file's content as exactly 96 bytes: a missing file gives 96 zero bytes, a longer
        file (up to 1 MB) is cut, a shorter one padded with zeros, so the slots of a valid file
        are kept. A file that cannot be read, or of another size than 96 bytes, is
        kept aside before the next write to its name (DataFolderFiles). */
    static juce::MemoryBlock load();

    /** What tells one version of the file from another: its identity, size and modification
        time, or none when it is missing. Equal stamps mean the file has not changed. */
    struct Stamp
    {
        bool exists = false;
        juce::uint64 inode = 0;
        juce::int64 size = 0;
        juce::int64 modifiedNs = 0;
        bool operator== (const Stamp& other) const;
        bool operator!= (const Stamp& other) const { return ! operator== (other); }
    };
    static Stamp stamp();

    /** Writes a block of 96 bytes, replacing the file; any other size writes nothing. */
    static bool save (const juce::MemoryBlock& block);

    static int kindOf (const juce::MemoryBlock& block, int slot);
    static int numberOf (const juce::MemoryBlock& block, int slot);
    /** Writes one slot (nothing for a slot outside 0..31 or a block of another size). */
    static void setSlot (juce::MemoryBlock& block, int slot, int kind, int number);
};

/** The full path of the favourites file. */
juce::File favoritesFilePath();
