#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A decorative image of the keyboard panel: kind 1 the drag strip (its image tiled at two
    scales), kind 2 the left panel (a dark fill under a faint texture band). */
class i_Image : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit i_Image (int kind);
    ~i_Image() override;

    void paint (juce::Graphics&) override;
    void resized() override {}

    const int kind;

private:
    /** Kind 1: the tiling at a size, as paint shows it. */
    juce::Image composeStrip (int width, int height) const;

    juce::Image image;
    juce::Image strip; // kind 1: the tiling composed for the current size

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (i_Image)
};
