// The application's chrome: the strip behind the main screen's footer and the window
// tools of the top bar and the library window.

#include "skins/SkinDrawing.h"

namespace skinart
{
namespace
{
// A dark bar of the chrome in rows top to top + height: a dark seam, a lit ridge under
// it, then a shade that falls from the panel grey to near black. Every column is the
// same, so the strip stretches across any width.
void paintChromeBand (Graphics& g, int w, int top, int height)
{
    g.setGradientFill (vertical (Colour (0xff252a31), Colour (0xff101215), (float)top + 2.0f, (float)(top + height)));
    g.fillRect (0, top + 2, w, height - 2);
    g.setColour (Colour (0xff07090b));
    g.fillRect (0, top, w, 1);
    g.setColour (Colour (0xff3d444d));
    g.fillRect (0, top + 1, w, 1);
    // a faint sheen over the upper third, and a dark last row that closes the bar
    g.setGradientFill (
        vertical (Colour (0x12ffffff), Colour (0x00ffffff), (float)top + 2.0f, (float)top + 2.0f + (float)height / 3));
    g.fillRect (0, top + 2, w, height / 3);
    g.setColour (Colour (0xff0a0b0d));
    g.fillRect (0, top + height - 1, w, 1);
}

void paintFooterStrip (Graphics& g, int w, int h)
{
    g.fillAll (Colour (0xff101215));
    paintChromeBand (g, w, 0, footerBandTop);
    paintChromeBand (g, w, footerBandTop, juce::jmin (footerBandHeight, h - footerBandTop));
}

// The window tools: a glass bead in a dark recess per tool, tinted by its task (close
// red, minimise amber, full screen blue). Unlit, the beads are grey with a hint of
// their tint; lit, they glow in it and carry their symbols.
const Colour toolTint[3] = {Colour (0xffe5534b), Colour (0xffe8ac3a), accentBlue};

void paintToolSymbol (Graphics& g, int tool, float cx, float cy)
{
    const Colour ink (0xd0101215);
    g.setColour (ink);
    const juce::PathStrokeType stroke (1.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    Path symbol;
    if (tool == 0)
    {
        // a cross
        symbol.startNewSubPath (cx - 2.6f, cy - 2.6f);
        symbol.lineTo (cx + 2.6f, cy + 2.6f);
        symbol.startNewSubPath (cx + 2.6f, cy - 2.6f);
        symbol.lineTo (cx - 2.6f, cy + 2.6f);
        g.strokePath (symbol, stroke);
    }
    else if (tool == 1)
    {
        // a bar
        symbol.startNewSubPath (cx - 3.2f, cy);
        symbol.lineTo (cx + 3.2f, cy);
        g.strokePath (symbol, stroke);
    }
    else
    {
        // two arrow heads pointing out to opposite corners
        symbol.addTriangle (cx - 3.6f, cy - 3.6f, cx + 0.6f, cy - 3.6f, cx - 3.6f, cy + 0.6f);
        symbol.addTriangle (cx + 3.6f, cy + 3.6f, cx - 0.6f, cy + 3.6f, cx + 3.6f, cy - 0.6f);
        g.fillPath (symbol);
    }
}

void paintToolBead (Graphics& g, int tool, bool lit)
{
    const float left = (float)windowToolLeft[tool];
    const float cx = left + (float)windowToolWidth * 0.5f, cy = 8.5f;
    const float radius = 6.5f;
    const auto bead = Rectangle<float> (cx - radius, cy - radius, 2.0f * radius, 2.0f * radius);
    const auto tint = toolTint[tool];

    // the recess the bead sits in: darker above, a lip of light below
    g.setColour (Colour (0x90000000));
    g.fillEllipse (bead.expanded (1.5f));
    g.setColour (Colour (0x22ffffff));
    g.drawEllipse (bead.expanded (1.0f).translated (0.0f, 0.5f), 0.8f);

    if (lit)
    {
        // a soft glow of the tint around the bead
        g.setColour (tint.withAlpha (0.30f));
        g.fillEllipse (bead.expanded (1.0f));
        g.setGradientFill (
            ColourGradient (tint.brighter (0.55f), cx, bead.getY(), tint.darker (0.45f), cx, bead.getBottom(), false));
    }
    else
    {
        g.setGradientFill (ColourGradient (Colour (0xff5a616b).interpolatedWith (tint, 0.18f), cx, bead.getY(),
                                           Colour (0xff23272d), cx, bead.getBottom(), false));
    }
    g.fillEllipse (bead);

    // a gloss on the upper half
    g.setGradientFill (ColourGradient (Colour (lit ? 0x88ffffff : 0x40ffffff), cx, bead.getY() + 1.0f,
                                       Colour (0x00ffffff), cx, cy, false));
    g.fillEllipse (bead.reduced (2.2f, 0.0f).withTrimmedTop (1.0f).withHeight (radius));

    g.setColour (lit ? tint.darker (0.8f) : rimDark);
    g.drawEllipse (bead, 1.0f);
    if (! lit)
    {
        g.setColour (tint.withAlpha (0.35f));
        g.drawEllipse (bead.reduced (1.5f), 0.8f);
    }
    else
    {
        paintToolSymbol (g, tool, cx, cy);
    }
}

void paintWindowTools (Graphics& g, bool lit)
{
    for (int tool = 0; tool < 3; ++tool)
    {
        g.saveState();
        g.reduceClipRegion (windowToolLeft[tool], 0, windowToolWidth, 17);
        paintToolBead (g, tool, lit);
        g.restoreState();
    }
}
} // namespace

bool drawShellSkin (juce::Image& image, const SkinSpec& spec)
{
    const int w = spec.width, h = spec.height;
    Graphics g (image);
    switch (spec.id)
    {
    case SkinId::footerStrip:
        paintFooterStrip (g, w, h);
        break;
    case SkinId::windowTools:
        paintWindowTools (g, false);
        break;
    case SkinId::windowToolsLit:
        paintWindowTools (g, true);
        break;
    default:
        return false;
    }
    return true;
}
} // namespace skinart
