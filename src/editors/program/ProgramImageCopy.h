#pragma once

#include <juce_core/juce_core.h>

class MidiCntrState;
class ObjProgramEditClass;

/** A copy of the program image of a channel's edit object, taken under the object store's
    lock (the MIDI input thread writes it while parts arrive); empty for a channel that has
    no edit object. */
juce::MemoryBlock copyChannelProgramImage (MidiCntrState* state, int channel);

/** A copy of one layer's bytes of a channel's edit object, taken under the store's lock;
    empty for a layer at or beyond the program's layer count (byte 60 of its image). */
juce::MemoryBlock copyChannelLayer (MidiCntrState* state, int channel, int layer);

/** A copy of one layer's bytes of a program edit object, taken under its store lock; empty
    for a layer at or beyond the program's layer count. */
juce::MemoryBlock copyProgramLayer (const ObjProgramEditClass* program, int layer);
