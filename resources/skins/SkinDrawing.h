#pragma once

// Shared helpers of the skin drawings: the palette's accent and rim colours, a vertical
// gradient, and the shape of a body or cap whose open side runs on past the image.
// Each family of images is drawn by its own source file; renderSkin (SkinArt.cpp) asks
// each family in turn.

#include "skins/SkinTable.h"

#include <juce_graphics/juce_graphics.h>

namespace skinart
{
using juce::Colour;
using juce::ColourGradient;
using juce::Graphics;
using juce::Path;
using juce::Rectangle;

inline const Colour accentBlue (0xff39a4ff);
inline const Colour rimDark (0xff0b0d10);

inline ColourGradient vertical (Colour top, Colour bottom, float y0, float y1)
{
    return ColourGradient (top, 0.0f, y0, bottom, 0.0f, y1, false);
}

// A body with rounded left corners whose right side runs on past the image (the end
// cap closes it), or a cap with rounded right corners whose left side runs on.
enum class Ends
{
    left,
    right,
    both
};

inline Rectangle<float> shapeBounds (Rectangle<float> r, Ends ends, float overrun)
{
    if (ends == Ends::left)
        return r.withRight (r.getRight() + overrun);
    if (ends == Ends::right)
        return r.withX (r.getX() - overrun);
    return r;
}

// The families: each draws the images of its own rows of the table into the fresh,
// clear image of the row's size and answers true, or answers false for any other row.
bool drawButtonSkin (juce::Image& image, const SkinSpec& spec);
bool drawListAndDisplaySkin (juce::Image& image, const SkinSpec& spec);
bool drawKnobFaderWheelSkin (juce::Image& image, const SkinSpec& spec);
bool drawFrameAndTextureSkin (juce::Image& image, const SkinSpec& spec);
bool drawShellSkin (juce::Image& image, const SkinSpec& spec);
bool drawLibrarySkin (juce::Image& image, const SkinSpec& spec);
bool drawProgramEditorSkin (juce::Image& image, const SkinSpec& spec);
bool drawSetupEditorSkin (juce::Image& image, const SkinSpec& spec);
bool drawPerformanceSkin (juce::Image& image, const SkinSpec& spec);
bool drawMixerSkin (juce::Image& image, const SkinSpec& spec);
bool drawProgramStripSkin (juce::Image& image, const SkinSpec& spec);
} // namespace skinart
