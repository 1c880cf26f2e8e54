// The favourites file "Favorites.dat": any bytes read as the 96-byte block, every slot read and
// set; the block written and read again is the same.
#include "link/FavoritesBlock.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    fuzzsupport::applicationFolder();
    // The input's bytes become the favourites file itself, so load meets files of any length,
    // empty included.
    favoritesFilePath().replaceWithData (data, size);
    auto block = FavoritesBlock::load();
    // Whatever the file's length, the loaded block is exactly FavoritesBlock::size bytes.
    fuzzsupport::require (block.getSize() == (size_t)FavoritesBlock::size, "96 bytes read");
    // The loop runs from -1 through FavoritesBlock::slots, one index past each end, so kindOf,
    // numberOf and setSlot also meet out-of-range slots; the read-back check applies only to the
    // real slots.
    for (int slot = -1; slot <= FavoritesBlock::slots; ++slot)
    {
        const int kind = FavoritesBlock::kindOf (block, slot), number = FavoritesBlock::numberOf (block, slot);
        // setSlot writes to a copy, so block stays as loaded for the save and reload check below.
        auto copy = block;
        FavoritesBlock::setSlot (copy, slot, kind, number);
        if (slot >= 0 && slot < FavoritesBlock::slots)
            fuzzsupport::require (FavoritesBlock::kindOf (copy, slot) == kind &&
                                      FavoritesBlock::numberOf (copy, slot) == number,
                                  "a slot set to what it holds");
    }
    fuzzsupport::require (FavoritesBlock::save (block), "favourites written");
    fuzzsupport::require (fuzzsupport::sameBytes (FavoritesBlock::load(), block), "favourites written and read again");
    return 0;
}

void writeFuzzSeeds()
{
    // A zeroed block with slot 0 set to program 1 and slot 5 set to multi 300.
    juce::MemoryBlock block ((size_t)FavoritesBlock::size, true);
    FavoritesBlock::setSlot (block, 0, FavoritesBlock::kindProgram, 1);
    FavoritesBlock::setSlot (block, 5, FavoritesBlock::kindMulti, 300);
    fuzzsupport::addSeed ("two", block);
}
