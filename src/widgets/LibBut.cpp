/*
 * A library button that loads its four skin images once. On the mouse press it tells each listener
 * its buttonId. It paints the body and end cap, lit or unlit by `lit`, under its centred text.
 */
#include "widgets/LibBut.h"

#include "skins/SkinImages.h"
#include "widgets/WidgetPaint.h"

LibBut::LibBut (const juce::String& textIn, int buttonIdIn) : text (textIn), buttonId (buttonIdIn)
{
    body = skinImage (SkinId::libBody);
    cap = skinImage (SkinId::libCap);
    bodyLit = skinImage (SkinId::libBodyLit);
    capLit = skinImage (SkinId::libCapLit);
    setSize (60, 40);
}

void LibBut::addListener (LibButListener* listener)
{
    listeners.add (listener);
}

void LibBut::removeListener (LibButListener* listener)
{
    listeners.remove (listener);
}

void LibBut::mouseDown (const juce::MouseEvent&)
{
    // Fires on mouseDown; there is no release handling and no pressed look.
    listeners.call ([this] (LibButListener& l) { l.libButtonClicked (this, buttonId); });
}

void LibBut::paint (juce::Graphics& g)
{
    // The 24-pixel-high images are centred vertically: a height of 40 puts them at y 8.
    const int y = (getHeight() - 24) / 2;
    const auto& b = lit ? bodyLit : body;
    const auto& c = lit ? capLit : cap;
    WidgetPaint::drawImagePart (g, b, 0, y, 100, 24, 0, 0, b.getWidth(), b.getHeight());
    // The cap is scaled into the last 5 pixels on the right, over the end of the body.
    WidgetPaint::drawImagePart (g, c, getWidth() - 5, y, 5, 24, 0, 0, c.getWidth(), c.getHeight());
    // A button without text shows only the images.
    if (text.isEmpty())
        return;
    g.setColour (juce::Colour (0xfff7f7f7));
    g.setFont (WidgetPaint::arial (fontSize));
    g.drawText (text, getLocalBounds(), juce::Justification::centred, true);
}
