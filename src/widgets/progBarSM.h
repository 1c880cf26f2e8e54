#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The segmented progress overlay: a translucent dark cover with a centred row of
    segments, lit one by one as the owner raises litCount. A click on it sends a change
    message. */
class progBarSM : public juce::Component, public juce::ChangeBroadcaster
{
public:
    progBarSM (int segments, int width, int height);

    int litCount = 0;
    int segments;
    int firstX;
    int firstY;

    static constexpr int segmentWidth = 24;
    static constexpr int segmentHeight = 12;
    static constexpr int segmentPitch = 30;

    /** The rectangle of segment i. */
    juce::Rectangle<int> segmentBounds (int i) const;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (progBarSM)
};
