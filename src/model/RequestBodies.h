#pragma once

#include <juce_core/juce_core.h>

/* The request bodies with which the editors and the application shell ask the
   instrument for an object or a part of one. Each builder replaces out by twelve bytes:
   four placeholder bytes (MidiCntrState::sendSysex puts F0 07 46 08 <device id> there)
   and the body: message type, id high 7 bits, id low 7 bits, channel (or 20 hex for an
   object addressed by id), part, index, format 00, F7.

   A builder refuses an argument that does not fit its data byte (a channel or zone
   outside 0..127, an id outside 0..16383): out is then emptied and the result is false,
   so that no byte of 80 hex or more ever appears inside the message. */

/** Part 0 (common block) of the program on a 0-based channel. */
bool buildProgramCommonRequest (juce::MemoryBlock& out, int channel);

/** Part 4 (virtual parameter block) of the program on a 0-based channel. */
bool buildProgramVirtualRequest (juce::MemoryBlock& out, int channel);

/** Part 11 (pad settings) of the program on a 0-based channel. */
bool buildProgramPadRequest (juce::MemoryBlock& out, int channel);

/** Part 0 (name) of the current multi. */
bool buildMultiNameRequest (juce::MemoryBlock& out);

/** Part 1 (common block) of the current multi. */
bool buildMultiCommonRequest (juce::MemoryBlock& out);

/** Part 2: one zone of the current multi. */
bool buildMultiZoneRequest (juce::MemoryBlock& out, int zone);

/** Part 5 of one zone of the current multi. */
bool buildMultiZonePart5Request (juce::MemoryBlock& out, int zone);

/** Part 33 hex, the whole multi: the current one for id 0, else multi id by id. */
bool buildMultiByIdRequest (juce::MemoryBlock& out, int id);

/** Part 10 hex of the type-0D object id (the current one for id 0). */
bool buildRequest0D (juce::MemoryBlock& out, int id);
