#pragma once

#include <juce_graphics/juce_graphics.h>

/** Small painting helpers shared by the widgets. */
namespace WidgetPaint
{
/** The font of the widgets: a typeface name ("Arial" throughout), height and the
    framework's style flags. */
juce::Font font (const juce::String& name, float height, int styleFlags = juce::Font::plain);

/** "Arial" of the given height and style. */
juce::Font arial (float height, int styleFlags = juce::Font::plain);

/** Draws the source rectangle of an image into the destination rectangle, as the
    framework does (the source is clipped to the image and the scale kept); draws
    nothing for an invalid image or an empty source or destination. */
void drawImagePart (juce::Graphics& g, const juce::Image& image, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                    int sh);

/** drawImagePart for an image whose pixels never change once made (the built-in skins): a
    part drawn at another size is scaled once, the same way, and kept; later draws copy the
    kept pixels. On a display of more than one pixel per point it draws as drawImagePart. */
void drawImagePartCached (juce::Graphics& g, const juce::Image& image, int dx, int dy, int dw, int dh, int sx, int sy,
                          int sw, int sh);
} // namespace WidgetPaint
