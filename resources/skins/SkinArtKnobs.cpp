// Knobs, faders and wheels: the endless jog knob, the pitch and modulation wheel strip,
// the shared knob strip and its well, the fader thumbs and track, and the organ drawbars.

#include "skins/SkinDrawing.h"

#include <cmath>

namespace skinart
{
namespace
{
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

const DrawbarLook drawbarLooks[3] = {{Colour (0xff7a4424), Colour (0xff3a1c0c), Colour (0xfff1e6d4)},
                                     {Colour (0xffe9e5dc), Colour (0xff9c978c), Colour (0xff1d1d1d)},
                                     {Colour (0xff2c2c2e), Colour (0xff0c0c0d), Colour (0xfff1f1f1)}};
} // namespace

bool drawKnobFaderWheelSkin (juce::Image& image, const SkinSpec& spec)
{
    const int w = spec.width, h = spec.height;
    Graphics g (image);
    switch (spec.id)
    {
    case SkinId::bigKnob:
        paintBigKnob (g, w, h);
        break;
    case SkinId::wheelStrip:
        paintWheelStrip (g, spec);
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
    default:
        return false;
    }
    return true;
}
} // namespace skinart
