#include "widgets/Message_Box.h"

#include "widgets/WidgetPaint.h"

#include <cmath>
#include <utility>
#include <vector>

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

/** A piece of a paragraph that is never broken across lines (a word, or a double-quoted span
    with whatever is glued to it) and the spaces before it. */
struct BoxTextPiece
{
    juce::String spaces;
    juce::String text;
};

/** The pieces of a paragraph: it breaks at spaces outside double-quoted spans (a quote
    without a closing one quotes nothing). */
std::vector<BoxTextPiece> piecesOfParagraph (const juce::String& paragraph)
{
    const int quotes = paragraph.length() - paragraph.removeCharacters ("\"").length();
    const int pairedQuotes = quotes - quotes % 2;
    std::vector<BoxTextPiece> pieces;
    BoxTextPiece piece;
    int quotesSeen = 0;
    bool quoted = false;
    for (auto c : paragraph)
    {
        if (c == ' ' && ! quoted)
        {
            if (piece.text.isNotEmpty())
                pieces.push_back (std::exchange (piece, {}));
            piece.spaces += c;
            continue;
        }
        if (c == '"' && quotesSeen < pairedQuotes)
        {
            ++quotesSeen;
            quoted = ! quoted;
        }
        piece.text += c;
    }
    if (piece.text.isNotEmpty())
        pieces.push_back (piece);
    return pieces;
}

/** Adds the lines of a paragraph at a font to lines, each piece on the line before it while
    it fits the width (an empty paragraph is an empty line). A piece wider than the width is
    broken at characters when breakWide holds; otherwise the result is false. */
bool wrapParagraph (const std::vector<BoxTextPiece>& pieces, const juce::Font& font, float width, bool breakWide,
                    juce::StringArray& lines)
{
    const auto fits = [&] (const juce::String& s) { return font.getStringWidthFloat (s) <= width; };
    juce::String line;
    for (const auto& piece : pieces)
    {
        const auto joined = line.isEmpty() ? piece.text : line + piece.spaces + piece.text;
        if (fits (joined))
        {
            line = joined;
            continue;
        }
        if (line.isNotEmpty())
            lines.add (std::exchange (line, {}));
        if (fits (piece.text))
        {
            line = piece.text;
            continue;
        }
        if (! breakWide)
            return false;
        for (auto c : piece.text)
        {
            const auto longer = line + juce::String::charToString (c);
            if (line.isNotEmpty() && ! fits (longer))
                lines.add (std::exchange (line, juce::String::charToString (c)));
            else
                line = longer;
        }
    }
    lines.add (line);
    return true;
}

/** The room for the text above the buttons. */
int textRoom (int height)
{
    return height - 2 * margin - buttonGap - buttonHeight;
}

int linesHeight (const Message_Box::Lines& lines)
{
    return (int)std::ceil ((float)lines.lines.size() * lines.fontHeight);
}

/** Where text of this height starts: in the middle of the box with the buttons below it. */
int textTopFor (int textHeight, int height)
{
    return juce::jmax (margin, (height - textHeight - buttonGap - buttonHeight) / 2);
}
} // namespace

Message_Box::Lines Message_Box::linesFor (const juce::String& text, int width, int height)
{
    const auto textWidth = (float)(width - 2 * margin);
    const auto room = (float)textRoom (height);
    std::vector<std::vector<BoxTextPiece>> paragraphs;
    for (const auto& p : juce::StringArray::fromLines (text))
        paragraphs.push_back (piecesOfParagraph (p));

    std::vector<juce::StringArray> wrapped;
    const auto wrapAll = [&] (const juce::Font& font, bool breakWide)
    {
        wrapped.assign (paragraphs.size(), {});
        for (size_t i = 0; i < paragraphs.size(); ++i)
            if (! wrapParagraph (paragraphs[i], font, textWidth, breakWide, wrapped[i]))
                return false;
        return true;
    };
    // The lines of the first n paragraphs.
    const auto firstParagraphs = [&] (size_t n)
    {
        juce::StringArray lines;
        for (size_t i = 0; i < n; ++i)
            lines.addArray (wrapped[i]);
        return lines;
    };

    for (float size = fontSize; size > smallestFontSize; size -= 1.0f)
    {
        const auto font = WidgetPaint::arial (size);
        if (wrapAll (font, false) && (float)firstParagraphs (paragraphs.size()).size() * font.getHeight() <= room)
            return {firstParagraphs (paragraphs.size()), font.getHeight()};
    }
    const auto font = WidgetPaint::arial (smallestFontSize);
    wrapAll (font, true);
    Lines result{firstParagraphs (paragraphs.size()), font.getHeight()};
    const int maxLines = (int)std::floor (room / font.getHeight());
    if (result.lines.size() <= maxLines)
        return result;

    // Too many lines even so: the paragraphs that fit whole, then how many are not shown whole.
    const auto summaryOf = [&] (size_t notShown)
    {
        juce::StringArray lines;
        wrapParagraph (piecesOfParagraph ("and " + juce::String ((int)notShown) + " more"), font, textWidth, true,
                       lines);
        return lines;
    };
    // Empty paragraphs (the space between groups) are no more to tell, and none ends the lines
    // shown.
    const auto notShownFrom = [&] (size_t shown)
    {
        size_t n = 0;
        for (size_t i = shown; i < paragraphs.size(); ++i)
            n += paragraphs[i].empty() ? 0 : 1;
        return n;
    };
    for (size_t shown = paragraphs.size() - 1;; --shown)
    {
        if (shown > 0 && paragraphs[shown - 1].empty())
            continue;
        const auto summary = summaryOf (notShownFrom (shown));
        result.lines = firstParagraphs (shown);
        if (result.lines.size() + summary.size() <= maxLines || shown == 0)
        {
            if (shown == 0) // not even the first paragraph: the lines of it that fit
                for (int i = 0; i < maxLines - summary.size() && i < wrapped[0].size(); ++i)
                    result.lines.add (wrapped[0][i]);
            if (result.lines.size() + summary.size() <= maxLines)
                result.lines.addArray (summary);
            return result;
        }
    }
}

Message_Box::Message_Box (const juce::String& textIn, int boxIdIn, int width, int height, Buttons buttons)
    : boxId (boxIdIn), text (textIn), textTop ((height - lineBandHeight) / 2), textHeight (lineBandHeight),
      okButton ("OK", 0, buttonStyle, false, 20, 12.0f), cancelButton ("CANCEL", 0, buttonStyle, false, 20, 12.0f),
      okOnKeys (buttons == Buttons::okAlone)
{
    setBounds (0, 0, width, height);
    if (! isOneLine (text, width))
    {
        textHeight = linesHeight (linesFor (text, width, height));
        textTop = textTopFor (textHeight, height);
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
    if (okOnKeys)
    {
        setWantsKeyboardFocus (true);
        juce::Desktop::getInstance().addFocusChangeListener (this);
    }
}

Message_Box::~Message_Box()
{
    stopTimer();
    if (! okOnKeys)
        return;
    juce::Desktop::getInstance().removeFocusChangeListener (this);
    if (hasKeyboardFocus (true) && focusBefore != nullptr && focusBefore->isShowing())
        focusBefore->grabKeyboardFocus();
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

bool Message_Box::keyPressed (const juce::KeyPress& key)
{
    const bool closingKey = key.isKeyCode (juce::KeyPress::returnKey) || key.isKeyCode (juce::KeyPress::escapeKey);
    if (! okOnKeys || ! closingKey || key.getModifiers().isAnyModifierKeyDown() || ! okButton.isVisible())
        return false;
    buttonClicked (&okButton, okButton.buttonId);
    return true;
}

void Message_Box::visibilityChanged()
{
    showingChanged();
}

void Message_Box::parentHierarchyChanged()
{
    showingChanged();
}

void Message_Box::focusGained (FocusChangeType)
{
    holdsFocus = isShowing();
}

void Message_Box::focusLost (FocusChangeType)
{
    // Taken away while the box shows: the user's choice, kept when the box goes. Taken as the
    // box leaves the screen: given back below.
    if (isShowing())
        holdsFocus = false;
}

void Message_Box::showingChanged()
{
    if (! okOnKeys)
        return;
    if (isShowing())
    {
        if (! hasKeyboardFocus (true))
            takeFocus();
        return;
    }
    if (! std::exchange (holdsFocus, false))
        return;
    if (focusBefore != nullptr && focusBefore->isShowing())
        focusBefore->grabKeyboardFocus();
}

void Message_Box::takeFocus()
{
    // Never from another application: the box takes it when its window gets it.
    auto* peer = getPeer();
    if (peer == nullptr || ! peer->isFocused())
        return;
    auto* current = getCurrentlyFocusedComponent();
    if (current != this && ! isParentOf (current))
        focusBefore = current;
    grabKeyboardFocus();
}

void Message_Box::globalFocusChanged (juce::Component* focused)
{
    // The box covers its parent: the focus given to the window, to the parent or to anything
    // beneath the box comes to the box.
    if (! okOnKeys || ! isShowing() || focused == nullptr || focused == this || isParentOf (focused))
        return;
    const auto* parent = getParentComponent();
    if (focused->isParentOf (this) || (parent != nullptr && parent->isParentOf (focused)))
        takeFocus();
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
    const auto lines = linesFor (text, getWidth(), getHeight());
    const auto font = WidgetPaint::arial (lines.fontHeight);
    const auto top = (float)textTopFor (linesHeight (lines), getHeight());
    const auto textWidth = (float)(getWidth() - 2 * margin);
    juce::GlyphArrangement glyphs;
    for (int i = 0; i < lines.lines.size(); ++i)
    {
        const auto x = (float)margin + (textWidth - font.getStringWidthFloat (lines.lines[i])) / 2.0f;
        glyphs.addLineOfText (font, lines.lines[i], x, top + (float)i * lines.fontHeight + font.getAscent());
    }
    glyphs.draw (g);
}
