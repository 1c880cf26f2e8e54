/*
 * Draws a vertical slider from skin images and maps pointer drags to an integer position in [0,
 * maximum], with maximum at the top. place must run before use, because it fixes the bounds and
 * reads the arrow and thumb sizes. Both positionAt and paint measure the track with those sizes. A
 * drag that lands on a new position repaints and sends a change message, and the owner then reads
 * position.
 */
#include "widgets/iScrollClass.h"

#include "skins/SkinImages.h"

iScrollClass::iScrollClass() = default;

void iScrollClass::place (int x)
{
    placedX = x;
    placedBounds = {(float)x, 60.0f, 80.0f, 480.0f};
    upArrow = skinImage (SkinId::scrollUp);
    downArrow = skinImage (SkinId::scrollDown);
    thumb = skinImage (SkinId::scrollThumbV);
    // The image heights replace the defaults 16 and 42 only when the images loaded.
    if (downArrow.isValid())
        arrowSize = downArrow.getHeight();
    if (thumb.isValid())
        thumbSize = thumb.getHeight();
    setBounds (placedBounds.toNearestInt());
}

int iScrollClass::positionAt (float y) const
{
    // Pixels the thumb can move; with the default sizes this is 480 - 42 - 2 * 16 = 406.
    const float travel = placedBounds.getHeight() - (float)thumbSize - 2.0f * (float)arrowSize;
    if (maximum <= 0 || travel <= 0.0f)
        return 0;
    const float perStep = travel / (float)maximum;
    // Counted down from the top: with the default sizes, y = 16 + 21 = 37 gives maximum and y = 37
    // + 406 = 443 gives 0.
    const int p = (int)((float)maximum - (y - (float)(thumbSize / 2) - (float)arrowSize) / perStep);
    return juce::jlimit (0, maximum, p);
}

void iScrollClass::mouseDrag (const juce::MouseEvent& e)
{
    const int p = positionAt (e.position.y);
    if (p == position)
        return;
    position = p;
    repaint();
    sendChangeMessage();
}

void iScrollClass::paint (juce::Graphics& g)
{
    const int w = getWidth();
    const float h = placedBounds.getHeight();
    const int a = arrowSize, t = thumbSize;
    if (upArrow.isValid())
        g.drawImage (upArrow, 0, 0, w, a, 0, 0, upArrow.getWidth(), juce::jmin (a, upArrow.getHeight()));
    if (downArrow.isValid())
        g.drawImage (downArrow, 0, (int)(h - (float)a), w, a, 0, 0, upArrow.isValid() ? upArrow.getWidth() : 16,
                     juce::jmin (a, downArrow.getHeight()));

    const int trackWidth = thumb.isValid() ? thumb.getWidth() : 16;
    const int trackLength = (int)(h - 2.0f * (float)a);
    if (trackLength <= 0)
        return;
    juce::Image track (juce::Image::ARGB, trackWidth, trackLength, true);
    {
        juce::Graphics tg (track);
        tg.fillAll (juce::Colour (0x55555555));
        tg.setColour (juce::Colours::black);
        tg.drawRect (0, 0, trackWidth, trackLength, 1);
        const int y = maximum > 0 ? (int)((float)(trackLength - t) / (float)maximum * (float)(maximum - position)) : 0;
        if (thumb.isValid())
            tg.drawImageAt (thumb, 0, y);
    }
    g.drawImage (track, 0, a, w, trackLength, 0, 0, trackWidth, trackLength);
}
