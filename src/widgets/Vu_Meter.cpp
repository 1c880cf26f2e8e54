/*
 * Draws a vertical level column whose lit height follows level, and lets that level decay on a
 * timer the owner starts.
 */
#include "widgets/Vu_Meter.h"

#include "skins/SkinImages.h"
#include "widgets/WidgetPaint.h"

#include <cmath>

namespace
{
constexpr int columnRows = 107;
constexpr int columnWidth = 3;

int toInt (float v)
{
    return std::isfinite (v) ? (int)juce::jlimit (-1.0e6f, 1.0e6f, v) : 0;
}
} // namespace

Vu_Meter::Vu_Meter()
{
    column = skinImage (SkinId::meterColumn);
    setOpaque (true);
}

void Vu_Meter::timerCallback()
{
    // Below 13 the level drops straight to 0, and the timer stops at the check that follows.
    // Example: 20 goes to 12, then to 0.
    level = level < 13 ? 0 : level - 8;
    repaint();
    if (level <= 4)
        stopTimer();
}

void Vu_Meter::paint (juce::Graphics& g)
{
    const float s = scale;
    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colour (0xff5a5058));
    g.drawRoundedRectangle (0.0f, 0.0f, 5.0f * s, 109.0f * s, 2.0f * s, s);
    const int full = juce::jmax (0, toInt (s * (float)columnRows));
    // Each level step is 107/128 of a row. Level 64 at scale 1 gives 107 - 53.5, so the lit part
    // starts at row 53; the result is held within 0..full.
    const int top = juce::jlimit (0, full, toInt (s * ((float)columnRows - (float)level * 0.8359375f)));
    const int x = toInt (s);
    // The alpha of the current colour sets the image opacity, so rows above the level show faintly
    // and rows below it at full strength.
    g.setColour (juce::Colour (0x24000000));
    WidgetPaint::drawImagePart (g, column, x, x, columnWidth, top, 0, 0, columnWidth, top);
    g.setColour (juce::Colours::black);
    WidgetPaint::drawImagePart (g, column, x, toInt (s + (float)top), columnWidth, full - top, 0, top, columnWidth,
                                full - top);
}
