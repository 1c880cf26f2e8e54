/*
 * Copies a channel's program image or one layer's bytes out of the shared object store, each under
 * a lock, and returns an empty block for a null state, a channel without a program, a negative
 * layer or a layer at or beyond the count held in image byte 60.
 */
#include "editors/program/ProgramImageCopy.h"

#include "link/MidiCntrState.h"
#include "model/ImageBytes.h"

namespace
{
constexpr int layerCountByte = 60;
}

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
    // The store's lock stays held while copyProgramLayer takes the program's own lock inside.
    return copyProgramLayer (store.channelPrograms[channel], layer);
}

juce::MemoryBlock copyProgramLayer (const ObjProgramEditClass* program, int layer)
{
    if (program == nullptr || layer < 0)
        return {};
    const juce::ScopedLock sl (program->getStoreLock());
    // Holders beyond the program's layer count keep the bytes of an earlier program.
    if (layer >= ImageBytes (program->image).u8 (layerCountByte))
        return {};
    if (auto* l = program->layers[layer])
        return l->data;
    return {};
}
