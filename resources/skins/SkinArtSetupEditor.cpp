// The setup editor's own images: the drop-down value box of its program and FX chain cells.

#include "skins/SkinDrawing.h"

namespace skinart
{
namespace
{
// A recessed slate box with rounded ends, a faint top light, a lit lower edge, a divider
// before the right end and a small down arrow in the end cap.
void paintSetupDropBody (Graphics& g, int w, int h)
{
    const auto r = Rectangle<float> (0.5f, 0.5f, (float)w - 1.0f, (float)h - 1.0f);
    g.setColour (rimDark);
    g.fillRoundedRectangle (r, 4.0f);
    const auto floor = r.reduced (1.5f);
    g.setGradientFill (vertical (Colour (0xff2c313a), Colour (0xff14171c), floor.getY(), floor.getBottom()));
    g.fillRoundedRectangle (floor, 3.0f);
    g.setColour (Colour (0x26ffffff));
    g.drawHorizontalLine (2, 4.0f, (float)w - 4.0f);
    g.setColour (Colour (0x30ffffff));
    g.drawHorizontalLine (h - 2, 4.0f, (float)w - 4.0f);

    const float capLeft = (float)w - 19.0f;
    g.setColour (Colour (0xff0b0d10));
    g.drawVerticalLine ((int)capLeft, 4.0f, (float)h - 4.0f);
    g.setColour (Colour (0x1cffffff));
    g.drawVerticalLine ((int)capLeft + 1, 4.0f, (float)h - 4.0f);

    Path arrow;
    const float cx = capLeft + 9.5f, cy = (float)h * 0.5f;
    arrow.addTriangle (cx - 4.0f, cy - 2.0f, cx + 4.0f, cy - 2.0f, cx, cy + 3.0f);
    g.setColour (accentBlue.withAlpha (0.9f));
    g.fillPath (arrow);
}
} // namespace

bool drawSetupEditorSkin (juce::Image& image, const SkinSpec& spec)
{
    Graphics g (image);
    switch (spec.id)
    {
    case SkinId::setupDropBody:
        paintSetupDropBody (g, spec.width, spec.height);
        return true;
    default:
        return false;
    }
}
} // namespace skinart
