#include "link/QelResor.h"

#include "skins/SkinImages.h"

QelResor::QelResor()
    : buttonFrameImage (skinImage (SkinId::switchFrame)), buttonOffImage (skinImage (SkinId::switchOff)),
      buttonOnImage (skinImage (SkinId::switchOn)), knobStripImage (skinImage (SkinId::knobStrip)),
      knobBackImage (skinImage (SkinId::knobBack)), indicatorStripImage (skinImage (SkinId::indicatorStrip))
{
}

QelResor::~QelResor() = default;

void QelResor::drawShadowedImage (juce::Graphics& g, int x, int y, int offset, int state, float scale)
{
    g.setColour (juce::Colour (0x33000000));
    g.fillRoundedRectangle ((float)(x + offset + 1), (float)(y + 2) * scale, 34.0f * scale, 15.0f * scale,
                            5.0f * scale);

    if (state < 0 || state > 2 || ! indicatorStripImage.isValid())
        return;

    // the thumb shows at 1 / 2.6 of its drawn size
    const int w = (int)(scale * 33.07692307692307);
    const int h = (int)(scale * 16.923076923076923);
    if (w <= 0 || h <= 0)
        return;
    g.setOpacity (1.0f);
    g.drawImage (indicatorStripImage, x, (int)((float)y * scale), w, h, 200 - indicatorColumn * state, 0,
                 indicatorWidth, indicatorHeight);
}
