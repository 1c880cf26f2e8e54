// Buttons and switches: the push button, tab marker and panel button bodies, the
// drop-down and library button bodies, the two-image switch, the indicator lamps and the
// small plates of the value control and the parameter cell.

#include "skins/SkinDrawing.h"

namespace skinart
{
namespace
{
// The colours and corner radius of one button state. paintBody takes every colour from here, so
// each look below stands for one state of one button family, and the Ends value passed with it
// picks body, cap or both.
struct BodyLook
{
    Colour top, bottom, rim, highlight;
    float radius;
};

// Fills the outline from shapeBounds with the top-to-bottom gradient, then adds either an inner
// shadow (pressed) or a gloss and top line, and strokes the 2-pixel rim last so it covers the
// edges of both. The lit library looks are also drawn through the pressed branch.
void paintBody (Graphics& g, int w, int h, Ends ends, const BodyLook& look, bool pressed)
{
    const auto full = Rectangle<float> (0.0f, 0.0f, (float)w, (float)h);
    // The outline sits half a pixel inside the image; shapeBounds is handed the Ends value and
    // twice the corner radius.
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
        // withHeight replaces the height left by reduced, so the gloss spans the top half of the
        // image; its corner radius is one less than the body's because it sits inset.
        g.fillRoundedRectangle (outer.reduced (2.0f).withHeight ((float)h * 0.5f), look.radius - 1.0f);
        // one bright line just inside the top edge
        g.setColour (look.highlight);
        // The bright line stops short of each rounded end only: a body (Ends::left) runs from
        // radius to the right edge, a cap (Ends::right) from 0 to w - radius, and both ends give
        // radius to w - radius. For example, w = 40 with radius 8 and both ends gives x 8 to 32,
        // width 24. jmax keeps the width at zero when the image is narrower than two radii.
        const float inset = ends == Ends::right ? 0.0f : look.radius;
        const float right = ends == Ends::left ? (float)w : (float)w - look.radius;
        g.fillRect (Rectangle<float> (inset, 2.0f, juce::jmax (0.0f, right - inset), 1.0f));
    }

    g.setColour (look.rim);
    g.drawRoundedRectangle (outer, look.radius, 2.0f);
}

// Push and drop-down looks use radius 8, library looks 10. The light drop-down is the only look
// with its own grey rim instead of rimDark.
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

// A pill whose corner radius is half its height. On: a translucent blue halo, then a core 2 pixels
// smaller with a near-white to blue gradient. Off: a dark pill, then a grey one inset 1.5 pixels.
// For h = 16 the pill is 14 high with radius 7, and the inner one is 11 high with radius 5.5.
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
    // The highlight starts 3 pixels in and covers 46% of the height. The shade below covers the
    // lower half, from h / 2 to the bottom.
    g.fillRoundedRectangle (r.reduced (3.0f).withHeight ((float)h * 0.46f), 7.0f);
    g.setGradientFill (vertical (Colour (0x00000000), Colour (0x55000000), (float)h * 0.5f, (float)h));
    g.fillRect (r.reduced (3.0f).withTrimmedTop ((float)h * 0.5f));
    // opaque rim with a fine bevel inside it
    Path rim;
    rim.addRoundedRectangle (r, 9.0f);
    rim.addRoundedRectangle (r.reduced (3.0f), 7.0f);
    // With even-odd filling, the two rounded rectangles leave only the 3-pixel ring between them
    // filled. The inside keeps the translucent glass, so whatever lies beneath shows through.
    rim.setUsingNonZeroWinding (false);
    g.setColour (Colour (0xff0c0e12));
    g.fillPath (rim);
    g.setColour (Colour (0x2effffff));
    g.drawRoundedRectangle (r.reduced (3.5f), 7.0f, 1.0f);
}

// Draws a base gradient, slightly lighter at the top when lit, then for lit faces a wash of the
// accent that fades out by 80% of the height. The lamp bar has fixed coordinates (x 14 to 182,
// rows 6 to 10) that do not scale with w.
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
        // The glow is the bar grown by 3 by 2.5, a 174 x 9 rectangle from (11, 3.5), under the
        // solid accent bar and a white streak inset 6 by 1.5.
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

// The two-image switch: the frame is a rim all round with a rounded right-hand cap in
// its last columns; the bodies fill the inside, dark when off and lit blue when on.
void paintSwitchFrame (Graphics& g, int w, int h)
{
    const auto r = Rectangle<float> (0.0f, 0.0f, (float)w, (float)h);
    Path rim;
    // The inner rectangle (4 pixels in, radius 7) is the hole the switch bodies fill exactly,
    // since paintSwitchBody uses the same inset and radius.
    rim.addRoundedRectangle (r, 10.0f);
    rim.addRoundedRectangle (r.reduced (4.0f), 7.0f);
    rim.setUsingNonZeroWinding (false);
    g.setGradientFill (vertical (Colour (0xff5b626c), Colour (0xff1c1f24), 0.0f, (float)h));
    g.fillPath (rim);
    g.setColour (rimDark);
    g.drawRoundedRectangle (r.reduced (0.5f), 10.0f, 1.0f);
    // the cap: a grip of three ridges on the right
    g.setGradientFill (vertical (Colour (0xff4a515a), Colour (0xff23272c), 4.0f, (float)h - 4.0f));
    // The grip column spans x w - 8 to w - 4, just inside the ring's inner edge. Its three ridges
    // start at 35% of the height, 6 rows apart; with h = 40 they fall on rows 14, 20 and 26.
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
    // The same 4-pixel inset and radius 7 as the frame's hole, followed by a gloss over the top
    // 45%.
    g.fillRoundedRectangle (r, 7.0f);
    g.setGradientFill (vertical (Colour (0x22ffffff), Colour (0x00ffffff), r.getY(), r.getCentreY()));
    g.fillRoundedRectangle (r.reduced (2.0f).withHeight (r.getHeight() * 0.45f), 5.0f);
}

// The indicator lamp: a lens in a dark bezel, glowing blue when on; pressed, the lens
// sits one pixel lower in a deeper bezel.
void paintLamp (Graphics& g, int w, int h, bool on, bool pressed, bool neutral)
{
    // Inset by half a pixel so the 1-pixel outline covers whole pixels. A pressed lamp gets the
    // darker bezel fill.
    const auto bezel = Rectangle<float> (0.5f, 0.5f, (float)w - 1.0f, (float)h - 1.0f);
    g.setColour (pressed ? Colour (0xff040506) : Colour (0xff0b0d10));
    g.fillRoundedRectangle (bezel, 3.0f);
    g.setColour (Colour (0x26ffffff));
    g.drawRoundedRectangle (bezel, 3.0f, 1.0f);
    const auto lens = bezel.reduced (2.5f, 2.5f).translated (0.0f, pressed ? 0.5f : 0.0f);
    // neutral takes precedence over on; lampPressed is the only neutral case and passes on as
    // false. A lit lens ends in a darker blue when pressed (darker by 0.4 against 0.1).
    if (neutral)
        g.setGradientFill (vertical (Colour (0xff3d4a58), Colour (0xff232b33), lens.getY(), lens.getBottom()));
    else if (on)
        g.setGradientFill (
            vertical (Colour (0xffc8e8ff), accentBlue.darker (pressed ? 0.4f : 0.1f), lens.getY(), lens.getBottom()));
    else
        g.setGradientFill (vertical (Colour (0xff2c3138), Colour (0xff16191d), lens.getY(), lens.getBottom()));
    g.fillRoundedRectangle (lens, 1.5f);
    // The white glint row sits half a pixel below the lens top and 2 pixels in from each side, and
    // only lit, non-neutral lenses get it.
    if (on && ! neutral)
    {
        g.setColour (Colour (0x88ffffff));
        g.fillRect (Rectangle<float> (lens.getX() + 2.0f, lens.getY() + 0.5f, lens.getWidth() - 4.0f, 1.0f));
    }
}

// The plates of the value control: a dark label plate with a thin rim, and a slate text
// chip (light text reads on it) that turns blue when pressed.
void paintLabelPlate (Graphics& g, int w, int h)
{
    const auto r = Rectangle<float> (0.5f, 0.5f, (float)w - 1.0f, (float)h - 1.0f);
    g.setGradientFill (vertical (Colour (0xff15181c), Colour (0xff0c0e11), r.getY(), r.getBottom()));
    g.fillRoundedRectangle (r, 2.5f);
    g.setColour (Colour (0xff3a4048));
    g.drawRoundedRectangle (r, 2.5f, 1.0f);
    g.setColour (Colour (0x14ffffff));
    // A faint light row, 3 pixels in from each side, that catches light along the top edge.
    g.fillRect (Rectangle<float> (3.0f, 1.5f, (float)w - 6.0f, 1.0f));
}

void paintTextPlate (Graphics& g, int w, int h, bool pressed)
{
    const auto r = Rectangle<float> (0.5f, 0.5f, (float)w - 1.0f, (float)h - 1.0f);
    if (pressed)
        g.setGradientFill (vertical (Colour (0xff1b3347), Colour (0xff264a66), r.getY(), r.getBottom()));
    else
        g.setGradientFill (vertical (Colour (0xff434a54), Colour (0xff2a2f36), r.getY(), r.getBottom()));
    g.fillRoundedRectangle (r, 2.0f);
    // Pressed, both the fill and the rim turn blue; otherwise the chip is slate with a lighter
    // slate rim.
    g.setColour (pressed ? accentBlue : Colour (0xff606874));
    g.drawRoundedRectangle (r, 2.0f, 1.0f);
}

void paintParamPlate (Graphics& g, int w, int h)
{
    // The dark rim is stroked on a rectangle half a pixel in, over a gradient from grey to near
    // black.
    const auto r = Rectangle<float> (0.0f, 0.0f, (float)w, (float)h).reduced (0.5f);
    g.setGradientFill (vertical (Colour (0xff3d434b), Colour (0xff1d2025), 0.0f, (float)h));
    g.fillRoundedRectangle (r, 2.5f);
    g.setColour (rimDark);
    g.drawRoundedRectangle (r, 2.5f, 1.0f);
}
} // namespace

// Entry point of the button family. The image arrives cleared from renderSkin, and each case only
// draws into it. Ids outside this family return false so renderSkin goes on to the next family. A
// Graphics is opened on the image before the switch, even for those ids.
bool drawButtonSkin (juce::Image& image, const SkinSpec& spec)
{
    const int w = spec.width, h = spec.height;
    Graphics g (image);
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
        // The unlit face gets a grey accent, but with lit false the accent is not painted.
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
    case SkinId::libBody:
        paintBody (g, w, h, Ends::left, libLook, false);
        break;
    case SkinId::libCap:
        paintBody (g, w, h, Ends::right, libLook, false);
        break;
    case SkinId::libBodyLit:
        // Lit library parts are drawn with the pressed inner shadow and then get the blue line
        // along their bottom.
        paintBody (g, w, h, Ends::left, libLitLook, true);
        paintLibAccent (g, w, h, false);
        break;
    case SkinId::libCapLit:
        paintBody (g, w, h, Ends::right, libLitLook, true);
        paintLibAccent (g, w, h, true);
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
        // The pressed neutral lamp keeps its lens in the neutral slate colour.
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
    case SkinId::paramPlate:
        paintParamPlate (g, w, h);
        break;
    default:
        return false;
    }
    return true;
}
} // namespace skinart
