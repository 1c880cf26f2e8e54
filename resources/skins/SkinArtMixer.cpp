// The 16-channel mixer's own images: the program slot and category label backgrounds and the
// frame set the page image is composed from (edges, corners, the brushed texture and the
// shade laid over the whole page).

#include "skins/SkinDrawing.h"

#include <cmath>

namespace skinart
{
namespace
{
// The frame band, seven pixels from its outer side inwards: a dark rim, a lit ridge, then a
// shade that falls into the page.
const Colour mixerBand[7] = {Colour (0xff050608), Colour (0xff2c3036), Colour (0xff6a727c), Colour (0xff474d55),
                             Colour (0xff2a2e34), Colour (0xff1a1d21), Colour (0xff121417)};

// An edge: the band across the short side, outer side first (fromStart) or last.
void paintMixerEdge (Graphics& g, int w, int h, bool vertical, bool fromStart)
{
    for (int i = 0; i < 7; ++i)
    {
        g.setColour (mixerBand[fromStart ? i : 6 - i]);
        if (vertical)
            g.fillRect (i, 0, 1, h);
        else
            g.fillRect (0, i, w, 1);
    }
}

// A corner: the band turns round it with a rounded outer tip; flipX / flipY mirror the
// top-left corner into the other three.
void paintMixerCorner (juce::Image& image, bool flipX, bool flipY)
{
    const int size = image.getWidth();
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
        {
            const int c = flipX ? size - 1 - column : column;
            const int r = flipY ? size - 1 - row : row;
            auto colour = mixerBand[juce::jmin (c, r)];
            if (c + r <= 1)
                colour = colour.withAlpha (0.0f);
            else if (c + r == 2)
                colour = colour.withAlpha (0.6f);
            image.setPixelAt (column, row, colour);
        }
}

// Brushed dark metal: a streak per row around a charcoal base, so that copies stacked on
// one another join without a seam; faint vertical grain breaks the rows.
void paintMixerTexture (juce::Image& image)
{
    const int w = image.getWidth(), h = image.getHeight();
    juce::Random random (1009114);
    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
    const Colour base (0xff1d2025);
    for (int y = 0; y < h; ++y)
    {
        const int streak = random.nextInt (7) - 3;
        for (int x = 0; x < w; ++x)
        {
            const int grain = random.nextInt (5) - 2 + streak + ((x * 7 + y) % 97 == 0 ? 3 : 0);
            auto channel = [grain] (juce::uint8 v) { return (juce::uint8)juce::jlimit (0, 255, (int)v + grain); };
            pixels.setPixelColour (
                x, y, Colour (channel (base.getRed()), channel (base.getGreen()), channel (base.getBlue())));
        }
    }
}

// The shade: light falling from the top centre, darker towards the sides and the bottom.
void paintMixerShade (Graphics& g, int w, int h)
{
    const float cx = (float)w * 0.5f;
    g.setGradientFill (
        ColourGradient (Colour (0xffb8c4d0), cx, (float)h * 0.15f, Colour (0xff000000), 0.0f, (float)h * 1.1f, true));
    g.fillRect (0, 0, w, h);
    g.setGradientFill (vertical (Colour (0x00000000), Colour (0xc0000000), (float)h * 0.55f, (float)h));
    g.fillRect (0, 0, w, h);
}

// The program slot: a recessed panel with a band for the number at the top and a well for
// the category icon at the bottom (5, 42, 50, 25).
void paintMixerSlot (Graphics& g, int w, int h)
{
    const auto r = Rectangle<float> (0.5f, 0.5f, (float)w - 1.0f, (float)h - 1.0f);
    g.setGradientFill (vertical (Colour (0xff2b3037), Colour (0xff17191d), 0.0f, (float)h));
    g.fillRoundedRectangle (r, 3.0f);
    g.setColour (Colour (0xff1f3140));
    g.fillRect (2, 2, w - 4, 13);
    g.setColour (accentBlue.withAlpha (0.45f));
    g.fillRect (2, 15, w - 4, 1);
    g.setColour (Colour (0xff0c0e11));
    g.fillRoundedRectangle (4.0f, 41.0f, 52.0f, 27.0f, 2.0f);
    g.setColour (Colour (0x18ffffff));
    g.drawHorizontalLine (68, 5.0f, 55.0f);
    g.setColour (rimDark);
    g.drawRoundedRectangle (r, 3.0f, 1.0f);
    g.setColour (Colour (0x22ffffff));
    g.drawHorizontalLine (1, 3.0f, (float)w - 3.0f);
}

// The category label: a dark plate with a lit lower rim.
void paintMixerLabel (Graphics& g, int w, int h)
{
    const auto r = Rectangle<float> (0.5f, 0.5f, (float)w - 1.0f, (float)h - 1.0f);
    g.setGradientFill (vertical (Colour (0xff14171b), Colour (0xff22262c), 0.0f, (float)h));
    g.fillRoundedRectangle (r, 2.0f);
    g.setColour (rimDark);
    g.drawRoundedRectangle (r, 2.0f, 1.0f);
    g.setColour (accentBlue.withAlpha (0.35f));
    g.drawHorizontalLine (h - 2, 3.0f, (float)w - 3.0f);
}
} // namespace

bool drawMixerSkin (juce::Image& image, const SkinSpec& spec)
{
    const int w = spec.width, h = spec.height;
    switch (spec.id)
    {
    case SkinId::mixerCornerTopLeft:
        paintMixerCorner (image, false, false);
        return true;
    case SkinId::mixerCornerTopRight:
        paintMixerCorner (image, true, false);
        return true;
    case SkinId::mixerCornerBottomRight:
        paintMixerCorner (image, true, true);
        return true;
    case SkinId::mixerCornerBottomLeft:
        paintMixerCorner (image, false, true);
        return true;
    case SkinId::mixerTexture:
        paintMixerTexture (image);
        return true;
    default:
        break;
    }

    Graphics g (image);
    switch (spec.id)
    {
    case SkinId::mixerEdgeTop:
        paintMixerEdge (g, w, h, false, true);
        return true;
    case SkinId::mixerEdgeBottom:
        paintMixerEdge (g, w, h, false, false);
        return true;
    case SkinId::mixerEdgeLeft:
        paintMixerEdge (g, w, h, true, true);
        return true;
    case SkinId::mixerEdgeRight:
        paintMixerEdge (g, w, h, true, false);
        return true;
    case SkinId::mixerShade:
        paintMixerShade (g, w, h);
        return true;
    case SkinId::mixerSlot:
        paintMixerSlot (g, w, h);
        return true;
    case SkinId::mixerLabel:
        paintMixerLabel (g, w, h);
        return true;
    default:
        return false;
    }
}
} // namespace skinart
