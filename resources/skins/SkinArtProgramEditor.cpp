// The program editor's own images: the keyboard strip and the name box of the layer rows,
// and the rail of the organ editor's drawbars.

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
    // the white keys: one ivory face per 4 columns, parted by a soft grey seam
    g.setGradientFill (vertical (Colour (0xffd6dbe1), Colour (0xfff5f7f9), 0.0f, (float)h * 0.8f));
    g.fillRect (0, 0, w, h);
    for (int x = 0, n = 0; x < w; x += 4, ++n)
    {
        g.setColour (Colour (n % 7 == 6 ? 0xff8c949e : 0xffaab2bb));
        g.fillRect (x + 3, 0, 1, h);
        if (n % 7 == 0)
        {
            // the C keys carry a small mark for orientation
            g.setColour (Colour (0xff8c96a2));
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
            g.setGradientFill (vertical (Colour (0xff3a3f47), Colour (0xff060708), 0.0f, 10.0f));
            g.fillRect (x, 0, juce::jmin (2, w - x), 10);
        }
    g.setColour (Colour (0xff2b3038));
    g.fillRect (0, h - 1, w, 1);
    g.fillRect (0, 0, w, 1);
}

// A recessed box: a dark rim, a gradient floor from slate to near black, a lit lower edge
// and a faint line along the top edge.
void paintRecess (Graphics& g, int w, int h, Colour top, Colour bottom)
{
    const auto r = Rectangle<float> (0.5f, 0.5f, (float)w - 1.0f, (float)h - 1.0f);
    g.setColour (rimDark);
    g.fillRoundedRectangle (r, 5.0f);
    const auto floor = r.reduced (1.5f);
    g.setGradientFill (vertical (top, bottom, floor.getY(), floor.getBottom()));
    g.fillRoundedRectangle (floor, 4.0f);
    g.setColour (Colour (0x30ffffff));
    g.drawHorizontalLine (h - 2, 5.0f, (float)w - 5.0f);
    g.setColour (Colour (0x22ffffff));
    g.drawHorizontalLine (2, 5.0f, (float)w - 5.0f);
}

void paintLayerNameBox (Graphics& g, int w, int h)
{
    paintRecess (g, w, h, Colour (0xff272b33), Colour (0xff111317));
}

// The drawbar rail: a metal bar, lit along its top edge and shaded below, that the
// organ editor stretches across its width at the panel edge the drawbars come out of.
void paintDrawbarRail (Graphics& g, int w, int h)
{
    g.setGradientFill (vertical (Colour (0xffc9ced4), Colour (0xff4a4f57), 0.0f, (float)h));
    g.fillRect (0, 0, w, h);
    g.setColour (Colour (0xfff4f6f8));
    g.fillRect (0, 1, w, 1);
    g.setColour (rimDark);
    g.fillRect (0, 0, w, 1);
    g.fillRect (0, h - 1, w, 1);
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
    case SkinId::drawbarRail:
        paintDrawbarRail (g, w, h);
        return true;
    default:
        return false;
    }
}
} // namespace skinart
