#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The pitch or modulation wheel: dragged up and down (one step per pixel) or moved by
    the mouse wheel over 0..127; a spring-back wheel returns to 64 on release. After
    each change made by the mouse the owner gets a change message and reads value. */
class WheelCnt : public juce::Component, public juce::ChangeBroadcaster
{
public:
    WheelCnt (int startValue, bool springBack);

    /** Shows a value without a change message (clamped to the range). */
    void setValue (int newValue);

    /** The frame of the image strip that shows a value: 0..34, 127 giving 34. */
    static int frameFor (float value);

    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 127.0f;
    int frame = 0;
    bool springBack;
    int drawWidth = 0;
    int drawHeight = 0;
    juce::Rectangle<float> layoutBounds; // kept by the owner

    static constexpr int centreValue = 64;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;

private:
    void store (float newValue, bool notify);

    int pressY = 0;
    int valueAtPress = 0;
    juce::Image strip;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WheelCnt)
};
