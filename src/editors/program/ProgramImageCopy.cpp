#include "editors/program/ProgramImageCopy.h"

#include "link/MidiCntrState.h"

juce::MemoryBlock copyChannelProgramImage (MidiCntrState* state, int channel)
{
    if (state == nullptr)
        return {};
    auto& store = state->objectStore;
    const juce::ScopedLock sl (store.storeLock);
    if (auto* program = store.channelPrograms[channel])
        return program->image;
    return {};
}

juce::MemoryBlock copyChannelLayer (MidiCntrState* state, int channel, int layer)
{
    if (state == nullptr)
        return {};
    auto& store = state->objectStore;
    const juce::ScopedLock sl (store.storeLock);
    if (auto* program = store.channelPrograms[channel])
        if (auto* l = program->layers[layer])
            return l->data;
    return {};
}
