#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class QuessaAudioProcessor;

/** The miniature of one MIDI channel on the CONTROLS page: its number, 15 small knobs, 15
    switch marks under them and the pitch and modulation wheel thumbs. A value change
    repaints only the band that shows it; any press sends a change message. */
class ChannelCntrClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    ChannelCntrClass (QuessaAudioProcessor* processor, int channelIndex);
    ~ChannelCntrClass() override;

    static constexpr int stripWidth = 240, stripHeight = 79;
    static constexpr int pitchColumn = 100, modColumn = 101, switchColumnBase = 30;

    /** Columns 0-14 knobs, 30-44 switches, 100 pitch, 101 mod; any other is ignored. */
    void setValue (int column, int value);
    /** The frame of the small-knob strip that shows a knob value (0-63). */
    static int knobFrame (int value);
    /** The band a change of this column repaints; empty for an unknown column. */
    juce::Rectangle<int> bandOf (int column) const;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

    const int channelIndex;
    juce::int8 values[45] = {};
    int pitchValue = 64;
    int modValue = 0;
    float scale = 1.0f;

    static constexpr int knobX[5] = {52, 75, 98, 121, 144};
    static constexpr int pitchThumbX = 32, modThumbX = 60, thumbTop = 62, thumbTravel = 60;
    static constexpr int thumbBandWidth = 16, knobBandWidth = 14;

private:
    void paintThumb (juce::Graphics& g, int x, int value);

    [[maybe_unused]] QuessaAudioProcessor* processor;
    juce::Image background, knobs, thumb;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelCntrClass)
};
