/*
 * Paints the translucent cover and reports each press as a change message.
 */
#include "widgets/courtain.h"

void courtain::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}

void courtain::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (coverColour));
}
