#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The large endless jog knob of the object selectors. A drag around the centre or
    the mouse wheel steps the value; after each change the owner gets a change message
    and reads direction (+1 up, -1 down) or value. */
class BigKnob : public juce::Component, public juce::ChangeBroadcaster
{
public:
    BigKnob();

    int value = 0;
    int lastValue = 0;
    int direction = 0;
    int maxValue = 35;
    float stepsPerTurn = 35.0f;
    int angle = 0;
    juce::Image backgroundImage;
    bool drawBackground = false;
    juce::Rectangle<int> layoutBounds; // kept by the owner for its layout pass
    juce::Point<int> basePosition;     // kept by the owner before it centres the knob

    /** The angle of a point around the knob's centre (50, 50), growing clockwise from
        0 at the bottom, in degrees 0..360. */
    static float angleOf (float x, float y);

    void mouseDrag (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;

private:
    void changeTo (int newValue);

    juce::Image knobImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BigKnob)
};
