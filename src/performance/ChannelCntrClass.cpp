/*
 * Draws one channel's miniature strip from three skin images and keeps the values it shows.
 * setValue stores a knob, switch or wheel value and repaints only the rectangle that bandOf gives
 * for that column. paint reads the same fields to draw the knob frames, the switch marks and the
 * two thumbs. The scale field moves the thumbs and the channel number, but the knob grid is drawn
 * at fixed pixel positions.
 */
#include "performance/ChannelCntrClass.h"

#include "skins/SkinImages.h"
#include "widgets/WidgetPaint.h"

ChannelCntrClass::ChannelCntrClass (QuessaAudioProcessor* p, int index)
    : channelIndex (index), processor (p), background (skinImage (SkinId::channelStrip)),
      knobs (skinImage (SkinId::smallKnobStrip)), thumb (skinImage (SkinId::stripThumb))
{
    setOpaque (true);
}

ChannelCntrClass::~ChannelCntrClass() = default;

int ChannelCntrClass::knobFrame (int value)
{
    // Maps a stored value onto one of 64 strip frames: 100 gives 49.6, truncated to frame 49.
    // Values are stored as int8, so 127 gives frame 62 and any negative value clamps to frame 0.
    return juce::jlimit (0, 63, (int)(value * 0.496));
}

juce::Rectangle<int> ChannelCntrClass::bandOf (int column) const
{
    const float s = scale;
    // The two wheel columns get a band at the thumb's scaled x, scaled width and scaled top, a
    // fixed 40 pixels tall.
    if (column == pitchColumn || column == modColumn)
        return {(int)((column == pitchColumn ? pitchThumbX : modThumbX) * s), (int)(thumbTop * s),
                (int)(thumbBandWidth * s), 40};
    const bool knob = column >= 0 && column < 15;
    const bool sw = column >= switchColumnBase && column < switchColumnBase + 15;
    if (! knob && ! sw)
        return {};
    // Knobs 0-4 repaint the whole strip rather than a column band.
    if (column < 5)
        return getLocalBounds();
    // Knob and switch columns share the five x positions: switch 37 gives 37 % 30 = 7, then 7 % 5
    // = 2, the same knobX[2] = 98 as knob 12.
    const int p = (column % switchColumnBase) % 5;
    // The knob is drawn from 3 pixels left of its column's x: the band starts there too.
    const int x = knobX[p] - 3;
    const int left = juce::jmax (x, 0);
    // At scale 1 with p = 2 the band runs from 95 to 98 + 18 = 116, clipped to the strip's width,
    // and spans every row up to 80 pixels.
    const int right = juce::jmin (knobX[p] + (int)(knobBandWidth * s + 4), getWidth());
    return {left, 0, right - left, juce::jmin (getHeight(), 80)};
}

void ChannelCntrClass::setValue (int column, int value)
{
    const auto band = bandOf (column);
    // Unknown columns give an empty band and stop here, so values is only indexed with 0-14 or
    // 30-44, inside its 45 entries.
    if (band.isEmpty())
        return;
    if (column == pitchColumn)
        pitchValue = value;
    else if (column == modColumn)
        modValue = value;
    else
        values[column] = (juce::int8)value;
    repaint (band);
}

void ChannelCntrClass::mouseDown (const juce::MouseEvent&)
{
    // Any press, wherever it lands, only notifies listeners; no value changes.
    sendChangeMessage();
}

void ChannelCntrClass::paintThumb (juce::Graphics& g, int x, int value)
{
    const float s = scale;
    g.setColour (juce::Colour (0xff777777));
    g.fillRect ((int)(x * s), (int)(thumbTop * s), 6, 36);
    // Value 0 puts the thumb's top at (thumbTop + thumbTravel) * s and 127 at thumbTop * s. At
    // scale 1, value 64 gives 122 - 60 / 127 * 64 = 91.76, truncated to 91.
    const int y = (int)((float)(thumbTop + thumbTravel) * s - ((float)thumbTravel * s / 127.0f) * (float)value);
    g.drawImage (thumb, (int)(x * s), y, (int)(13 * s), (int)(17 * s), 0, 0, thumb.getWidth(), thumb.getHeight());
}

void ChannelCntrClass::paint (juce::Graphics& g)
{
    const float s = scale;
    const int w = getWidth(), h = getHeight();
    g.drawImageAt (background, 0, 0);

    g.setColour (juce::Colour (0xffcccccc));
    g.setFont (WidgetPaint::font ("Arial", 24.0f * s, 0));
    g.drawText (juce::String (channelIndex + 1), (int)(12 * s), (int)(20 * s), 20, (int)(16 * s),
                juce::Justification::centredLeft, false);

    // Knob k sits in row k / 5 and column k % 5, and its switch mark reads values[30 + k], so knob
    // 7 pairs with switch column 37.
    for (int k = 0; k < 15; ++k)
    {
        const int r = k / 5, x = knobX[k % 5];
        const int f = knobFrame (values[k]);
        // Frame f is the 25 by 25 cell at x = 25 * f in the strip, drawn at 12 by 12.
        WidgetPaint::drawImagePartCached (g, knobs, x - 3, 6 + 25 * r, 12, 12, 25 * f, 0, 25, 25);
        if (values[switchColumnBase + k] >= 1)
        {
            g.setColour (juce::Colour (0xff80d2ff));
            g.fillRect (x - 1, 22 + 25 * r, 7, 1);
        }
    }

    paintThumb (g, pitchThumbX, pitchValue);
    paintThumb (g, modThumbX, modValue);

    g.setColour (juce::Colour (0xff000000));
    g.fillRect (0, h - 1, w - 1, 1);
    g.fillRect (w - 1, 0, 1, h - 1);
    g.setColour (juce::Colour (0xff575c63));
    g.fillRect (0, 0, w, 1);
    g.fillRect (0, 0, 1, h);
}
