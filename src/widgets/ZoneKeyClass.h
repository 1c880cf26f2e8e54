#pragma once

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>

struct KeyStripGeometry;

/** The keyboard strip that shows a key range over the 128 MIDI keys (keys outside the
    range dimmed) and lets the user drag the range as a block. stripWidth 505 or 341
    picks the strip; mode 1 and 2 drag the range, mode 0 dims below splitKey, mode 3
    is a fixed strip with marked keys. The owner reads low and high after a change
    message. */
class ZoneKeyClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    ZoneKeyClass (int width, int mode);

    /** Left edge of a key in strip pixels (keys outside 0..128 are taken as the
        nearest end). */
    int leftEdge (int key) const;
    static int leftEdgeOf (const KeyStripGeometry& strip, int key);

    int stripWidth;
    int mode;
    int low = 0;
    int high = 0;
    int maxKey = 127;
    int splitKey = 0;
    float scale = 1.0f;
    bool clickOnly = false;
    std::array<juce::uint8, 128> markedKeys{};
    int pressX = 0;
    int highAtPress = 0;
    bool dragging = false;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    const KeyStripGeometry& geometry() const;

    juce::Image strip;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZoneKeyClass)
};
