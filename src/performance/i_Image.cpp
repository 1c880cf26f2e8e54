#include "performance/i_Image.h"

#include "skins/SkinImages.h"

i_Image::i_Image (int k) : kind (k)
{
    if (kind == 1)
        image = skinImage (SkinId::keyboardStrip);
    else if (kind == 2)
        image = skinImage (SkinId::keyboardTexture);
}

i_Image::~i_Image() = default;

void i_Image::paint (juce::Graphics& g)
{
    const int w = getWidth();
    if (kind == 1)
    {
        // The tiling is composed once per size and then copied: across a full-screen panel it
        // would otherwise scale the image a dozen times at every repaint.
        if (strip.getWidth() != w || strip.getHeight() != getHeight())
            strip = composeStrip (w, getHeight());
        if (strip.isValid())
            g.drawImageAt (strip, 0, 0);
    }
    else if (kind == 2)
    {
        g.fillAll (juce::Colour (0xff17191c));
        g.setOpacity ((float)0xc7 / 255.0f);
        g.drawImage (image, 0, 0, w, 40, 0, 0, w, 78);
    }
}

juce::Image i_Image::composeStrip (int w, int h) const
{
    if (w <= 0 || h <= 0)
        return {};
    juce::Image composed (juce::Image::ARGB, w, h, true);
    {
        juce::Graphics g (composed);
        for (int i = 0; i <= w / 600; ++i)
            g.drawImage (image, 600 * i, 0, 600, 51, 0, 0, 400, 30);
        for (int i = 0; i <= w / 400; ++i)
            g.drawImageAt (image, 400 * i, 0);
    }
    bool opaque = true;
    {
        const juce::Image::BitmapData pixels (composed, juce::Image::BitmapData::readOnly);
        for (int y = 0; y < h && opaque; ++y)
            for (int x = 0; x < w && opaque; ++x)
                opaque = pixels.getPixelColour (x, y).getAlpha() == 255;
    }
    // An opaque strip is kept without alpha: it is then copied rather than blended.
    return opaque ? composed.convertedToFormat (juce::Image::RGB) : composed;
}
