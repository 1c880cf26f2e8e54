// The application's chrome: the strip behind the main screen's footer, the window tools
// of the top bar and the library window, and the about panel's picture.

#include "skins/SkinArt.h"
#include "skins/SkinDrawing.h"

#include <cmath>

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

// The about picture: the instrument on a dark stage under three beams of light, its
// name above it. Drawn at twice the size at which the about panel shows it; the top
// left corner (version text and link) and the bottom right (credits) stay dark.
void paintStageBeam (Graphics& g, float topX, float spread, float w, float h, Colour tint)
{
    Path beam;
    beam.startNewSubPath (topX - 30.0f, 0.0f);
    beam.lineTo (topX + 30.0f, 0.0f);
    beam.lineTo (topX + spread, h * 0.72f);
    beam.lineTo (topX - spread, h * 0.72f);
    beam.closeSubPath();
    g.setGradientFill (
        ColourGradient (tint.withAlpha (0.22f), topX, 0.0f, tint.withAlpha (0.0f), topX, h * 0.72f, false));
    g.fillPath (beam);
    juce::ignoreUnused (w);
}

void paintStagePiano (Graphics& g, float left, float top, float width, float height)
{
    const float bodyHeight = height * 0.34f;
    const Rectangle<float> body (left, top, width, bodyHeight);
    g.setGradientFill (vertical (Colour (0xff2d333b), Colour (0xff0e1115), top, top + bodyHeight));
    g.fillRoundedRectangle (body, 18.0f);
    g.setColour (rimDark);
    g.drawRoundedRectangle (body, 18.0f, 4.0f);

    // the control panel: an accent line, a row of knobs and a small display
    g.setColour (accentBlue.withAlpha (0.9f));
    g.fillRect (left + 40.0f, top + bodyHeight - 26.0f, width - 80.0f, 5.0f);
    for (int k = 0; k < 8; ++k)
    {
        const float cx = left + 110.0f + (float)k * 74.0f;
        const float cy = top + bodyHeight * 0.42f;
        g.setGradientFill (ColourGradient (Colour (0xff6a727c), cx - 14.0f, cy - 14.0f, Colour (0xff15181c), cx + 14.0f,
                                           cy + 14.0f, true));
        g.fillEllipse (cx - 24.0f, cy - 24.0f, 48.0f, 48.0f);
        g.setColour (Colour (0xffd8dde3));
        g.drawLine (cx, cy, cx + 14.0f * std::sin ((float)k * 0.7f - 2.0f),
                    cy - 14.0f * std::cos ((float)k * 0.7f - 2.0f), 4.0f);
    }
    const Rectangle<float> display (left + width * 0.55f, top + bodyHeight * 0.2f, width * 0.2f, bodyHeight * 0.45f);
    g.setGradientFill (vertical (Colour (0xff0d3a5c), Colour (0xff072238), display.getY(), display.getBottom()));
    g.fillRoundedRectangle (display, 8.0f);
    g.setColour (accentBlue.withAlpha (0.8f));
    for (int line = 0; line < 3; ++line)
        g.fillRect (display.getX() + 24.0f, display.getY() + 24.0f + (float)line * 26.0f,
                    display.getWidth() * (0.75f - 0.2f * (float)line), 8.0f);

    // the keys: 52 white keys with their black keys in the groups of two and three
    const float keysTop = top + bodyHeight;
    const float keysHeight = height - bodyHeight;
    const float keyboardLeft = left + 40.0f;
    const float keyWidth = (width - 80.0f) / 52.0f;
    g.setColour (Colour (0xff050607));
    g.fillRect (left, keysTop, width, keysHeight + 16.0f);
    for (int k = 0; k < 52; ++k)
    {
        const Rectangle<float> key (keyboardLeft + (float)k * keyWidth + 1.5f, keysTop + 4.0f, keyWidth - 3.0f,
                                    keysHeight);
        g.setGradientFill (vertical (Colour (0xffe9ecef), Colour (0xffb9bec4), key.getY(), key.getBottom()));
        g.fillRoundedRectangle (key, 4.0f);
    }
    // the white keys begin on A: black keys follow A, C, D, F and G
    const bool blackAfter[7] = {true, false, true, true, false, true, true};
    for (int k = 0; k < 51; ++k)
        if (blackAfter[k % 7])
        {
            const Rectangle<float> key (keyboardLeft + ((float)k + 0.68f) * keyWidth, keysTop + 4.0f, keyWidth * 0.64f,
                                        keysHeight * 0.62f);
            g.setGradientFill (vertical (Colour (0xff2b2f34), Colour (0xff08090a), key.getY(), key.getBottom()));
            g.fillRoundedRectangle (key, 3.0f);
        }
}

void paintAboutPicture (Graphics& g, int w, int h)
{
    const float fw = (float)w, fh = (float)h;
    g.setGradientFill (
        ColourGradient (Colour (0xff1b2b3d), fw * 0.5f, fh * 0.42f, Colour (0xff05080c), 0.0f, fh, true));
    g.fillAll();

    paintStageBeam (g, fw * 0.22f, fw * 0.16f, fw, fh, Colour (0xff4fb0ff));
    paintStageBeam (g, fw * 0.5f, fw * 0.2f, fw, fh, Colour (0xffffffff));
    paintStageBeam (g, fw * 0.78f, fw * 0.16f, fw, fh, Colour (0xff4fb0ff));

    // the stage floor
    g.setGradientFill (vertical (Colour (0xff101821), Colour (0xff030405), fh * 0.7f, fh));
    g.fillRect (0.0f, fh * 0.7f, fw, fh * 0.3f);
    g.setColour (accentBlue.withAlpha (0.25f));
    g.fillRect (0.0f, fh * 0.7f, fw, 2.0f);

    // the instrument, with a soft shadow and a blue glow on the floor under it
    const float pianoLeft = fw * 0.14f, pianoWidth = fw * 0.72f, pianoTop = fh * 0.47f, pianoHeight = fh * 0.22f;
    const float floorY = pianoTop + pianoHeight + 16.0f;
    g.setGradientFill (ColourGradient (Colour (0x5539a4ff), fw * 0.5f, floorY, Colour (0x0039a4ff),
                                       fw * 0.5f - pianoWidth * 0.6f, floorY, true));
    g.fillEllipse (fw * 0.5f - pianoWidth * 0.6f, floorY - 40.0f, pianoWidth * 1.2f, 80.0f);
    g.setColour (Colour (0xcc000000));
    g.fillEllipse (pianoLeft - 20.0f, floorY - 18.0f, pianoWidth + 40.0f, 36.0f);
    paintStagePiano (g, pianoLeft, pianoTop, pianoWidth, pianoHeight);

    // the name above it
    const Rectangle<float> title (0.0f, fh * 0.2f, fw, fh * 0.17f);
    g.setFont (juce::Font ("Arial", fh * 0.15f, juce::Font::bold));
    g.setColour (Colour (0x6039a4ff));
    g.drawText ("VX 7", title.translated (0.0f, 10.0f), juce::Justification::centred, false);
    g.setGradientFill (vertical (Colour (0xffffffff), Colour (0xff9fcfff), title.getY(), title.getBottom()));
    g.drawText ("VX 7", title, juce::Justification::centred, false);
    g.setFont (juce::Font ("Arial", fh * 0.04f, juce::Font::plain));
    g.setColour (Colour (0xffb8c6d4));
    g.drawText ("C O N T R O L L E R", Rectangle<float> (0.0f, fh * 0.37f, fw, fh * 0.06f),
                juce::Justification::centred, false);
}
/** The picture at the size the about panel draws it: the whole picture as the application
    holds it (read back from its PNG), scaled down once with the framework's default quality. */
void paintAboutPictureShown (Graphics& g, int w, int h)
{
    juce::MemoryOutputStream png;
    juce::PNGImageFormat().writeImageToStream (renderSkin (SkinId::aboutPicture), png);
    juce::MemoryInputStream in (png.getData(), png.getDataSize(), false);
    const auto picture = juce::PNGImageFormat().decodeImage (in);
    g.drawImage (picture, 0, 0, w, h, 0, 0, picture.getWidth(), picture.getHeight());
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
    case SkinId::aboutPicture:
        paintAboutPicture (g, w, h);
        break;
    case SkinId::aboutPictureShown:
        paintAboutPictureShown (g, w, h);
        break;
    default:
        return false;
    }
    return true;
}
} // namespace skinart
