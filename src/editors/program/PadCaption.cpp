/*
 * Draws a cell's caption at the cell's height, starting offset pixels left of the cell, with
 * ellipses when it overflows 200 pixels.
 */
#include "editors/program/PadCaption.h"

#include "widgets/TavCont.h"

void drawCellCaption (const TavCont& cell, juce::Graphics& g, int offset)
{
    g.setColour (cell.nameColour);
    g.setFont (juce::Font ("Arial", cell.nameFontHeight, juce::Font::plain));
    g.drawText (cell.name, juce::Rectangle<int> (cell.getX() - offset, cell.getY(), 200, cell.getHeight()),
                juce::Justification::centredLeft, true);
}
