#include "link/FavoritesBlock.h"

#include "model/AtomicFileWriter.h"
#include "model/BankFilePaths.h"

const char* const FavoritesBlock::fileName = "Favorites.dat";

namespace
{
bool holdsSlot (const juce::MemoryBlock& block, int slot)
{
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
    if (file.existsAsFile())
        file.loadFileAsData (block);
    block.setSize ((size_t)size, true); // cut or pad with zeros
    return block;
}

bool FavoritesBlock::save (const juce::MemoryBlock& block)
{
    if (block.getSize() != (size_t)size)
        return false;
    return AtomicFileWriter::writeBlock (favoritesFilePath(), block);
}

int FavoritesBlock::kindOf (const juce::MemoryBlock& block, int slot)
{
    return holdsSlot (block, slot) ? (juce::uint8)block[(size_t)(slot * bytesPerSlot)] : -1;
}

int FavoritesBlock::numberOf (const juce::MemoryBlock& block, int slot)
{
    if (! holdsSlot (block, slot))
        return 0;
    const auto at = (size_t)(slot * bytesPerSlot);
    return ((juce::uint8)block[at + 1] << 8) | (juce::uint8)block[at + 2];
}

void FavoritesBlock::setSlot (juce::MemoryBlock& block, int slot, int kind, int number)
{
    if (! holdsSlot (block, slot) || block.getSize() != (size_t)size)
        return;
    const auto at = (size_t)(slot * bytesPerSlot);
    block[at] = (char)(kind & 0xff);
    block[at + 1] = (char)((number >> 8) & 0xff);
    block[at + 2] = (char)(number & 0xff);
}
