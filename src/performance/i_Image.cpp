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
        for (int i = 0; i <= w / 600; ++i)
            g.drawImage (image, 600 * i, 0, 600, 51, 0, 0, 400, 30);
        for (int i = 0; i <= w / 400; ++i)
            g.drawImageAt (image, 400 * i, 0);
    }
    else if (kind == 2)
    {
        g.fillAll (juce::Colour (0xff17191c));
        g.setOpacity ((float)0xc7 / 255.0f);
        g.drawImage (image, 0, 0, w, 40, 0, 0, w, 78);
    }
}
