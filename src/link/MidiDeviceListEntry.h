#pragma once

#include "link/MidiPortSeam.h"

/** One MIDI port of the system as the port manager lists it: its name, its system
    identifier, and the open input or output it holds (none when closed). The entry owns
    the device that it holds open and deletes it when it is released. */
class MidiDeviceListEntry : public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<MidiDeviceListEntry>;

    explicit MidiDeviceListEntry (const juce::MidiDeviceInfo& info) : name (info.name), identifier (info.identifier) {}

    bool matches (const juce::MidiDeviceInfo& info) const { return name == info.name && identifier == info.identifier; }

    juce::String name;
    juce::String identifier;
    std::unique_ptr<MidiPortSeam::InputPort> input;
    std::unique_ptr<MidiPortSeam::OutputPort> output;
};
