// The program editor's own images: the keyboard strip and the name box of the layer rows
// and the box behind the FX page's chain cells.

#include "skins/SkinDrawing.h"

namespace skinart
{
namespace
{
// The layer rows' keyboard: 28 pixels per octave, seven white keys of 4 pixels each;
// the black keys start at columns 3, 7, 15, 19 and 23 of every octave (the columns the
// editor's key positions use), 2 pixels wide over the upper 10 rows.
void paintLayerKeyStrip (Graphics& g, int w, int h)
{
    g.setColour (Colour (0xff15171a));
    g.fillRect (0, 0, w, h);
    for (int x = 0, n = 0; x < w; x += 4, ++n)
    {
        g.setGradientFill (vertical (Colour (0xffcfd4da), Colour (0xfff4f6f8), 0.0f, (float)h * 0.8f));
        g.fillRect (x, 0, juce::jmin (3, w - x), h - 1);
        if (n % 7 == 0)
        {
            // the C keys carry a small mark for orientation
            g.setColour (Colour (0xff7f8a96));
            g.fillRect (x + 1, h - 4, 1, 2);
        }
    }
    const int blackColumns[] = {3, 7, 15, 19, 23};
    for (int octave = 0; octave * 28 < w; ++octave)
        for (int c : blackColumns)
        {
            const int x = octave * 28 + c;
            if (x >= w)
                continue;
            g.setGradientFill (vertical (Colour (0xff30343b), Colour (0xff08090b), 0.0f, 10.0f));
            g.fillRect (x, 0, juce::jmin (2, w - x), 10);
        }
    g.setColour (Colour (0xff0b0d10));
    g.fillRect (0, h - 1, w, 1);
}

// A recessed box: a dark rim, a gradient floor from slate to near black, a lit lower edge
// and a faint blue line along the top edge.
void paintRecess (Graphics& g, int w, int h, Colour top, Colour bottom, bool accent)
{
    const auto r = Rectangle<float> (0.5f, 0.5f, (float)w - 1.0f, (float)h - 1.0f);
    g.setColour (rimDark);
    g.fillRoundedRectangle (r, 5.0f);
    const auto floor = r.reduced (1.5f);
    g.setGradientFill (vertical (top, bottom, floor.getY(), floor.getBottom()));
    g.fillRoundedRectangle (floor, 4.0f);
    g.setColour (Colour (0x30ffffff));
    g.drawHorizontalLine (h - 2, 5.0f, (float)w - 5.0f);
    g.setColour (accent ? accentBlue.withAlpha (0.55f) : Colour (0x22ffffff));
    g.drawHorizontalLine (2, 5.0f, (float)w - 5.0f);
}

void paintLayerNameBox (Graphics& g, int w, int h)
{
    paintRecess (g, w, h, Colour (0xff272b33), Colour (0xff111317), false);
}

// The chain box: the recess with a blue top line and a small arrow at the right end
// that tells a click opens a choice.
void paintFxChainBox (Graphics& g, int w, int h)
{
    paintRecess (g, w, h, Colour (0xff2c323c), Colour (0xff121419), true);
    Path arrow;
    const float cx = (float)w - 12.0f, cy = (float)h * 0.5f;
    arrow.addTriangle (cx - 4.0f, cy - 2.0f, cx + 4.0f, cy - 2.0f, cx, cy + 3.0f);
    g.setColour (Colour (0xffa9b3c0));
    g.fillPath (arrow);
}
} // namespace

bool drawProgramEditorSkin (juce::Image& image, const SkinSpec& spec)
{
    Graphics g (image);
    const int w = spec.width, h = spec.height;
    switch (spec.id)
    {
    case SkinId::layerKeyStrip:
        paintLayerKeyStrip (g, w, h);
        return true;
    case SkinId::layerNameBox:
        paintLayerNameBox (g, w, h);
        return true;
    case SkinId::fxChainBox:
        paintFxChainBox (g, w, h);
        return true;
    default:
        return false;
    }
}
} // namespace skinart
