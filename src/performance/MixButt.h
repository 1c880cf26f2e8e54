#pragma once

#include "performance/NameSlot.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class QuessaAudioProcessor;

/** The mixer's header band: a caption per channel ("Chn. 1" to "Chn. 16", the keyboard
    channel's lit) and the 16 program slots below the captions. Message thread only. */
class MixButt : public juce::Component, public juce::ChangeBroadcaster
{
public:
    static constexpr int channelCount = 16;
    static constexpr int bandWidth = 944, bandHeight = 88;
    static constexpr int slotPitch = 61, slotTop = 18;

    explicit MixButt (QuessaAudioProcessor* processor);
    ~MixButt() override;

    void paint (juce::Graphics&) override;
    void resized() override {}

    /** Slot i shows channel i's program (index = MIDI channel 0-15). */
    std::array<std::unique_ptr<NameSlot>, channelCount> slots;

private:
    QuessaAudioProcessor* processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MixButt)
};
