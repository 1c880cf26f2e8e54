#include "FactoryPayloads.h"

// The factory multis: none yet, every slot is empty.
juce::MemoryBlock factoryMultiPayload (int)
{
    return {};
}
