// The channel program strip's two panels: the organ panel (a dark lacquered board with wooden
// cheeks, a switch rail and the metal rail the drawbars come out of at its foot) and the
// layered-program panel (the brushed page with the bevelled band that divides the strip).

#include "skins/SkinDrawing.h"

namespace skinart
{
namespace
{
// The organ panel, 976 x 221. Its right end (from x 946) is plain board, so that the column at
// x 956 can be stretched to any width.
void paintStripOrganPanel (Graphics& g, int w, int h)
{
    g.setGradientFill (vertical (Colour (0xff2a2624), Colour (0xff151312), 0.0f, (float)h));
    g.fillRect (0, 0, w, h);

    // Fine horizontal grain over the board.
    for (int y = 0; y < h; y += 3)
    {
        g.setColour (Colour (y % 2 == 0 ? 0x0cffffff : 0x10000000));
        g.fillRect (0, y, w, 1);
    }

    // The top trim: a lit edge over a dark groove.
    g.setColour (Colour (0xff5a524a));
    g.fillRect (0, 0, w, 2);
    g.setColour (Colour (0xff0a0908));
    g.fillRect (0, 2, w, 2);

    // The wooden cheek at the left end.
    g.setGradientFill (ColourGradient (Colour (0xff6e3f22), 0.0f, 0.0f, Colour (0xff3a2010), 90.0f, 0.0f, false));
    g.fillRect (0, 0, 90, h);
    g.setColour (Colour (0xff1e1008));
    g.fillRect (90, 0, 4, h);
    for (int y = 6; y < h; y += 11)
    {
        g.setColour (Colour (0x18000000));
        g.drawLine (4.0f, (float)y, 86.0f, (float)y + 3.0f, 1.0f);
    }

    // The switch rail: a shallow recessed band behind the organ switches.
    g.setColour (Colour (0xff0d0c0b));
    g.fillRoundedRectangle (110.0f, 104.0f, 820.0f, 64.0f, 6.0f);
    g.setColour (Colour (0xff3c3732));
    g.drawRoundedRectangle (110.5f, 104.5f, 820.0f, 64.0f, 6.0f, 1.0f);

    // The drawbar rail at the foot: brushed metal, lit along its top edge.
    const int railTop = h - 22;
    g.setGradientFill (vertical (Colour (0xffb8bcc2), Colour (0xff4a4e54), (float)railTop, (float)h));
    g.fillRect (94, railTop, w - 94, 22);
    g.setColour (Colour (0xffe8ecf0));
    g.fillRect (94, railTop, w - 94, 1);
    g.setColour (Colour (0xff202226));
    g.fillRect (94, h - 2, w - 94, 2);
}

// The layered-program panel, 1006 x 604: the page colour with a faint texture, and the band
// (rows 142 to 165) that the strip stretches across its width.
void paintStripLayerPanel (Graphics& g, int w, int h)
{
    g.setColour (Colour (0xff202328));
    g.fillRect (0, 0, w, h);
    for (int y = 0; y < h; y += 2)
    {
        g.setColour (Colour (y % 4 == 0 ? 0x08ffffff : 0x08000000));
        g.fillRect (0, y, w, 1);
    }

    const int bandTop = 142, bandHeight = 24;
    g.setGradientFill (
        vertical (Colour (0xff3c424a), Colour (0xff181b1f), (float)bandTop, (float)(bandTop + bandHeight)));
    g.fillRect (0, bandTop, w, bandHeight);
    g.setColour (Colour (0xff6a727c));
    g.fillRect (0, bandTop, w, 1);
    g.setColour (accentBlue.withAlpha (0.55f));
    g.fillRect (0, bandTop + bandHeight / 2, w, 1);
    g.setColour (rimDark);
    g.fillRect (0, bandTop + bandHeight - 1, w, 1);
}
} // namespace

bool drawProgramStripSkin (juce::Image& image, const SkinSpec& spec)
{
    Graphics g (image);
    switch (spec.id)
    {
    case SkinId::programStripOrganPanel:
        paintStripOrganPanel (g, spec.width, spec.height);
        return true;
    case SkinId::programStripLayerPanel:
        paintStripLayerPanel (g, spec.width, spec.height);
        return true;
    default:
        return false;
    }
}
} // namespace skinart
