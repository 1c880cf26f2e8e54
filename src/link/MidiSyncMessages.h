#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** The processor's prebuilt MIDI clock messages (continue, stop, timing clock, song
    position 0) with the last song position, its tolerance and an enable flag that follows
    the state object's sendMidiSync. Nothing sends them. */
class MidiSyncMessages
{
public:
    MidiSyncMessages();
    ~MidiSyncMessages();

    juce::MidiMessage continueMessage{juce::MidiMessage::midiContinue()};
    juce::MidiMessage stopMessage{juce::MidiMessage::midiStop()};
    juce::MidiMessage clockMessage{juce::MidiMessage::midiClock()};
    juce::MidiMessage songPositionMessage{juce::MidiMessage::songPositionPointer (0)};
    double lastPosition = -999.0;
    double tolerance = 0.001;
    int enabled = 1;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiSyncMessages)
};
