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
    const int sx = 200 - indicatorColumn * state;
    if (g.getInternalContext().getPhysicalPixelScaleFactor() != 1.0f)
        return g.drawImage (indicatorStripImage, x, (int)((float)y * scale), w, h, sx, 0, indicatorWidth,
                            indicatorHeight);

    // Scaling the thumb is most of a fader's repaint: each state is scaled once, the same way
    // (at a whole-pixel offset the pixels are those of the direct draw), and copied after.
    auto& thumb = scaledThumbs[(size_t)state];
    if (thumb.getWidth() != w || thumb.getHeight() != h)
    {
        thumb = juce::Image (juce::Image::ARGB, w, h, true, juce::SoftwareImageType());
        juce::Graphics tg (thumb);
        tg.drawImage (indicatorStripImage, 0, 0, w, h, sx, 0, indicatorWidth, indicatorHeight);
    }
    g.drawImageAt (thumb, x, (int)((float)y * scale));
}
