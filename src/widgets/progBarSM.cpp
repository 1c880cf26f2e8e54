/*
 * Paints a dimmed cover with a centred row of outlined segments, fills the first litCount of them,
 * and turns a press into a change message.
 */
#include "widgets/progBarSM.h"

// Centred by the pitch: 10 segments in 600 pixels start at (600 - 300) / 2 = 150.
progBarSM::progBarSM (int segmentsIn, int width, int height)
    : segments (segmentsIn), firstX ((width - segmentsIn * segmentPitch) / 2), firstY ((height - segmentHeight) / 2)
{
    setBounds (0, 0, width, height);
}

juce::Rectangle<int> progBarSM::segmentBounds (int i) const
{
    return {firstX + segmentPitch * i, firstY, segmentWidth, segmentHeight};
}

void progBarSM::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}

void progBarSM::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xbc000000));
    for (int i = 0; i < segments; ++i)
    {
        const auto r = segmentBounds (i);
        if (i < litCount)
        {
            g.setColour (juce::Colour (0xff39a4ff));
            g.fillRect (r);
            g.setColour (juce::Colour (0xffaae4fb));
        }
        else
            g.setColour (juce::Colour (0xff204d5e));
        g.drawRect (r, 1);
    }
}
