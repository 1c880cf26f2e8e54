#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A text or image label with an optional fill and frame. style: -1 image background,
    0 text only, 1 filled, 2 and above filled and framed. A press strictly inside the
    label sends a change message. */
class QelLabel : public juce::Component, public juce::ChangeBroadcaster
{
public:
    QelLabel();

    int style = 0;
    juce::Image image;
    juce::String text;
    juce::String fontName;
    float fontHeight = 0.0f;
    int fontStyle = 0;
    juce::Colour textColour{0x00000000};
    int justification = 0;
    juce::Colour fillColour{0x00000000};
    juce::Colour frameColour{0x00000000};

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QelLabel)
};
