#pragma once

#include "skins/SkinTable.h"

#include <juce_graphics/juce_graphics.h>

/** Draws one built-in image at the size its table row gives (transparent background). */
juce::Image renderSkin (SkinId id);

/** Draws an image of the library screens (SkinArtLibrary.cpp) at its table size. */
void paintLibrarySkin (juce::Graphics& g, const SkinSpec& spec);
