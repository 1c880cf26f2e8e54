/*
 * Builds and paints a push button in one of several skinned styles and tells its listeners on the
 * mouse press. The constructor maps style 7 onto the box style and loads the images listed for the
 * style into images[], in the order the painters index them. For style 140 it adds a framework
 * TextButton child whose clicks are relayed through the same notifyListeners path. Painters size
 * themselves from layoutBounds (stored by setLayoutBounds) or from the component's own bounds.
 * pressed, lit and litVariant only change what the next paint shows.
 */
#include "widgets/QelBut.h"

#include "skins/SkinImages.h"
#include "widgets/WidgetPaint.h"

namespace
{
// The images each style loads, in the order the painting reads them.
struct StyleImages
{
    int style;
    // How many entries of ids are used; images past the count stay null for that style.
    int count;
    SkinId ids[6];
};

// Styles not listed here, such as 12 and 140, load no images: the box style is drawn with rounded
// rectangles, and style 140 is drawn by its child.
constexpr StyleImages styleImages[] = {
    {6,
     6,
     {SkinId::pushBody, SkinId::pushCap, SkinId::pushBodyPressed, SkinId::pushCapPressed, SkinId::markerOff,
      SkinId::markerOn}},
    {23,
     5,
     {SkinId::panelFrame, SkinId::panelFaceUnlit, SkinId::panelFaceRed, SkinId::panelFaceBlue, SkinId::panelFaceCyan}},
    {24, 1, {SkinId::dropDownDark}},
    {25, 1, {SkinId::dropDownLight}},
};

// style 6
enum
{
    // Indices into images for style 6, in the same order as its row in styleImages.
    tabBody,
    tabCap,
    tabBodyPressed,
    tabCapPressed,
    tabMarkerOff,
    tabMarkerOn
};
// style 23
enum
{
    panelFrame,
    panelFaceUnlit,
    // The lit faces follow this entry, so litVariant 0 to 2 picks panelFaceRed, panelFaceBlue and
    // panelFaceCyan in table order.
    panelFaceLit0
};
constexpr int panelLitVariants = 3;

// The constructor turns style 7 into this style, so both draw the same outlined box.
constexpr int styleBox = 12;
// Above 100, so paint draws nothing itself and the child TextButton shows the button.
constexpr int styleFramework = 140;
} // namespace

// style is mapped in the initialiser list, so the image lookup and every later paint see the
// mapped value.
QelBut::QelBut (const juce::String& textIn, int buttonIdIn, int styleIn, bool noPressLookIn, int boxHeightIn,
                float fontSizeIn)
    : buttonId (buttonIdIn), boxHeight (boxHeightIn), text (textIn), style (styleIn == 7 ? styleBox : styleIn),
      fontSize (fontSizeIn), noPressLook (noPressLookIn)
{
    for (const auto& entry : styleImages)
        if (entry.style == style)
            for (int i = 0; i < entry.count; ++i)
                images[i] = skinImage (entry.ids[i]);

    if (style == 6)
        showMarker = true;

    if (style == styleFramework)
    {
        textButton = std::make_unique<juce::TextButton>();
        // Connected edges square off the child's left and right corners.
        textButton->setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
        textButton->setColour (juce::TextButton::buttonColourId, juce::Colour (0xff5a6163));
        textButton->setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff000000));
        // fires on the press, like the rest of the family
        textButton->setTriggeredOnMouseDown (true);
        // The child's clicks come back through buttonClicked, which passes them to this button's
        // listeners with buttonId.
        textButton->addListener (this);
        addAndMakeVisible (*textButton);
    }
}

QelBut::~QelBut()
{
    // Unhooked in the body, while this object is still whole, because the unique_ptr destroys the
    // child only after the body has run.
    if (textButton != nullptr)
        textButton->removeListener (this);
}

void QelBut::addListener (qelbutListener* listener)
{
    listeners.add (listener);
}

void QelBut::removeListener (qelbutListener* listener)
{
    listeners.remove (listener);
}

void QelBut::setLayoutBounds (int x, int y, int w, int h)
{
    layoutBounds = {x, y, w, h};
    if (textButton != nullptr)
        textButton->setBounds (0, -5, w, h + 3);
    setBounds (x, y, w, h);
}

void QelBut::drawShadow (juce::Graphics& g, int xOffset)
{
    if (! isVisible() || (style != 24 && style != 25))
        return;
    const auto& r = layoutBounds;
    g.setColour (juce::Colour (0x55000000));
    // The shadow is 3 taller than the box, starts at the box's vertical offset and lies 1 pixel
    // right of it: a 30-tall layout with boxHeight 20 starts it 5 rows down and makes it 23 rows
    // tall.
    g.fillRoundedRectangle ((float)(r.getX() + xOffset + 1), (float)(r.getY() + (r.getHeight() - boxHeight) / 2),
                            (float)(r.getWidth() - 1), (float)(boxHeight + 3), 3.0f);
}

void QelBut::notifyListeners()
{
    listeners.call ([this] (qelbutListener& l) { l.buttonClicked (this, buttonId); });
}

void QelBut::mouseDown (const juce::MouseEvent&)
{
    // noPressLook keeps the look unchanged, but the press still reaches the listeners below.
    if (! noPressLook)
        pressed = true;
    repaint();
    notifyListeners();
}

void QelBut::mouseUp (const juce::MouseEvent&)
{
    pressed = false;
    repaint();
}

void QelBut::buttonClicked (juce::Button* button)
{
    // Only clicks of the owned child are relayed; any other button is ignored.
    if (button != nullptr && button == textButton.get())
        notifyListeners();
}

void QelBut::drawCaption (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour colour)
{
    if (text.isEmpty())
        return;
    g.setColour (colour);
    g.setFont (WidgetPaint::arial (fontSize));
    // false means a caption too wide for the area is cut, not ended with an ellipsis.
    g.drawText (text, area, juce::Justification::centred, false);
}

void QelBut::paint (juce::Graphics& g)
{
    // Style 140, and any other style above 100, paints nothing here.
    if (style > 100)
        return;
    switch (style)
    {
    case 6:
        paintTab (g);
        break;
    case styleBox:
        paintBox (g);
        break;
    case 23:
        paintPanel (g);
        break;
    case 24:
    case 25:
        paintDropDown (g);
        break;
    default:
        break;
    }
}

void QelBut::paintOverChildren (juce::Graphics& g)
{
    // Drawn over the child, so the caption lies on top of the framework button's face.
    if (style == styleFramework)
        drawCaption (g, getLocalBounds(), textColour);
}

void QelBut::paintTab (juce::Graphics& g)
{
    const int w = layoutBounds.getWidth(), h = layoutBounds.getHeight();
    const auto& body = images[pressed ? tabBodyPressed : tabBody];
    const auto& cap = images[pressed ? tabCapPressed : tabCap];
    // The body is stretched from its whole image into a 100 by 20 strip along the bottom; the
    // 5-wide cap closes the right end at w - 5.
    WidgetPaint::drawImagePartCached (g, body, 0, h - 20, 100, 20, 0, 0, body.getWidth(), body.getHeight());
    WidgetPaint::drawImagePartCached (g, cap, w - 5, h - 20, 5, 20, 0, 0, cap.getWidth(), cap.getHeight());
    // Taller than 33, the caption moves into the top 14 rows; otherwise it fills the bottom strip.
    drawCaption (g, h > 33 ? juce::Rectangle<int> (0, 0, w, 14) : juce::Rectangle<int> (0, h - 20, w, 20), textColour);
    if (! showMarker)
        return;
    if (lit)
    {
        const auto& on = images[tabMarkerOn];
        WidgetPaint::drawImagePartCached (g, on, w - 16, h - 14, 12, 8, 0, 0, on.getWidth(), on.getHeight());
    }
    else
    {
        const auto& off = images[tabMarkerOff];
        g.setColour (juce::Colour (0x66000000));
        // The translucent colour dims the unlit marker, which is also drawn smaller than the lit
        // one (9 by 6 against 12 by 8).
        WidgetPaint::drawImagePartCached (g, off, w - 13, h - 13, 9, 6, 0, 0, off.getWidth(), off.getHeight());
    }
}

void QelBut::paintBox (juce::Graphics& g)
{
    const int w = layoutBounds.getWidth(), h = layoutBounds.getHeight();
    // The box is boxHeight tall, centred vertically and inset 2 pixels at each side.
    const int top = (h - boxHeight) / 2;
    const auto box = juce::Rectangle<float> (2.0f, (float)top, (float)(w - 4), (float)boxHeight);
    g.setColour (juce::Colour (0xff292929));
    g.fillRoundedRectangle (box, 2.0f);
    if (! pressed)
    {
        g.setColour (juce::Colour (lit ? 0xff0063e8 : 0xff7e7e7e));
        g.drawRoundedRectangle (box, 2.0f, 2.0f);
    }
    else
    {
        // Pressed, a lit box gets a lighter outline, and a thin darker inner outline is added over
        // it.
        g.setColour (juce::Colour (lit ? 0xff0096d7 : 0xff7e7e7e));
        g.drawRoundedRectangle (box, 2.0f, 2.0f);
        g.setColour (juce::Colour (0xff363636));
        g.drawRoundedRectangle (box, 1.0f, 1.0f);
    }
    drawCaption (g, {0, top, w, boxHeight}, juce::Colour (lit ? 0xff71adff : 0xffc8c8c8));
}

void QelBut::paintPanel (juce::Graphics& g)
{
    const int w = layoutBounds.getWidth(), h = layoutBounds.getHeight();
    // The images use the component's own width, while the caption uses the width stored in
    // layoutBounds.
    const int W = getWidth();
    // A 25-row strip centred vertically, one row lower while pressed: h 31 gives y 3, or 4
    // pressed.
    const int y = (h - 25) / 2 + (pressed ? 1 : 0);
    const juce::Image* face = nullptr;
    // A lit button whose litVariant lies outside 0 to 2 shows no face, only the frame.
    if (! lit)
        face = &images[panelFaceUnlit];
    else if (litVariant >= 0 && litVariant < panelLitVariants)
        face = &images[panelFaceLit0 + litVariant];
    if (face != nullptr)
        WidgetPaint::drawImagePartCached (g, *face, 2, y, W - 4, 25, 0, 0, 196, 50);
    const auto& frame = images[panelFrame];
    // The face and the frame are read at twice their drawn size (50 source rows into 25); the
    // frame's right end is a fixed 12-pixel piece taken from source column 192.
    WidgetPaint::drawImagePartCached (g, frame, 0, y, W - 4, 25, 0, 0, 2 * (W - 4), 50);
    WidgetPaint::drawImagePartCached (g, frame, W - 4, y, 12, 25, 192, 0, 25, 50);
    g.setColour (juce::Colour (0xff191922));
    g.drawRect (0, y, W, 25, 1);
    drawCaption (g, {0, y, w, 30}, textColour);
}

void QelBut::paintDropDown (juce::Graphics& g)
{
    const int W = getWidth(), H = getHeight();
    // A 20-row strip centred in the component's own height, one row lower while pressed.
    const int y = (H - 20) / 2 + (pressed ? 1 : 0);
    const auto& body = images[0];
    WidgetPaint::drawImagePartCached (g, body, 0, y, W - 4, 20, 0, 0, 2 * (W - 4), 40);
    WidgetPaint::drawImagePartCached (g, body, W - 4, y, 12, 20, 192, 0, 20, 40);
    if (style == 24)
    {
        g.setColour (juce::Colour (0xff090911));
        g.drawRect (0, y, W, 20, 1);
    }
    // The dark body (24) gets a dark outline and a white caption; the light one a black caption.
    drawCaption (g, {0, y, layoutBounds.getWidth(), 20}, style == 24 ? juce::Colours::white : juce::Colours::black);
}
