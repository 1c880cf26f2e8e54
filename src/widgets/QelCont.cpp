/*
 * Implements a skinned control whose style number makes it a value box, marker toggle, knob,
 * fader, switch, drawbar, lamp or plate, and reports mouse actions to its listeners as packed
 * events. setup fixes its id, range, style, colours and images. setValueAndText is the only shown
 * path that changes value: the mouse handlers only report a wanted value through report or
 * reportIfChanged. updatePosition derives the knob frame and fader position from value. paint
 * draws the background snapshot from captureBackground and then the style's own painter. Handlers
 * keep a SafePointer across reports and touch the control afterwards only if it still exists,
 * since a listener may delete it.
 */
#include "widgets/QelCont.h"

#include "link/QuessaAudioProcessor.h"
#include "skins/SkinImages.h"
#include "widgets/WidgetPaint.h"

#include <cmath>

namespace
{
constexpr juce::uint32 defaultNameColour = 0xddffffff;
constexpr juce::uint32 defaultValueColour = 0xffffffff;
/** The rows of the value box body's image that hold the box. */
constexpr int valueBoxBodyRows = 18;

// What setup gives each style: its colours, the image it puts into QelCont::image and
// the further images it keeps for itself.
struct StyleLook
{
    int style;
    juce::uint32 nameColour;
    juce::uint32 valueColour;
    bool loadsImage;
    SkinId image;
    // How many entries of extras are used; setup has already cleared styleImages, so the slots
    // past the count stay null.
    int extraCount;
    SkinId extras[3];
};

// Styles not listed here, such as 3, 4, 5, 9, 13 and 77, get the default colours and no images
// from setup.
constexpr StyleLook styleLooks[] = {
    {0, defaultNameColour, 0xfffcfcfc, true, SkinId::valueBoxBody, 2, {SkinId::valueBoxEnd, SkinId::valueBoxOverlay}},
    {8, defaultNameColour, 0xffdadada, true, SkinId::valueBoxBody, 2, {SkinId::valueBoxEnd, SkinId::valueBoxOverlay}},
    {1, defaultNameColour, defaultValueColour, true, SkinId::markerOff, 1, {SkinId::markerOn}},
    {101, defaultNameColour, defaultValueColour, true, SkinId::markerOff, 1, {SkinId::markerOn}},
    {10, defaultNameColour, defaultValueColour, true, SkinId::faderTrack, 1, {SkinId::faderThumb}},
    {200,
     defaultNameColour,
     defaultValueColour,
     true,
     SkinId::lampOff,
     3,
     {SkinId::lampOn, SkinId::lampPressedOff, SkinId::lampPressedOn}},
    {201, defaultNameColour, defaultValueColour, true, SkinId::lampOff, 2, {SkinId::lampOn, SkinId::lampPressed}},
    {202, defaultNameColour, defaultValueColour, true, SkinId::labelPlate, 0, {}},
    {203, 0xff555555, 0xff6e6e6e, true, SkinId::textPlate, 1, {SkinId::textPlatePressed}},
};

// The first matching entry wins; a style with no entry returns nullptr, which setup treats as
// default colours and no images.
const StyleLook* lookOf (int style)
{
    for (const auto& look : styleLooks)
        if (look.style == style)
            return &look;
    return nullptr;
}

// The faders: the length of the thumb and the pixels of travel its range spreads over.
struct FaderGeometry
{
    int style;
    int thumbLength;
    int travel;
};

// Style 77, the drawbar, shares the faders' absolute mouse mapping through this table.
constexpr FaderGeometry faderGeometries[] = {{4, 13, 133}, {10, 13, 137}, {77, 41, 109}};

const FaderGeometry* faderOf (int style)
{
    for (const auto& f : faderGeometries)
        if (f.style == style)
            return &f;
    return nullptr;
}

// How far a named fader's track lies below an unnamed one's: the thumb, the track and
// the mouse all move down by it.
int namedFaderDrop (int style)
{
    return style == 4 ? 14 : (style == 10 ? 12 : 0);
}

// The rows a drawbar of range 0..8 is pulled up by, for the values 0 to 8.
constexpr int drawbarRows[] = {3, 14, 25, 36, 46, 55, 67, 78, 91};

// The columns of the knob strip; updatePosition clamps the frame to 0..63.
constexpr int knobFrames = 64;

int px (float v)
{
    // Rounds to the nearest pixel, so scaled sizes are not all cut short by truncation.
    return juce::roundToInt (v);
}

void drawText (juce::Graphics& g, const juce::String& text, juce::Colour colour, float height, float x, float y,
               float w, float h, juce::Justification justification = juce::Justification::centred)
{
    // Empty text or a zero or negative area returns before the colour and font are set.
    if (text.isEmpty() || w <= 0.0f || h <= 0.0f)
        return;
    g.setColour (colour);
    g.setFont (WidgetPaint::arial (height));
    // true: text too wide for the area ends in an ellipsis.
    g.drawText (text, juce::Rectangle<float> (x, y, w, h), justification, true);
}
} // namespace

QelCont::QelCont (QuessaAudioProcessor* model) : processor (model)
{
}

QelCont::~QelCont() = default;

void QelCont::addListener (QelContListener* listener)
{
    listeners.add (listener);
}

void QelCont::removeListener (QelContListener* listener)
{
    listeners.remove (listener);
}

void QelCont::setup (int id, const juce::String& nameIn, int x, int y, int w, int h, int min, int max, int styleIn)
{
    controlId = id;
    name = nameIn;
    layout = {x, y, w, h};
    minimum = min;
    maximum = max;
    // One below the minimum, which no clamped value equals, so until setValueAndText first runs,
    // every value reportIfChanged sees counts as a change.
    value = min - 1;

    const auto* look = lookOf (styleIn);
    nameColour = juce::Colour (look != nullptr ? look->nameColour : defaultNameColour);
    valueColour = juce::Colour (look != nullptr ? look->valueColour : defaultValueColour);

    setBounds (x, y, w, h);
    style = styleIn;

    // Images of the previous style are dropped, so a control that is set up again never paints
    // with them; plainBoxEnd is rebuilt lazily and dropDownArrow returns to true.
    for (auto& extra : styleImages)
        extra = {};
    plainBoxEnd = {};
    dropDownArrow = true;
    if (look != nullptr)
    {
        if (look->loadsImage)
            image = skinImage (look->image);
        for (int i = 0; i < look->extraCount; ++i)
            styleImages[i] = skinImage (look->extras[i]);
    }

    // Zero for a one-value control and negative for an inverted one.
    const int range = max - min;
    if (style == 3)
    {
        knobFrame = 0;
        knobRange = range;
    }
    else if (style == 9)
    {
        // Style 9 keeps a fixed frame; updatePosition never moves it.
        knobFrame = 2;
    }
    else if (const auto* fader = faderOf (style))
    {
        thumbLength = fader->thumbLength;
        faderTravel = fader->travel;
        // Value units per pixel of travel: range 127 over travel 133 gives about 0.955, and range
        // / faderScale + 1 then puts the minimum at 134.
        faderScale = (float)range / (float)fader->travel;
        // the position of the minimum; a range of one value leaves the thumb there
        faderPosition = faderScale > 0.0f ? (int)((float)range / faderScale + 1.0f) : faderTravel + 1;
    }
}

int QelCont::clampToRange (int v) const noexcept
{
    // an inverted range holds only its minimum
    return juce::jmax (minimum, juce::jmin (maximum, v));
}

int QelCont::nextValue() const noexcept
{
    // Wraps from the maximum to the minimum: with 0..2 the values go 0, 1, 2, 0. The unset value
    // min - 1 steps to the minimum.
    return value >= maximum ? minimum : clampToRange (value + 1);
}

void QelCont::updatePosition()
{
    if (style == 3)
    {
        if (knobRange <= 0)
        {
            knobFrame = 0; // a knob of one value rests at its start
            return;
        }
        // 290 / 4.6 spreads the range over about 63 frames: range 127 and value 64 give 146.1 /
        // 4.6 = 31.8, so frame 32; the maximum gives 63.04, clamped to 63.
        const double frame = ((double)(value - minimum) * 290.0 / (double)knobRange) / 4.6;
        knobFrame = (int)std::nearbyint (juce::jlimit (0.0, (double)(knobFrames - 1), frame));
    }
    else if (style == 4 || style == 10)
    {
        // The position counts pixels from the top: the maximum gives 1 and the minimum travel + 1.
        // Range 127, travel 133 and value 64 give 63 / 0.955 + 1 = 66.97, truncated to 66.
        faderPosition = faderScale > 0.0f ? (int)((float)(maximum - value) / faderScale + 1.0f) : faderTravel + 1;
    }
}

void QelCont::setValueAndText (int newValue, const juce::String& text)
{
    // Clamping first keeps the knob frame and the fader position inside their ranges.
    value = clampToRange (newValue);
    updatePosition();
    valueText = text;
    // With repaintWhenSet off, only repaintPending marks the picture as stale; paint clears the
    // flag again.
    if (repaintWhenSet)
    {
        repaintPending = false;
        repaint();
    }
    else
    {
        repaintPending = true;
    }
}

void QelCont::captureBackground (const juce::Image& parentImage)
{
    // A control of zero size keeps any earlier snapshot.
    if (getWidth() <= 0 || getHeight() <= 0)
        return;
    // Opaque because paint starts by drawing the snapshot over the whole control.
    setOpaque (true);
    background = juce::Image (juce::Image::ARGB, getWidth(), getHeight(), true);
    juce::Graphics g (background);
    // parentImage is taken in the parent's coordinates; shifting it by -getX, -getY copies just
    // the part under this control.
    g.drawImageAt (parentImage, -getX(), -getY());
}

int QelCont::drawbarOffset (int v, int max)
{
    // The range 0..127 maps linearly onto 3 to about 94 rows: v 127 gives -(91.44 + 3), truncated
    // to -94.
    if (max == 127)
        return -(int)(juce::jlimit (0, 127, v) * 0.72 + 3.0);
    // 0 and any value outside 1..8 rest at 3 rows.
    if (max == 8)
        return -(v >= 1 && v <= 8 ? drawbarRows[v] : drawbarRows[0]);
    // A zero or negative maximum rests at 3 rows, which also keeps the division below from
    // dividing by zero. Any other maximum spreads 3 to 91 rows linearly: max 4 and v 2 give -(3 +
    // 44) = -47.
    if (max <= 0)
        return -drawbarRows[0];
    // any other range spreads over the travel of the eight positions
    return -(int)(drawbarRows[0] + (double)juce::jlimit (0, max, v) * (drawbarRows[8] - drawbarRows[0]) / max);
}

//==============================================================================
void QelCont::report (int kind, int eventValue)
{
    // Packing and unpacking at once hands listeners the event exactly as its packed form reads
    // back. The kinds sent here are 1 value, 2 enter, 3 exit, 4 box release, 6 toggle and 7 next
    // value.
    const auto event = ControlEvent::unpack (ControlEvent::pack (kind, controlId, group, channel, eventValue));
    // A listener may delete this control, so callers that use it afterwards check a SafePointer
    // first.
    listeners.call ([this, &event] (QelContListener& l) { l.controlEvent (this, event); });
}

void QelCont::reportIfChanged (int newValue)
{
    // value itself is not changed here, so repeated calls keep reporting until setValueAndText
    // brings value to the new number; past either end the clamped end is reported.
    const int v = clampToRange (newValue);
    if (v != value)
        report (1, v);
}

void QelCont::startDrag (const juce::MouseEvent& e)
{
    dragging = true;
    // Knob drags are measured from the value and the point at the press, not step by step.
    pressValue = value;
    pressPosition = e.position;
}

void QelCont::mouseEnter (const juce::MouseEvent&)
{
    if (reportHover)
        report (2, 0);
}

void QelCont::mouseExit (const juce::MouseEvent&)
{
    if (reportHover)
        report (3, 0);
}

void QelCont::mouseDown (const juce::MouseEvent& e)
{
    const float s = uiScale;
    const float y = e.position.y;
    // Taken before any report, so the handler can tell afterwards whether a listener deleted the
    // control.
    juce::Component::SafePointer<QelCont> alive (this);

    switch (style)
    {
    case 0:
        // Presses in the top 10 scaled rows, where the name is, do not arm the box.
        if (y > 10.0f * s)
            clicked = true;
        break;
    case 8:
        if (y > 10.0f * s)
        {
            clicked = true;
            repaint();
        }
        break;
    case 1:
    case 101:
    case 5:
        // Any non-zero value toggles to 0 and zero toggles to 1; style 5 only reports and shows no
        // press.
        report (6, value == 0 ? 1 : 0);
        if (alive != nullptr && style != 5)
        {
            clicked = true;
            repaint();
        }
        break;
    case 13:
        // Any value other than the minimum goes to the minimum.
        report (6, value == minimum ? maximum : minimum);
        if (alive != nullptr)
        {
            clicked = true;
            repaint();
        }
        break;
    case 203:
        clicked = true;
        repaint();
        break;
    case 3:
    case 9:
        startDrag (e);
        break;
    case 4:
    case 10:
        // Presses above row 13 or below row 169 (scaled) miss the track and start no drag.
        if (y < 13.0f * s || y > 169.0f * s)
            break;
        startDrag (e);
        repaint();
        break;
    case 77:
        startDrag (e);
        repaint();
        break;
    default:
        break; // the indicators (200, 201, 202) take no clicks
    }
}

void QelCont::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging)
        return;

    const float s = uiScale;
    const float dy = e.position.y - pressPosition.y;
    const float dx = e.position.x - pressPosition.x;

    if (style == 3 || style == 9)
    {
        // The choice rests on the maximum, not the range. Above 14, each dragStep pixels (2 by
        // default) is one step, and up and right both raise the value: step 2, dy -10 and dx 6
        // give pressValue + 5 + 3.
        if (maximum > 14)
        {
            const float step = dragStep > 0.0f ? dragStep : 2.0f;
            reportIfChanged (pressValue - (int)(dy / step) - (int)(-dx / step));
        }
        else
        {
            // short ranges: 15 pixels per step
            reportIfChanged (pressValue + (int)dy / -15 + (int)dx / 15);
        }
    }
    else if (const auto* fader = faderOf (style))
    {
        // a named fader's track lies lower by its caption band, in pixels
        const float drop = name.isNotEmpty() ? (float)namedFaderDrop (style) * s : 0.0f;
        // The mouse sets the value absolutely, with the thumb's middle under the pointer: for
        // unnamed style 4, range 0..127 and y 72.5, the offset is 66.5, times 0.955 gives 63.5, so
        // the result is 127 - 63 = 64.
        const float y = e.position.y - drop - (float)(fader->thumbLength / 2);
        reportIfChanged (maximum - (int)(faderScale * y));
    }
}

void QelCont::mouseUp (const juce::MouseEvent& e)
{
    const float s = uiScale;
    const float y = e.position.y;
    // Both flags are read and cleared before any report, so the control is already released if a
    // listener deletes it or calls back into it.
    const bool wasClicked = clicked;
    const bool wasDragging = dragging;
    dragging = false;
    clicked = false;
    juce::Component::SafePointer<QelCont> alive (this);

    switch (style)
    {
    case 0:
        // The release must fall below row 13, lower than the row 10 that arms the press, so a
        // press between the two reports nothing.
        if (wasClicked && y > 13.0f * s)
            report (4, value);
        break;
    case 8:
        if (wasClicked && y > 13.0f * s)
            report (7, nextValue());
        if (wasClicked && alive != nullptr)
            repaint();
        break;
    case 203:
        if (wasClicked)
        {
            report (7, nextValue());
            if (alive != nullptr)
                repaint();
        }
        break;
    case 1:
    case 13:
    case 101:
        if (wasClicked)
            repaint();
        break;
    case 4:
    case 10:
    case 77:
        if (wasDragging)
            repaint(); // the thumb drops back into place
        break;
    default:
        break;
    }
}

void QelCont::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // The lamps take no wheel; the label plate (202) answers the wheel alone.
    if (style == 200 || style == 201 || wheel.deltaY == 0.0f)
        return;
    // One step per wheel event whatever the delta size; at an end the clamped step equals value
    // and nothing is reported.
    reportIfChanged (wheel.deltaY > 0.0f ? value + 1 : value - 1);
}

//==============================================================================
void QelCont::drawFaderScale (juce::Graphics& g, float yOffset)
{
    g.setColour (juce::Colour (0xffbbbbbb));
    // Long marks at 8, 74 and 140, with three short ones between each pair, all shifted down by
    // yOffset.
    for (float y : {8.0f, 74.0f, 140.0f})
        g.fillRect (juce::Rectangle<float> (36.0f, yOffset + y, 10.0f, 2.0f));
    for (float y : {24.0f, 40.0f, 56.0f, 90.0f, 106.0f, 122.0f})
        g.fillRect (juce::Rectangle<float> (36.0f, yOffset + y, 6.5f, 1.0f));
}

void QelCont::paint (juce::Graphics& g)
{
    // Cleared first: whatever change set the flag is shown by this paint.
    repaintPending = false;
    if (background.isValid())
        g.drawImageAt (background, 0, 0);

    switch (style)
    {
    case 0:
    case 8:
        paintValueBox (g);
        break;
    case 1:
    case 101:
        paintMarker (g);
        break;
    case 3:
        paintKnob (g);
        break;
    case 4:
        paintFader (g);
        break;
    case 10:
        paintLongFader (g);
        break;
    case 13:
        paintSwitch (g);
        break;
    case 77:
        paintDrawbar (g);
        break;
    case 200:
    case 201:
        paintIndicator (g);
        break;
    case 202:
        paintLabelPlate (g);
        break;
    case 203:
        paintTextPlate (g);
        break;
    default:
        break;
    }
}

void QelCont::paintValueBox (juce::Graphics& g)
{
    const float s = uiScale;
    const float W = (float)layout.getWidth();
    WidgetPaint::drawImagePartCached (g, image, 0, px (16 * s), px (200 * s), px (16 * s), 0, 0, 200, 18);
    // Built once when the arrow is turned off; setup resets plainBoxEnd, so it is rebuilt from a
    // new style's images.
    if (! dropDownArrow && plainBoxEnd.isNull() && image.isValid() && styleImages[0].isValid())
    {
        // The body's rounded left end, mirrored and stretched to the end image's size.
        const auto& end = styleImages[0];
        plainBoxEnd = juce::Image (juce::Image::ARGB, end.getWidth(), end.getHeight(), true);
        juce::Graphics pg (plainBoxEnd);
        pg.drawImageTransformed (image.getClippedImage ({0, 0, end.getWidth(), valueBoxBodyRows}),
                                 juce::AffineTransform::scale (-1.0f, (float)end.getHeight() / (float)valueBoxBodyRows)
                                     .translated ((float)end.getWidth(), 0.0f));
    }
    // With the arrow shown, or before the mirrored end exists, the right end uses the end image.
    WidgetPaint::drawImagePartCached (g, dropDownArrow || plainBoxEnd.isNull() ? styleImages[0] : plainBoxEnd,
                                      px ((W - 14) * s), px (16 * s), px (14 * s), px (16 * s), 0, 0, 14, 22);
    WidgetPaint::drawImagePartCached (g, styleImages[1], 0, px (16 * s), px (W * s), px (18 * s), 0, 0, 100, 18);
    if (clicked && style == 8)
    {
        // held down: the box darkens under the finger
        g.setColour (juce::Colour (0x40000000));
        g.fillRect (juce::Rectangle<float> (1.0f, 16 * s, W * s - 2.0f, 16 * s));
    }
    // Name in the top 12 rows, value in the 16 rows from row 16, over the body.
    drawText (g, name, nameColour, 12 * s, 0, 0, W * s, 12 * s);
    drawText (g, valueText, valueColour, 12 * s, 0, 16 * s, W * s, 16 * s);
}

void QelCont::paintMarker (juce::Graphics& g)
{
    const float s = uiScale;
    const float W = (float)layout.getWidth(), H = (float)layout.getHeight();
    // Any non-zero value is on: on draws styleImages[0] at 0.9 opacity, off draws image at 0.4.
    const bool on = value != 0;
    const auto& marker = on ? styleImages[0] : image;
    g.setOpacity (on ? 0.9f : 0.4f);
    if (style == 1)
    {
        // centred; with a caption at 36, centred in the band left of it so the two never meet
        const float bandWidth = name.isNotEmpty() ? juce::jmin (W, 36.0f) : W;
        // W 100 with a name gives a 36-wide band, so the marker sits at x (36 - 19) * s / 2 = 8.5
        // * s.
        WidgetPaint::drawImagePartCached (g, marker, px ((bandWidth - 19) * s / 2), px ((H - 12) * s / 2), px (19 * s),
                                          px (12 * s), 0, 0, marker.getWidth(), marker.getHeight());
        g.setOpacity (1.0f);
        drawText (g, name, nameColour, 12 * s, 36 * s, 0, (W - 36) * s, H * s, juce::Justification::centredLeft);
    }
    else
    {
        // Style 101 puts the marker at the top, 19 wide, or as wide as the control when that is 18
        // or less, with the name below from row 10.
        const float mw = W > 18 ? 19 * s : W * s;
        WidgetPaint::drawImagePartCached (g, marker, px ((W * s - mw) / 2), 0, px (mw), px (12 * s), 0, 0,
                                          marker.getWidth(), marker.getHeight());
        g.setOpacity (1.0f);
        drawText (g, name, nameColour, 12 * s, 0, 10 * s, W * s, 14 * s);
    }
}

void QelCont::paintKnob (juce::Graphics& g)
{
    // Knob images come from the processor's shared resources; without a processor or those
    // resources, only the texts are drawn.
    auto* resor = processor != nullptr ? processor->state.qelResor.get() : nullptr;
    const float s = uiScale;
    const int W = layout.getWidth();
    // Centres the 54-wide strip: W 80 gives x0 13.
    const float x0 = (float)(W / 2 - 27);
    const float drop = name.isNotEmpty() ? 16.0f : 0.0f;
    if (resor != nullptr)
    {
        g.setOpacity (1.0f);
        WidgetPaint::drawImagePartCached (g, resor->knobBackImage, px (s * (x0 + 6)), px ((4 + drop) * s), px (47 * s),
                                          px (47 * s), 0, 0, 47, 47);
        // Each frame is a 108-pixel column of the strip, picked by knobFrame and drawn at 54 * s.
        WidgetPaint::drawImagePartCached (g, resor->knobStripImage, px (s * x0), px (14 + drop - 20 * s), px (54 * s),
                                          px (54 * s), 108 * knobFrame, 0, 108, 108);
    }
    drawText (g, name, nameColour, 12 * s, 0, 0, (float)W * s, 12 * s);
    drawText (g, valueText, valueColour, 11 * s, 0, (42 + drop) * s, (float)W * s, 14 * s);
}

void QelCont::paintFader (juce::Graphics& g)
{
    auto* resor = processor != nullptr ? processor->state.qelResor.get() : nullptr;
    const float s = uiScale;
    const float W = (float)layout.getWidth(), H = (float)layout.getHeight();
    const bool named = name.isNotEmpty();
    // A name lowers the scale and the thumb by the drop, and moves the track's top from 4 to 18.
    const int drop = named ? namedFaderDrop (style) : 0;

    drawFaderScale (g, (float)drop * s);
    const auto track = juce::Rectangle<float> (15 * s, (named ? 18.0f : 4.0f) * s, 4 * s, 140 * s);
    g.setColour (juce::Colours::black);
    g.fillRoundedRectangle (track, 3 * s);
    g.setColour (juce::Colour (0xff434242));
    g.drawRoundedRectangle (track, 3 * s, 1.0f);
    if (resor != nullptr)
        resor->drawShadowedImage (g, 0, faderPosition + drop, dragging ? 1 : 0, indicatorState, s);
    drawText (g, name, nameColour, 12 * s, 0, 0, W * s, 12 * s);
    drawText (g, valueText, valueColour, 11 * s, 0, (H - 14) * s, W * s, 14 * s);
}

void QelCont::paintLongFader (juce::Graphics& g)
{
    const float s = uiScale;
    const float W = (float)layout.getWidth();
    const bool named = name.isNotEmpty();
    const int drop = named ? namedFaderDrop (style) : 0;
    // The 28-wide track is centred and then shifted 7 right: W 60 gives 16 + 7 = 23, times s.
    const float trackX = s * ((W - 28) / 2 + 7);

    WidgetPaint::drawImagePartCached (g, image, px (trackX), px ((float)drop * s), px (28 * s), px (154 * s), 0, 0, 28,
                                      154);
    // the thumb sits over the middle of the track, a pixel aside while held
    const float thumbX = trackX + 4.5f * s + (dragging ? 1.0f : 0.0f);
    WidgetPaint::drawImagePartCached (g, styleImages[0], px (thumbX), px ((float)(faderPosition + drop) * s),
                                      px (19 * s), px (41 * s), 0, 0, 19, 41);
    drawText (g, name, nameColour, 12 * s, 0, 0, W * s, 12 * s);
    drawText (g, valueText, valueColour, 11, 0, (named ? 170.0f : 158.0f) * s, W * s, 14 * s);
}

void QelCont::paintSwitch (juce::Graphics& g)
{
    auto* resor = processor != nullptr ? processor->state.qelResor.get() : nullptr;
    const float s = uiScale;
    const int cw = getWidth();
    // The body is at most 60 wide and centred; it sits 28 rows above the bottom, one row lower
    // while pressed.
    const int w = juce::jmin (cw, 60);
    const int x = (cw - w) / 2;
    const int y = layout.getHeight() - 28 + (clicked ? 1 : 0);

    drawText (g, name, nameColour, 12 * s, 0, 0, (float)layout.getWidth() * s, 12 * s);
    if (resor != nullptr)
    {
        g.setOpacity (1.0f);
        // Any value of 1 or more shows the on body.
        const auto& body = value >= 1 ? resor->buttonOnImage : resor->buttonOffImage;
        WidgetPaint::drawImagePartCached (g, body, x + 2, y, w - 4, 25, 0, 0, 196, 50);
        // The frame is built as in QelBut's panel style: a left part from a source twice as wide,
        // then a fixed right end from column 192.
        WidgetPaint::drawImagePartCached (g, resor->buttonFrameImage, x, y, w - 4, 25, 0, 0, 2 * (w - 4), 50);
        WidgetPaint::drawImagePartCached (g, resor->buttonFrameImage, x + w - 4, y, 12, 25, 192, 0, 25, 50);
    }
    g.setColour (juce::Colour (0xff191922));
    g.drawRect (x, y, w, 25, 1);
    drawText (g, switchText, valueColour, 12 * s, (float)x, (float)y, (float)w, 25.0f);
}

void QelCont::paintDrawbar (juce::Graphics& g)
{
    const float s = uiScale;
    const float x0 = s * (float)(getWidth() - 32) / 2.0f;
    // The offset is negative, so the bar image is pulled up and its top part lies above the
    // control.
    const float o = (float)drawbarOffset (value, maximum) * s;

    g.setColour (juce::Colour (0x44000000));
    // The shadows move with the bar.
    g.fillRect (juce::Rectangle<float> (x0 + 5, o + 101 * s, 32 * s, 54 * s));
    g.fillRect (juce::Rectangle<float> (x0 + 26, o, 8 * s, 100 * s));
    g.setOpacity (1.0f);
    WidgetPaint::drawImagePartCached (g, image, px (x0), px (o), px (32 * s), px (151 * s), 0, 0, 32, 151);
    drawText (g, valueText, valueColour, 11, 0, 150 * s, (float)getWidth() * s, 14 * s);

    // the drawbar slides out from under the panel edge
    g.setColour (juce::Colour (0x44000000));
    g.fillRect (juce::Rectangle<float> (x0, 0, 32 * s, 7 * s));
    g.setColour (juce::Colour (0x33000000));
    g.fillRect (juce::Rectangle<float> (x0, 7 * s, 32 * s, 2 * s));
    g.setColour (juce::Colour (0x22000000));
    g.fillRect (juce::Rectangle<float> (x0, 9 * s, 32 * s, s));
}

void QelCont::paintIndicator (juce::Graphics& g)
{
    const float s = uiScale;
    const bool on = value != 0;
    const juce::Image* shown = &image;
    if (style == 200)
        shown = clicked ? &styleImages[on ? 2 : 1] : (on ? &styleImages[0] : &image);
    else
        shown = clicked ? &styleImages[1] : (on ? &styleImages[0] : &image);
    g.setOpacity (1.0f);
    WidgetPaint::drawImagePartCached (g, *shown, 0, 0, px (17 * s), px (11 * s), 0, 0, 17, 11);
}

void QelCont::paintLabelPlate (juce::Graphics& g)
{
    const float s = uiScale;
    const float W = (float)layout.getWidth(), H = (float)layout.getHeight();
    // The 54 by 13 plate is centred horizontally and sits on the bottom edge.
    const float x = (W - 54) * s / 2, y = (H - 13) * s;
    g.setOpacity (1.0f);
    WidgetPaint::drawImagePartCached (g, image, px (x), px (y), px (54 * s), px (13 * s), 0, 0, 54, 13);
    drawText (g, valueText, valueColour, 9, x, y, 54 * s, 13 * s);
    drawText (g, name, nameColour, 12 * s, 0, 0, W * s, 12 * s);
}

void QelCont::paintTextPlate (juce::Graphics& g)
{
    const float s = uiScale;
    g.setOpacity (1.0f);
    WidgetPaint::drawImagePartCached (g, clicked ? styleImages[0] : image, 0, 0, px (34 * s), px (11 * s), 0, 0, 34,
                                      11);
    // value indexes valueTexts; a value outside the list shows no text.
    const auto text = value >= 0 && value < valueTexts.size() ? valueTexts[value] : juce::String();
    // Pressed, the caption shows on the pressed plate in the name colour at a larger font.
    if (clicked)
        drawText (g, text, nameColour, 10 * s, 0, 0, 34 * s, 11 * s);
    else
        drawText (g, text, valueColour, 9 * s, 0, 0, 34 * s, 11 * s);
}
