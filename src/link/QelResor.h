#pragma once

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>

/** The images that the parameter control and the value control share: the two-image
    switch, the knob strip with its background and the fader-thumb indicator. Owned by
    the state object, which decodes them when it is built; never shown. */
class QelResor : public juce::Component
{
public:
    /** Decodes every shared image. */
    QelResor();
    ~QelResor() override;

    /** Width of the columns of indicatorStripImage and the part of a column the thumb uses. */
    static constexpr int indicatorColumn = 100;
    static constexpr int indicatorWidth = 86;
    static constexpr int indicatorHeight = 44;

    /** The fader thumb in state 0, 1 or 2 over a translucent rounded shadow; horizontal
        positions are used unscaled and vertical ones are multiplied by scale. Any other
        state draws the shadow alone. */
    void drawShadowedImage (juce::Graphics& g, int x, int y, int offset, int state, float scale);

    juce::Image buttonFrameImage;    // 200 x 50: switch frame and right-hand cap
    juce::Image buttonOffImage;      // 200 x 50: switch body when off
    juce::Image buttonOnImage;       // 200 x 50: switch body when on
    juce::Image knobStripImage;      // 7133 x 108: knob frame n at column 108 n
    juce::Image knobBackImage;       // 48 x 48: drawn under the knob frame
    juce::Image indicatorStripImage; // 300 x 128: state s at column 200 - 100 s

private:
    /** The three thumbs scaled to the size last drawn, made when the size changes. */
    std::array<juce::Image, 3> scaledThumbs;
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QelResor)
};
