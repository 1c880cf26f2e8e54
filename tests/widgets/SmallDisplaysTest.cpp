/*
 * Tests the small display widgets by painting them into images and driving them with simulated
 * mouse events from the test support helpers. The widgets covered are the segmented progress bar,
 * the rename box's ownership of its children, the label's hit area and drawing, the level meter's
 * decay and lit column, and the key-zone strip's geometry, dimming, dragging and bad input. Pixel
 * checks use exact coordinates, so they tie each test to the widget's layout arithmetic.
 */
#include "support/WidgetTestSupport.h"
#include "widgets/QelBut.h"
#include "widgets/QelLabel.h"
#include "widgets/RenameCnt.h"
#include "widgets/Vu_Meter.h"
#include "widgets/ZoneKeyClass.h"
#include "widgets/progBarSM.h"

#include <gtest/gtest.h>

// ---------------------------------------------------------------- progBarSM

TEST (progBarSM, CentresItsSegmentsAndLightsTheFirst)
{
    // Five segments on a 1024 by 700 component are 24 wide and 30 apart. The five 30-pixel pitches
    // are centred on x 512 (437 + 75), and the 12-high segments are centred on y 350.
    progBarSM bar (5, 1024, 700);
    EXPECT_EQ (bar.getBounds(), juce::Rectangle<int> (0, 0, 1024, 700));
    EXPECT_EQ (bar.segmentBounds (0), juce::Rectangle<int> (437, 344, 24, 12));
    EXPECT_EQ (bar.segmentBounds (4), juce::Rectangle<int> (557, 344, 24, 12));
    // With litCount 2, segments 0 and 1 are filled and segment 2 shows only its outline and a dark
    // inside.
    bar.litCount = 2;
    auto img = paintOf (bar);
    EXPECT_EQ (img.getPixelAt (449, 350), juce::Colour (0xff39a4ff)); // segment 0 filled
    EXPECT_EQ (img.getPixelAt (479, 350), juce::Colour (0xff39a4ff)); // segment 1 filled
    EXPECT_EQ (img.getPixelAt (467, 344), juce::Colour (0xffaae4fb)); // its outline
    EXPECT_EQ (img.getPixelAt (497, 344), juce::Colour (0xff204d5e)); // segment 2 outline only
    EXPECT_EQ (img.getPixelAt (509, 350), juce::Colour (0xbc000000)); // and dark inside
    // A litCount above the segment count lights all five without going past them, so the last one,
    // at 557, is filled.
    bar.litCount = 9;
    img = paintOf (bar);
    EXPECT_EQ (img.getPixelAt (569, 350), juce::Colour (0xff39a4ff));
}

TEST (progBarSM, ClickSendsAChangeMessage)
{
    progBarSM bar (3, 300, 100);
    // ChangeCounter counts the change messages the widget broadcasts, and deliver returns how many
    // arrived.
    ChangeCounter changes (bar);
    press (bar, 5, 5);
    EXPECT_EQ (changes.deliver(), 1);
}

// ---------------------------------------------------------------- RenameCnt

TEST (RenameCnt, DeletesTheChildrenItHolds)
{
    // SafePointers become null when their components are deleted, so after the scope ends they
    // show what the box deleted.
    juce::Component::SafePointer<juce::Component> ok, cancel, editor, extra, loose;
    {
        RenameCnt box;
        box.setSize (216, 43);
        box.okButton = new QelBut ("OK", 1111, 140, false, 20, 13.0f);
        // The cancel button is assigned to its member but never added as a child.
        box.cancelButton = new QelBut ("Cancel", 1113, 140, false, 20, 13.0f);
        box.nameEditor = new juce::TextEditor();
        box.addAndMakeVisible (box.nameEditor);
        box.addAndMakeVisible (box.okButton);
        // the cancel button is not added as a child: still owned
        auto* other = new juce::Label();
        box.addAndMakeVisible (other);
        ok = box.okButton;
        cancel = box.cancelButton;
        editor = box.nameEditor;
        extra = other;
        // The bottom-right pixel shows the box's own background colour.
        EXPECT_EQ (paintOf (box).getPixelAt (200, 40), juce::Colour (0xff221414));
    }
    EXPECT_EQ (ok.getComponent(), nullptr);
    EXPECT_EQ (cancel.getComponent(), nullptr);
    EXPECT_EQ (editor.getComponent(), nullptr);
    EXPECT_EQ (extra.getComponent(), nullptr);
}

// ---------------------------------------------------------------- QelLabel

TEST (QelLabel, OnlyAPressStrictlyInsideReports)
{
    QelLabel label;
    label.setSize (60, 10);
    ChangeCounter changes (label);
    // The left edge (x 0), the top edge (y 0) and x 60, which equals the width, must all be
    // ignored.
    press (label, 0, 5);
    press (label, 30, 0);
    press (label, 60, 5);
    EXPECT_EQ (changes.deliver(), 0);
    press (label, 1, 1);
    EXPECT_EQ (changes.deliver(), 1);
}

TEST (QelLabel, FillsFramesAndWrites)
{
    QelLabel label;
    label.setSize (60, 20);
    // Style 2 fills the interior and draws a frame, as the checks of the edge and inner pixels
    // below show.
    label.style = 2;
    label.fillColour = juce::Colour (0xff000000);
    label.frameColour = juce::Colour (0xff3366ff);
    label.text = "C3";
    label.fontName = "Arial";
    label.fontHeight = 14.0f;
    label.fontStyle = 1;
    label.textColour = juce::Colour (0xffbbbbbb);
    label.justification = 36;
    const auto img = paintOf (label);
    EXPECT_EQ (img.getPixelAt (0, 10), juce::Colour (0xff3366ff));
    EXPECT_EQ (img.getPixelAt (3, 3), juce::Colour (0xff000000));
    // Counts bright pixels in the middle 30 by 14 block, which shows that text was drawn without
    // relying on exact glyph shapes.
    int ink = 0;
    for (int x = 15; x < 45; ++x)
        for (int y = 3; y < 17; ++y)
            ink += img.getPixelAt (x, y).getBrightness() > 0.4f ? 1 : 0;
    EXPECT_GT (ink, 10);

    label.style = 0; // text only: no fill
    EXPECT_EQ (paintOf (label).getPixelAt (3, 3).getAlpha(), 0);
}

// ---------------------------------------------------------------- Vu_Meter

TEST (Vu_Meter, FallsByEightAndStops)
{
    Vu_Meter meter;
    meter.level = 100;
    // The test calls timerCallback itself, so each call is one decay step; the limit of 40 ends
    // the loop if the timer never stops.
    meter.startTimer (Vu_Meter::decayPeriodMs);
    std::vector<int> seen;
    while (meter.isTimerRunning() && seen.size() < 40)
    {
        meter.timerCallback();
        seen.push_back (meter.level);
    }
    // The level falls by 8 on each tick from 100 down to 12. From 12 the next tick gives 0, not 4,
    // and the timer stops there.
    EXPECT_EQ (seen, (std::vector<int>{92, 84, 76, 68, 60, 52, 44, 36, 28, 20, 12, 0}));
    EXPECT_FALSE (meter.isTimerRunning());

    // Starting at 12, one tick reaches 0 and stops the timer.
    meter.level = 12;
    meter.startTimer (Vu_Meter::decayPeriodMs);
    meter.timerCallback();
    EXPECT_EQ (meter.level, 0);
    EXPECT_FALSE (meter.isTimerRunning());
}

TEST (Vu_Meter, LightsTheColumnFromTheBottom)
{
    Vu_Meter meter;
    meter.setSize (5, 109);
    EXPECT_TRUE (meter.isOpaque());
    // Counts the lit rows in column 2 from row 1 to row 107, leaving out the outer rows, using
    // brightness 0.35 as the lit threshold.
    auto litRows = [&meter]
    {
        const auto img = paintOf (meter);
        int rows = 0;
        for (int y = 1; y < 108; ++y)
            rows += img.getPixelAt (2, y).getBrightness() > 0.35f ? 1 : 0;
        return rows;
    };
    meter.level = 0;
    EXPECT_EQ (litRows(), 0);
    meter.level = 127;
    const int all = litRows();
    EXPECT_GT (all, 60); // every segment (a gap every third row)
    meter.level = 64;
    const int half = litRows();
    // Level 64 is about half of 127, so about half of the full count of rows is lit, within 4.
    EXPECT_GT (half, all / 2 - 4);
    EXPECT_LT (half, all / 2 + 4);
    meter.level = 1000; // out of range: as full, no out-of-bounds
    EXPECT_EQ (litRows(), all);
    // A negative level paints as empty.
    meter.level = -50;
    EXPECT_EQ (litRows(), 0);
}

// ---------------------------------------------------------------- ZoneKeyClass

namespace
{
// True when the pixel in the dimmed image is more than 0.1 darker than the same pixel in the lit
// image.
bool dimmed (const juce::Image& lit, const juce::Image& dim, int x, int y)
{
    return dim.getPixelAt (x, y).getBrightness() < lit.getPixelAt (x, y).getBrightness() - 0.1f;
}
} // namespace

TEST (ZoneKeyClass, KeyGeometry)
{
    // On the 505-wide strip white keys are 7 pixels apart: 36 to 60 is 14 white keys, so 147 + 98
    // = 245, and the black key 61 starts at 250. On the 341-wide strip they are 5 apart: 60 to 71
    // is six white keys, or 30 pixels.
    ZoneKeyClass big (505, 2), small (341, 2);
    EXPECT_EQ (big.leftEdge (36), 147);
    EXPECT_EQ (big.leftEdge (60), 245);
    EXPECT_EQ (big.leftEdge (61), 250);
    EXPECT_EQ (small.leftEdge (60), 175);
    EXPECT_EQ (small.leftEdge (71), 30 + 175);
    EXPECT_EQ (big.leftEdge (-4), 0); // outside the keys: the nearest end
    // Past the top, the edge of key 128 is returned rather than anything further right.
    EXPECT_EQ (big.leftEdge (500), big.leftEdge (128));
}

TEST (ZoneKeyClass, DimsTheKeysOutsideTheRange)
{
    ZoneKeyClass strip (505, 2);
    strip.setSize (505, 35);
    // The range 0 to 127 covers every key, so nothing is dimmed in this image.
    strip.low = 0;
    strip.high = 127;
    const auto full = paintOf (strip);
    strip.low = 36;
    strip.high = 59;
    const auto range = paintOf (strip);
    // white-key row near the bottom of the strip
    const int y = 30;
    // 145 is left of key 36's edge at 147; 147 and 243 lie inside keys 36 to 59; 245 is the first
    // pixel of key 60, just outside the range.
    EXPECT_TRUE (dimmed (full, range, 145, y)); // 146 is the gap between two white keys
    EXPECT_FALSE (dimmed (full, range, 147, y));
    EXPECT_FALSE (dimmed (full, range, 243, y));
    EXPECT_TRUE (dimmed (full, range, 245, y));
    EXPECT_TRUE (dimmed (full, range, 10, y));
    EXPECT_TRUE (dimmed (full, range, 480, y));
    // the full range dims nothing: compare with a strip without shading (mode 0, split 0)
    ZoneKeyClass plain (505, 0);
    plain.setSize (505, 35);
    const auto undimmed = paintOf (plain);
    EXPECT_EQ (full.getPixelAt (10, y), undimmed.getPixelAt (10, y));
    EXPECT_EQ (full.getPixelAt (480, y), undimmed.getPixelAt (480, y));
}

TEST (ZoneKeyClass, DragMovesTheRangeAsABlock)
{
    ZoneKeyClass strip (505, 2);
    strip.setSize (505, 35);
    strip.low = 36;
    strip.high = 59;
    ChangeCounter changes (strip);
    // Moving 40 pixels right shifts the range by 10 keys, and its width of 23 is kept.
    press (strip, 200, 10);
    drag (strip, 240, 10);
    EXPECT_EQ (strip.low, 46);
    EXPECT_EQ (strip.high, 69);
    EXPECT_EQ (changes.deliver(), 1);
    // Moving to the key already under the mouse sends no new change message.
    drag (strip, 240, 10); // the same key: nothing
    EXPECT_EQ (changes.deliver(), 1);
    // Far drags stop the block at either end, at 0 to 23 or 104 to 127, still 23 wide.
    drag (strip, -5000, 10);
    EXPECT_EQ (strip.low, 0);
    EXPECT_EQ (strip.high, 23);
    drag (strip, 5000, 10);
    EXPECT_EQ (strip.low, 104);
    EXPECT_EQ (strip.high, 127);
}

TEST (ZoneKeyClass, SingleKeyMovesAlone)
{
    // In mode 1, low and high are one key and move together.
    ZoneKeyClass riff (505, 1);
    riff.low = riff.high = 60;
    press (riff, 100, 10);
    drag (riff, 60, 10); // 40 pixels left: 10 keys down
    EXPECT_EQ (riff.low, 50);
    EXPECT_EQ (riff.high, 50);
    drag (riff, -5000, 10);
    EXPECT_EQ (riff.low, 0);
    EXPECT_EQ (riff.high, 0);
}

TEST (ZoneKeyClass, ClickOnlyAndFixedStrips)
{
    ZoneKeyClass overview (341, 2);
    // With clickOnly a press sends a change message, but a drag moves nothing and sends nothing
    // more.
    overview.clickOnly = true;
    overview.low = 10;
    overview.high = 20;
    ChangeCounter changes (overview);
    press (overview, 50, 5);
    EXPECT_EQ (changes.deliver(), 1);
    drag (overview, 200, 5);
    EXPECT_EQ (overview.low, 10);
    EXPECT_EQ (changes.deliver(), 1);

    // In mode 3 neither a press nor a drag sends a change message.
    ZoneKeyClass fixed (505, 3);
    fixed.setSize (505, 35);
    ChangeCounter fixedChanges (fixed);
    press (fixed, 50, 5);
    drag (fixed, 200, 5);
    EXPECT_EQ (fixedChanges.deliver(), 0);
    fixed.markedKeys[60] = 1; // a white key: dot at (246, 22)
    fixed.markedKeys[61] = 1; // a black key: dot at (250, 7)
    // Marked keys get white dots, checked a little inside each dot position given above.
    const auto img = paintOf (fixed);
    EXPECT_EQ (img.getPixelAt (247, 26), juce::Colours::white);
    EXPECT_EQ (img.getPixelAt (251, 11), juce::Colours::white);
}

TEST (ZoneKeyClass, BadRangesAndZeroMaxKeyAreSafe)
{
    ZoneKeyClass strip (505, 2);
    strip.setSize (505, 35);
    // low above 127 and high below 0 in reverse order; painting must still produce an image.
    strip.low = 200;
    strip.high = -40;
    EXPECT_TRUE (paintOf (strip).isValid());
    // With maxKey 0 a drag leaves the range where it was.
    strip.maxKey = 0;
    strip.low = 0;
    strip.high = 10;
    press (strip, 10, 10);
    drag (strip, 200, 10);
    EXPECT_EQ (strip.high, 10);

    ZoneKeyClass odd (400, 2); // no image for this width
    odd.setSize (400, 35);
    EXPECT_TRUE (paintOf (odd).isValid());
}
