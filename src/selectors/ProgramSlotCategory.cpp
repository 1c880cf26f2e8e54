#include "selectors/ProgramSlotCategory.h"

#include "model/ObjBankData.h"

ProgramSlotCategory ProgramSlotCategory::of (const ObjBankData& bank, int slot)
{
    const juce::ScopedLock sl (bank.storeLock);
    const auto image = bank.slotImage (slot); // empty for a slot spanning fewer than 50 bytes
    return {image.s8 (bank.categoryOffset), image.s8 (bank.secondCategoryOffset)};
}
