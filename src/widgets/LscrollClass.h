#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Scroll bar of three looks: an image scroll bar (style 0), a vertical range bar over
    0..127 (style 1) and a dark drag strip with a thumb (style 2), which with toggleMode 2
    serves as a switch. Owners read position (style 1: rangeLow and anchor) after a change
    message; mouseState is 7 while the bar is worked and 6 after the release.

    A bar with nothing to scroll (maximum 0 or less, or no room for the thumb) draws
    a fixed thumb and ignores drags. */
class LscrollClass : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    LscrollClass();

    void setBoundsAndStyle (int x, int y, int w, int h, int style, bool horizontal);

    /** Moves the position by delta, clamped to 0..maximum. */
    void scrollBy (int delta);

    /** The thumb of a style-2 strip: where the position stands between minimum and maximum,
        40 pixels long; empty when there is nothing to scroll. */
    juce::Rectangle<int> stripThumb() const;
    static constexpr int stripThumbLength = 40;

    int position = 0;
    int maximum = 100;
    int minimum = 0;
    int pageStep = 10;
    int wheelStep = 1;
    int rangeLow = 0;
    int anchor = 127;
    int mouseState = 0;
    int style = 0;
    bool horizontal = false;
    int toggleMode = 0;
    int arrowSize = 0;
    int thumbSize = 0;
    juce::Colour backgroundColour;
    juce::Colour frameColour;
    juce::Colour rangeColour;
    juce::Rectangle<float> placedBounds;
    juce::Point<int> pressPoint;
    bool dragging = false;

    static constexpr int stateActive = 7;
    static constexpr int stateReleased = 6;

    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;

private:
    bool isSwitch() const { return toggleMode == 2; }
    float placedLength() const { return horizontal ? placedBounds.getWidth() : placedBounds.getHeight(); }
    float placedThickness() const { return horizontal ? placedBounds.getHeight() : placedBounds.getWidth(); }
    /** Pixels of travel of the style-0 thumb; 0 or less when it cannot move. */
    float thumbTravel() const { return placedLength() - (float)thumbSize - 2.0f * (float)arrowSize; }
    int thumbPosition() const;
    void positionChanged();
    void dragImageBar (float p);
    void dragRangeBar (int mouseY);
    void dragStrip (int along, int pressAlong, float length);
    void dragSwitch (int x);
    void paintImageBar (juce::Graphics&);
    void paintRangeBar (juce::Graphics&);
    void paintStripThumb (juce::Graphics&);

    juce::Image firstArrow, secondArrow, thumb;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LscrollClass)
};
