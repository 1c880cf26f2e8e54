/*
 * Reads an FX chain in place through an FxChainImage of its slot's payload, under the object-store
 * lock. indexEffects fills the shared effect index and effectListEnd, which getParameterBlockSize
 * then measures from, so a caller runs both under one held lock for the same slot.
 */
#include "model/ObjFXChainClass.h"

namespace
{
FxChainImage chainIn (const ObjBankData& bank, int slot)
{
    return FxChainImage (bank.slotImage (slot));
}
} // namespace

void ObjFXChainClass::indexEffects (int slot)
{
    const juce::ScopedLock sl (bankData.storeLock);
    for (auto* list : {&effectOffsets, &effectCodes, &effectSizes})
        list->ensureStorageAllocated (effectRoom);

    juce::Array<FxEffectEntry> effects;
    effectListEnd = chainIn (bankData, slot).indexEffects (effects);
    effectCount = effects.size();
    for (int j = 0; j < effectCount; ++j)
    {
        const auto& e = effects.getReference (j);
        // Entries are set in place or appended, so the arrays keep their storage; entries past
        // effectCount keep an earlier chain's values.
        for (auto [list, value] : {std::pair{&effectOffsets, e.offset}, {&effectCodes, e.code}, {&effectSizes, e.size}})
        {
            if (j < list->size())
                list->set (j, value);
            else
                list->add (value);
        }
    }
}

int ObjFXChainClass::findEffectListStart (int slot) const
{
    const juce::ScopedLock sl (bankData.storeLock);
    return chainIn (bankData, slot).findEffectListStart();
}

int ObjFXChainClass::getParameterBlockSize (int slot) const
{
    const juce::ScopedLock sl (bankData.storeLock);
    return chainIn (bankData, slot).parameterBlockSize (effectListEnd);
}
