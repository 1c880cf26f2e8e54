#include "widgets/WidgetPaint.h"

namespace WidgetPaint
{
juce::Font font (const juce::String& name, float height, int styleFlags)
{
    const auto face = name.isEmpty() ? juce::Font::getDefaultSansSerifFontName() : name;
    return juce::Font (face, height, styleFlags);
}

juce::Font arial (float height, int styleFlags)
{
    return font ("Arial", height, styleFlags);
}

void drawImagePart (juce::Graphics& g, const juce::Image& image, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                    int sh)
{
    if (! image.isValid() || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
        return;
    if (! image.getBounds().intersects (juce::Rectangle<int> (sx, sy, sw, sh)))
        return;
    g.drawImage (image, dx, dy, dw, dh, sx, sy, sw, sh);
}
} // namespace WidgetPaint
