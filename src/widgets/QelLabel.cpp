/*
 * Paints a label as an image, a fill, or a fill and frame under optional text, and broadcasts
 * presses inside it.
 */
#include "widgets/QelLabel.h"

#include "widgets/WidgetPaint.h"

QelLabel::QelLabel() = default;

void QelLabel::mouseDown (const juce::MouseEvent& e)
{
    const auto p = e.getPosition();
    // The bounds are strict: a press at x or y of 0, or on the far edge, sends nothing.
    if (p.x > 0 && p.x < getWidth() && p.y > 0 && p.y < getHeight())
        sendChangeMessage();
}

void QelLabel::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    if (style == -1)
        WidgetPaint::drawImagePart (g, image, 0, 0, w, h, 0, 0, w, h);
    if (style >= 1)
    {
        g.setColour (fillColour);
        g.fillRect (0, 0, w, h);
        if (style >= 2)
        {
            g.setColour (frameColour);
            g.drawRect (0, 0, w, h, 1);
        }
    }
    // Empty text or a zero font height skips the text but keeps the background.
    if (text.isEmpty() || fontHeight <= 0.0f)
        return;
    g.setFont (WidgetPaint::font (fontName, fontHeight, fontStyle));
    g.setColour (textColour);
    g.drawText (text, 0, 0, w, h, juce::Justification (justification), false);
}
