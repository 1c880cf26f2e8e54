/*
 * Draws an object display in one of four layouts and turns presses on it into state codes for its
 * owner. setContent, setNumber and setSignedValue store their values and repaint. paint picks the
 * routine of the layout, which draws skin image parts, the category face and the texts. The number
 * slot shows the stored number, or, after setSignedValue, the signed value until the next
 * setContent or setNumber.
 */
#include "widgets/LCD_Comp.h"

#include "skins/SkinImages.h"
#include "widgets/CategoryCells.h"
#include "widgets/WidgetPaint.h"

namespace
{
constexpr int compactLayout = -1, programLayout = 0, multiLayout = 1, fxChainLayout = 2;
constexpr int compactWidth = 216, compactHeight = 48;
constexpr int faceWidth = 212, faceHeight = 104;
constexpr int cellWidth = 424, cellHeight = 208;

// Where a press falls: the upper band ends at y 32, the number area at x 62.
constexpr int upperBandBottom = 32, numberAreaRight = 62;

constexpr juce::uint32 faceFill = 0xff1a1d22;
constexpr juce::uint32 nameColour = 0xffeeeeee;
constexpr juce::uint32 numberColour = 0xffe0e0e0;
constexpr juce::uint32 amber = 0xffd0a304;

// Numbers of 0 and below show nothing: 5 gives "5", while 0 and -3 give "".
juce::String decimalOrEmpty (int n)
{
    return n > 0 ? juce::String (n) : juce::String();
}
} // namespace

LCD_Comp::LCD_Comp (int layoutNumber, int w, int h) : layout (layoutNumber), width (w), height (h)
{
    // The compact layout ignores the given size and uses its own size and image. The other layouts
    // centre the 212 x 104 face: width 424 and height 208 give faceX 106 and faceY 52.
    if (layout == compactLayout)
    {
        width = compactWidth;
        height = compactHeight;
        image = skinImage (SkinId::lcdCompact);
    }
    else
    {
        faceX = (width - faceWidth) / 2;
        faceY = (height - faceHeight) / 2;
        image = skinImage (SkinId::lcdSheet);
    }
    setSize (width, height);
}

LCD_Comp::~LCD_Comp() = default;

void LCD_Comp::setContent (int n, int c, int v, const juce::String& nm, const juce::String& t1, const juce::String& t2,
                           const juce::String& t3)
{
    // Drops any signed value, so the new number is shown again.
    showSignedValue = false;
    signedValue = 0;
    number = n;
    numberText = decimalOrEmpty (n);
    category = c;
    variant = v;
    name = nm;
    text1 = t1;
    text2 = t2;
    text3 = t3;
    repaint();
}

void LCD_Comp::setNumber (int n)
{
    showSignedValue = false;
    signedValue = 0;
    number = n;
    numberText = decimalOrEmpty (n);
    repaint();
}

void LCD_Comp::setSignedValue (int value)
{
    showSignedValue = true;
    signedValue = value;
    signedText = juce::String (value);
    repaint();
}

juce::String LCD_Comp::label() const
{
    return CategoryCells::displayLabel (category, variant);
}

juce::Point<int> LCD_Comp::faceCell() const
{
    return CategoryCells::displayFaceCell (category, variant);
}

//==============================================================================
void LCD_Comp::setCode (int code)
{
    stateCode = code;
    // delivered at once: a release handled before an asynchronous message would overwrite the press
    sendSynchronousChangeMessage();
}

void LCD_Comp::mouseDown (const juce::MouseEvent& e)
{
    // While embedded, the press position is ignored.
    if (embedded)
    {
        setCode (507);
        return;
    }
    repaint();
    // The areas are tested in order. Below y 32 is the name line (502). Otherwise, right of x 62
    // is the upper band (503), and the rest is the number area (501). A press at (70, 10) gives
    // 503, and one at (70, 40) gives 502.
    if (e.y > upperBandBottom)
        setCode (502);
    else if (e.x > numberAreaRight)
        setCode (503);
    else
        setCode (501);
}

void LCD_Comp::mouseUp (const juce::MouseEvent&)
{
    setCode (506);
}

void LCD_Comp::resized()
{
}

//==============================================================================
void LCD_Comp::paintBand (juce::Graphics& g) const
{
    // A translucent band across the face from y 27 to 51, with an outline from 26 to 52. The name
    // and number are drawn on it at y 32.
    g.setColour (juce::Colour (0xe51f1c26));
    g.fillRect (faceX, faceY + 27, faceWidth, 24);
    g.setColour (juce::Colour (0x991f1c26));
    g.drawRect (faceX, faceY + 26, faceWidth, 26, 1);
}

void LCD_Comp::paintNameAndNumber (juce::Graphics& g, int x, int y) const
{
    const auto font = WidgetPaint::font (fontName, 17.0f, juce::Font::bold);
    g.setFont (font);
    g.setColour (juce::Colour (nameColour));
    g.drawText (name, x + 50, y + 32, 200, 12, juce::Justification::topLeft, true);
    g.setColour (juce::Colour (numberColour));
    g.drawText (shownNumber(), x + 4, y + 32, 130, 12, juce::Justification::topLeft, true);
}

void LCD_Comp::paintProgram (juce::Graphics& g) const
{
    g.fillAll (juce::Colour (faceFill));
    // The cell selects a 424 x 208 part of the sheet, which is scaled into the face. Category 1
    // with variant 3 gives cell (1, 2), so the source starts at (424, 416).
    const auto cell = faceCell();
    WidgetPaint::drawImagePart (g, image, faceX, faceY, faceWidth, faceHeight, cellWidth * cell.x, cellHeight * cell.y,
                                cellWidth, cellHeight);
    paintBand (g);
    g.setFont (WidgetPaint::font (fontName, 12.0f));
    g.setColour (juce::Colour (amber));
    g.drawText (label(), faceX + 4, faceY + 104, 108, 13, juce::Justification::topLeft, true);
    g.drawText (text2, faceX + 4, faceY - 14, 130, 14, juce::Justification::topLeft, true);
    g.drawText (text3, faceX, faceY + 104, 204, 14, juce::Justification::topRight, true);
    paintNameAndNumber (g, faceX, faceY);
}

void LCD_Comp::paintCompact (juce::Graphics& g) const
{
    g.fillAll (juce::Colours::white);
    if (image.isValid())
        g.drawImageAt (image, 0, 0);
    g.setColour (juce::Colour (numberColour));
    // Bold while the signed value stands in the number's place.
    g.setFont (WidgetPaint::font (fontName, 14.0f, showSignedValue ? juce::Font::bold : juce::Font::plain));
    g.drawText (shownNumber(), 10, 3, 130, 14, juce::Justification::topLeft, true);
    g.setFont (WidgetPaint::font (fontName, 12.0f));
    g.drawText (text1, 62, 3, 108, 13, juce::Justification::topLeft, true);
    g.drawText (text2, 180, 2, 130, 14, juce::Justification::topLeft, true);
    g.drawText (text3, 0, 30, 200, 14, juce::Justification::topRight, true);
    g.setFont (WidgetPaint::font (fontName, 17.0f, juce::Font::bold));
    g.setColour (juce::Colour (nameColour));
    g.drawText (name, 10, 32, 200, 12, juce::Justification::topLeft, true);
    g.setColour (juce::Colour (0xff1d1d1d));
    g.drawLine (0.0f, 48.0f, 216.0f, 48.0f);
    g.drawLine (216.0f, 0.0f, 216.0f, 48.0f);
}

void LCD_Comp::paint (juce::Graphics& g)
{
    // Layout numbers other than -1 to 2 draw nothing.
    switch (layout)
    {
    case compactLayout:
        paintCompact (g);
        break;
    case programLayout:
        paintProgram (g);
        break;
    case multiLayout:
        g.fillAll (juce::Colour (faceFill));
        // The multi layout draws two parts of the same sheet over the face, then the band, name
        // and number.
        WidgetPaint::drawImagePart (g, image, faceX, faceY, faceWidth, faceHeight, 212, 208, 212, 104);
        WidgetPaint::drawImagePart (g, image, faceX, faceY, faceWidth, faceHeight, 0, 210, 424, 208);
        paintBand (g);
        paintNameAndNumber (g, faceX, faceY);
        break;
    case fxChainLayout:
        // The FX chain layout draws its sheet part without a background fill first.
        WidgetPaint::drawImagePart (g, image, faceX, faceY, faceWidth, faceHeight, 0, 104, 212, 104);
        paintBand (g);
        g.setFont (WidgetPaint::font (fontName, 12.0f));
        g.setColour (juce::Colour (amber));
        g.drawText (text2, faceX + secondTextX, faceY + 2, 130, 14, juce::Justification::topLeft, true);
        paintNameAndNumber (g, faceX, faceY);
        break;
    default:
        break;
    }
}
