#pragma once

#include "model/FactoryBankBlob.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A holder of a group of the built-in factory banks. It paints itself opaque white, is never
    shown, and hands out copies of the banks of the ObjectTypeCodes it keeps. The object store
    does not need one: it takes a factory bank straight from the table of built-in banks. */
template <int... heldTypes> class FactoryBankHolder : public juce::Component
{
public:
    FactoryBankHolder() { setOpaque (true); }
    ~FactoryBankHolder() override = default;

    /** True when this holder keeps the factory bank of an ObjectTypeCode. */
    static bool holds (int type) { return ((type == heldTypes) || ...); }

    /** A copy of the factory bank of an ObjectTypeCode this holder keeps, else an empty block. */
    juce::MemoryBlock getFactoryBank (int type) const
    {
        return holds (type) ? unpackFactoryBank (type) : juce::MemoryBlock();
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::white); }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FactoryBankHolder)
};

using Factory_VX7_Prog_Banks = FactoryBankHolder<138>;  // programs
using Factory_VX7_Multi_Banks = FactoryBankHolder<155>; // multis
using Factory_VX7_FXC_Banks = FactoryBankHolder<156>;   // FX chains
using Factory_VX7_InfoM_Banks = FactoryBankHolder<160>; // multi-info records
using Factory_VX7_Song_Banks = FactoryBankHolder<112>;  // songs
// Algorithms, arpeggiator settings, intonation tables, shift and velocity patterns, key maps.
using Factory_VX7_Banks = FactoryBankHolder<149, 168, 103, 163, 164, 133>;
