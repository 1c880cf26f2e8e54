#pragma once

#include <juce_core/juce_core.h>

// One payload builder per factory bank: the object held in a slot, or an empty block for an
// empty slot. The generator asks each builder for every slot tag its bank holds, so a builder
// only decides what a slot contains; tags, order and framing come from the generator.

juce::MemoryBlock factoryProgramPayload (int slot);         // 138, FactoryPrograms.cpp
juce::MemoryBlock factoryMultiPayload (int slot);           // 155, FactoryMultis.cpp
juce::MemoryBlock factoryFXChainPayload (int slot);         // 156, FactoryFXChains.cpp
juce::MemoryBlock factorySongPayload (int slot);            // 112, FactorySmallBanks.cpp
juce::MemoryBlock factoryKeyMapPayload (int slot);          // 133
juce::MemoryBlock factoryIntonationPayload (int slot);      // 103
juce::MemoryBlock factoryShiftPatternPayload (int slot);    // 163
juce::MemoryBlock factoryVelocityPatternPayload (int slot); // 164
juce::MemoryBlock factoryArpPayload (int slot);             // 168
juce::MemoryBlock factoryAlgorithmPayload (int slot);       // 149

/** The 20-byte object name, padded with blanks (longer names are cut). */
juce::MemoryBlock factoryObjectName (const juce::String& name);
