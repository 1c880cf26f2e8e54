/*
 * Paints panels, frames and captions from the skin images. A panel whose colour equals one of the
 * three texture colours is tiled with a half-size copy of that texture, made on first use and
 * cached per texture in halfTextures; any other colour fills flat. Textures load in the
 * constructor, frame images on the first drawFrame call.
 */
#include "link/FeelAndLook.h"

#include "skins/SkinImages.h"

namespace
{
struct TextureRow
{
    juce::uint32 colour;
    SkinId image;
};

// The texture colours and their images; any other colour fills flat.
constexpr TextureRow textureTable[FeelAndLook::textureCount] = {
    {0xff202328, SkinId::texturePage},
    {0xff191a1e, SkinId::textureDeep},
    {0xff424450, SkinId::textureSlate},
};

// The pieces run corners clockwise from top left, then the left, right, top and bottom edges;
// drawFrame places them by the same index.
constexpr SkinId frameTable[FeelAndLook::framePieceCount] = {
    SkinId::frameTopLeft,  SkinId::frameTopRight,  SkinId::frameBottomRight, SkinId::frameBottomLeft,
    SkinId::frameEdgeLeft, SkinId::frameEdgeRight, SkinId::frameEdgeTop,     SkinId::frameEdgeBottom,
};

const juce::Colour bevelLight (0xff575c63);
const juce::Colour captionStrip (0xffd9d9d9);

// Draws a whole image into a destination rectangle; nothing when the destination is empty.
void drawWhole (juce::Graphics& g, const juce::Image& image, int x, int y, int w, int h)
{
    if (! image.isValid() || w <= 0 || h <= 0)
        return;
    g.drawImage (image, x, y, w, h, 0, 0, image.getWidth(), image.getHeight());
}
} // namespace

FeelAndLook::FeelAndLook()
{
    for (int i = 0; i < textureCount; ++i)
        textures[(size_t)i] = skinImage (textureTable[i].image);
}

juce::Image FeelAndLook::halfSizeTexture (juce::Colour colour)
{
    for (int i = 0; i < textureCount; ++i)
    {
        // Colours match on the whole ARGB value, so a texture colour with another alpha fills
        // flat.
        if (colour.getARGB() != textureTable[i].colour)
            continue;
        auto& half = halfTextures[(size_t)i];
        const auto& texture = textures[(size_t)i];
        // A texture under 2 pixels on either side leaves the cache invalid, so this call returns
        // an invalid image and the next one tries again.
        if (! half.isValid() && texture.getWidth() >= 2 && texture.getHeight() >= 2)
        {
            // Odd sides round down: a 201-pixel-wide texture gives 100 columns and its last column
            // is never read.
            const int w = texture.getWidth() / 2, h = texture.getHeight() / 2;
            half = juce::Image (juce::Image::ARGB, w, h, false, juce::SoftwareImageType());
            bool opaque = true;
            {
                // The bitmap accesses sit in their own block so they end before the image is
                // converted below.
                const juce::Image::BitmapData source (texture, juce::Image::BitmapData::readOnly);
                juce::Image::BitmapData target (half, juce::Image::BitmapData::writeOnly);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                    {
                        int sum[4] = {};
                        for (int k = 0; k < 4; ++k)
                        {
                            // k walks the 2 x 2 block, bit 0 giving the x offset and bit 1 the y
                            // offset, so k = 3 reads (2x + 1, 2y + 1).
                            const auto p = source.getPixelColour (2 * x + (k & 1), 2 * y + (k >> 1));
                            sum[0] += p.getAlpha();
                            sum[1] += p.getRed();
                            sum[2] += p.getGreen();
                            sum[3] += p.getBlue();
                        }
                        // Adding 2 before dividing rounds to nearest: 255 + 255 + 255 + 254 = 1019
                        // gives 1021 / 4 = 255.
                        auto mean = [] (int total) { return (juce::uint8) ((total + 2) / 4); };
                        opaque = opaque && mean (sum[0]) == 255;
                        target.setPixelColour (
                            x, y, juce::Colour (mean (sum[1]), mean (sum[2]), mean (sum[3]), mean (sum[0])));
                    }
            }
            // An opaque tile is kept without alpha: it is then copied onto the panel rather
            // than blended, with the same pixels.
            if (opaque)
                half = half.convertedToFormat (juce::Image::RGB);
        }
        return half;
    }
    return {};
}

FeelAndLook::~FeelAndLook() = default;

juce::Image FeelAndLook::textureFor (juce::Colour colour) const
{
    for (int i = 0; i < textureCount; ++i)
        if (colour.getARGB() == textureTable[i].colour)
            return textures[(size_t)i];
    return {};
}

void FeelAndLook::fillPanel (juce::Graphics& g, int x, int y, int w, int h, juce::Colour colour, bool bevel)
{
    if (w <= 0 || h <= 0)
        return;

    bool textured = false;
    for (const auto& row : textureTable)
        textured = textured || colour.getARGB() == row.colour;

    if (textured)
    {
        // The texture tiled at twice the size and scaled down by two: every 2 x 2 block
        // of the tiling averages into one pixel, so one tile shows per 100 x 100 pixels.
        // The scaled tile is made once per texture and tiled here at whole pixels.
        const auto tile = halfSizeTexture (colour);
        // When no tile can be made, the textured branch paints nothing and only the bevel, if
        // asked for, is drawn.
        if (tile.isValid())
        {
            // The clip cuts the last column and row of tiles at the panel's edge, and restoring it
            // keeps it from reaching later painting; tiles start at each panel's own corner.
            g.saveState();
            g.reduceClipRegion (x, y, w, h);
            for (int column = 0; column < w; column += tile.getWidth())
                for (int row = 0; row < h; row += tile.getHeight())
                    g.drawImageAt (tile, x + column, y + row);
            g.restoreState();
        }
    }
    else
    {
        g.setColour (colour);
        g.fillRect (x, y, w, h);
    }

    if (bevel)
    {
        // The dark lines stop one pixel short and the light lines are drawn after, so light takes
        // the top-right and bottom-left corners and the bottom-right pixel stays unpainted.
        g.setColour (juce::Colours::black);
        g.fillRect (x, y + h - 1, w - 1, 1);
        g.fillRect (x + w - 1, y, 1, h - 1);
        g.setColour (bevelLight);
        g.fillRect (x, y, w, 1);
        g.fillRect (x, y, 1, h);
    }
}

void FeelAndLook::drawFrame (juce::Graphics& g, int x, int y, int w, int h)
{
    if (! frameImagesLoaded)
    {
        for (int i = 0; i < framePieceCount; ++i)
            frameImages[(size_t)i] = skinImage (frameTable[i]);
        frameImagesLoaded = true;
    }

    struct Placement
    {
        int x, y, w, h;
    };
    // Corners are 10 pixels square, 6 outside the rectangle and 4 inside; edges are 4 thick
    // between them. For 100 x 50 at (0, 0) the top edge runs x 4 to 96 at y -6 to -2.
    const Placement placements[framePieceCount] = {
        {x - 6, y - 6, 10, 10},     {x + w - 4, y - 6, 10, 10},   {x + w - 4, y + h - 4, 10, 10},
        {x - 6, y + h - 4, 10, 10}, {x - 6, y + 4, 4, h - 8},     {x + w + 2, y + 4, 4, h - 8},
        {x + 4, y - 6, w - 8, 4},   {x + 4, y + h + 2, w - 8, 4},
    };

    g.setColour (juce::Colours::black); // opaque: the images are drawn at full opacity
    for (int i = 0; i < framePieceCount; ++i)
    {
        const auto& p = placements[i];
        // Edges of a rectangle under 8 pixels get no positive length and drawWhole skips them.
        drawWhole (g, frameImages[(size_t)i], p.x, p.y, p.w, p.h);
    }
}

void FeelAndLook::drawCaption (juce::Graphics& g, int x, int y, int width, const juce::String& text)
{
    constexpr int height = 210;
    // The panel is always 210 pixels high, whatever the text, and has no bevel.
    fillPanel (g, x, y, width, height, captionColour, false);

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 13.0f, juce::Font::bold));
    // The title takes the top 18 pixels and ends in an ellipsis when it does not fit.
    g.drawText (text, x, y, width, 18, juce::Justification::centred, true);

    // A 1-pixel outline of a 2-pixel-wide rectangle fills it whole; the grey rounded strips drawn
    // next cover these, so white shows only at their rounded corners.
    g.drawRect (x, y, 2, height, 1);
    g.drawRect (x + width - 2, y, 2, height, 1);

    g.setColour (captionStrip);
    g.fillRoundedRectangle ((float)x, (float)y, 3.0f, (float)height, 2.0f);
    g.fillRoundedRectangle ((float)(x + width - 3), (float)y, 3.0f, (float)height, 2.0f);
}

void drawBackingBox (juce::Graphics& g, int x, int y, int w, int h, int innerW, int innerH)
{
    // C++ integer division rounds toward zero, as the centring asks
    g.setColour (juce::Colours::black);
    // Example: w 120 around innerW 101 gives 19 / 2 = 9; w 98 around 101 gives -3 / 2 = -1, moving
    // the box one pixel right.
    g.fillRect (x - (w - innerW) / 2, y - (h - innerH) / 2, w, h);
}
