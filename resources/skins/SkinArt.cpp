// The artwork of the built-in widget images: a dark stage-instrument look over the
// panel palette (screen 0xff10181e, boxes 0xff2a2a2a, pages 0xff202328), with blue
// as the accent of lit and active parts. Most images are drawn at twice the size at
// which the widgets show them. The shared painting images (panel textures, the frame
// set, the switch, knob and fader-thumb images) are drawn here too.

#include "skins/SkinArt.h"

#include <cmath>
#include <vector>

namespace
{
using juce::Colour;
using juce::ColourGradient;
using juce::Graphics;
using juce::Path;
using juce::Rectangle;

const Colour accentBlue (0xff39a4ff);
const Colour rimDark (0xff0b0d10);

ColourGradient vertical (Colour top, Colour bottom, float y0, float y1)
{
    return ColourGradient (top, 0.0f, y0, bottom, 0.0f, y1, false);
}

// A body with rounded left corners whose right side runs on past the image (the end
// cap closes it), or a cap with rounded right corners whose left side runs on.
enum class Ends
{
    left,
    right,
    both
};

Rectangle<float> shapeBounds (Rectangle<float> r, Ends ends, float overrun)
{
    if (ends == Ends::left)
        return r.withRight (r.getRight() + overrun);
    if (ends == Ends::right)
        return r.withX (r.getX() - overrun);
    return r;
}

struct BodyLook
{
    Colour top, bottom, rim, highlight;
    float radius;
};

void paintBody (Graphics& g, int w, int h, Ends ends, const BodyLook& look, bool pressed)
{
    const auto full = Rectangle<float> (0.0f, 0.0f, (float)w, (float)h);
    const auto outer = shapeBounds (full.reduced (0.5f), ends, look.radius * 2.0f);
    g.setGradientFill (vertical (look.top, look.bottom, 0.0f, (float)h));
    g.fillRoundedRectangle (outer, look.radius);

    // soft gloss on the upper half, or an inner shadow when pressed
    if (pressed)
    {
        g.setGradientFill (vertical (Colour (0x66000000), Colour (0x00000000), 2.0f, (float)h * 0.45f));
        g.fillRoundedRectangle (outer.reduced (1.0f), look.radius);
    }
    else
    {
        g.setGradientFill (vertical (Colour (0x1effffff), Colour (0x00ffffff), 2.0f, (float)h * 0.55f));
        g.fillRoundedRectangle (outer.reduced (2.0f).withHeight ((float)h * 0.5f), look.radius - 1.0f);
        // one bright line just inside the top edge
        g.setColour (look.highlight);
        const float inset = ends == Ends::right ? 0.0f : look.radius;
        const float right = ends == Ends::left ? (float)w : (float)w - look.radius;
        g.fillRect (Rectangle<float> (inset, 2.0f, juce::jmax (0.0f, right - inset), 1.0f));
    }

    g.setColour (look.rim);
    g.drawRoundedRectangle (outer, look.radius, 2.0f);
}

const BodyLook pushLook{Colour (0xff3b4048), Colour (0xff262a30), rimDark, Colour (0x30ffffff), 8.0f};
const BodyLook pushPressedLook{Colour (0xff22262b), Colour (0xff1a1d21), rimDark, Colour (0x00000000), 8.0f};
const BodyLook dropDarkLook{Colour (0xff30353c), Colour (0xff1d2025), rimDark, Colour (0x28ffffff), 8.0f};
const BodyLook dropLightLook{Colour (0xffdfe2e6), Colour (0xffb4b9c0), Colour (0xff7d838b), Colour (0x90ffffff), 8.0f};
const BodyLook libLook{Colour (0xff363a41), Colour (0xff272a2f), rimDark, Colour (0x2affffff), 10.0f};
const BodyLook libLitLook{Colour (0xff1d2024), Colour (0xff141619), rimDark, Colour (0x00000000), 10.0f};

void paintLibAccent (Graphics& g, int w, int h, bool isCap)
{
    // the lit library button carries a blue line along its bottom edge
    const float y = (float)h - 8.0f;
    g.setColour (accentBlue.withAlpha (0.85f));
    if (isCap)
        g.fillRect (Rectangle<float> (0.0f, y, (float)w - 5.0f, 2.0f));
    else
        g.fillRect (Rectangle<float> (10.0f, y, (float)w - 10.0f, 2.0f));
    g.setColour (accentBlue.withAlpha (0.25f));
    if (isCap)
        g.fillRect (Rectangle<float> (0.0f, y - 2.0f, (float)w - 5.0f, 6.0f));
    else
        g.fillRect (Rectangle<float> (10.0f, y - 2.0f, (float)w - 10.0f, 6.0f));
}

void paintMarker (Graphics& g, int w, int h, bool on)
{
    const auto r = Rectangle<float> (0.0f, 0.0f, (float)w, (float)h).reduced (1.0f);
    if (on)
    {
        g.setColour (Colour (0x5587c8ff));
        g.fillRoundedRectangle (r, r.getHeight() * 0.5f);
        const auto core = r.reduced (2.0f);
        g.setGradientFill (ColourGradient (Colour (0xfff2fbff), core.getCentreX(), core.getY(), Colour (0xff7cc4ff),
                                           core.getCentreX(), core.getBottom(), false));
        g.fillRoundedRectangle (core, core.getHeight() * 0.5f);
    }
    else
    {
        g.setColour (Colour (0xff15171a));
        g.fillRoundedRectangle (r, r.getHeight() * 0.5f);
        g.setGradientFill (vertical (Colour (0xff6a7079), Colour (0xff484d55), 2.0f, (float)h - 2.0f));
        g.fillRoundedRectangle (r.reduced (1.5f), (r.getHeight() - 3.0f) * 0.5f);
    }
}

void paintPanelFrame (Graphics& g, int w, int h)
{
    const auto r = Rectangle<float> (0.0f, 0.0f, (float)w, (float)h);
    // glass over the face: a highlight on the upper half, a little shade below
    g.setGradientFill (vertical (Colour (0x26ffffff), Colour (0x04ffffff), 3.0f, (float)h * 0.5f));
    g.fillRoundedRectangle (r.reduced (3.0f).withHeight ((float)h * 0.46f), 7.0f);
    g.setGradientFill (vertical (Colour (0x00000000), Colour (0x55000000), (float)h * 0.5f, (float)h));
    g.fillRect (r.reduced (3.0f).withTrimmedTop ((float)h * 0.5f));
    // opaque rim with a fine bevel inside it
    Path rim;
    rim.addRoundedRectangle (r, 9.0f);
    rim.addRoundedRectangle (r.reduced (3.0f), 7.0f);
    rim.setUsingNonZeroWinding (false);
    g.setColour (Colour (0xff0c0e12));
    g.fillPath (rim);
    g.setColour (Colour (0x2effffff));
    g.drawRoundedRectangle (r.reduced (3.5f), 7.0f, 1.0f);
}

void paintPanelFace (Graphics& g, int w, int h, Colour accent, bool lit)
{
    const auto r = Rectangle<float> (0.0f, 0.0f, (float)w, (float)h);
    g.setGradientFill (vertical (lit ? Colour (0xff2c3038) : Colour (0xff2b2f35), Colour (0xff1e2126), 0.0f, (float)h));
    g.fillRect (r);
    if (lit)
    {
        // the accent colour lights the face from its top edge
        g.setGradientFill (vertical (accent.withAlpha (0.30f), accent.withAlpha (0.0f), 0.0f, (float)h * 0.8f));
        g.fillRect (r);
    }
    // the lamp bar along the top
    const auto bar = Rectangle<float> (14.0f, 6.0f, 168.0f, 4.0f);
    if (lit)
    {
        g.setColour (accent.withAlpha (0.35f));
        g.fillRoundedRectangle (bar.expanded (3.0f, 2.5f), 4.0f);
        g.setColour (accent);
        g.fillRoundedRectangle (bar, 2.0f);
        g.setColour (Colour (0x99ffffff));
        g.fillRoundedRectangle (bar.reduced (6.0f, 1.5f), 1.0f);
    }
    else
    {
        g.setColour (Colour (0xff4d535b));
        g.fillRoundedRectangle (bar, 2.0f);
        g.setColour (Colour (0xff17191c));
        g.drawRoundedRectangle (bar.expanded (0.5f), 2.0f, 1.0f);
    }
}

void paintBigKnob (Graphics& g, int w, int h)
{
    const float cx = (float)w * 0.5f, cy = (float)h * 0.5f;
    const float radius = 100.0f;
    // drop shadow
    for (int i = 8; i > 0; --i)
    {
        g.setColour (Colour::fromRGBA (0, 0, 0, (juce::uint8) (10 + i * 2)));
        g.fillEllipse (cx - radius - (float)i * 0.5f, cy - radius + 3.0f - (float)i * 0.5f, 2.0f * radius + (float)i,
                       2.0f * radius + (float)i);
    }
    // knurled skirt
    g.setColour (Colour (0xff14171b));
    g.fillEllipse (cx - radius, cy - radius, 2.0f * radius, 2.0f * radius);
    const float skirtIn = radius - 12.0f;
    for (int i = 0; i < 90; ++i)
    {
        const float a = juce::MathConstants<float>::twoPi * (float)i / 90.0f;
        Path ridge;
        ridge.startNewSubPath (cx + std::cos (a) * (skirtIn + 1.0f), cy + std::sin (a) * (skirtIn + 1.0f));
        ridge.lineTo (cx + std::cos (a) * (radius - 2.0f), cy + std::sin (a) * (radius - 2.0f));
        const float light = 0.5f + 0.5f * std::cos (a + 2.2f);
        g.setColour (Colour (0xff3a4048).interpolatedWith (Colour (0xff8a939e), light * 0.7f));
        g.strokePath (ridge, juce::PathStrokeType (2.2f));
    }
    // light rim
    g.setColour (Colour (0xffa9b2bd));
    g.drawEllipse (cx - skirtIn, cy - skirtIn, 2.0f * skirtIn, 2.0f * skirtIn, 3.0f);
    // cap: brushed metal with a conical sheen
    const float cap = skirtIn - 3.0f;
    g.setGradientFill (ColourGradient (Colour (0xff5d656f), cx - cap * 0.6f, cy - cap * 0.8f, Colour (0xff262a30),
                                       cx + cap * 0.6f, cy + cap * 0.9f, false));
    g.fillEllipse (cx - cap, cy - cap, 2.0f * cap, 2.0f * cap);
    for (float r = 6.0f; r < cap; r += 3.0f)
    {
        g.setColour (Colour::fromRGBA (255, 255, 255, (juce::uint8) (((int)r % 2 == 0) ? 7 : 4)));
        g.drawEllipse (cx - r, cy - r, 2.0f * r, 2.0f * r, 1.0f);
    }
    g.setGradientFill (ColourGradient (Colour (0x30ffffff), cx, cy - cap, Colour (0x00ffffff), cx, cy, false));
    g.fillEllipse (cx - cap * 0.85f, cy - cap * 0.95f, 1.7f * cap, cap);
    // finger dish in the middle
    const float dish = cap * 0.28f;
    g.setGradientFill (ColourGradient (Colour (0xff1c1f24), cx, cy - dish, Colour (0xff4a515a), cx, cy + dish, false));
    g.fillEllipse (cx - dish, cy - dish, 2.0f * dish, 2.0f * dish);
    g.setColour (Colour (0x40000000));
    g.drawEllipse (cx - dish, cy - dish, 2.0f * dish, 2.0f * dish, 1.5f);
}

void paintWheelFrame (Graphics& g, Rectangle<float> cell, int frame, int frames)
{
    // the slot
    g.setColour (Colour (0xff0e0d0d));
    g.fillRect (cell);
    g.setColour (Colour (0xff050506));
    g.fillRoundedRectangle (cell.reduced (2.0f, 3.0f), 8.0f);
    g.setColour (Colour (0xff2c3036));
    g.drawRoundedRectangle (cell.reduced (2.0f, 3.0f), 8.0f, 2.0f);

    // the wheel: a cylinder seen from the front, its surface shaded by its curve
    const auto wheel = cell.reduced (7.0f, 10.0f);
    const float cy = wheel.getCentreY();
    const float radius = wheel.getHeight() * 0.5f;
    const int rows = (int)wheel.getHeight();
    for (int i = 0; i < rows; ++i)
    {
        const float y = wheel.getY() + (float)i + 0.5f;
        const float s = juce::jlimit (-1.0f, 1.0f, (y - cy) / radius);
        const float shade = std::sqrt (1.0f - s * s);
        const float upperLight = y < cy ? 0.08f : 0.0f;
        g.setColour (Colour (0xff121417).interpolatedWith (Colour (0xff5a626d), shade * 0.85f + upperLight));
        g.fillRect (wheel.getX(), wheel.getY() + (float)i, wheel.getWidth(), 1.0f);
    }

    // ribs turn with the wheel: the middle frame has the centre mark in the middle
    const float maxTurn = juce::degreesToRadians (56.0f);
    const float half = (float)(frames - 1) * 0.5f;
    const float turn = ((float)frame - half) / half * maxTurn;
    const float ribStep = juce::degreesToRadians (9.0f);
    for (int k = -30; k <= 30; ++k)
    {
        const float a = turn + (float)k * ribStep;
        if (std::abs (a) >= juce::degreesToRadians (84.0f))
            continue;
        const float y = cy - std::sin (a) * radius;
        const float depth = std::cos (a);
        const float thick = juce::jmax (0.6f, 2.4f * depth);
        if (k == 0)
        {
            // the centre mark
            g.setColour (accentBlue.withAlpha (0.35f * depth));
            g.fillRect (wheel.getX(), y - thick * 1.6f, wheel.getWidth(), thick * 3.2f);
            g.setColour (Colour (0xffd8ecff).interpolatedWith (accentBlue, 0.3f).withAlpha (0.6f + 0.4f * depth));
            g.fillRect (wheel.getX(), y - thick * 0.6f, wheel.getWidth(), thick * 1.2f);
            continue;
        }
        g.setColour (Colour::fromRGBA (0, 0, 0, (juce::uint8) (150 * depth)));
        g.fillRect (wheel.getX(), y - thick * 0.5f, wheel.getWidth(), thick);
        g.setColour (Colour::fromRGBA (255, 255, 255, (juce::uint8) (28 * depth)));
        g.fillRect (wheel.getX(), y + thick * 0.5f, wheel.getWidth(), juce::jmax (0.5f, thick * 0.4f));
    }

    // side shading so the wheel reads as round across too
    g.setGradientFill (ColourGradient (Colour (0x70000000), wheel.getX(), 0.0f, Colour (0x00000000),
                                       wheel.getX() + wheel.getWidth() * 0.3f, 0.0f, false));
    g.fillRect (wheel.withWidth (wheel.getWidth() * 0.3f));
    g.setGradientFill (ColourGradient (Colour (0x00000000), wheel.getRight() - wheel.getWidth() * 0.3f, 0.0f,
                                       Colour (0x70000000), wheel.getRight(), 0.0f, false));
    g.fillRect (wheel.withTrimmedLeft (wheel.getWidth() * 0.7f));
    // top and bottom fall into the slot
    g.setGradientFill (vertical (Colour (0xc0000000), Colour (0x00000000), wheel.getY(), wheel.getY() + 22.0f));
    g.fillRect (wheel.withHeight (22.0f));
    g.setGradientFill (
        vertical (Colour (0x00000000), Colour (0xc0000000), wheel.getBottom() - 22.0f, wheel.getBottom()));
    g.fillRect (wheel.withTrimmedTop (wheel.getHeight() - 22.0f));
}

void paintWheelStrip (Graphics& g, const SkinSpec& spec)
{
    for (int f = 0; f < spec.frames; ++f)
    {
        const auto cell = Rectangle<float> ((float)(spec.frameLeft + f * spec.framePitch), 0.0f, (float)spec.frameWidth,
                                            (float)spec.height);
        g.saveState();
        g.reduceClipRegion (cell.toNearestInt());
        paintWheelFrame (g, cell, f, spec.frames);
        g.restoreState();
    }
}

enum class Arrow
{
    left,
    right,
    up,
    down
};

void paintScrollArrow (Graphics& g, int w, int h, Arrow arrow)
{
    const auto r = Rectangle<float> (0.0f, 0.0f, (float)w, (float)h);
    g.setColour (Colour (0xff121417));
    g.fillRect (r);
    g.setGradientFill (vertical (Colour (0xff353a42), Colour (0xff272b31), 0.0f, (float)h));
    g.fillRoundedRectangle (r.reduced (1.0f), 2.5f);
    g.setColour (Colour (0x22ffffff));
    g.drawRoundedRectangle (r.reduced (1.5f), 2.5f, 1.0f);
    Path tri;
    const float c = (float)w * 0.5f, m = (float)h * 0.5f;
    switch (arrow)
    {
    case Arrow::left:
        tri.addTriangle (c - 3.0f, m, c + 2.0f, m - 4.0f, c + 2.0f, m + 4.0f);
        break;
    case Arrow::right:
        tri.addTriangle (c + 3.0f, m, c - 2.0f, m - 4.0f, c - 2.0f, m + 4.0f);
        break;
    case Arrow::up:
        tri.addTriangle (c, m - 3.0f, c - 4.0f, m + 2.0f, c + 4.0f, m + 2.0f);
        break;
    case Arrow::down:
        tri.addTriangle (c, m + 3.0f, c - 4.0f, m - 2.0f, c + 4.0f, m - 2.0f);
        break;
    }
    g.setColour (Colour (0xffc9d0d8));
    g.fillPath (tri);
}

void paintScrollThumb (Graphics& g, int w, int h, bool horizontal)
{
    const auto r = Rectangle<float> (0.0f, 0.0f, (float)w, (float)h).reduced (1.0f);
    g.setColour (Colour (0xff14171a));
    g.fillRoundedRectangle (r, 4.0f);
    if (horizontal)
        g.setGradientFill (vertical (Colour (0xff5a626c), Colour (0xff3b4148), 0.0f, (float)h));
    else
        g.setGradientFill (
            ColourGradient (Colour (0xff5a626c), 0.0f, 0.0f, Colour (0xff3b4148), (float)w, 0.0f, false));
    g.fillRoundedRectangle (r.reduced (1.0f), 3.0f);
    g.setColour (Colour (0x30ffffff));
    g.drawRoundedRectangle (r.reduced (1.5f), 3.0f, 1.0f);
    // three grip lines in the middle
    g.setColour (Colour (0xffa7b0ba));
    for (int i = -1; i <= 1; ++i)
    {
        if (horizontal)
            g.fillRect (Rectangle<float> ((float)w * 0.5f + (float)i * 4.0f - 0.5f, 5.0f, 1.0f, (float)h - 10.0f));
        else
            g.fillRect (Rectangle<float> (5.0f, (float)h * 0.5f + (float)i * 4.0f - 0.5f, (float)w - 10.0f, 1.0f));
    }
}

void paintMeterColumn (Graphics& g, int w, int h)
{
    // row 0 is the top of the column; every third row is a gap between segments
    for (int row = 0; row < h; ++row)
    {
        if (row % 3 == 2)
            continue;
        const float level = 1.0f - (float)row / (float)(h - 1); // 0 bottom, 1 top
        Colour c;
        if (level < 0.6f)
            c = Colour (0xff1fc8a0).interpolatedWith (Colour (0xff3ddc84), level / 0.6f);
        else if (level < 0.85f)
            c = Colour (0xff3ddc84).interpolatedWith (Colour (0xffffc43d), (level - 0.6f) / 0.25f);
        else
            c = Colour (0xffffc43d).interpolatedWith (Colour (0xffff4a3d), (level - 0.85f) / 0.15f);
        g.setColour (c);
        g.fillRect (0, row, w, 1);
    }
}

void paintKeyStrip (Graphics& g, const KeyStripGeometry& k)
{
    const int w = k.stripWidth, h = k.stripHeight;
    const bool large = w == keyStripLarge.stripWidth;
    const int whitePitch = k.octavePixels / 7;
    const int blackWidth = large ? 4 : 3;
    const int blackBefore = large ? 2 : 1;
    const int blackHeight = large ? 21 : 8;
    g.setColour (Colour (0xff15171a));
    g.fillRect (0, 0, w, h);
    // white keys
    for (int x = 0, n = 0; x < w; x += whitePitch, ++n)
    {
        const auto key = Rectangle<float> ((float)x, 0.0f, (float)whitePitch - 1.0f, (float)h - (large ? 1.0f : 0.0f));
        g.setGradientFill (vertical (Colour (0xffd9dde2), Colour (0xfff3f5f7), 0.0f, (float)h * 0.85f));
        g.fillRect (key);
        if (large)
        {
            g.setColour (Colour (0xffb7bcc3));
            g.fillRect (key.withTop ((float)h - 4.0f));
            if (n % 7 == 0)
            {
                // the C keys carry a small mark for orientation
                g.setColour (Colour (0xff8f97a1));
                g.fillRect (Rectangle<float> ((float)x + 2.0f, (float)h - 8.0f, 2.0f, 2.0f));
            }
        }
    }
    // black keys sit across the boundaries after C, D, F, G and A
    const int blackAfter[] = {1, 2, 4, 5, 6};
    for (int octave = 0; octave * k.octavePixels < w; ++octave)
    {
        for (int n : blackAfter)
        {
            const int x = octave * k.octavePixels + n * whitePitch - blackBefore;
            const auto key = Rectangle<float> ((float)x, 0.0f, (float)blackWidth, (float)blackHeight);
            g.setGradientFill (vertical (Colour (0xff2a2e34), Colour (0xff0c0d0f), 0.0f, (float)blackHeight));
            g.fillRect (key);
            if (large)
            {
                g.setColour (Colour (0x40ffffff));
                g.fillRect (key.withTrimmedLeft (1.0f)
                                .withTrimmedRight (1.0f)
                                .withTop ((float)blackHeight - 4.0f)
                                .withHeight (2.0f));
            }
        }
    }
    // a thin shadow under the strip's top edge
    g.setGradientFill (vertical (Colour (0x60000000), Colour (0x00000000), 0.0f, large ? 4.0f : 2.0f));
    g.fillRect (0, 0, w, large ? 4 : 2);
}

// One hue per category column of the list icons and the display faces.
Colour sheetHue (int column)
{
    return Colour::fromHSV (std::fmod ((float)column * 0.137f + 0.55f, 1.0f), 0.55f, 0.95f, 1.0f);
}

// A pictogram of a category cell: a row of bars whose heights follow the column, with
// one bar more for each row (the variants of a category).
void paintPictogram (Graphics& g, Rectangle<float> area, int column, int row)
{
    const int bars = 3 + row;
    const float gap = area.getWidth() / (float)(bars * 3 + 1);
    const auto hue = sheetHue (column);
    for (int b = 0; b < bars; ++b)
    {
        const float phase = (float)((column * 7 + b * 3) % 10) / 9.0f;
        const float barHeight = area.getHeight() * (0.3f + 0.7f * phase);
        const auto bar = Rectangle<float> (area.getX() + gap + (float)b * 3.0f * gap, area.getBottom() - barHeight,
                                           2.0f * gap, barHeight);
        g.setColour (hue.withAlpha (0.85f));
        g.fillRoundedRectangle (bar, gap * 0.5f);
    }
}

void paintListBackground (Graphics& g, int w, int h)
{
    g.setGradientFill (vertical (Colour (0xff1c2027), Colour (0xff0f1216), 0.0f, (float)h));
    g.fillRect (0, 0, w, h);
    g.setColour (Colour (0x0effffff));
    for (int y = 0; y < h; y += 4)
        g.fillRect (0, y, w, 1);
    g.setColour (Colour (0xff07080a));
    g.drawRect (0, 0, w, h, 1);
}

void paintListRow (Graphics& g, int w, int h, bool selected)
{
    if (selected)
        g.setGradientFill (vertical (Colour (0xff2c4360), Colour (0xff1b2838), 0.0f, (float)h));
    else
        g.setGradientFill (vertical (Colour (0xff262a31), Colour (0xff1a1d22), 0.0f, (float)h));
    g.fillRect (0, 0, w, h);
    g.setColour (Colour (0x1effffff));
    g.fillRect (0, 0, w, 1);
    g.setColour (Colour (0xff0c0e11));
    g.fillRect (0, h - 1, w, 1);
    if (selected)
    {
        g.setColour (accentBlue);
        g.fillRect (0, 2, 3, h - 4);
    }
}

void paintCategoryIcons (Graphics& g, const SkinSpec& spec)
{
    for (int row = 0; row < sheetRows; ++row)
        for (int column = 0; column < sheetColumns; ++column)
        {
            const auto cell =
                Rectangle<float> ((float)(column * spec.frameWidth), (float)(row * 50), (float)spec.frameWidth, 50.0f)
                    .reduced (4.0f);
            g.setColour (Colour (0xff14171b));
            g.fillRoundedRectangle (cell, 8.0f);
            g.setColour (sheetHue (column).withAlpha (0.6f));
            g.drawRoundedRectangle (cell, 8.0f, 2.0f);
            paintPictogram (g, cell.reduced (10.0f, 8.0f), column, row);
        }
}

void paintMultiBadge (Graphics& g, int w, int h)
{
    const auto r = Rectangle<float> (0.0f, 0.0f, (float)w, (float)h).reduced (1.0f);
    g.setColour (Colour (0xff14171b));
    g.fillRoundedRectangle (r, 5.0f);
    g.setColour (accentBlue);
    g.drawRoundedRectangle (r, 5.0f, 1.5f);
    // four zones side by side
    for (int i = 0; i < 4; ++i)
        g.fillRoundedRectangle (Rectangle<float> (7.0f + (float)i * 9.0f, 7.0f, 7.0f, (float)h - 14.0f), 1.5f);
}

void paintLcdFace (Graphics& g, Rectangle<float> cell, int column, int row)
{
    g.setGradientFill (vertical (Colour (0xff26303a), Colour (0xff12171d), cell.getY(), cell.getBottom()));
    g.fillRect (cell);
    g.setColour (Colour (0x14ffffff));
    g.fillRect (cell.withHeight (2.0f));
    paintPictogram (g, Rectangle<float> (cell.getRight() - 150.0f, cell.getY() + 112.0f, 130.0f, 80.0f), column, row);
    g.setColour (Colour (0xff0a0c0f));
    g.drawRect (cell, 2.0f);
}

void paintLcdSheet (Graphics& g, const SkinSpec& spec)
{
    for (int row = 0; row < sheetRows; ++row)
        for (int column = 0; column < sheetColumns; ++column)
            paintLcdFace (g,
                          Rectangle<float> ((float)(column * spec.frameWidth), (float)(row * 208),
                                            (float)spec.frameWidth, 208.0f),
                          column, row);
}

void paintLcdCompact (Graphics& g, int w, int h)
{
    g.setGradientFill (vertical (Colour (0xff26303a), Colour (0xff12171d), 0.0f, (float)h));
    g.fillRect (0, 0, w, h);
    g.setColour (Colour (0x30000000));
    g.fillRect (0, 20, w, 1);
    g.setColour (Colour (0x14ffffff));
    g.fillRect (0, 0, w, 1);
}

// A panel texture: fine grain and faint brushed streaks around one colour, with the
// colour as its mean. Every pixel depends only on its own position inside the tile,
// and the streaks repeat with the tile, so tiles join without a seam.
void paintTexture (juce::Image& image, Colour base, int seed)
{
    const int w = image.getWidth(), h = image.getHeight();
    juce::Random random (seed);
    std::vector<int> streak ((size_t)h);
    for (auto& s : streak)
        s = random.nextInt (5) - 2;
    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int grain = random.nextInt (7) - 3 + streak[(size_t)y];
            auto channel = [grain] (juce::uint8 v) { return (juce::uint8)juce::jlimit (0, 255, (int)v + grain); };
            pixels.setPixelColour (
                x, y, Colour (channel (base.getRed()), channel (base.getGreen()), channel (base.getBlue())));
        }
}

// The frame band, four pixels from its outer side inwards: a dark rim, a lit ridge and
// a shade that falls into the framed area.
const Colour frameBand[4] = {Colour (0xff07090b), Colour (0xff59616b), Colour (0xff3a4048), Colour (0xff15181c)};

// One corner of the frame set: the band turns round the corner; the rest of the
// 10 x 10 piece, which lies over the framed area, stays clear. flipX / flipY mirror
// the top-left corner into the other three.
void paintFrameCorner (juce::Image& image, bool flipX, bool flipY)
{
    const int size = image.getWidth();
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
        {
            const int c = flipX ? size - 1 - column : column;
            const int r = flipY ? size - 1 - row : row;
            if (c >= 4 && r >= 4)
                continue;
            int band = c < 4 && r < 4 ? juce::jmin (c, r) : (c < 4 ? c : r);
            auto colour = frameBand[band];
            if (c + r == 0)
                colour = colour.withAlpha (0.0f); // the rounded outer corner
            else if (c + r == 1)
                colour = colour.withAlpha (0.5f);
            image.setPixelAt (column, row, colour);
        }
}

// An edge of the frame set: the band across the image's short side, outer side first
// (fromStart) or last.
void paintFrameEdge (Graphics& g, int w, int h, bool vertical, bool fromStart)
{
    for (int i = 0; i < 4; ++i)
    {
        g.setColour (frameBand[fromStart ? i : 3 - i]);
        if (vertical)
            g.fillRect (i, 0, 1, h);
        else
            g.fillRect (0, i, w, 1);
    }
}

// The two-image switch: the frame is a rim all round with a rounded right-hand cap in
// its last columns; the bodies fill the inside, dark when off and lit blue when on.
void paintSwitchFrame (Graphics& g, int w, int h)
{
    const auto r = Rectangle<float> (0.0f, 0.0f, (float)w, (float)h);
    Path rim;
    rim.addRoundedRectangle (r, 10.0f);
    rim.addRoundedRectangle (r.reduced (4.0f), 7.0f);
    rim.setUsingNonZeroWinding (false);
    g.setGradientFill (vertical (Colour (0xff5b626c), Colour (0xff1c1f24), 0.0f, (float)h));
    g.fillPath (rim);
    g.setColour (rimDark);
    g.drawRoundedRectangle (r.reduced (0.5f), 10.0f, 1.0f);
    // the cap: a grip of three ridges on the right
    g.setGradientFill (vertical (Colour (0xff4a515a), Colour (0xff23272c), 4.0f, (float)h - 4.0f));
    g.fillRoundedRectangle (Rectangle<float> ((float)w - 8.0f, 4.0f, 4.0f, (float)h - 8.0f), 2.0f);
    g.setColour (Colour (0x40ffffff));
    for (int i = 0; i < 3; ++i)
        g.fillRect (Rectangle<float> ((float)w - 7.0f, (float)h * 0.35f + (float)i * 6.0f, 2.0f, 1.0f));
}

void paintSwitchBody (Graphics& g, int w, int h, bool on)
{
    const auto r = Rectangle<float> (0.0f, 0.0f, (float)w, (float)h).reduced (4.0f);
    if (on)
        g.setGradientFill (vertical (Colour (0xff3a9cf0), Colour (0xff1b5c9a), r.getY(), r.getBottom()));
    else
        g.setGradientFill (vertical (Colour (0xff2b2f35), Colour (0xff17191c), r.getY(), r.getBottom()));
    g.fillRoundedRectangle (r, 7.0f);
    g.setGradientFill (vertical (Colour (0x22ffffff), Colour (0x00ffffff), r.getY(), r.getCentreY()));
    g.fillRoundedRectangle (r.reduced (2.0f).withHeight (r.getHeight() * 0.45f), 5.0f);
}

// The shared knob: a dark cap with a light pointer and a blue value arc, turning from
// -135 degrees (frame 0, the minimum) to +135 degrees (the last frame, the maximum).
// Both controls draw the background well 6 pixels right of and 10 below the frame, at
// half the strip's size, so the knob is centred over the well's centre: (59, 67) of
// the 108-pixel cell, small enough that the ring stays inside the cell.
void paintKnobFrame (Graphics& g, Rectangle<float> cell, int frame, int frames)
{
    const float cx = cell.getX() + 59.0f, cy = cell.getY() + 67.0f;
    const float start = -0.75f * juce::MathConstants<float>::pi;
    const float angle = start + 1.5f * juce::MathConstants<float>::pi * (float)frame / (float)(frames - 1);
    const float ring = 37.0f, cap = 28.0f;

    Path track;
    track.addCentredArc (cx, cy, ring, ring, 0.0f, start, -start, true);
    g.setColour (Colour (0xff0c0e11));
    g.strokePath (track, juce::PathStrokeType (6.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    if (frame > 0)
    {
        Path arc;
        arc.addCentredArc (cx, cy, ring, ring, 0.0f, start, angle, true);
        g.setColour (accentBlue);
        g.strokePath (arc, juce::PathStrokeType (4.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }

    g.setColour (Colour (0x66000000));
    g.fillEllipse (cx - cap - 1.0f, cy - cap + 2.0f, 2.0f * cap + 2.0f, 2.0f * cap + 2.0f);
    g.setGradientFill (ColourGradient (Colour (0xff4d545d), cx, cy - cap, Colour (0xff1b1e22), cx, cy + cap, false));
    g.fillEllipse (cx - cap, cy - cap, 2.0f * cap, 2.0f * cap);
    g.setColour (Colour (0xff0b0d10));
    g.drawEllipse (cx - cap, cy - cap, 2.0f * cap, 2.0f * cap, 1.5f);

    Path pointer;
    pointer.addRoundedRectangle (-2.5f, -cap + 4.0f, 5.0f, cap * 0.55f, 2.0f);
    g.setColour (Colour (0xffe8eef5));
    g.fillPath (pointer, juce::AffineTransform::rotation (angle).translated (cx, cy));
}

void paintKnobStrip (Graphics& g, const SkinSpec& spec)
{
    for (int f = 0; f < spec.frames; ++f)
    {
        const auto cell = Rectangle<float> ((float)(spec.frameLeft + f * spec.framePitch), 0.0f, (float)spec.frameWidth,
                                            (float)spec.height);
        g.saveState();
        g.reduceClipRegion (cell.toNearestInt());
        paintKnobFrame (g, cell, f, spec.frames);
        g.restoreState();
    }
}

void paintKnobBack (Graphics& g, int w, int h)
{
    // a recessed well under the knob
    const auto r = Rectangle<float> (0.0f, 0.0f, (float)w - 1.0f, (float)h - 1.0f).reduced (1.0f);
    g.setGradientFill (vertical (Colour (0xff050607), Colour (0xff2a2e34), r.getY(), r.getBottom()));
    g.fillEllipse (r);
    g.setColour (Colour (0x30ffffff));
    g.drawEllipse (r.reduced (0.5f), 1.0f);
}

// The fader thumb in its three states (0 plain, 1 lit blue, 2 lit amber) in the top
// 86 x 44 pixels of each 100-pixel column; state 0 lies in the last column.
void paintIndicatorStrip (Graphics& g, const SkinSpec& spec)
{
    const Colour line[3] = {Colour (0xffe8eef5), accentBlue, Colour (0xffffb23d)};
    for (int state = 0; state < 3; ++state)
    {
        const float left = (float)(spec.frameLeft + (2 - state) * spec.framePitch);
        const auto thumb = Rectangle<float> (left, 0.0f, 86.0f, 44.0f).reduced (1.0f);
        g.setGradientFill (vertical (Colour (0xff6b737e), Colour (0xff2a2e34), thumb.getY(), thumb.getBottom()));
        g.fillRoundedRectangle (thumb, 8.0f);
        g.setColour (Colour (0xff0b0d10));
        g.drawRoundedRectangle (thumb, 8.0f, 2.0f);
        g.setColour (Colour (0x33ffffff));
        g.fillRect (Rectangle<float> (thumb.getX() + 8.0f, thumb.getY() + 3.0f, thumb.getWidth() - 16.0f, 2.0f));
        g.setColour (line[state]);
        g.fillRect (Rectangle<float> (thumb.getX() + 6.0f, thumb.getCentreY() - 2.0f, thumb.getWidth() - 12.0f, 4.0f));
    }
}

// The value box of the value control: a recessed dark display. The body's box lies in
// its top 18 rows (the rows the control draws from), closed on the right by the end,
// whose box spans all its rows; the overlay is a glass sheen stretched across both.
void paintValueBoxPart (Graphics& g, int w, int boxHeight, Ends ends)
{
    const auto r = shapeBounds (Rectangle<float> (0.0f, 0.0f, (float)w, (float)boxHeight).reduced (0.5f), ends, 8.0f);
    g.setColour (Colour (0xff050607));
    g.fillRoundedRectangle (r, 4.0f);
    const auto inner = r.reduced (1.0f);
    g.setGradientFill (vertical (Colour (0xff0b0d10), Colour (0xff1b2027), inner.getY(), inner.getBottom()));
    g.fillRoundedRectangle (inner, 3.0f);
    // inner shadow under the top edge, and a faint lip of light along the bottom
    g.setGradientFill (vertical (Colour (0x70000000), Colour (0x00000000), inner.getY(), inner.getY() + 4.0f));
    g.fillRoundedRectangle (inner.withHeight (4.0f), 3.0f);
    g.setColour (Colour (0x22ffffff));
    g.fillRect (Rectangle<float> (ends == Ends::right ? 0.0f : 4.0f, r.getBottom() - 0.5f,
                                  (float)w - (ends == Ends::left ? 4.0f : 8.0f), 1.0f));
}

void paintValueBoxEnd (Graphics& g, int w, int h)
{
    paintValueBoxPart (g, w, h, Ends::right);
    // a small chevron: the box opens its values
    Path chevron;
    const float cx = (float)w * 0.5f - 1.0f, cy = (float)h * 0.5f;
    chevron.startNewSubPath (cx - 2.5f, cy - 1.5f);
    chevron.lineTo (cx, cy + 1.5f);
    chevron.lineTo (cx + 2.5f, cy - 1.5f);
    g.setColour (Colour (0xff7d8793));
    g.strokePath (chevron, juce::PathStrokeType (1.3f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

void paintValueBoxOverlay (Graphics& g, int w, int h)
{
    // a sheen over the upper half, fading out at both ends
    juce::Image sheen (juce::Image::ARGB, w, h, true);
    {
        Graphics s (sheen);
        s.setGradientFill (vertical (Colour (0x16ffffff), Colour (0x00ffffff), 1.0f, (float)h * 0.5f));
        s.fillRect (0, 1, w, h / 2);
        s.setColour (Colour (0x18ffffff));
        s.fillRect (0, 1, w, 1);
    }
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < h; ++y)
        {
            const float fade = (float)(x + 1) / 4.0f;
            sheen.multiplyAlphaAt (x, y, fade);
            sheen.multiplyAlphaAt (w - 1 - x, y, fade);
        }
    g.drawImageAt (sheen, 0, 0);
}

// The long fader: a slot with rounded ends down the middle and scale marks on its left,
// one at each tenth of the travel of the thumb's cap (rows 9 to 146).
void paintFaderTrack (Graphics& g, int w, int h)
{
    const float cx = (float)w * 0.5f;
    const auto slot = Rectangle<float> (cx - 3.0f, 6.0f, 6.0f, (float)h - 12.0f);
    g.setColour (Colour (0x30ffffff));
    g.fillRoundedRectangle (slot.translated (0.0f, 1.0f).expanded (0.5f), 3.0f);
    g.setColour (Colour (0xff030405));
    g.fillRoundedRectangle (slot, 3.0f);
    g.setGradientFill (vertical (Colour (0xff000000), Colour (0xff15181c), slot.getY(), slot.getBottom()));
    g.fillRoundedRectangle (slot.reduced (1.0f), 2.0f);
    for (int i = 0; i <= 10; ++i)
    {
        const float y = 9.5f + (146.5f - 9.5f) * (float)i / 10.0f;
        const bool major = i % 5 == 0;
        g.setColour (major ? Colour (0xffaab3be) : Colour (0xff5d656f));
        g.fillRect (Rectangle<float> (major ? 2.0f : 4.0f, y - 0.5f, major ? 7.0f : 5.0f, 1.0f));
    }
}

void paintFaderThumb (Graphics& g, int w, int h)
{
    const float capHeight = 17.0f;
    // the cap throws a long soft shadow down the panel
    g.setGradientFill (vertical (Colour (0x66000000), Colour (0x00000000), capHeight - 3.0f, (float)h));
    g.fillRoundedRectangle (Rectangle<float> (2.0f, capHeight - 3.0f, (float)w - 4.0f, (float)h - capHeight + 3.0f),
                            4.0f);
    const auto cap = Rectangle<float> (0.5f, 0.5f, (float)w - 1.0f, capHeight - 1.0f);
    g.setGradientFill (vertical (Colour (0xff9aa3ae), Colour (0xff33383f), cap.getY(), cap.getBottom()));
    g.fillRoundedRectangle (cap, 3.0f);
    g.setGradientFill (vertical (Colour (0x00000000), Colour (0x55000000), cap.getCentreY(), cap.getBottom()));
    g.fillRoundedRectangle (cap.withTop (cap.getCentreY()), 3.0f);
    g.setColour (rimDark);
    g.drawRoundedRectangle (cap, 3.0f, 1.0f);
    g.setColour (Colour (0x55ffffff));
    g.fillRect (Rectangle<float> (3.0f, 1.5f, (float)w - 6.0f, 1.0f));
    // the grip line across the middle of the cap
    g.setColour (Colour (0xff0e1013));
    g.fillRect (Rectangle<float> (2.0f, 7.5f, (float)w - 4.0f, 2.0f));
    g.setColour (Colour (0xfff2f6fa));
    g.fillRect (Rectangle<float> (2.0f, 8.0f, (float)w - 4.0f, 1.0f));
}

// An organ drawbar: the stem (rows 0 to 96) carries a rung and a footage digit for each
// pull position, the digit of the value showing just below the panel edge; the handle
// fills the bottom rows.
struct DrawbarLook
{
    Colour body, dark, ink;
};

void paintDrawbar (Graphics& g, int w, int h, const DrawbarLook& look)
{
    const float stemLeft = 9.0f, stemWidth = 15.0f, stemBottom = 98.0f;
    const auto stem = Rectangle<float> (stemLeft, 0.0f, stemWidth, stemBottom);
    g.setGradientFill (
        ColourGradient (look.body.brighter (0.25f), stem.getX(), 0.0f, look.dark, stem.getRight(), 0.0f, false));
    g.fillRect (stem);
    g.setColour (Colour (0x66000000));
    g.fillRect (stem.withWidth (1.0f));
    g.fillRect (stem.withX (stem.getRight() - 1.0f).withWidth (1.0f));

    // the rows that stand at the panel edge for the pull positions 0 to 8
    const int rungs[] = {3, 14, 25, 36, 46, 55, 67, 78, 91};
    g.setFont (juce::Font ("Arial", 8.0f, juce::Font::bold));
    for (int v = 0; v <= 8; ++v)
    {
        g.setColour (look.ink.withAlpha (0.55f));
        g.fillRect (Rectangle<float> (stemLeft + 2.0f, (float)rungs[v], stemWidth - 4.0f, 1.0f));
        g.setColour (look.ink);
        g.drawText (juce::String (v), Rectangle<float> (stemLeft, (float)rungs[v] + 1.0f, stemWidth, 9.0f),
                    juce::Justification::centred, false);
    }

    const auto handle = Rectangle<float> (0.5f, stemBottom - 2.0f, (float)w - 1.0f, (float)h - stemBottom + 1.5f);
    g.setGradientFill (vertical (look.body.brighter (0.35f), look.dark, handle.getY(), handle.getBottom()));
    g.fillRoundedRectangle (handle, 6.0f);
    // the pull face: a lighter band with a finger groove
    const auto face = handle.reduced (3.0f, 0.0f).withTrimmedTop (6.0f).withHeight (24.0f);
    g.setGradientFill (vertical (look.body.brighter (0.5f), look.body, face.getY(), face.getBottom()));
    g.fillRoundedRectangle (face, 4.0f);
    g.setColour (look.dark.withAlpha (0.8f));
    g.fillRoundedRectangle (face.withTrimmedTop (17.0f).withHeight (3.0f).reduced (3.0f, 0.0f), 1.5f);
    g.setColour (Colour (0x40ffffff));
    g.fillRect (Rectangle<float> (handle.getX() + 5.0f, handle.getY() + 1.5f, handle.getWidth() - 10.0f, 1.0f));
    g.setColour (rimDark);
    g.drawRoundedRectangle (handle, 6.0f, 1.0f);
}

// The indicator lamp: a lens in a dark bezel, glowing blue when on; pressed, the lens
// sits one pixel lower in a deeper bezel.
void paintLamp (Graphics& g, int w, int h, bool on, bool pressed, bool neutral)
{
    const auto bezel = Rectangle<float> (0.5f, 0.5f, (float)w - 1.0f, (float)h - 1.0f);
    g.setColour (pressed ? Colour (0xff040506) : Colour (0xff0b0d10));
    g.fillRoundedRectangle (bezel, 3.0f);
    g.setColour (Colour (0x26ffffff));
    g.drawRoundedRectangle (bezel, 3.0f, 1.0f);
    const auto lens = bezel.reduced (2.5f, 2.5f).translated (0.0f, pressed ? 0.5f : 0.0f);
    if (neutral)
        g.setGradientFill (vertical (Colour (0xff3d4a58), Colour (0xff232b33), lens.getY(), lens.getBottom()));
    else if (on)
        g.setGradientFill (
            vertical (Colour (0xffc8e8ff), accentBlue.darker (pressed ? 0.4f : 0.1f), lens.getY(), lens.getBottom()));
    else
        g.setGradientFill (vertical (Colour (0xff2c3138), Colour (0xff16191d), lens.getY(), lens.getBottom()));
    g.fillRoundedRectangle (lens, 1.5f);
    if (on && ! neutral)
    {
        g.setColour (Colour (0x88ffffff));
        g.fillRect (Rectangle<float> (lens.getX() + 2.0f, lens.getY() + 0.5f, lens.getWidth() - 4.0f, 1.0f));
    }
}

// The plates of the value control: a dark label plate with a thin rim, and a light text
// chip that darkens when pressed.
void paintLabelPlate (Graphics& g, int w, int h)
{
    const auto r = Rectangle<float> (0.5f, 0.5f, (float)w - 1.0f, (float)h - 1.0f);
    g.setGradientFill (vertical (Colour (0xff15181c), Colour (0xff0c0e11), r.getY(), r.getBottom()));
    g.fillRoundedRectangle (r, 2.5f);
    g.setColour (Colour (0xff3a4048));
    g.drawRoundedRectangle (r, 2.5f, 1.0f);
    g.setColour (Colour (0x14ffffff));
    g.fillRect (Rectangle<float> (3.0f, 1.5f, (float)w - 6.0f, 1.0f));
}

void paintTextPlate (Graphics& g, int w, int h, bool pressed)
{
    const auto r = Rectangle<float> (0.5f, 0.5f, (float)w - 1.0f, (float)h - 1.0f);
    if (pressed)
        g.setGradientFill (vertical (Colour (0xffa9b0b9), Colour (0xffc3c9d0), r.getY(), r.getBottom()));
    else
        g.setGradientFill (vertical (Colour (0xffe3e7ec), Colour (0xffb9bfc7), r.getY(), r.getBottom()));
    g.fillRoundedRectangle (r, 2.0f);
    g.setColour (pressed ? accentBlue : Colour (0xff4a5058));
    g.drawRoundedRectangle (r, 2.0f, 1.0f);
}

const DrawbarLook drawbarLooks[3] = {{Colour (0xff7a4424), Colour (0xff3a1c0c), Colour (0xfff1e6d4)},
                                     {Colour (0xffe9e5dc), Colour (0xff9c978c), Colour (0xff1d1d1d)},
                                     {Colour (0xff2c2c2e), Colour (0xff0c0c0d), Colour (0xfff1f1f1)}};

// The parameter cell's value box: a recessed dark field with a thin rim, in three pieces
// (left end, stretched body, right end) or one drop-down body with its arrow.
void paintParamBoxPiece (Graphics& g, int w, int h, bool leftEnd, bool rightEnd)
{
    const auto r = Rectangle<float> (0.0f, 0.0f, (float)w, (float)h).reduced (0.5f);
    const float left = leftEnd ? r.getX() : -8.0f;
    const float right = rightEnd ? r.getRight() : (float)w + 8.0f;
    const auto shape = Rectangle<float> (left, r.getY(), right - left, r.getHeight());
    g.setGradientFill (vertical (Colour (0xff15181c), Colour (0xff23272d), 0.0f, (float)h));
    g.fillRoundedRectangle (shape, 4.0f);
    g.setColour (Colour (0xff3a4048));
    g.drawRoundedRectangle (shape, 4.0f, 1.0f);
}

void paintParamDropBody (Graphics& g, int w, int h)
{
    paintParamBoxPiece (g, w, h, true, true);
    Path arrow;
    const float cx = (float)w - 12.0f, cy = (float)h * 0.5f;
    arrow.addTriangle (cx - 4.0f, cy - 2.0f, cx + 4.0f, cy - 2.0f, cx, cy + 3.0f);
    g.setColour (Colour (0xffb8c0ca));
    g.fillPath (arrow);
}

void paintParamPlate (Graphics& g, int w, int h)
{
    const auto r = Rectangle<float> (0.0f, 0.0f, (float)w, (float)h).reduced (0.5f);
    g.setGradientFill (vertical (Colour (0xff3d434b), Colour (0xff1d2025), 0.0f, (float)h));
    g.fillRoundedRectangle (r, 2.5f);
    g.setColour (rimDark);
    g.drawRoundedRectangle (r, 2.5f, 1.0f);
}

void paint (Graphics& g, const SkinSpec& spec)
{
    const int w = spec.width, h = spec.height;
    switch (spec.id)
    {
    case SkinId::pushBody:
        paintBody (g, w, h, Ends::left, pushLook, false);
        break;
    case SkinId::pushCap:
        paintBody (g, w, h, Ends::right, pushLook, false);
        break;
    case SkinId::pushBodyPressed:
        paintBody (g, w, h, Ends::left, pushPressedLook, true);
        break;
    case SkinId::pushCapPressed:
        paintBody (g, w, h, Ends::right, pushPressedLook, true);
        break;
    case SkinId::markerOff:
        paintMarker (g, w, h, false);
        break;
    case SkinId::markerOn:
        paintMarker (g, w, h, true);
        break;
    case SkinId::panelFrame:
        paintPanelFrame (g, w, h);
        break;
    case SkinId::panelFaceUnlit:
        paintPanelFace (g, w, h, Colour (0xff5a6068), false);
        break;
    case SkinId::panelFaceRed:
        paintPanelFace (g, w, h, Colour (0xffff4646), true);
        break;
    case SkinId::panelFaceBlue:
        paintPanelFace (g, w, h, Colour (0xff2f8cff), true);
        break;
    case SkinId::panelFaceCyan:
        paintPanelFace (g, w, h, Colour (0xff32e0ec), true);
        break;
    case SkinId::dropDownDark:
        paintBody (g, w, h, Ends::both, dropDarkLook, false);
        break;
    case SkinId::dropDownLight:
        paintBody (g, w, h, Ends::both, dropLightLook, false);
        break;
    case SkinId::bigKnob:
        paintBigKnob (g, w, h);
        break;
    case SkinId::wheelStrip:
        paintWheelStrip (g, spec);
        break;
    case SkinId::scrollLeft:
        paintScrollArrow (g, w, h, Arrow::left);
        break;
    case SkinId::scrollRight:
        paintScrollArrow (g, w, h, Arrow::right);
        break;
    case SkinId::scrollThumbH:
        paintScrollThumb (g, w, h, true);
        break;
    case SkinId::scrollUp:
        paintScrollArrow (g, w, h, Arrow::up);
        break;
    case SkinId::scrollDown:
        paintScrollArrow (g, w, h, Arrow::down);
        break;
    case SkinId::scrollThumbV:
        paintScrollThumb (g, w, h, false);
        break;
    case SkinId::meterColumn:
        paintMeterColumn (g, w, h);
        break;
    case SkinId::keyStripLarge:
        paintKeyStrip (g, keyStripLarge);
        break;
    case SkinId::keyStripSmall:
        paintKeyStrip (g, keyStripSmall);
        break;
    case SkinId::libBody:
        paintBody (g, w, h, Ends::left, libLook, false);
        break;
    case SkinId::libCap:
        paintBody (g, w, h, Ends::right, libLook, false);
        break;
    case SkinId::libBodyLit:
        paintBody (g, w, h, Ends::left, libLitLook, true);
        paintLibAccent (g, w, h, false);
        break;
    case SkinId::libCapLit:
        paintBody (g, w, h, Ends::right, libLitLook, true);
        paintLibAccent (g, w, h, true);
        break;
    case SkinId::listBackground:
        paintListBackground (g, w, h);
        break;
    case SkinId::listRow:
        paintListRow (g, w, h, false);
        break;
    case SkinId::listRowSelected:
        paintListRow (g, w, h, true);
        break;
    case SkinId::categoryIcons:
        paintCategoryIcons (g, spec);
        break;
    case SkinId::multiBadge:
        paintMultiBadge (g, w, h);
        break;
    case SkinId::listThumb:
        paintScrollThumb (g, w, h, false);
        break;
    case SkinId::lcdSheet:
        paintLcdSheet (g, spec);
        break;
    case SkinId::lcdCompact:
        paintLcdCompact (g, w, h);
        break;
    case SkinId::frameEdgeLeft:
        paintFrameEdge (g, w, h, true, true);
        break;
    case SkinId::frameEdgeRight:
        paintFrameEdge (g, w, h, true, false);
        break;
    case SkinId::frameEdgeTop:
        paintFrameEdge (g, w, h, false, true);
        break;
    case SkinId::frameEdgeBottom:
        paintFrameEdge (g, w, h, false, false);
        break;
    case SkinId::switchFrame:
        paintSwitchFrame (g, w, h);
        break;
    case SkinId::switchOff:
        paintSwitchBody (g, w, h, false);
        break;
    case SkinId::switchOn:
        paintSwitchBody (g, w, h, true);
        break;
    case SkinId::knobStrip:
        paintKnobStrip (g, spec);
        break;
    case SkinId::knobBack:
        paintKnobBack (g, w, h);
        break;
    case SkinId::indicatorStrip:
        paintIndicatorStrip (g, spec);
        break;
    case SkinId::paramBoxLeft:
        paintParamBoxPiece (g, w, h, true, false);
        break;
    case SkinId::paramBoxBody:
        paintParamBoxPiece (g, w, h, false, false);
        break;
    case SkinId::paramBoxRight:
        paintParamBoxPiece (g, w, h, false, true);
        break;
    case SkinId::paramDropBody:
        paintParamDropBody (g, w, h);
        break;
    case SkinId::paramPlate:
        paintParamPlate (g, w, h);
        break;
    case SkinId::texturePage:
    case SkinId::textureDeep:
    case SkinId::textureSlate:
    case SkinId::frameTopLeft:
    case SkinId::frameTopRight:
    case SkinId::frameBottomRight:
    case SkinId::frameBottomLeft:
        break; // drawn pixel by pixel in renderSkin
    case SkinId::valueBoxBody:
        paintValueBoxPart (g, w, 18, Ends::left);
        break;
    case SkinId::valueBoxEnd:
        paintValueBoxEnd (g, w, h);
        break;
    case SkinId::valueBoxOverlay:
        paintValueBoxOverlay (g, w, h);
        break;
    case SkinId::faderTrack:
        paintFaderTrack (g, w, h);
        break;
    case SkinId::faderThumb:
        paintFaderThumb (g, w, h);
        break;
    case SkinId::drawbarBrown:
        paintDrawbar (g, w, h, drawbarLooks[0]);
        break;
    case SkinId::drawbarWhite:
        paintDrawbar (g, w, h, drawbarLooks[1]);
        break;
    case SkinId::drawbarBlack:
        paintDrawbar (g, w, h, drawbarLooks[2]);
        break;
    case SkinId::lampOff:
        paintLamp (g, w, h, false, false, false);
        break;
    case SkinId::lampOn:
        paintLamp (g, w, h, true, false, false);
        break;
    case SkinId::lampPressedOff:
        paintLamp (g, w, h, false, true, false);
        break;
    case SkinId::lampPressedOn:
        paintLamp (g, w, h, true, true, false);
        break;
    case SkinId::lampPressed:
        paintLamp (g, w, h, false, true, true);
        break;
    case SkinId::labelPlate:
        paintLabelPlate (g, w, h);
        break;
    case SkinId::textPlate:
        paintTextPlate (g, w, h, false);
        break;
    case SkinId::textPlatePressed:
        paintTextPlate (g, w, h, true);
        break;
    case SkinId::libraryThumb:
        paintLibrarySkin (g, spec);
        break;
    case SkinId::count:
        break;
    }
}
} // namespace

juce::Image renderSkin (SkinId id)
{
    const auto& spec = skinSpec (id);
    juce::Image image (skinIsOpaque (id) ? juce::Image::RGB : juce::Image::ARGB, spec.width, spec.height, true,
                       juce::SoftwareImageType());
    switch (id)
    {
    case SkinId::texturePage:
        paintTexture (image, Colour (0xff202328), 202328);
        break;
    case SkinId::textureDeep:
        paintTexture (image, Colour (0xff191a1e), 191130);
        break;
    case SkinId::textureSlate:
        paintTexture (image, Colour (0xff424450), 424450);
        break;
    case SkinId::frameTopLeft:
        paintFrameCorner (image, false, false);
        break;
    case SkinId::frameTopRight:
        paintFrameCorner (image, true, false);
        break;
    case SkinId::frameBottomRight:
        paintFrameCorner (image, true, true);
        break;
    case SkinId::frameBottomLeft:
        paintFrameCorner (image, false, true);
        break;
    default:
    {
        Graphics g (image);
        paint (g, spec);
    }
    }
    return image;
}
