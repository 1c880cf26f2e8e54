#include "FactoryPayloads.h"

// The factory programs: none yet, every slot is empty.
juce::MemoryBlock factoryProgramPayload (int)
{
    return {};
}
