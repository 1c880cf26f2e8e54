/*
 * A scroll control with three styles chosen in setBoundsAndStyle. Style 0 is an image scrollbar
 * with arrows and a thumb. Style 1 is a vertical range bar whose top (anchor) and bottom
 * (rangeLow) move together. Style 2 is a rounded strip that is either a dragged value or, when
 * isSwitch holds, a row of cells picked by x. Presses, drags and the wheel move position or the
 * range and send a change message, so the owner reads position, anchor, rangeLow or mouseState.
 * placedBounds holds the size that most of the geometry is computed from.
 */
#include "widgets/LscrollClass.h"

#include "skins/SkinImages.h"
#include "widgets/WidgetPaint.h"

#include <cmath>

namespace
{
// float to int without undefined behaviour for huge or non-finite quotients
int toInt (float v)
{
    // NaN and infinities become 0, and finite values are clamped to ±1e9 before the cast: 3e12
    // gives 1000000000.
    if (! std::isfinite (v))
        return 0;
    return (int)juce::jlimit (-1.0e9f, 1.0e9f, v);
}

struct BarImages
{
    bool horizontal;
    SkinId first, second, thumb;
};

// One image set per orientation; setBoundsAndStyle loads the set whose horizontal flag matches.
constexpr BarImages barImages[] = {
    {true, SkinId::scrollLeft, SkinId::scrollRight, SkinId::scrollThumbH},
    {false, SkinId::scrollUp, SkinId::scrollDown, SkinId::scrollThumbV},
};
} // namespace

LscrollClass::LscrollClass()
{
    setOpaque (true);
}

void LscrollClass::setBoundsAndStyle (int x, int y, int w, int h, int styleIn, bool horizontalIn)
{
    horizontal = horizontalIn;
    style = styleIn;
    placedBounds = {(float)x, (float)y, (float)w, (float)h};
    setBounds (x, y, w, h);
    // Only style 0 loads images, taking arrowSize and thumbSize along the bar's axis. Style 1 has
    // no arrows and a fixed range of 0 to 127. Style 2 keeps the range and colours it already has.
    if (style == 0)
    {
        for (const auto& set : barImages)
            if (set.horizontal == horizontal)
            {
                firstArrow = skinImage (set.first);
                secondArrow = skinImage (set.second);
                thumb = skinImage (set.thumb);
            }
        arrowSize = horizontal ? firstArrow.getWidth() : firstArrow.getHeight();
        thumbSize = horizontal ? thumb.getWidth() : thumb.getHeight();
    }
    else if (style == 1)
    {
        arrowSize = 0;
        backgroundColour = juce::Colour (0xff000000);
        frameColour = juce::Colour (0x88555555);
        rangeColour = juce::Colour (0x55cccccc);
        minimum = 0;
        maximum = 127;
    }
}

void LscrollClass::positionChanged()
{
    repaint();
    sendChangeMessage();
}

void LscrollClass::scrollBy (int delta)
{
    // Clamped to 0..maximum, and to 0 when maximum is negative; an unchanged position sends
    // nothing. Position 3 with delta -5 gives 0.
    int target = position + delta;
    if (target < 0)
        target = 0;
    if (target > maximum)
        target = juce::jmax (0, maximum);
    if (target == position)
        return;
    position = target;
    positionChanged();
}

// Maps position linearly onto the track after the first arrow. Travel 100, maximum 50, position 25
// and arrowSize 16 give 66. With nothing to scroll, the thumb sits at the end of the arrow.
int LscrollClass::thumbPosition() const
{
    const float travel = thumbTravel();
    if (maximum <= 0 || travel <= 0.0f)
        return arrowSize;
    return toInt ((float)position * (travel / (float)maximum) + (float)arrowSize);
}

void LscrollClass::mouseDown (const juce::MouseEvent& e)
{
    dragging = false;
    if (isSwitch())
    {
        // A two-state switch toggles on the press: nonzero goes to max(minimum, 0), and zero goes
        // to max(minimum, 1). Wider switches pick their cell by dragging.
        if (maximum == 1)
        {
            position = position != 0 ? juce::jmax (minimum, 0) : juce::jmax (minimum, 1);
            sendChangeMessage();
        }
        else
            dragging = true;
        return;
    }

    pressPoint = e.getPosition();
    // Style 2 takes the position at the press as anchor, and the drag is measured from it. Style 1
    // instead moves position to the top of the range, and dragRangeBar measures from there.
    if (style == 2)
    {
        anchor = position;
        dragging = true;
    }
    else if (style == 1)
    {
        position = anchor;
        dragging = true;
    }
    else if (style == 0)
    {
        mouseState = stateActive;
        const int p = horizontal ? pressPoint.x : pressPoint.y;
        const float L = placedLength(), T = placedThickness();
        const int thumbPos = thumbPosition();
        // Within the thickness of either end (the arrows), a press steps by 1 when horizontal or
        // by pageStep when vertical. Between an arrow and the thumb it steps by pageStep toward
        // the press. On the thumb it starts a drag.
        if ((float)p < T)
            scrollBy (horizontal ? -1 : -pageStep);
        else if ((float)p > L - T)
            scrollBy (horizontal ? 1 : pageStep);
        else if (p < thumbPos)
            scrollBy (-pageStep);
        else if (p > thumbPos + thumbSize)
            scrollBy (pageStep);
        else
            dragging = true;
    }
}

void LscrollClass::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging)
        return;
    mouseState = stateActive;
    const auto at = e.getPosition();
    if (isSwitch())
        dragSwitch (at.x);
    else if (style == 0)
        dragImageBar ((float)(horizontal ? at.x : at.y));
    else if (style == 1)
        dragRangeBar (at.y);
    else if (style == 2)
    {
        if (horizontal)
            dragStrip (at.x, pressPoint.x, placedBounds.getWidth());
        else
            dragStrip (at.y, pressPoint.y, placedBounds.getHeight());
    }
}

void LscrollClass::dragImageBar (float p)
{
    const float travel = thumbTravel();
    if (maximum <= 0 || travel <= 0.0f)
        return;
    // The inverse of thumbPosition, with the pointer on the thumb's centre. p 76, thumbSize 20,
    // arrowSize 16, travel 100 and maximum 50 give (76 - 10 - 16) / 2 = 25, clamped to 0..maximum.
    const int v =
        juce::jlimit (0, maximum, toInt ((p - (float)(thumbSize / 2) - (float)arrowSize) / (travel / (float)maximum)));
    if (v != position)
    {
        position = v;
        positionChanged();
    }
}

void LscrollClass::dragRangeBar (int mouseY)
{
    const float h = placedBounds.getHeight();
    if (maximum <= 0 || h <= 0.0f)
        return;
    // Drag pixels become steps at h / maximum pixels each, so dragging up raises the range.
    // position keeps the top from the press, so each drag is measured from the press.
    const int d = toInt ((float)(mouseY - pressPoint.y) / (h / (float)maximum));
    int v = position - d;
    if (v == anchor)
        return;
    // The span stays fixed, and the top is held between span and maximum, so rangeLow never goes
    // below 0. Anchor 100, rangeLow 80 and a drag asking for 130 give anchor 127 and rangeLow 107.
    const int span = anchor - rangeLow;
    v = juce::jmin (juce::jmax (v, span), maximum);
    anchor = v;
    rangeLow = v - span;
    sendChangeMessage();
}

void LscrollClass::dragStrip (int along, int pressAlong, float length)
{
    if (along < 0)
    {
        // a pointer beyond the start keeps stepping toward the minimum
        position = position <= minimum ? minimum : juce::jmin (maximum, position - 1);
        repaint();
        sendChangeMessage();
        return;
    }
    if (maximum <= 0 || length <= 0.0f)
        return;
    int v;
    // Horizontal strips move one step per maximum pixels (integer division). Vertical strips
    // spread maximum steps over the length. With length 200 and maximum 100, a drag 30 pixels
    // toward the start gives anchor - 15.
    if (horizontal)
        v = anchor - (pressAlong - along) / maximum;
    else
        v = anchor - toInt ((float)(pressAlong - along) / (length / (float)maximum));
    if (v != position)
    {
        // The lower bound is the smaller of minimum and maximum, so the bounds passed to jlimit
        // stay in order.
        position = juce::jlimit (juce::jmin (minimum, maximum), maximum, v);
        repaint();
        sendChangeMessage();
    }
}

void LscrollClass::dragSwitch (int x)
{
    if (maximum < 0)
        return;
    // The width is split into maximum + 1 equal cells: width 120 and maximum 2 give cells of 40,
    // and x 85 picks cell 2.
    const int cellWidth = getWidth() / (maximum + 1);
    if (cellWidth <= 0)
        return;
    const int cell = juce::jlimit (0, maximum, x / cellWidth);
    // anchor holds the last cell under the pointer, so moving within one cell sends nothing; the
    // position set is at least minimum.
    if (cell == anchor)
        return;
    if (position != cell)
    {
        position = juce::jmax (minimum, cell);
        sendChangeMessage();
    }
    anchor = cell;
}

void LscrollClass::mouseUp (const juce::MouseEvent&)
{
    // Switches report only on a press or a cell change. The other styles report the release as
    // stateReleased, so the owner knows the drag has ended.
    if (isSwitch())
        return;
    mouseState = stateReleased;
    sendChangeMessage();
}

void LscrollClass::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    mouseState = stateActive;
    // Wheel up adds wheelStep and wheel down subtracts it, both through scrollBy's clamping; a
    // wheel move with deltaY 0 changes nothing.
    if (wheel.deltaY > 0.0f)
        scrollBy (wheelStep);
    else if (wheel.deltaY < 0.0f)
        scrollBy (-wheelStep);
}

void LscrollClass::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    if (style == 2)
    {
        const auto r = getLocalBounds().toFloat();
        g.setColour (juce::Colour (0x22000000));
        g.fillRoundedRectangle (r, 10.0f);
        g.setColour (juce::Colours::black);
        g.drawRoundedRectangle (r, 10.0f, 1.0f);
        if (! isSwitch())
            paintStripThumb (g);
    }
    else if (style == 1)
        paintRangeBar (g);
    else if (style == 0)
        paintImageBar (g);
}

// Places a stripThumbLength thumb along the strip in proportion to position within
// minimum..maximum, inset 4 pixels at the sides. The product is 64-bit against overflow. Length
// 200, thumb 40, range 0..100 and position 25 give along 40. The result is empty when there is no
// range or the strip is too small.
juce::Rectangle<int> LscrollClass::stripThumb() const
{
    const int length = horizontal ? getWidth() : getHeight();
    const int thickness = horizontal ? getHeight() : getWidth();
    const int span = maximum - minimum;
    if (span <= 0 || length <= stripThumbLength || thickness <= 8)
        return {};
    const int along =
        (int)((juce::int64) (length - stripThumbLength) * (juce::jlimit (minimum, maximum, position) - minimum) / span);
    return horizontal ? juce::Rectangle<int> (along, 4, stripThumbLength, thickness - 8)
                      : juce::Rectangle<int> (4, along, thickness - 8, stripThumbLength);
}

void LscrollClass::paintStripThumb (juce::Graphics& g)
{
    // Where the position stands in the range; a strip with nothing to scroll shows none.
    const auto thumbArea = stripThumb();
    if (thumbArea.isEmpty())
        return;
    g.setColour (juce::Colour (0xff515151));
    g.fillRoundedRectangle (thumbArea.toFloat(), 6.0f);
    g.setColour (juce::Colour (0xff6a6a6a));
    g.drawRoundedRectangle (thumbArea.toFloat(), 6.0f, 1.0f);
}

void LscrollClass::paintRangeBar (juce::Graphics& g)
{
    const float w = placedBounds.getWidth(), h = placedBounds.getHeight();
    const float scale = h / 127.0f;
    // The rows are scaled from 0..127 onto the height, counting down from maximum. h 254, maximum
    // 127, anchor 100 and rangeLow 80 give rows 54 to 94.
    const int top = toInt (scale * (float)(maximum - anchor));
    const int bottom = toInt (scale * (float)(maximum - rangeLow));
    g.setColour (backgroundColour);
    g.fillRect (0.0f, 0.0f, w, h);
    g.setColour (frameColour);
    g.drawRect (0.0f, 0.0f, w, h, 2.0f);
    if (bottom > top)
    {
        g.setColour (rangeColour);
        g.fillRect (0.0f, (float)top, w, (float)(bottom - top));
    }
}

void LscrollClass::paintImageBar (juce::Graphics& g)
{
    const float w = placedBounds.getWidth(), h = placedBounds.getHeight();
    const float travel = thumbTravel();
    if (horizontal)
    {
        const int arrowH = firstArrow.getHeight();
        WidgetPaint::drawImagePart (g, firstArrow, 0, 0, arrowSize, arrowH, 0, 0, arrowSize, arrowH);
        WidgetPaint::drawImagePart (g, secondArrow, toInt (w - (float)arrowSize), 0, arrowSize, arrowH, 0, 0, arrowSize,
                                    arrowH);
        const int trackLength = toInt (w - 2.0f * (float)arrowSize);
        const int trackHeight = thumb.getHeight();
        if (trackLength <= 0 || trackHeight <= 0)
            return;
        // The thumb is drawn into an off-screen track image, which is then placed between the
        // arrows, so the thumb is clipped to the track.
        juce::Image track (juce::Image::ARGB, trackLength, trackHeight, true);
        {
            juce::Graphics tg (track);
            tg.fillAll (juce::Colour (0xff808080));
            // The offset is spread over trackLength - thumbSize: a track of 200, thumb 20, maximum
            // 90 and position 45 give x 90.
            const int x = (maximum > 0 && travel > 0.0f)
                              ? toInt ((float)(trackLength - thumbSize) / (float)maximum * (float)position)
                              : 0;
            WidgetPaint::drawImagePart (tg, thumb, x, 0, thumbSize, trackHeight, 0, 0, thumb.getWidth(),
                                        thumb.getHeight());
        }
        g.drawImageAt (track, arrowSize, 0);
    }
    else
    {
        const int width = getWidth();
        const int arrowW = firstArrow.getWidth();
        WidgetPaint::drawImagePart (g, firstArrow, 0, 0, width, arrowSize, 0, 0, arrowW, arrowSize);
        WidgetPaint::drawImagePart (g, secondArrow, 0, toInt (h - (float)arrowSize), width, arrowSize, 0, 0, arrowW,
                                    arrowSize);
        const int trackWidth = thumb.getWidth();
        const int trackLength = toInt (h - 2.0f * (float)arrowSize);
        if (trackLength <= 0 || trackWidth <= 0)
            return;
        juce::Image track (juce::Image::ARGB, trackWidth, trackLength, true);
        {
            juce::Graphics tg (track);
            tg.setColour (juce::Colours::black);
            tg.drawRect (0, 0, trackWidth, trackLength, 1);
            tg.fillAll (juce::Colour (0x55555555));
            const int y = (maximum > 0 && travel > 0.0f)
                              ? toInt ((float)(trackLength - thumbSize) / (float)maximum * (float)position)
                              : 0;
            WidgetPaint::drawImagePart (tg, thumb, 0, y, trackWidth, thumbSize, 0, 0, thumb.getWidth(),
                                        thumb.getHeight());
        }
        // The vertical track image is stretched to the component's width.
        g.drawImage (track, 0, arrowSize, width, trackLength, 0, 0, trackWidth, trackLength);
    }
}
