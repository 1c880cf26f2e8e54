/*
 * Turns a drag angle or wheel steps into a value from 0 to maxValue and sends a change message for
 * each new value. Drag angles are measured about (50, 50) in component coordinates.
 */
#include "widgets/BigKnob.h"

#include "skins/SkinImages.h"
#include "widgets/WidgetPaint.h"

#include <cmath>

namespace
{
constexpr float centreX = 50.0f;
constexpr float centreY = 50.0f;
constexpr float degreesPerRadian = 57.295828f;
} // namespace

BigKnob::BigKnob()
{
    knobImage = skinImage (SkinId::bigKnob);
    setSize (120, 120);
}

float BigKnob::angleOf (float x, float y)
{
    // Angles run clockwise from straight below the centre: below is 0, left 90, above 180, right
    // 270, and the centre itself 0.
    const float dx = x - centreX, dy = y - centreY;
    float a = 0.0f;
    if (dy == 0.0f)
        a = dx < 0.0f ? 90.0f : (dx > 0.0f ? 270.0f : 0.0f);
    else if (dx == 0.0f)
        a = dy > 0.0f ? 0.0f : 180.0f;
    else
    {
        // For (40, 60), dx = -10 and dy = 10, so c = -45 and the angle is 45, between below and
        // left.
        const float c = std::atan (dx / dy) * degreesPerRadian;
        if (dy > 0.0f)
            a = dx < 0.0f ? -c : 360.0f - c;
        else
            a = 180.0f - c;
    }
    // Any NaN result is reset to 0.
    if (! (a >= 0.0f))
        a = 0.0f;
    return juce::jmin (a, 360.0f);
}

void BigKnob::mouseDrag (const juce::MouseEvent& e)
{
    const float a = angleOf (e.position.x, e.position.y);
    angle = (int)a;
    // A negative maxValue still lets the angle follow the drag but changes no value.
    if (maxValue < 0)
        return;
    // The value scales with the angle: with 100 steps per turn, 90 degrees gives 25 before
    // clamping to maxValue.
    const float steps = stepsPerTurn / 360.0f * a;
    int v = std::isfinite (steps) ? (int)juce::jlimit (-1.0e6f, 1.0e6f, steps) : 0;
    v = juce::jlimit (0, maxValue, v);
    if (v != value)
        changeTo (v);
}

void BigKnob::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY == 0.0f || maxValue < 0)
        return;
    // Wheel steps wrap: one past maxValue gives 0, and one below 0 gives maxValue.
    int proposal = value + (wheel.deltaY > 0.0f ? 1 : -1);
    if (proposal > maxValue)
        proposal = 0;
    else if (proposal < 0)
        proposal = maxValue;
    if (proposal != value)
        changeTo (proposal);
}

void BigKnob::changeTo (int newValue)
{
    value = newValue;
    // direction is 1 for a rise over the last value and -1 otherwise, including a wrap from
    // maxValue to 0.
    direction = newValue > lastValue ? 1 : -1;
    lastValue = newValue;
    sendChangeMessage();
    repaint();
}

void BigKnob::paint (juce::Graphics& g)
{
    if (drawBackground && backgroundImage.isValid())
        g.drawImageAt (backgroundImage, 0, 0);
    WidgetPaint::drawImagePart (g, knobImage, 4, 4, 120, 120, 20, 20, 260, 260);
}
