#include "widgets/Message_Box.h"

#include "widgets/WidgetPaint.h"

namespace
{
constexpr int buttonStyle = 7;
constexpr int buttonWidth = 80;
constexpr int buttonHeight = 30;
constexpr int lineBandHeight = 30;
constexpr int buttonGap = 16; // between the text's band and the buttons
constexpr int margin = 20;
constexpr float fontSize = 18.0f;
constexpr float smallestFontSize = 10.0f;

/** Whether the text is one line that fits the box at the usual size. */
bool isOneLine (const juce::String& text, int width)
{
    return ! text.containsAnyOf ("\r\n") &&
           WidgetPaint::arial (fontSize).getStringWidthFloat (text) <= (float)(width - 2 * margin);
}

/** A text of several lines laid out in the box: the glyphs (the first line's top at 0), the
    height they take, and where its band starts. */
struct Lines
{
    juce::GlyphArrangement glyphs;
    int height = 0;
    int top = 0;
};

Lines layOutLines (const juce::String& text, int width, int height)
{
    Lines lines;
    const int room = height - 2 * margin - buttonGap - buttonHeight;
    for (float size = fontSize; size >= smallestFontSize; size -= 1.0f)
    {
        const auto font = WidgetPaint::arial (size);
        lines.glyphs.clear();
        lines.glyphs.addJustifiedText (font, text, (float)margin, font.getAscent(), (float)(width - 2 * margin),
                                       juce::Justification::horizontallyCentred);
        lines.height = (int)std::ceil (lines.glyphs.getBoundingBox (0, -1, true).getBottom());
        if (lines.height <= room)
            break;
    }
    lines.top = juce::jmax (margin, (height - lines.height - buttonGap - buttonHeight) / 2);
    return lines;
}
} // namespace

Message_Box::Message_Box (const juce::String& textIn, int boxIdIn, int width, int height, Buttons buttons)
    : boxId (boxIdIn), text (textIn), textTop ((height - lineBandHeight) / 2), textHeight (lineBandHeight),
      okButton ("OK", 0, buttonStyle, false, 20, 12.0f), cancelButton ("CANCEL", 0, buttonStyle, false, 20, 12.0f)
{
    setBounds (0, 0, width, height);
    if (! isOneLine (text, width))
    {
        const auto lines = layOutLines (text, width, height);
        textTop = lines.top;
        textHeight = lines.height;
    }
    const int buttonsTop = textTop + textHeight + buttonGap;
    const bool okAlone = buttons == Buttons::okAlone;
    const int left = (width - 180) / 2;
    struct Placement
    {
        QelBut* button;
        int x;
        bool shown;
    };
    const Placement placements[] = {{&okButton, okAlone ? (width - buttonWidth) / 2 : left + 100, true},
                                    {&cancelButton, left, ! okAlone}};
    for (const auto& p : placements)
    {
        p.button->textColour = juce::Colour (0xddffffff);
        p.button->addListener (this);
        addChildComponent (*p.button);
        p.button->setLayoutBounds (p.x, buttonsTop, buttonWidth, buttonHeight);
        p.button->setVisible (p.shown);
    }
}

Message_Box::~Message_Box()
{
    stopTimer();
}

void Message_Box::addListener (MSGBListener* listener)
{
    listeners.add (listener);
}

void Message_Box::removeListener (MSGBListener* listener)
{
    listeners.remove (listener);
}

void Message_Box::buttonClicked (QelBut* source, int)
{
    if (source == &okButton)
        listeners.call ([this] (MSGBListener& l) { l.messageBoxOk (this, boxId); });
    else if (source == &cancelButton)
        listeners.call ([this] (MSGBListener& l) { l.messageBoxCancel (this, boxId); });
}

void Message_Box::timerCallback()
{
    stopTimer();
    listeners.call ([this] (MSGBListener& l) { l.messageBoxTimeout (this, boxId); });
}

void Message_Box::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xdd000000));
    g.setColour (juce::Colours::white);
    if (isOneLine (text, getWidth()))
    {
        g.setFont (WidgetPaint::arial (fontSize));
        g.drawText (text, 0, textTop, getWidth(), lineBandHeight, juce::Justification::centred, true);
        return;
    }
    // The text may have changed since the box was laid out: its lines go where they fit now.
    auto lines = layOutLines (text, getWidth(), getHeight());
    lines.glyphs.moveRangeOfGlyphs (0, -1, 0.0f, (float)lines.top);
    lines.glyphs.draw (g);
}
