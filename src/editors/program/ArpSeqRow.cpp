/*
 * Implements the step row: `values` holds each step's value, and `paintedValues` holds the value
 * each column was last painted with, so a column is repainted only when the two differ. In an
 * expanded row, a press picks a step by its x position. Each drag event then derives a new value
 * from the press point and sends it through `state`. Painting draws every step from `firstStep` to
 * `stepCount` into one reused step-wide image and copies it into place. Subclasses supply only
 * `paintGraphic`.
 */
#include "editors/program/ArpSeqRow.h"

#include "editors/program/ArpDataBlock.h"
#include "link/MidiCntrState.h"

ArpSeqRow::ArpSeqRow (MidiCntrState* s, const Spec& rowSpec) : spec (rowSpec), state (s)
{
    setOpaque (true);
    // Both arrays start with 64 zeros, so lookups and comparisons have entries before any data is
    // loaded.
    values.insertMultiple (0, 0, initialSteps);
    paintedValues.insertMultiple (0, 0, initialSteps);
}

ArpSeqRow::~ArpSeqRow() = default;

void ArpSeqRow::loadSteps (const juce::Array<int>& stepValues)
{
    // Entries past the new list keep their old values; only `stepCount` limits what `paint` and
    // `mouseDown` reach.
    for (int i = 0; i < stepValues.size(); ++i)
        setStep (i, clampToRange (stepValues[i]));
    stepCount = stepValues.size();
    firstStep = 0;
    repaint();
}

void ArpSeqRow::place (int x, int y, int count)
{
    const int h = collapsed ? spec.collapsedHeight : spec.expandedHeight;
    setBounds (x, y, juce::jmax (0, count) * stepWidth, h);
    // The image is one step wide and is reused for every column in `paint`; the last argument
    // clears it.
    stepImage = juce::Image (juce::Image::ARGB, stepWidth, h, true);
}

void ArpSeqRow::setStep (int step, int v)
{
    // Both arrays grow together with zeros. `paintedValues` is left alone at `step`, so the next
    // `repaintStepIfChanged` sees the new value as a change.
    while (values.size() <= step)
        values.add (0);
    while (paintedValues.size() <= step)
        paintedValues.add (0);
    values.set (step, v);
}

void ArpSeqRow::repaintStepIfChanged (int step)
{
    if (step < 0)
        return;
    while (paintedValues.size() <= step)
        paintedValues.add (0);
    if (values[step] != paintedValues[step])
        repaint (juce::Rectangle<int> (step * stepWidth, 0, stepWidth, getHeight()).getIntersection (getLocalBounds()));
    // Recorded even when no repaint was needed, so a second call with the same value does nothing.
    paintedValues.set (step, values[step]);
}

int ArpSeqRow::dragValue (int startValue, float px, float py, float x, float y) const
{
    const int h = getHeight();
    // Horizontally, one unit per 4 pixels, truncated toward zero: 10 px right adds 2 and 10 px
    // left subtracts 2.
    const double across = (double)(int)((x - px) / 4.0f);
    // Vertically, the bar area (height less the value box) spans range / `dragDivisor` units. For
    // the expanded Note row (h 294), 100 px up gives 100 * 254 / (4 * 274) ≈ 23.2. Adding 10 px to
    // the right, a drag from 0 totals 25.2, which truncates to 25.
    const double up = (double)(py - y) * (double)(spec.maximum - spec.minimum) /
                      ((double)spec.dragDivisor * (double)(h - valueBoxHeight));
    return clampToRange ((int)((double)startValue + across + up));
}

void ArpSeqRow::mouseDown (const juce::MouseEvent& e)
{
    if (collapsed)
    {
        sendChangeMessage();
        return;
    }
    dragging = false;
    pressPoint = e.position;
    // Integer division by the 54-pixel cell, so x 120 lands in step 2. A press at negative x or
    // past `stepCount` leaves `dragging` false, so later drags do nothing.
    const int step = (int)e.position.x / stepWidth;
    if (e.position.x < 0.0f || step >= stepCount)
        return;
    pressedStep = step;
    // Drags are measured from the value at the press rather than accumulated per event, so moving
    // back to the press point restores it.
    valueAtPress = values[step];
    repaintStepIfChanged (step);
    dragging = true;
}

void ArpSeqRow::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging || collapsed)
        return;
    const int v = dragValue (valueAtPress, pressPoint.x, pressPoint.y, e.position.x, e.position.y);
    if (v != values[pressedStep])
    {
        setStep (pressedStep, v);
        repaintStepIfChanged (pressedStep);
    }
    // Sent on every drag event, even one that leaves the value unchanged.
    sendStep (pressedStep);
}

void ArpSeqRow::mouseUp (const juce::MouseEvent&)
{
    dragging = false;
}

void ArpSeqRow::sendStep (int step) const
{
    if (state == nullptr)
        return;
    // The addressing follows `Arp_Cont::buildControls` for the same context and target. The step
    // index (low 8 bits) takes the place where the controls send 0, and the row's parameter comes
    // last.
    const bool setup = state->arpContext == ArpDataBlock::setupContext;
    const int target = state->arpTarget;
    state->sendProgramParameter (0, setup ? 5 : 1, setup ? 0 : target, setup ? target : 0, setup ? 5 : 6, step & 0xff,
                                 spec.parameter, values[step]);
}

void ArpSeqRow::paintStep (juce::Graphics& g, int v) const
{
    const int h = stepImage.getHeight();
    g.fillAll (juce::Colour (0xff000000));
    g.setColour (juce::Colour (0xff414141));
    g.drawRect (0, 0, stepWidth, h, 1);
    paintGraphic (g, v, h, ! collapsed);
    g.setColour (juce::Colour (0xff404040));
    g.fillRect (1, h - valueBoxHeight, 52, valueBoxHeight);
    g.setColour (juce::Colour (0xff8c8c8c));
    g.drawRect (1, h - valueBoxHeight, 52, valueBoxHeight, 1);
    g.setColour (juce::Colour (0xfff5f5f5));
    g.setFont (juce::Font ("Arial", spec.fontSize, juce::Font::plain));
    g.drawText (juce::String (spec.valuePrefix) + juce::String (v),
                juce::Rectangle<int> (0, h - valueBoxHeight, stepWidth, valueBoxHeight), juce::Justification::centred,
                false);
}

void ArpSeqRow::paint (juce::Graphics& g)
{
    if (! isVisible())
        return;
    // Recreated when the height changed without a `place` call; the height is at least 1 so the
    // image is valid.
    if (! stepImage.isValid() || stepImage.getHeight() != getHeight())
        stepImage = juce::Image (juce::Image::ARGB, stepWidth, juce::jmax (1, getHeight()), true);
    g.fillAll (juce::Colour (0xff000000));
    for (int step = firstStep; step < stepCount; ++step)
    {
        {
            // The scope ends this `Graphics` before the image is drawn; the same image is
            // overwritten for each step.
            juce::Graphics ig (stepImage);
            paintStep (ig, values[step]);
        }
        // Drawing starts at x 0 with `firstStep`, so a larger `firstStep` shifts the steps left.
        g.drawImageAt (stepImage, (step - firstStep) * stepWidth, 0);
    }
}
