// The graphics of the four step rows (all integer results truncated).

#include "editors/program/ArpSeq_Beat.h"
#include "editors/program/ArpSeq_Dur.h"
#include "editors/program/ArpSeq_Note.h"
#include "editors/program/ArpSeq_Vel.h"

namespace
{
const juce::Colour barFill (0xff003e5b), barEdge (0xff006a9d);
const juce::Colour columnFill (0xff3e1f00), columnEdge (0xff643200);

// Fills the rectangle, then draws a 1-pixel edge over the same area.
void box (juce::Graphics& g, juce::Rectangle<int> r, juce::Colour fill, juce::Colour edge)
{
    g.setColour (fill);
    g.fillRect (r);
    g.setColour (edge);
    g.drawRect (r, 1);
}

/** (h - margin) / range x (maximum - v), truncated. */
int barTop (int h, int margin, const ArpSeqRow::Spec& s, int v)
{
    // For the expanded Note row, h 294 and margin 32 give 262 / 254 * 127 = 131.0, i.e. 131 for v
    // 0; v at the maximum gives 0, the top.
    return (int)((double)(h - margin) / (double)(s.maximum - s.minimum) * (double)(s.maximum - v));
}
} // namespace

void ArpSeq_Note::paintGraphic (juce::Graphics& g, int v, int h, bool expanded) const
{
    if (expanded)
        box (g, {5, barTop (h, 32, spec, v) + 1, 46, 10}, barFill, barEdge);
}

void ArpSeq_Vel::paintGraphic (juce::Graphics& g, int v, int h, bool expanded) const
{
    if (! expanded)
        return;
    const int a = h - valueBoxHeight;
    const int y = barTop (h, valueBoxHeight, spec, v);
    const int c = a / 2;
    // The bar runs between the middle line c and y: upward for v >= 0, downward for negative v.
    // With h 294, a is 274 and c is 137. v 127 gives y 0 and a rectangle from 0 to 137; v -128
    // gives y 274 and a rectangle from 137 to 274.
    box (g, v < 0 ? juce::Rectangle<int> (5, c, 44, y - c) : juce::Rectangle<int> (5, y, 44, c - y), barFill, barEdge);
    g.setColour (barEdge);
    g.drawLine (3.0f, (float)c + 0.5f, 50.0f, (float)c + 0.5f, 1.0f);
}

void ArpSeq_Dur::paintGraphic (juce::Graphics& g, int v, int h, bool expanded) const
{
    if (expanded)
    {
        // The column runs from the bar top down to 40 px above the bottom.
        const int y = barTop (h, 41, spec, v);
        box (g, {4, y, 46, h - y - 40}, columnFill, columnEdge);
    }
    // The ellipse is drawn expanded or not, with its width in integer math. v 100 gives 54,
    // clamped to 50; v 50 gives 28; v 0 gives 2.
    const int m = juce::jlimit (2, 50, 54 - 52 * (spec.maximum - v) / spec.maximum);
    const juce::Rectangle<float> r (2.0f, (float)(h - 37), (float)m, 9.0f);
    g.setColour (barFill);
    g.fillEllipse (r);
    g.setColour (barEdge);
    g.drawEllipse (r, 1.0f);
}

void ArpSeq_Beat::paintGraphic (juce::Graphics& g, int v, int h, bool expanded) const
{
    if (expanded)
    {
        // The column top is computed here in integer arithmetic rather than with `barTop`.
        const int y = (spec.maximum - v) * (h - 40) / (spec.maximum - spec.minimum);
        box (g, {4, y, 46, h - y - 40}, columnFill, columnEdge);
    }
    box (g, markerBounds (v, h), juce::Colour (0xff00496c), juce::Colour (0xff0080c0));
}

juce::Rectangle<int> ArpSeq_Beat::markerBounds (int v, int h)
{
    // A shorter beat gives a wider marker. v 1 gives 54 / max(0, 1) = 54, v 16 gives 6 at x 24,
    // and v 64 gives 1.
    const int m = v < 110 ? stepWidth / juce::jmax (v / 2, 1) : 1;
    return {(stepWidth - m) / 2, h - 35, m, 6};
}
