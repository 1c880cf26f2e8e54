// The performance surfaces' own images: the keyboard panel's keys, miniature keyboard, drag
// strip and texture, and the CONTROLS page's channel strip with its small knob and thumb.

#include "skins/SkinDrawing.h"

#include <cmath>

namespace skinart
{
namespace
{
// A long white key: an ivory face lit from the top, a dark seam on both sides and a rounded
// lip at the bottom; pressed, the face is shaded and the lip shorter.
void paintWhiteKey (Graphics& g, int w, int h, bool down)
{
    g.setColour (Colour (0xff15171a));
    g.fillRect (0, 0, w, h);
    const auto face = Rectangle<float> (1.0f, 0.0f, (float)w - 2.0f, (float)h - 1.0f);
    g.setGradientFill (down ? vertical (Colour (0xffb9bec6), Colour (0xffdfe3e8), 0.0f, (float)h)
                            : vertical (Colour (0xffd9dde2), Colour (0xfffbfcfd), 0.0f, (float)h * 0.7f));
    g.fillRoundedRectangle (face, 4.0f);
    g.fillRect (face.withHeight (8.0f));
    // the lip
    const float lip = down ? 6.0f : 14.0f;
    g.setGradientFill (vertical (Colour (down ? 0xffc9ced5 : 0xffe9ecf0), Colour (0xff9aa1aa), (float)h - lip - 1.0f,
                                 (float)h - 1.0f));
    g.fillRoundedRectangle (face.withTop ((float)h - lip - 1.0f), 4.0f);
    g.setColour (Colour (0x40000000));
    g.drawHorizontalLine (h - (int)lip - 2, 3.0f, (float)w - 3.0f);
    if (down)
    {
        // a soft shadow under the neighbouring keys' edge
        g.setGradientFill (vertical (Colour (0x50000000), Colour (0x00000000), 0.0f, 24.0f));
        g.fillRect (face.withHeight (24.0f));
        g.setColour (accentBlue.withAlpha (0.55f));
        g.fillRect (6, h - (int)lip - 12, w - 12, 3);
    }
}

// A black key: a glossy body with a lighter bevel at the front and a highlight along the top.
void paintBlackKey (Graphics& g, int w, int h, bool down)
{
    const auto r = Rectangle<float> (0.0f, -4.0f, (float)w, (float)h + 4.0f);
    g.setColour (Colour (0xff050506));
    g.fillRoundedRectangle (r, 3.0f);
    const auto body = r.reduced (2.0f, 0.0f).withTrimmedBottom (2.0f);
    g.setGradientFill (vertical (Colour (down ? 0xff202328 : 0xff2c3036), Colour (0xff0c0d0f), 0.0f, (float)h));
    g.fillRoundedRectangle (body, 3.0f);
    const float front = down ? 8.0f : 18.0f;
    g.setGradientFill (vertical (Colour (0xff3d424a), Colour (0xff16181b), (float)h - front - 2.0f, (float)h));
    g.fillRoundedRectangle (body.withTop ((float)h - front - 2.0f), 3.0f);
    g.setColour (Colour (down ? 0x18ffffff : 0x30ffffff));
    g.fillRect (5.0f, 4.0f, 2.0f, (float)h - front - 14.0f);
    if (down)
    {
        g.setColour (accentBlue.withAlpha (0.7f));
        g.fillRect (6, h - (int)front - 12, w - 12, 3);
    }
}

// The octave control's keyboard: 128 notes, 25 pixels per octave, the black keys at the
// columns the control's note positions use.
void paintMiniKeyboard (Graphics& g, int w, int h)
{
    g.setColour (Colour (0xffe9ecf0));
    g.fillRect (0, 0, w, h);
    const int blackLeft[] = {4, 9, 14, 19, 22};
    for (int octave = 0; octave * 25 < w; ++octave)
    {
        for (int k = 0; k < 7; ++k)
        {
            const int x = octave * 25 + (k * 25) / 7;
            g.setColour (Colour (k == 0 ? 0xff5b626c : 0xff9aa2ac));
            g.fillRect (x, 0, 1, h);
        }
        for (int c : blackLeft)
        {
            const int x = octave * 25 + c;
            if (x < w)
            {
                g.setColour (Colour (0xff16181b));
                g.fillRect (x, 0, juce::jmin (3, w - x), h * 6 / 10);
            }
        }
    }
    g.setColour (Colour (0xff2b3038));
    g.drawRect (0, 0, w, h);
}

// Brushed dark metal with a bright rail at the bottom and grip ribs at both ends.
void paintKeyboardStrip (Graphics& g, int w, int h)
{
    g.setGradientFill (vertical (Colour (0xff2a2e34), Colour (0xff16181c), 0.0f, (float)h));
    g.fillRect (0, 0, w, h);
    juce::Random random (4242);
    for (int y = 0; y < h; ++y)
    {
        g.setColour (Colour (0x0affffff).withMultipliedAlpha (0.5f + random.nextFloat()));
        g.fillRect (0, y, w, 1);
        y += random.nextInt (2);
    }
    g.setColour (Colour (0x20ffffff));
    g.fillRect (0, 0, w, 1);
    g.setColour (Colour (0xff0b0c0e));
    g.fillRect (0, h - 2, w, 2);
    for (int x = 8; x < w; x += 200)
        for (int i = 0; i < 5; ++i)
        {
            g.setColour (Colour (0x28ffffff));
            g.fillRect (x + 4 * i, 9, 1, h - 18);
            g.setColour (Colour (0x60000000));
            g.fillRect (x + 4 * i + 1, 9, 1, h - 18);
        }
}

// A fine diagonal weave, dark, for the left panel.
void paintKeyboardTexture (Graphics& g, int w, int h)
{
    g.setColour (Colour (0xff1d2025));
    g.fillRect (0, 0, w, h);
    for (int x = -h; x < w; x += 6)
    {
        g.setColour (Colour (0x14ffffff));
        g.drawLine ((float)x, 0.0f, (float)(x + h), (float)h, 1.0f);
        g.setColour (Colour (0x30000000));
        g.drawLine ((float)(x + 3), (float)h, (float)(x + 3 + h), 0.0f, 1.0f);
    }
}

// The channel strip: a dark panel with a recessed well for the number, the wheel tracks and
// the knob grid (knob columns at 52, 75, 98, 121 and 144).
void paintChannelStrip (Graphics& g, int w, int h)
{
    g.setGradientFill (vertical (Colour (0xff2a2d33), Colour (0xff1a1c20), 0.0f, (float)h));
    g.fillRect (0, 0, w, h);
    g.setColour (Colour (0xff111316));
    g.fillRoundedRectangle (4.0f, 6.0f, 22.0f, 16.0f, 2.0f);
    g.fillRoundedRectangle (48.0f, 3.0f, 110.0f, 74.0f, 3.0f);
    g.setColour (Colour (0x18ffffff));
    g.drawRoundedRectangle (48.5f, 3.5f, 109.0f, 73.0f, 3.0f, 1.0f);
    g.setColour (Colour (0xff3a3e46));
    g.fillRect (166, 8, 1, h - 16);
    g.setColour (Colour (0x40ffffff));
    g.fillRect (172, 10, 60, 2);
}

// A small knob: dark cap, bright pointer over 300 degrees; frame 0 points down left.
void paintSmallKnobStrip (Graphics& g, const SkinSpec& spec)
{
    for (int f = 0; f < spec.frames; ++f)
    {
        const float cx = (float)(spec.frameLeft + f * spec.framePitch) + 12.5f, cy = 12.5f;
        g.setColour (Colour (0xff0a0b0d));
        g.fillEllipse (cx - 11.5f, cy - 11.5f, 23.0f, 23.0f);
        g.setGradientFill (ColourGradient (Colour (0xff575c66), cx - 4.0f, cy - 6.0f, Colour (0xff1b1d21), cx + 6.0f,
                                           cy + 8.0f, true));
        g.fillEllipse (cx - 9.5f, cy - 9.5f, 19.0f, 19.0f);
        const float angle = juce::MathConstants<float>::pi * (-5.0f / 6.0f + (5.0f / 3.0f) * (float)f / 63.0f);
        Path arc;
        arc.addCentredArc (cx, cy, 11.0f, 11.0f, 0.0f, -juce::MathConstants<float>::pi * 5.0f / 6.0f, angle, true);
        g.setColour (accentBlue);
        g.strokePath (arc, juce::PathStrokeType (1.6f));
        g.setColour (Colour (0xffeef3f8));
        g.drawLine (cx + std::sin (angle) * 3.0f, cy - std::cos (angle) * 3.0f, cx + std::sin (angle) * 8.5f,
                    cy - std::cos (angle) * 8.5f, 2.0f);
    }
}

void paintStripThumb (Graphics& g, int w, int h)
{
    const auto r = Rectangle<float> (0.5f, 0.5f, (float)w - 1.0f, (float)h - 1.0f);
    g.setColour (rimDark);
    g.fillRoundedRectangle (r, 2.0f);
    g.setGradientFill (vertical (Colour (0xffe6eaef), Colour (0xff8e959f), 1.0f, (float)h - 1.0f));
    g.fillRoundedRectangle (r.reduced (1.0f), 1.5f);
    g.setColour (accentBlue);
    g.fillRect (2, h / 2 - 1, w - 4, 2);
}

} // namespace

bool drawPerformanceSkin (juce::Image& image, const SkinSpec& spec)
{
    Graphics g (image);
    const int w = spec.width, h = spec.height;
    switch (spec.id)
    {
    case SkinId::pianoWhiteUp:
    case SkinId::pianoWhiteDown:
        paintWhiteKey (g, w, h, spec.id == SkinId::pianoWhiteDown);
        return true;
    case SkinId::pianoBlackUp:
    case SkinId::pianoBlackDown:
        paintBlackKey (g, w, h, spec.id == SkinId::pianoBlackDown);
        return true;
    case SkinId::miniKeyboard:
        paintMiniKeyboard (g, w, h);
        return true;
    case SkinId::keyboardStrip:
        paintKeyboardStrip (g, w, h);
        return true;
    case SkinId::keyboardTexture:
        paintKeyboardTexture (g, w, h);
        return true;
    case SkinId::channelStrip:
        paintChannelStrip (g, w, h);
        return true;
    case SkinId::smallKnobStrip:
        paintSmallKnobStrip (g, spec);
        return true;
    case SkinId::stripThumb:
        paintStripThumb (g, w, h);
        return true;
    default:
        return false;
    }
}

} // namespace skinart
