#pragma once

#include "model/ImageBytes.h"

#include <array>
#include <juce_core/juce_core.h>

/** The texts of the records that the channel-program parse has read, kept so that a text met
    again (a program played again, a parameter that many programs hold) is shared rather than
    built anew. Bounded: a text that finds no room takes the place of another. Not locked:
    its owner's lock guards it (the state object's object-store lock). */
class RecordNamePool
{
public:
    /** The text textFromBytes gives for these bytes, from the pool when held there. */
    juce::String textOf (const ImageBytes& bytes, juce::int64 position, int length);

    /** Lets go of every text held. */
    void clear();

private:
    static constexpr size_t capacity = 1024; // a power of two
    static constexpr size_t probes = 8;
    std::array<juce::String, capacity> slots;
    bool holdsAny = false;
};
