// Lists and displays: scroll bars, the level meter column, the key-range strips, the
// object lists with their category icons and badge, the object display faces, and the
// value boxes of the value control and the parameter cell.

#include "skins/SkinDrawing.h"

#include <cmath>

namespace skinart
{
namespace
{
enum class Arrow
{
    left,
    right,
    up,
    down
};

// Fills the whole image dark, lays a rounded raised face inset by one pixel, then draws a small
// filled triangle about the centre. The triangle's tip lies 3 pixels from the centre and its base
// 2 pixels the other way, 8 pixels wide, so each arrow is 5 by 8 pixels whatever the button size.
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

// The horizontal thumb shades top to bottom and carries vertical grip lines; the vertical thumb
// shades left to right and carries horizontal ones. Either way, three 1-pixel lines sit 4 pixels
// apart about the centre and stop 5 pixels short of each long side.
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
        // Rows with row % 3 == 2 stay transparent, so each segment is two rows tall: rows 0 and 1
        // are painted, row 2 is a gap, and so on.
        if (row % 3 == 2)
            continue;
        // Example with h = 101: row 30 gives level 0.7, which falls in the middle band with blend
        // factor (0.7 - 0.6) / 0.25 = 0.4. Row 0 gives level 1, the last colour of the top band.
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
    // The large layout is chosen only when the strip width equals the large geometry's width; any
    // other width gets the small key sizes.
    const bool large = w == keyStripLarge.stripWidth;
    // Integer division: any remainder of octavePixels over seven is lost, so the seventh white key
    // of each octave ends short of the next octave's start.
    const int whitePitch = k.octavePixels / 7;
    const int blackWidth = large ? 4 : 3;
    const int blackBefore = large ? 2 : 1;
    const int blackHeight = large ? 21 : 8;
    g.setColour (Colour (0xff15171a));
    g.fillRect (0, 0, w, h);
    // white keys
    for (int x = 0, n = 0; x < w; x += whitePitch, ++n)
    {
        // Each white key is one pixel narrower than the pitch, which leaves a 1-pixel dark gap at
        // x = n * whitePitch - 1.
        const auto key = Rectangle<float> ((float)x, 0.0f, (float)whitePitch - 1.0f, (float)h - (large ? 1.0f : 0.0f));
        g.setGradientFill (vertical (Colour (0xffd9dde2), Colour (0xfff3f5f7), 0.0f, (float)h * 0.85f));
        g.fillRect (key);
        if (large)
        {
            g.setColour (Colour (0xffb7bcc3));
            g.fillRect (key.withTop ((float)h - 4.0f));
            // n counts white keys from the strip's left edge, so the mark lands on keys 0, 7, 14
            // and so on.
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
    // Octaves are drawn while their start lies inside the strip, so the last octave's black keys
    // may run past the right edge and are cut off by the image.
    for (int octave = 0; octave * k.octavePixels < w; ++octave)
    {
        for (int n : blackAfter)
        {
            // blackBefore shifts each black key left so it straddles the gap before white key n. A
            // small key, 3 wide and starting 1 before n * whitePitch, begins exactly on that gap
            // pixel.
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
    // The shadow is drawn last so it also darkens the tops of the black keys.
    g.fillRect (0, 0, w, large ? 4 : 2);
}

// One hue per category column of the list icons and the display faces.
Colour sheetHue (int column)
{
    // The hue steps 0.137 per column, wrapped into 0..1. Column 0 gets hue 0.55, and column 4 gets
    // 0.548 + 0.55 = 1.098, which wraps to 0.098.
    return Colour::fromHSV (std::fmod ((float)column * 0.137f + 0.55f, 1.0f), 0.55f, 0.95f, 1.0f);
}

// A pictogram of a category cell: a row of bars whose heights follow the column, with
// one bar more for each row (the variants of a category).
void paintPictogram (Graphics& g, Rectangle<float> area, int column, int row)
{
    const int bars = 3 + row;
    // Each bar is two gaps wide with one gap between bars and at both ends, so the width splits
    // into 3 * bars + 1 gaps. Three bars, for example, take 10 gaps.
    const float gap = area.getWidth() / (float)(bars * 3 + 1);
    const auto hue = sheetHue (column);
    for (int b = 0; b < bars; ++b)
    {
        // phase runs from 0 to 1 in ninths, so bar heights range from 30% to 100% of the area.
        // Column 1, bar 0 gives 7 / 9 ≈ 0.78, a bar about 84% of the area's height.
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
    // A faint light line on every fourth row gives the background its scanlines.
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
        // The selected row also gets a 3-pixel accent bar at its left, inset 2 pixels from the top
        // and bottom.
        g.fillRect (0, 2, 3, h - 4);
    }
}

void paintCategoryIcons (Graphics& g, const SkinSpec& spec)
{
    for (int row = 0; row < sheetRows; ++row)
        for (int column = 0; column < sheetColumns; ++column)
        {
            // The sheet is a grid of cells, each spec.frameWidth wide and 50 pixels tall. A cell's
            // column picks its hue and its row adds pictogram bars.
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
    // The pictogram is placed at a fixed offset in the 208-pixel-tall face: 130 by 80, ending 20
    // pixels from the right edge and 16 from the bottom.
    paintPictogram (g, Rectangle<float> (cell.getRight() - 150.0f, cell.getY() + 112.0f, 130.0f, 80.0f), column, row);
    g.setColour (Colour (0xff0a0c0f));
    g.drawRect (cell, 2.0f);
}

void paintLcdSheet (Graphics& g, const SkinSpec& spec)
{
    // Faces tile the sheet in 208-pixel rows and spec.frameWidth-wide columns, one per category
    // cell, matching the category icon grid.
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
    // A dark line at row 20 splits the compact display into a top strip and the rest.
    g.fillRect (0, 20, w, 1);
    g.setColour (Colour (0x14ffffff));
    g.fillRect (0, 0, w, 1);
}

// The value box of the value control: a recessed dark display. The body's box lies in
// its top 18 rows (the rows the control draws from), closed on the right by the end,
// whose box spans all its rows; the overlay is a glass sheen stretched across both.
void paintValueBoxPart (Graphics& g, int w, int boxHeight, Ends ends)
{
    // Only boxHeight rows are shaped; the body passes 18 however tall its image is.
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
    // The bottom lip leaves room for the rounded corner on the closed side only. For the body
    // (left) it runs from x = 4 to the right edge; for the end (right) it runs from 0 to w - 8.
    g.fillRect (Rectangle<float> (ends == Ends::right ? 0.0f : 4.0f, r.getBottom() - 0.5f,
                                  (float)w - (ends == Ends::left ? 4.0f : 8.0f), 1.0f));
}

void paintValueBoxEnd (Graphics& g, int w, int h)
{
    // The end reuses the box shape across its full height, with the rounded side on the right.
    paintValueBoxPart (g, w, h, Ends::right);
    // a small chevron: the box opens its values
    Path chevron;
    // The chevron points down and sits one pixel left of the horizontal centre.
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
        // The sheen is drawn into its own image so its alpha can be scaled per pixel before it is
        // composited.
        Graphics s (sheen);
        s.setGradientFill (vertical (Colour (0x16ffffff), Colour (0x00ffffff), 1.0f, (float)h * 0.5f));
        s.fillRect (0, 1, w, h / 2);
        s.setColour (Colour (0x18ffffff));
        s.fillRect (0, 1, w, 1);
    }
    // The three outer columns on each side have their alpha scaled to 1/4, 2/4 and 3/4 from the
    // edge inwards, so the sheen fades where the image is stretched against neighbouring parts.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < h; ++y)
        {
            const float fade = (float)(x + 1) / 4.0f;
            sheen.multiplyAlphaAt (x, y, fade);
            sheen.multiplyAlphaAt (w - 1 - x, y, fade);
        }
    g.drawImageAt (sheen, 0, 0);
}

// The parameter cell's value box: a recessed dark field with a thin rim, in three pieces
// (left end, stretched body, right end) or one drop-down body with its arrow.
void paintParamBoxPiece (Graphics& g, int w, int h, bool leftEnd, bool rightEnd)
{
    const auto r = Rectangle<float> (0.0f, 0.0f, (float)w, (float)h).reduced (0.5f);
    // An open side is pushed 8 pixels past the image edge, so its rounded corners and rim stroke
    // fall outside the image. That leaves a straight cut that joins the next piece.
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
    // A downward-pointing triangle, 8 wide and 5 tall, centred 12 pixels from the right edge.
    arrow.addTriangle (cx - 4.0f, cy - 2.0f, cx + 4.0f, cy - 2.0f, cx, cy + 3.0f);
    g.setColour (Colour (0xffb8c0ca));
    g.fillPath (arrow);
}
} // namespace

// Dispatches on spec.id to the painters above and returns true once an image is painted. For any
// id not listed it returns false without drawing. Only the value box body ignores spec.height, and
// the key strips take their sizes from the fixed geometries rather than the spec.
bool drawListAndDisplaySkin (juce::Image& image, const SkinSpec& spec)
{
    const int w = spec.width, h = spec.height;
    Graphics g (image);
    switch (spec.id)
    {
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
        // The list thumb uses the vertical scroll thumb's look.
        paintScrollThumb (g, w, h, false);
        break;
    case SkinId::lcdSheet:
        paintLcdSheet (g, spec);
        break;
    case SkinId::lcdCompact:
        paintLcdCompact (g, w, h);
        break;
    case SkinId::valueBoxBody:
        paintValueBoxPart (g, w, 18, Ends::left);
        break;
    case SkinId::valueBoxEnd:
        paintValueBoxEnd (g, w, h);
        break;
    case SkinId::valueBoxOverlay:
        paintValueBoxOverlay (g, w, h);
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
    default:
        return false;
    }
    return true;
}
} // namespace skinart
