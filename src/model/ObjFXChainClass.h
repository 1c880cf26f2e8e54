#pragma once

#include "model/FxChainImage.h"
#include "model/ObjBankData.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>

/** The bank of FX chains (ObjectTypeCode 156): a slot bank of the object store, with the effect
    index of the chain indexed last and the FX chain selector's effect catalogue. The effect
    index is shared scratch: callers hold the object-store lock across indexing a chain and
    reading its effects or its parameter block. */
class ObjFXChainClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    static constexpr int catalogueListCount = 17;
    static constexpr int effectRoom = 32;

    explicit ObjFXChainClass (juce::CriticalSection& storeLock) : bankData (storeLock) {}
    ~ObjFXChainClass() override = default;

    ObjBankData bankData;
    juce::MemoryBlock receivedObject; // an object received by id; empty at start

    /** Set by the FX chain selector once it has built its catalogue. */
    bool catalogueBuilt = false;
    /** The selector's category lists of chain numbers, in button order (Reverb .. EQ). */
    std::array<juce::Array<int>, catalogueListCount> catalogueLists;
    /** The built-in effect-code table that the selector copies in on first use. */
    juce::MemoryBlock effectTable;

    int effectCount = 0;
    juce::Array<int> effectOffsets;
    juce::Array<int> effectCodes;
    juce::Array<int> effectSizes;
    int effectListEnd = 0;

    /** Rebuilds the effect index for the chain in slot. */
    void indexEffects (int slot);

    /** The effect-list marker p (20..59), or -1. */
    int findEffectListStart (int slot) const;

    /** Length of the slot's parameter block, measured from effectListEnd of the last
        indexEffects; at least 4. */
    int getParameterBlockSize (int slot) const;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjFXChainClass)
};
