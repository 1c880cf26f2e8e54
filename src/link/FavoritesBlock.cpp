/*
 * Keeps the 96-byte favourites image in one file of the application folder. load reads it and
 * forces it to 96 bytes, and save writes only a 96-byte block. stamp lets a caller tell whether
 * the file changed between reads. The slot accessors read and write one 3-byte slot of a block in
 * memory, so a caller loads, edits slots with setSlot, then saves.
 */
#include "link/FavoritesBlock.h"

#include "model/AtomicFileWriter.h"
#include "model/BankFilePaths.h"
#include "model/DataFolderFiles.h"

#include <sys/stat.h>

const char* const FavoritesBlock::fileName = "Favorites.dat";

namespace
{
constexpr size_t longestFile = 1 << 20; // a longer file is not read

bool holdsSlot (const juce::MemoryBlock& block, int slot)
{
    // For slot 31 the test needs (31 + 1) * 3 = 96 bytes, so a block shorter than that reads the
    // slot as absent.
    return slot >= 0 && slot < FavoritesBlock::slots &&
           (size_t)((slot + 1) * FavoritesBlock::bytesPerSlot) <= block.getSize();
}
} // namespace

juce::File favoritesFilePath()
{
    return applicationFolderFile (FavoritesBlock::fileName);
}

juce::MemoryBlock FavoritesBlock::load()
{
    juce::MemoryBlock block;
    const auto file = favoritesFilePath();
    // Only a read that succeeded with some bytes and a length other than 96 marks the file; a
    // missing or empty file is left alone.
    if (DataFolderFiles::read (file, block, longestFile) == DataFolderFiles::Result::read && ! block.isEmpty() &&
        block.getSize() != (size_t)size)
        DataFolderFiles::markUnreadable (file);
    block.setSize ((size_t)size, true); // cut, or padded with zeros
    return block;
}

bool FavoritesBlock::Stamp::operator== (const Stamp& other) const
{
    return exists == other.exists && inode == other.inode && size == other.size && modifiedNs == other.modifiedNs;
}

FavoritesBlock::Stamp FavoritesBlock::stamp()
{
    Stamp s;
    struct stat st = {};
    if (::stat (favoritesFilePath().getFullPathName().toRawUTF8(), &st) != 0)
        return s;
    s.exists = true;
    s.inode = (juce::uint64)st.st_ino;
    s.size = (juce::int64)st.st_size;
    // Example: 2 s and 5 ns give 2000000005.
    s.modifiedNs = (juce::int64)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    return s;
}

bool FavoritesBlock::save (const juce::MemoryBlock& block)
{
    if (block.getSize() != (size_t)size)
        return false;
    // The block is handed whole to AtomicFileWriter::writeBlock, whose result is returned.
    return AtomicFileWriter::writeBlock (favoritesFilePath(), block);
}

int FavoritesBlock::kindOf (const juce::MemoryBlock& block, int slot)
{
    // The kind is read unsigned, 0 to 255, so -1 can only mean a slot the block does not hold.
    return holdsSlot (block, slot) ? (juce::uint8)block[(size_t)(slot * bytesPerSlot)] : -1;
}

int FavoritesBlock::numberOf (const juce::MemoryBlock& block, int slot)
{
    if (! holdsSlot (block, slot))
        return 0;
    const auto at = (size_t)(slot * bytesPerSlot);
    // Example: bytes 01 2C give 300.
    return ((juce::uint8)block[at + 1] << 8) | (juce::uint8)block[at + 2];
}

void FavoritesBlock::setSlot (juce::MemoryBlock& block, int slot, int kind, int number)
{
    if (! holdsSlot (block, slot) || block.getSize() != (size_t)size)
        return;
    const auto at = (size_t)(slot * bytesPerSlot);
    // Only the low 8 bits of the kind and the low 16 bits of the number are stored; 300 is written
    // as 01 2C.
    block[at] = (char)(kind & 0xff);
    block[at + 1] = (char)((number >> 8) & 0xff);
    block[at + 2] = (char)(number & 0xff);
}
