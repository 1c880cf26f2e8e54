#include "FactoryPayloads.h"

// The factory FX chains: none yet, every slot is empty.
juce::MemoryBlock factoryFXChainPayload (int)
{
    return {};
}
