#pragma once

// Helpers of the program editor tests: a channel's program loaded from crafted bytes, the
// exact controller messages of a parameter stream, synthetic mouse presses and change
// message delivery.

#include "link/MidiCntrState.h"
#include "support/ObjectImages.h"
#include "support/ParameterStreamBytes.h"
#include "support/SenderTestFixture.h"
#include "support/WidgetTestSupport.h"
#include "widgets/ControlEvent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace programtest
{
using Bytes = LoopbackMidiPorts::Bytes;

using ::wireStream;

/** A one-layer program image with the given header bytes set. */
inline juce::MemoryBlock programWith (std::initializer_list<std::pair<int, int>> bytes, int layers = 1)
{
    auto image = makeProgram (layers, {}, {});
    for (auto [at, v] : bytes)
        image.set ((size_t)at, v & 0xff);
    return image.block();
}

/** Puts a program image into a channel's edit object. */
inline void loadChannelProgram (MidiCntrState& state, int channel, const juce::MemoryBlock& image)
{
    state.objectStore.channelPrograms[channel]->loadProgram (image);
}

/** A 318-byte layer with the given bytes set (a negative value as its signed byte). */
inline juce::MemoryBlock layerWith (std::initializer_list<std::pair<int, int>> bytes, int size = 318)
{
    juce::MemoryBlock block ((size_t)size, true);
    for (auto [at, v] : bytes)
        if (at < size)
            static_cast<juce::uint8*> (block.getData())[at] = (juce::uint8) (v & 0xff);
    return block;
}

inline void setName (juce::MemoryBlock& layer, const std::string& name)
{
    for (size_t i = 0; i < name.size() && i < 20; ++i)
        static_cast<juce::uint8*> (layer.getData())[290 + i] = (juce::uint8)name[i];
}

/** A click in the middle of a component. */
inline void click (juce::Component& c)
{
    const float x = (float)c.getWidth() / 2.0f, y = (float)c.getHeight() / 2.0f;
    press (c, x, y);
    release (c, x, y);
}

/** Delivers the pending change messages of the broadcasters, in the given order. */
inline void deliver (std::initializer_list<juce::ChangeBroadcaster*> chain)
{
    for (auto* b : chain)
        b->dispatchPendingMessages();
}

template <typename Queue> std::vector<ControlEvent> eventsOf (const Queue& queue)
{
    std::vector<ControlEvent> out;
    for (auto w : queue)
        out.push_back (ControlEvent::unpack (w));
    return out;
}
} // namespace programtest
