/*
 * Exercises the LCD_Comp display and the FavBut favourite button: sizing by layout, the number and
 * signed value shown, face cells and labels, the codes a press sends, and painting. CodeRecorder
 * registers as a juce ChangeListener on either widget and appends its stateCode each time a change
 * callback runs, so a test can compare the whole sequence of codes one gesture produced. Mouse
 * input goes through the press and release helpers, and images come from paintOf. FavBut's hold
 * timer is never waited on: tests call timerCallback directly and check isTimerRunning and
 * getTimerInterval.
 */
#include "support/WidgetTestSupport.h"
#include "widgets/CategoryCells.h"
#include "widgets/FavBut.h"
#include "widgets/LCD_Comp.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
/** Records the state code of a display or favourite button at every change message. */
template <typename Source> struct CodeRecorder : juce::ChangeListener
{
    // Registers at once and unregisters in the destructor, so the source must outlive the recorder
    // that holds it by reference.
    explicit CodeRecorder (Source& s) : source (s) { source.addChangeListener (this); }
    ~CodeRecorder() override { source.removeChangeListener (this); }
    // Reads stateCode when the callback runs, not when the change was sent.
    void changeListenerCallback (juce::ChangeBroadcaster*) override { codes.push_back (source.stateCode); }

    Source& source;
    std::vector<int> codes;
};
} // namespace

TEST (LCD_Comp, SizesAndFacePositionByLayout)
{
    // Layout -1 ignores the requested 300x300 and takes 216x48, while layout 1 keeps the requested
    // bounds and moves the face to 44,23.
    LCD_Comp compact (-1, 300, 300);
    EXPECT_EQ (compact.getWidth(), 216);
    EXPECT_EQ (compact.getHeight(), 48);

    LCD_Comp favourite (0, 212, 103);
    EXPECT_EQ (favourite.faceX, 0);
    EXPECT_EQ (favourite.faceY, 0);

    LCD_Comp wide (1, 300, 151);
    EXPECT_EQ (wide.getBounds(), juce::Rectangle<int> (0, 0, 300, 151));
    EXPECT_EQ (wide.faceX, 44);
    EXPECT_EQ (wide.faceY, 23);
    EXPECT_EQ (wide.fontName, "Arial");
    EXPECT_FALSE (wide.embedded);
}

TEST (LCD_Comp, NumberSignedValueAndContent)
{
    LCD_Comp lcd (0, 212, 104);
    // setContent takes the number first; 12 is shown as plain digits.
    lcd.setContent (12, 1, 2, "Grand", "a", "b", "c");
    EXPECT_EQ (lcd.shownNumber(), "12");
    lcd.setSignedValue (-5);
    EXPECT_EQ (lcd.shownNumber(), "-5");
    lcd.setSignedValue (7);
    EXPECT_EQ (lcd.shownNumber(), "7");
    // setNumber both replaces the signed value on view and clears showSignedValue and signedValue.
    lcd.setNumber (12);
    EXPECT_EQ (lcd.shownNumber(), "12");
    EXPECT_FALSE (lcd.showSignedValue);
    EXPECT_EQ (lcd.signedValue, 0);
    // A zero number shows an empty string rather than "0".
    lcd.setNumber (0);
    EXPECT_EQ (lcd.shownNumber(), "");
    lcd.setSignedValue (3);
    // A negative number through setContent also shows nothing, and it drops the signed value set
    // just before.
    lcd.setContent (-4, 0, 0, "x", {}, {}, {});
    EXPECT_EQ (lcd.shownNumber(), "");
    EXPECT_FALSE (lcd.showSignedValue);
}

TEST (LCD_Comp, FaceCellsAndLabelsOfTheProgramLayout)
{
    struct Case
    {
        int category, variant, column, row;
        const char* label;
    };
    // Categories 1 to 4 pick a row from the variant, 5 to 10 move to other columns on row 0, and
    // from 11 the category and variant give the cell with an empty label.
    const Case cases[] = {
        {0, 0, 0, 0, "-----------"},
        {1, 2, 1, 1, "PIANO: Japanese"},
        {1, 1, 1, 0, "PIANO: German"},
        {1, 4, 1, 3, "PIANO"},
        {2, 3, 2, 3, "E. PIANO: Wurly"},
        {3, 2, 3, 1, "CLAV: Harpsichord"},
        {3, 3, 3, 0, "CLAV: Celeste"},
        {4, 4, 4, 3, "ORGAN: Pipe"},
        {5, 0, 9, 0, "STRINGS / PADS"},
        {6, 1, 10, 0, "BRASS / WINDS"},
        {7, 0, 17, 0, "VOICES / MISC"},
        {8, 0, 7, 0, "LEADS / SYNTH"},
        {9, 0, 13, 0, "GUITAR / BASS"},
        {10, 0, 16, 0, "DRUMS / PERC"},
        // no long name beyond 10: the variant name stands alone, without the separator
        {13, 1, 13, 1, "Acoustic"},
        {14, 2, 14, 2, "Electric"},
        {11, 0, 11, 0, ""},
        {30, 7, 30, 7, ""},
    };
    // One display is reused, and each setContent overwrites the category and variant of the
    // previous round.
    LCD_Comp lcd (0, 212, 104);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.category) + "/" + juce::String (c.variant));
        lcd.setContent (1, c.category, c.variant, "n", {}, {}, {});
        EXPECT_EQ (lcd.faceCell(), juce::Point<int> (c.column, c.row));
        EXPECT_EQ (lcd.label(), c.label);
    }
}

TEST (LCD_Comp, PressCodesByPositionReachTheOwnerEveryOne)
{
    struct Case
    {
        float x, y;
        int code;
    };
    // Boundaries at y 10: x 62 gives 501 and x 63 gives 503; at x 20: y 32 gives 501 and y 33
    // gives 502.
    const Case cases[] = {
        {20, 10, 501}, {62, 32, 501}, {63, 10, 503}, {70, 10, 503},
        {200, 0, 503}, {20, 33, 502}, {20, 40, 502}, {150, 90, 502},
    };
    LCD_Comp lcd (0, 212, 104);
    CodeRecorder<LCD_Comp> owner (lcd);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.x) + "," + juce::String (c.y));
        owner.codes.clear();
        // press and release handled back to back, before any message loop runs
        press (lcd, c.x, c.y);
        release (lcd, c.x, c.y);
        // Each press and release pair yields exactly two codes, the one chosen by position
        // followed by 506, which also stays as the final stateCode.
        EXPECT_EQ (owner.codes, (std::vector<int>{c.code, 506}));
        EXPECT_EQ (lcd.stateCode, 506);
    }

    owner.codes.clear();
    // Once embedded, every press reports 507 whatever its position.
    lcd.embedded = true;
    press (lcd, 20, 10);
    press (lcd, 20, 60);
    EXPECT_EQ (owner.codes, (std::vector<int>{507, 507}));
}

TEST (LCD_Comp, EveryLayoutPaints)
{
    // Each layout, including -1, must paint an image as wide as the widget.
    for (int layout : {-1, 0, 1, 2})
    {
        SCOPED_TRACE (layout);
        LCD_Comp lcd (layout, 212, 104);
        lcd.setContent (42, 4, 2, "Drawbar Organ", "ORGAN", "bank A", "ZALT");
        const auto image = paintOf (lcd);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), lcd.getWidth());
    }
    // the program layout fills its background even for a category beyond the sheet
    LCD_Comp lcd (0, 212, 104);
    lcd.setContent (1, 99, 9, "x", {}, {}, {});
    // The pixel at 1,60 must carry this exact background colour even though category 99 has no
    // cell in the face sheet.
    EXPECT_EQ (paintOf (lcd).getPixelAt (1, 60).getARGB(), 0xff1a1d22u);
}

TEST (FavBut, PressReportsAtOnceAndAHeldPressAfter1000Ms)
{
    FavBut button;
    EXPECT_EQ (button.getWidth(), 214);
    EXPECT_EQ (button.getHeight(), 105);
    EXPECT_TRUE (button.lcd.embedded);
    // The display sits one pixel in from the button's corner.
    EXPECT_EQ (button.lcd.getPosition(), juce::Point<int> (1, 1));
    CodeRecorder<FavBut> owner (button);

    // held: 501 at once, 504 when the hold timer fires
    press (button, 5, 5);
    EXPECT_EQ (owner.codes, (std::vector<int>{501}));
    EXPECT_TRUE (button.holding);
    ASSERT_TRUE (button.isTimerRunning());
    EXPECT_EQ (button.getTimerInterval(), 1000);
    // Calling timerCallback by hand stands in for the 1000 ms elapsing; it reports 504 and stops
    // the timer.
    button.timerCallback();
    EXPECT_EQ (owner.codes, (std::vector<int>{501, 504}));
    EXPECT_FALSE (button.isTimerRunning());
    release (button, 5, 5);
    EXPECT_FALSE (button.holding);
    EXPECT_EQ (owner.codes.size(), 2u); // a release reports nothing

    // released early: only 501, the timer never fires
    owner.codes.clear();
    press (button, 5, 5);
    release (button, 5, 5);
    EXPECT_FALSE (button.isTimerRunning());
    EXPECT_EQ (owner.codes, (std::vector<int>{501}));
}

TEST (FavBut, PressesOnItsDisplayCountAsPressesOnTheButton)
{
    FavBut button;
    button.setContent (12, 1, "Grand", "PIANO", 0, "ZALT");
    CodeRecorder<FavBut> owner (button);
    ASSERT_TRUE (button.lcd.isVisible());

    // Pressing the child display reaches the button's own listeners as 501 and starts the same
    // hold timer.
    press (button.lcd, 100, 50);
    EXPECT_EQ (owner.codes, (std::vector<int>{501}));
    EXPECT_TRUE (button.holding);
    EXPECT_TRUE (button.isTimerRunning());
    release (button.lcd, 100, 50);
    EXPECT_FALSE (button.holding);
    EXPECT_FALSE (button.isTimerRunning());

    // a press restarts the hold
    button.press();
    button.press();
    EXPECT_EQ (button.getTimerInterval(), 1000);
    button.timerCallback();
    EXPECT_EQ (owner.codes, (std::vector<int>{501, 501, 501, 504}));
}

TEST (FavBut, SetContentShowsTheDisplayOnlyForANumber)
{
    FavBut button;
    // Arguments are number, category, name, first text, layout and a trailing text; the display's
    // second text and variant stay empty and zero.
    button.setContent (33, 5, "Strings", "STR/PADS", 0, "ZALT");
    EXPECT_TRUE (button.lcd.isVisible());
    EXPECT_EQ (button.lcd.layout, 0);
    EXPECT_EQ (button.lcd.name, "Strings");
    EXPECT_EQ (button.lcd.text1, "STR/PADS");
    EXPECT_EQ (button.lcd.text2, "");
    EXPECT_EQ (button.lcd.variant, 0);
    button.setContent (4, 0, "Split", {}, 1, {});
    EXPECT_EQ (button.lcd.layout, 1);
    // A zero number hides the display, yet the button still paints.
    button.setContent (0, 0, {}, {}, 0, {});
    EXPECT_FALSE (button.lcd.isVisible());
    EXPECT_TRUE (paintOf (button).isValid());
}
