// The message box's text laid out in lines: quoted names kept whole, paragraphs, the font
// stepping down, and a text too long for the box cut to the paragraphs that fit and a line that
// tells how many more there are; the painted text stays inside the box and off its buttons.
// Then the keys of a box shown in a window: on a box with OK alone, Return and Escape act as a
// click on OK, sent as the window sends a key; a box with OK and CANCEL takes no keys.
#include "model/FolderNotice.h"
#include "support/MessagePump.h"
#include "support/Snapshot.h"
#include "support/WidgetTestSupport.h"
#include "widgets/Message_Box.h"

#include <gtest/gtest.h>
#include <vector>

namespace MessageBoxTest
{
/** The notices of a start on a data folder that can be neither read nor written. */
juce::String fourteenNotices()
{
    juce::StringArray notices (FolderNotice::folderNotWritable().text());
    for (auto* name : {"VX7_Program Data.dat", "VX7_Multi Data.dat", "VX7_FX Chain Data.dat", "VX7_Multi Info Data.dat",
                       "VX7_KeyMap_Data.dat", "VX7_Pat_Int_Data.dat", "VX7_Pat_Shift_Data.dat", "VX7_Pat_Vel_Data.dat",
                       "VX7_Song_Data.dat", "VX7_Alg Data.dat", "VX7_Arp_Data.dat", "tavripvx7.dat", "vx7ports.dat"})
        notices.add (FolderNotice::keptAside (name, juce::String (name) + ".unreadable").text());
    return notices.joinIntoString ("\n");
}

/** The same start's notices as the main screen tells them: the folder's, then one sentence for
    the files and their names, then the preset bank's, with empty lines between the kinds. */
juce::String groupedNotices()
{
    FolderNotices notices{FolderNotice::folderNotWritable(), FolderNotice::builtInUsed ("preset bank.vx7_arrbank")};
    for (auto* name : {"VX7_Program Data.dat", "VX7_Multi Data.dat", "VX7_FX Chain Data.dat", "VX7_Multi Info Data.dat",
                       "VX7_KeyMap_Data.dat", "VX7_Pat_Int_Data.dat", "VX7_Pat_Shift_Data.dat", "VX7_Pat_Vel_Data.dat",
                       "VX7_Song_Data.dat", "VX7_Alg Data.dat", "VX7_Arp_Data.dat", "tavripvx7.dat", "vx7ports.dat"})
        notices.push_back (FolderNotice::leftInPlace (name));
    return FolderNotice::describe (notices);
}

/** The double-quoted names of a text, quotes included. */
juce::StringArray quotedNames (const juce::String& text)
{
    juce::StringArray names;
    for (int start = text.indexOfChar ('"'); start >= 0;)
    {
        const int end = text.indexOfChar (start + 1, '"');
        if (end < 0)
            break;
        names.add (text.substring (start, end + 1));
        start = text.indexOfChar (end + 1, '"');
    }
    return names;
}

/** What the box's own picture shows outside its buttons: whether every lit pixel lies off the
    box's edges, above OK and within the band of a laid-out line (a line's band is the font's
    height from the text's top down), and which bands show something. */
struct Painted
{
    bool inside = true;
    bool inLines = true;
    /** Whether each line's band shows something below its top row (which the line above may
        reach). */
    std::vector<bool> litBands;
};

Painted paintedText (Message_Box& box, const Message_Box::Lines& laidOut)
{
    const auto picture = paintOf (box);
    Painted painted;
    painted.litBands.assign ((size_t)laidOut.lines.size(), false);
    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
        {
            if (picture.getPixelAt (x, y).getBrightness() <= 0.5f ||
                box.okButton.getBounds().expanded (2).contains (x, y) ||
                (box.cancelButton.isVisible() && box.cancelButton.getBounds().expanded (2).contains (x, y)))
                continue;
            painted.inside =
                painted.inside && x > 2 && x < picture.getWidth() - 3 && y > 2 && y < box.okButton.getY() - 2;
            // A glyph's edge may reach a pixel past its line's band.
            const auto inText = (float)(y - box.textTop) / laidOut.fontHeight;
            const auto band = (int)std::floor (inText);
            const auto end = (float)laidOut.lines.size();
            if (inText < -1.0f / laidOut.fontHeight || inText >= end + 1.0f / laidOut.fontHeight)
                painted.inLines = false;
            else if (band >= 0 && band < laidOut.lines.size() && inText - (float)band >= 1.0f / laidOut.fontHeight)
                painted.litBands[(size_t)band] = true;
        }
    return painted;
}

struct LayoutCase
{
    const char* what;
    juce::String text;
    int width, height;
    /** The lines expected, when the case names them all. */
    juce::StringArray lines;
    /** The font height expected (0: any from 10 to 18). */
    float fontHeight;
    /** A piece that sets the font: the largest at which it fits the box's width. */
    juce::String widestPiece;
    /** The fewest lines expected. */
    int fewestLines;
    /** How many paragraphs the last line says are not shown ("and N more"); 0: all are. */
    int notShown;
};

const juce::String unreadableName =
    FolderNotice::keptAside ("VX7_Program Data.dat", "VX7_Program Data.dat.unreadable-2").text();
const juce::String longWord = juce::String::repeatedString ("VX7_Program_Data_", 20) + "end.dat";

std::vector<LayoutCase> layoutCases()
{
    const auto lastName = unreadableName.fromFirstOccurrenceOf ("kept as ", false, false);
    return {
        {"a long quoted name in a narrow box", unreadableName, 300, 400, {}, 0.0f, lastName, 3, 0},
        {"paragraphs that fit, one a line",
         "First paragraph\nSecond paragraph\nThird",
         400,
         300,
         {"First paragraph", "Second paragraph", "Third"},
         18.0f,
         {},
         3,
         0},
        {"a paragraph wider than the box wraps at its spaces outside quotes, after an empty one",
         "Short\n\n" + unreadableName + " " + unreadableName,
         1024,
         768,
         {},
         18.0f,
         {},
         4,
         0},
        {"fourteen notices in a 500 x 300 box", fourteenNotices(), 500, 300, {}, 10.0f, {}, 11, 4},
        {"the fourteen notices in the main window's size", fourteenNotices(), 1024, 768, {}, 18.0f, {}, 14, 0},
        {"notices told by kind in a 500 x 200 box: the empty lines are not counted",
         groupedNotices(),
         500,
         200,
         {},
         10.0f,
         {},
         8,
         7},
        {"a paragraph too long for the box alone",
         juce::String::repeatedString ("word ", 200).trimEnd() + "\nnext",
         300,
         200,
         {},
         10.0f,
         {},
         3,
         2},
        {"a name without spaces wider than the box at the smallest font", longWord, 300, 400, {}, 10.0f, {}, 2, 0},
    };
}

juce::Font boxFont (float height)
{
    return juce::Font ("Arial", height, juce::Font::plain);
}

TEST (Message_BoxLayout, TextsAreLaidOutInLinesThatFitTheBoxAboveOk)
{
    for (const auto& c : layoutCases())
    {
        SCOPED_TRACE (c.what);
        Message_Box box (c.text, 1, c.width, c.height, Message_Box::Buttons::okAlone);
        const auto laidOut = Message_Box::linesFor (c.text, c.width, c.height);
        const auto& lines = laidOut.lines;
        const auto paragraphs = juce::StringArray::fromLines (c.text);
        if (! c.lines.isEmpty())
        {
            EXPECT_EQ (lines, c.lines);
        }
        if (c.fontHeight > 0.0f)
        {
            EXPECT_EQ (laidOut.fontHeight, c.fontHeight);
        }
        EXPECT_TRUE (laidOut.fontHeight >= 10.0f && laidOut.fontHeight <= 18.0f) << laidOut.fontHeight;
        EXPECT_GE (lines.size(), c.fewestLines);
        const auto textWidth = (float)(c.width - 40);
        if (c.widestPiece.isNotEmpty())
        {
            EXPECT_LE (boxFont (laidOut.fontHeight).getStringWidthFloat (c.widestPiece), textWidth);
            EXPECT_GT (boxFont (laidOut.fontHeight + 1.0f).getStringWidthFloat (c.widestPiece), textWidth);
        }

        // Each line fits the box's width with its margins.
        for (const auto& line : lines)
            EXPECT_LE (boxFont (laidOut.fontHeight).getStringWidthFloat (line), textWidth) << line;

        // The lines hold the first paragraphs whole, in order, then what is not shown whole.
        int notShown = 0;
        auto shownLines = lines;
        if (lines.size() > 0 && lines[lines.size() - 1].startsWith ("and "))
        {
            notShown = lines[lines.size() - 1].fromFirstOccurrenceOf ("and ", false, false).getIntValue();
            EXPECT_EQ (lines[lines.size() - 1], "and " + juce::String (notShown) + " more");
            shownLines.remove (shownLines.size() - 1);
        }
        EXPECT_EQ (notShown, c.notShown);
        // The paragraphs shown: all but the last notShown that hold text, and no empty one just
        // before the count.
        int shownParagraphs = paragraphs.size();
        for (int left = notShown; left > 0 && shownParagraphs > 0; --shownParagraphs)
            left -= paragraphs[shownParagraphs - 1].isNotEmpty() ? 1 : 0;
        if (notShown > 0)
        {
            EXPECT_TRUE (shownLines.isEmpty() || shownLines[shownLines.size() - 1].isNotEmpty())
                << "an empty line before the count";
            while (shownParagraphs > 0 && paragraphs[shownParagraphs - 1].isEmpty())
                --shownParagraphs;
        }
        juce::StringArray shown;
        for (int i = 0; i < shownParagraphs; ++i)
            shown.add (paragraphs[i]);
        const auto joined = shownLines.joinIntoString (" ");
        if (shownParagraphs > 0)
            EXPECT_EQ (joined.removeCharacters (" "), shown.joinIntoString ("").removeCharacters (" "))
                << "a paragraph is shown whole";
        else
            EXPECT_TRUE (c.text.startsWith (joined) && joined.isNotEmpty())
                << "the lines of the first paragraph that fit";

        // A quoted name is never split: each lies whole on a line.
        for (const auto& line : lines)
            EXPECT_EQ ((line.length() - line.removeCharacters ("\"").length()) % 2, 0) << line;
        for (const auto& name : quotedNames (shown.joinIntoString ("\n")))
        {
            bool whole = false;
            for (const auto& line : lines)
                whole = whole || line.contains (name);
            EXPECT_TRUE (whole) << name.toStdString() << " is split";
        }

        // OK lies inside the box below the text; the painted text is the laid-out lines, off the
        // box's edges and above OK.
        EXPECT_TRUE (box.getLocalBounds().contains (box.okButton.getBounds()));
        EXPECT_LE (box.textTop + box.textHeight, box.okButton.getY());
        EXPECT_EQ (box.textHeight, (int)std::ceil ((float)lines.size() * laidOut.fontHeight));
        const auto painted = paintedText (box, laidOut);
        EXPECT_TRUE (painted.inside) << "the text runs off the box or over OK";
        EXPECT_TRUE (painted.inLines) << "text painted outside the lines laid out";
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_EQ (painted.litBands[(size_t)i], lines[i].isNotEmpty()) << "line " << i << " " << lines[i];
    }
}

TEST (Message_BoxLayout, TheFourteenNoticesInASmallBoxShowTheFirstTenAndTheCountOfTheRest)
{
    const auto text = fourteenNotices();
    Message_Box box (text, 1, 500, 300, Message_Box::Buttons::okAlone);
    saveTestImage (paintOf (box), "message-box-500x300");
    const auto lines = Message_Box::linesFor (text, 500, 300).lines;
    ASSERT_EQ (lines.size(), 20);
    EXPECT_EQ (lines[0], FolderNotice::folderNotWritable().text());
    EXPECT_EQ (lines[18], "\"VX7_Song_Data.dat.unreadable\"");
    EXPECT_EQ (lines[19], "and 4 more");
    // The text's 20 lines of 10 points and OK below them, in the middle of the box.
    EXPECT_EQ (box.textTop, 27);
    EXPECT_EQ (box.textHeight, 200);
    EXPECT_EQ (box.okButton.getBounds(), juce::Rectangle<int> (210, 243, 80, 30));
}

TEST (Message_BoxLayout, AOneLineTextKeepsItsBandAndLook)
{
    Message_Box box ("Delete zone 3?", 77, 400, 200);
    EXPECT_EQ (box.textTop, 85);
    EXPECT_EQ (box.textHeight, 30);
    // Painted as the framework's one line of text in the band, centred.
    juce::Image expected (juce::Image::ARGB, 400, 200, true);
    {
        juce::Graphics g (expected);
        g.fillAll (juce::Colour (0xdd000000));
        g.setColour (juce::Colours::white);
        g.setFont (juce::Font ("Arial", 18.0f, juce::Font::plain));
        g.drawText ("Delete zone 3?", 0, 85, 400, 30, juce::Justification::centred, true);
    }
    const auto painted = paintOf (box);
    int differing = 0;
    for (int y = 0; y < box.okButton.getY() - 2; ++y)
        for (int x = 0; x < 400; ++x)
            differing += painted.getPixelAt (x, y) != expected.getPixelAt (x, y) ? 1 : 0;
    EXPECT_EQ (differing, 0);
}

/** What the box tells its listener. */
struct BoxAnswers : MSGBListener
{
    void messageBoxOk (Message_Box*, int id) override { log.add ("ok " + juce::String (id)); }
    void messageBoxCancel (Message_Box*, int id) override { log.add ("cancel " + juce::String (id)); }
    void messageBoxTimeout (Message_Box*, int id) override { log.add ("timeout " + juce::String (id)); }
    juce::StringArray log;
};

/** The peer of a window without a display: the test gives the window the keyboard focus as
    the window system does (the peer's focus gain), and keys come through the peer as the
    window system hands them over. Nothing is drawn. The tests of this binary share one display
    with other binaries whose windows take the focus, so these windows need none. */
class PeerWithoutDisplay : public juce::ComponentPeer
{
public:
    PeerWithoutDisplay (juce::Component& c, int styleFlags) : juce::ComponentPeer (c, styleFlags) {}

    /** The window system gives the window the focus. */
    void gainFocus()
    {
        focused = true;
        handleFocusGain();
    }

    void* getNativeHandle() const override { return nullptr; }
    void setVisible (bool) override {}
    void setTitle (const juce::String&) override {}
    void setBounds (const juce::Rectangle<int>& newBounds, bool) override { bounds = newBounds; }
    juce::Rectangle<int> getBounds() const override { return bounds; }
    juce::Point<float> localToGlobal (juce::Point<float> p) override { return p + bounds.getPosition().toFloat(); }
    juce::Point<float> globalToLocal (juce::Point<float> p) override { return p - bounds.getPosition().toFloat(); }
    void setMinimised (bool) override {}
    bool isMinimised() const override { return false; }
    void setFullScreen (bool) override {}
    bool isFullScreen() const override { return false; }
    void setIcon (const juce::Image&) override {}
    bool contains (juce::Point<int> p, bool) const override { return bounds.withZeroOrigin().contains (p); }
    OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
    juce::BorderSize<int> getFrameSize() const override { return {}; }
    bool setAlwaysOnTop (bool) override { return true; }
    void toFront (bool) override {}
    void toBehind (juce::ComponentPeer*) override {}
    bool isFocused() const override { return focused; }
    void grabFocus() override {}
    void repaint (const juce::Rectangle<int>&) override {}
    void performAnyPendingRepaintsNow() override {}
    void setAlpha (float) override {}
    juce::StringArray getAvailableRenderingEngines() override { return {}; }
    void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}

private:
    juce::Rectangle<int> bounds;
    bool focused = false;
};

/** A top-level window that takes the keyboard itself when it gets the focus (as the
    application's windows do), with a page that holds two text fields: controls that take the
    keyboard, as under the application's boxes. */
struct BoxWindow : juce::Component
{
    BoxWindow()
    {
        setWantsKeyboardFocus (true);
        page.setBounds (0, 0, 500, 300);
        first.setBounds (20, 20, 200, 24);
        second.setBounds (20, 60, 200, 24);
        page.addAndMakeVisible (first);
        page.addAndMakeVisible (second);
        addAndMakeVisible (page);
        setBounds (40, 40, 500, 300);
        setVisible (true);
        addToDesktop (0);
    }

    ~BoxWindow() override { removeFromDesktop(); }

    juce::ComponentPeer* createNewPeer (int styleFlags, void*) override
    {
        return new PeerWithoutDisplay (*this, styleFlags);
    }

    /** The window gets the focus, and the focus messages are delivered. */
    void gainFocus()
    {
        static_cast<PeerWithoutDisplay*> (getPeer())->gainFocus();
        pumpFor (20);
    }

    /** A key as the window's peer gets it from the window system: it goes to the focused
        component and up through its parents. */
    void press (const juce::KeyPress& key)
    {
        getPeer()->handleKeyPress (key);
        pumpFor (20);
    }

    /** Takes the box off the page as its owners do. */
    void close (Message_Box& box)
    {
        box.setVisible (false);
        page.removeChildComponent (&box);
    }

    juce::Component page;
    juce::TextEditor first, second;
};

struct KeyCase
{
    const char* what;
    juce::KeyPress key;
    Message_Box::Buttons buttons;
    juce::StringArray answers;
};

TEST (Message_BoxKeys, ReturnAndEscapeActAsOkOnABoxWithOkAlone)
{
    using Buttons = Message_Box::Buttons;
    const juce::KeyPress returnKey (juce::KeyPress::returnKey), escapeKey (juce::KeyPress::escapeKey);
    const KeyCase cases[] = {
        {"Return, OK alone", returnKey, Buttons::okAlone, {"ok 7"}},
        {"Escape, OK alone", escapeKey, Buttons::okAlone, {"ok 7"}},
        {"Space, OK alone", juce::KeyPress (juce::KeyPress::spaceKey, {}, ' '), Buttons::okAlone, {}},
        {"a letter, OK alone", juce::KeyPress ('a', {}, 'a'), Buttons::okAlone, {}},
        {"Shift+Return, OK alone",
         juce::KeyPress (juce::KeyPress::returnKey, juce::ModifierKeys::shiftModifier, 0),
         Buttons::okAlone,
         {}},
        {"Return, OK and CANCEL", returnKey, Buttons::okAndCancel, {}},
        {"Escape, OK and CANCEL", escapeKey, Buttons::okAndCancel, {}},
    };
    BoxWindow w;
    w.gainFocus();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The user was typing in the second field when the box shows.
        w.second.grabKeyboardFocus();
        ASSERT_TRUE (w.second.hasKeyboardFocus (false));
        Message_Box box ("Something to take note of", 7, 500, 300, c.buttons);
        BoxAnswers answers;
        box.addListener (&answers);
        w.page.addAndMakeVisible (box);
        const bool okAlone = c.buttons == Buttons::okAlone;
        EXPECT_EQ (box.hasKeyboardFocus (false), okAlone) << "a box with OK alone takes the keyboard";
        EXPECT_EQ (w.second.hasKeyboardFocus (false), ! okAlone);

        w.press (c.key);
        EXPECT_EQ (answers.log, c.answers);
        if (! okAlone)
        {
            // Nor does it take them when they come to it.
            EXPECT_FALSE (box.keyPressed (c.key));
            EXPECT_TRUE (answers.log.isEmpty());
        }

        // The keyboard goes back to the field when the box goes.
        w.close (box);
        EXPECT_TRUE (w.second.hasKeyboardFocus (false));
        box.removeListener (&answers);
    }
}

TEST (Message_BoxKeys, ABoxShownBeforeItsWindowHasTheFocusTakesItWithTheWindow)
{
    BoxWindow w;
    Message_Box box ("Something to take note of", 8, 500, 300, Message_Box::Buttons::okAlone);
    BoxAnswers answers;
    box.addListener (&answers);
    w.page.addAndMakeVisible (box);
    w.gainFocus();
    EXPECT_TRUE (pumpUntil ([&] { return box.hasKeyboardFocus (false); }, 2000)) << "the box has the keyboard";
    w.press (juce::KeyPress (juce::KeyPress::escapeKey));
    EXPECT_EQ (answers.log, juce::StringArray ("ok 8"));
    w.close (box);
    box.removeListener (&answers);
}
} // namespace MessageBoxTest
