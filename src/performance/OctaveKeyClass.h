#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The keyboard panel's octave control: a miniature keyboard of 128 notes on which a
    24-semitone window shows the notes the panel's keys play. A press or drag moves the
    window; the release sends a change message. */
class OctaveKeyClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    OctaveKeyClass();
    ~OctaveKeyClass() override;

    /** The note under the pointer's x (0-127), or -1 when x lies outside the control. */
    int noteAt (int x) const;
    /** The left edge, in pixels, of note n's place on the scaled image. */
    int noteX (int n) const;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent& e) override { mouseDown (e); }
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

    float scale = 1.0f;
    int noteValue = 60;
    int octave = 5;

private:
    juce::Image image;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OctaveKeyClass)
};
