#pragma once

#include <juce_graphics/juce_graphics.h>

/** The layer rows' keyboard strip: 301 pixels for the notes 0 to 127, 28 pixels per octave.
    The left edge of note k on the strip is (k / 12) * 28 plus the place of the key inside
    its octave (keyStripOctaveOffsets, C to B). */
inline constexpr int keyStripWidth = 301;
inline constexpr int keyStripOctavePixels = 28;
inline constexpr int keyStripOctaveOffsets[12] = {0, 3, 4, 7, 8, 12, 15, 16, 19, 20, 23, 24};

/** The x position of a note on the strip; notes below 0 sit at 0. */
int keyStripPosition (int note);

/** Draws the keyboard strip into area and shades the keys outside the zone low..high. */
void paintShadedKeyStrip (juce::Graphics& g, const juce::Image& strip, juce::Rectangle<int> area, int low, int high);
