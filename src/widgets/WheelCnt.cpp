/*
 * Turns vertical drags and wheel steps into a wheel value, picks the matching frame of an image
 * strip and paints it. Every value change goes through store, which recomputes the frame and
 * repaints. For changes made with the mouse, store also sends a change message.
 */
#include "widgets/WheelCnt.h"

#include "skins/SkinImages.h"
#include "widgets/WidgetPaint.h"

namespace
{
constexpr int lastFrame = 34;
constexpr int topValue = 127;

// A NaN fails the first test and becomes lo.
float clampTo (float v, float lo, float hi)
{
    if (! (v >= lo))
        v = lo;
    if (v > hi)
        v = hi;
    return v;
}
} // namespace

WheelCnt::WheelCnt (int startValue, bool springBackIn) : springBack (springBackIn)
{
    // the start value is taken as unsigned: a negative one also gives the top
    value = static_cast<unsigned int> (startValue) > static_cast<unsigned int> (topValue) ? (float)topValue
                                                                                          : (float)startValue;
    frame = frameFor (value);
    strip = skinImage (SkinId::wheelStrip);
    setOpaque (true);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

int WheelCnt::frameFor (float v)
{
    // in integers, so that the top value reaches the last frame exactly
    const int whole = juce::jlimit (0, topValue, (int)clampTo (v, 0.0f, (float)topValue));
    // Example: 64 gives 64*34/127 = 17 after integer division, and 127 gives exactly 34.
    return juce::jlimit (0, lastFrame, whole * lastFrame / topValue);
}

void WheelCnt::store (float newValue, bool notify)
{
    value = newValue;
    frame = frameFor (value);
    if (notify)
        sendChangeMessage();
    repaint();
}

void WheelCnt::setValue (int newValue)
{
    // jmax keeps the upper bound at or above minValue when the range is inverted.
    const float v = clampTo ((float)newValue, minValue, juce::jmax (minValue, maxValue));
    if (v != value)
        store (v, false);
}

void WheelCnt::mouseDown (const juce::MouseEvent& e)
{
    pressY = e.getPosition().y;
    valueAtPress = (int)value;
}

void WheelCnt::mouseDrag (const juce::MouseEvent& e)
{
    // Moving up lowers y, so each pixel up adds one. The equality test is made before clamping.
    float v = (float)(valueAtPress + pressY - e.getPosition().y);
    if (v == value)
        return;
    // Drags clamp to 0..127, not to minValue..maxValue.
    v = clampTo (v, 0.0f, (float)topValue);
    if (v != value)
        store (v, true);
}

void WheelCnt::mouseUp (const juce::MouseEvent&)
{
    if (springBack && value != (float)centreValue)
        store ((float)centreValue, true);
}

void WheelCnt::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY == 0.0f)
        return;
    // Only the sign of deltaY counts: each wheel event moves one step, whatever its size.
    const float v = clampTo (value + (wheel.deltaY > 0.0f ? 1.0f : -1.0f), minValue, juce::jmax (minValue, maxValue));
    if (v != value)
        store (v, true);
}

void WheelCnt::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff0e0d0d));
    // Frame n starts at x 1 + 68n in the strip, so frame 34 reads from x 2313.
    WidgetPaint::drawImagePart (g, strip, 0, 0, drawWidth, drawHeight, 1 + 68 * frame, 0, 65, 260);
}
