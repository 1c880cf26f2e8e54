#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The value entry panel's vertical value slider over the entries of its list: the top end
    is the maximum. It reports a moved position by a change message; a press alone moves
    nothing. Message thread only. */
class iScrollClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    iScrollClass();

    /** Placed bounds (x, 60, 80, 480); loads the arrow and thumb images. */
    void place (int x);

    /** The position under a vertical pointer position, clamped to [0, maximum]. */
    int positionAt (float y) const;

    int position = 0;
    int maximum = 100;
    int arrowSize = 16;
    int thumbSize = 42;
    int placedX = 0;
    juce::Rectangle<float> placedBounds;

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

private:
    juce::Image upArrow, downArrow, thumb;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (iScrollClass)
};
