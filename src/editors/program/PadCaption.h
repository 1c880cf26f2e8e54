#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class TavCont;

/** Paints a cell's caption as the pads pages show it: the label in plain "Arial" of the
    cell's font size and caption colour, left-justified in (x - offset, y, 200, height) of
    the cell. */
void drawCellCaption (const TavCont& cell, juce::Graphics& g, int offset);
