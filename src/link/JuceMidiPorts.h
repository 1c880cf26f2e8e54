#pragma once

#include "link/MidiPortSeam.h"

/** The production side of the port seam: the framework's MIDI inputs and outputs. An
    output's timed queue is the framework output's background thread; an input delivers
    on the framework's MIDI input thread under its callback lock. */
class JuceMidiPorts : public MidiPortSeam
{
public:
    juce::Array<juce::MidiDeviceInfo> listPorts (bool isInput) override;
    std::unique_ptr<InputPort> openInput (const juce::String& identifier, juce::MidiInputCallback& callback) override;
    std::unique_ptr<OutputPort> openOutput (const juce::String& identifier) override;
};
