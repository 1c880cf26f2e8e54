/*
 * Shows a keyboard strip image and, depending on mode, shades the keys outside a zone or to the
 * left of a split key, or marks single keys. In modes 1 and 2 a horizontal drag shifts the zone
 * low..high while keeping its span, and each drag step repaints and sends a change message. Mode 3
 * only shows the marks from markedKeys and ignores the mouse. With clickOnly, a press only sends a
 * change message.
 */
#include "widgets/ZoneKeyClass.h"

#include "skins/SkinImages.h"
#include "widgets/WidgetPaint.h"

#include <cmath>

namespace
{
constexpr int keyCount = 128;

int toInt (float v)
{
    return std::isfinite (v) ? (int)juce::jlimit (-1.0e6f, 1.0e6f, v) : 0;
}

bool isBlackKey (int key)
{
    // Semitones 1, 3, 6, 8 and 10 of each octave are the black keys.
    constexpr bool black[12] = {false, true, false, true, false, false, true, false, true, false, true, false};
    return black[key % 12];
}

struct StripChoice
{
    int width;
    SkinId image;
    const KeyStripGeometry* geometry;
};

const StripChoice strips[] = {
    {keyStripLarge.stripWidth, SkinId::keyStripLarge, &keyStripLarge},
    {keyStripSmall.stripWidth, SkinId::keyStripSmall, &keyStripSmall},
};
} // namespace

ZoneKeyClass::ZoneKeyClass (int width, int modeIn) : stripWidth (width), mode (modeIn)
{
    setOpaque (true);
    // The strip image is chosen by exact width; any other width leaves it empty, and drawImagePart
    // then draws nothing.
    for (const auto& s : strips)
        if (s.width == width)
            strip = skinImage (s.image);
    markedKeys.fill (0);
}

const KeyStripGeometry& ZoneKeyClass::geometry() const
{
    return stripWidth == keyStripSmall.stripWidth ? keyStripSmall : keyStripLarge;
}

int ZoneKeyClass::leftEdgeOf (const KeyStripGeometry& g, int key)
{
    // 128 is allowed so that high + 1 can name the right edge of key 127. Example: key 60 gives
    // keyLeft[0] plus 5 octaves.
    key = juce::jlimit (0, keyCount, key);
    return g.keyLeft[key % 12] + (key / 12) * g.octavePixels;
}

int ZoneKeyClass::leftEdge (int key) const
{
    return leftEdgeOf (geometry(), key);
}

void ZoneKeyClass::mouseDown (const juce::MouseEvent& e)
{
    if (mode == 3)
        return;
    if (clickOnly)
    {
        sendChangeMessage();
        return;
    }
    pressX = e.getPosition().x;
    highAtPress = high;
    dragging = true;
}

void ZoneKeyClass::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging || maxKey <= 0)
        return;
    // Example: a 640-pixel strip with maxKey 127 is about 5.04 pixels per key. Dragging 20 pixels
    // right gives d = -3 after truncation, which raises the zone by three keys.
    const float pixelsPerKey = (float)geometry().stripWidth / (float)maxKey;
    const int d = toInt ((float)(pressX - e.getPosition().x) / pixelsPerKey);
    if (mode == 1 || mode == 2)
    {
        int v = highAtPress - d;
        if (v == high)
            return;
        const int span = high - low;
        // high is held between span and maxKey, so low never goes below 0 and the span never
        // changes.
        v = juce::jmin (juce::jmax (v, span), maxKey);
        high = v;
        low = v - span;
    }
    repaint();
    sendChangeMessage();
}

void ZoneKeyClass::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff232528));
    const auto& geo = geometry();
    const int H = toInt (scale * (float)geo.stripHeight);
    WidgetPaint::drawImagePart (g, strip, 0, 0, toInt (scale * (float)stripWidth), H, 0, 0, strip.getWidth(),
                                strip.getHeight());

    // e is the left edge of the unshaded part and f its width. In mode 0 it runs from the split
    // key to the right end; in mode 3 both stay 0.
    int e = 0, f = 0;
    if (mode == 1 || mode == 2)
    {
        e = toInt (scale * (float)leftEdge (low));
        f = toInt (scale * (float)leftEdge (high + 1) - (float)e);
    }
    else if (mode == 0)
    {
        e = toInt (scale * (float)leftEdge (splitKey));
        f = getWidth() - e;
    }
    g.setColour (juce::Colour (0x66000000));
    if (e > 0)
        g.fillRect (0, 0, e, H);
    // Shades from the end of the unshaded part to the right. In mode 3, with e and f at 0, this
    // covers the whole strip before the marks are drawn.
    g.fillRect (e + f, 0, getWidth(), H);

    if (mode != 3)
        return;
    g.setColour (juce::Colours::white);
    for (int i = 0; i < keyCount; ++i)
    {
        if (markedKeys[(size_t)i] != 1)
            continue;
        // Marks use the large strip's geometry with no scaling. Black keys get a short bar near
        // the top, and white keys get one lower down, one pixel in.
        const int x = leftEdgeOf (keyStripLarge, i);
        if (isBlackKey (i))
            g.fillRoundedRectangle ((float)x, 7.0f, 4.0f, 8.0f, 4.0f);
        else
            g.fillRoundedRectangle ((float)(x + 1), 22.0f, 4.0f, 8.0f, 4.0f);
    }
}
