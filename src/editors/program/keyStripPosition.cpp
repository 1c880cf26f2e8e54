/*
 * Maps note numbers to x positions on a keyboard strip image and shades the keys outside a zone.
 */
#include "editors/program/keyStripPosition.h"

int keyStripPosition (int note)
{
    if (note < 0)
        return 0;
    // Example: note 61 gives 5 * 28 + 3 = 143.
    return (note / 12) * keyStripOctavePixels + keyStripOctaveOffsets[note % 12];
}

void paintShadedKeyStrip (juce::Graphics& g, const juce::Image& strip, juce::Rectangle<int> area, int low, int high)
{
    g.drawImage (strip, area.toFloat());
    g.setColour (juce::Colour (0x66000000));
    g.fillRect (area.getX(), area.getY(), keyStripPosition (low), area.getHeight());
    const int right = keyStripPosition (high + 1);
    g.fillRect (area.getX() + right, area.getY(), juce::jmax (0, area.getWidth() - right), area.getHeight());
}
