// Frames and textures: the tileable panel textures and the eight pieces of the frame set.
// The textures and the corners are set pixel by pixel, the edges drawn in bands.

#include "skins/SkinDrawing.h"

#include <vector>

namespace skinart
{
namespace
{
// A panel texture: fine grain and faint brushed streaks around one colour, with the
// colour as its mean. Every pixel depends only on its own position inside the tile,
// and the streaks repeat with the tile, so tiles join without a seam.
void paintTexture (juce::Image& image, Colour base, int seed)
{
    const int w = image.getWidth(), h = image.getHeight();
    juce::Random random (seed);
    std::vector<int> streak ((size_t)h);
    for (auto& s : streak)
        s = random.nextInt (5) - 2;
    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int grain = random.nextInt (7) - 3 + streak[(size_t)y];
            auto channel = [grain] (juce::uint8 v) { return (juce::uint8)juce::jlimit (0, 255, (int)v + grain); };
            pixels.setPixelColour (
                x, y, Colour (channel (base.getRed()), channel (base.getGreen()), channel (base.getBlue())));
        }
}

// The frame band, four pixels from its outer side inwards: a dark rim, a lit ridge and
// a shade that falls into the framed area.
const Colour frameBand[4] = {Colour (0xff07090b), Colour (0xff59616b), Colour (0xff3a4048), Colour (0xff15181c)};

// One corner of the frame set: the band turns round the corner; the rest of the
// 10 x 10 piece, which lies over the framed area, stays clear. flipX / flipY mirror
// the top-left corner into the other three.
void paintFrameCorner (juce::Image& image, bool flipX, bool flipY)
{
    const int size = image.getWidth();
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
        {
            const int c = flipX ? size - 1 - column : column;
            const int r = flipY ? size - 1 - row : row;
            if (c >= 4 && r >= 4)
                continue;
            int band = c < 4 && r < 4 ? juce::jmin (c, r) : (c < 4 ? c : r);
            auto colour = frameBand[band];
            if (c + r == 0)
                colour = colour.withAlpha (0.0f); // the rounded outer corner
            else if (c + r == 1)
                colour = colour.withAlpha (0.5f);
            image.setPixelAt (column, row, colour);
        }
}

// An edge of the frame set: the band across the image's short side, outer side first
// (fromStart) or last.
void paintFrameEdge (Graphics& g, int w, int h, bool vertical, bool fromStart)
{
    for (int i = 0; i < 4; ++i)
    {
        g.setColour (frameBand[fromStart ? i : 3 - i]);
        if (vertical)
            g.fillRect (i, 0, 1, h);
        else
            g.fillRect (0, i, w, 1);
    }
}
} // namespace

bool drawFrameAndTextureSkin (juce::Image& image, const SkinSpec& spec)
{
    const int w = spec.width, h = spec.height;
    switch (spec.id)
    {
    case SkinId::texturePage:
        paintTexture (image, Colour (0xff202328), 202328);
        return true;
    case SkinId::textureDeep:
        paintTexture (image, Colour (0xff191a1e), 191130);
        return true;
    case SkinId::textureSlate:
        paintTexture (image, Colour (0xff424450), 424450);
        return true;
    case SkinId::frameTopLeft:
        paintFrameCorner (image, false, false);
        return true;
    case SkinId::frameTopRight:
        paintFrameCorner (image, true, false);
        return true;
    case SkinId::frameBottomRight:
        paintFrameCorner (image, true, true);
        return true;
    case SkinId::frameBottomLeft:
        paintFrameCorner (image, false, true);
        return true;
    default:
        break;
    }

    Graphics g (image);
    switch (spec.id)
    {
    case SkinId::frameEdgeLeft:
        paintFrameEdge (g, w, h, true, true);
        break;
    case SkinId::frameEdgeRight:
        paintFrameEdge (g, w, h, true, false);
        break;
    case SkinId::frameEdgeTop:
        paintFrameEdge (g, w, h, false, true);
        break;
    case SkinId::frameEdgeBottom:
        paintFrameEdge (g, w, h, false, false);
        break;
    default:
        return false;
    }
    return true;
}
} // namespace skinart
