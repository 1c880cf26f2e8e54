/*
 * Tests the knob, the spring and non-spring wheels, the scroll bar in its three styles and the
 * container. Each widget is driven with the support helpers' press, drag, release and wheel
 * events. The widgets keep their state in public fields such as value, position, anchor and
 * rangeLow, which the tests set and read directly. A ChangeCounter's deliver returns the running
 * count of change callbacks. Changes made between two delivers reach the listener as one, so an
 * unchanged count shows that no message was sent.
 */
#include "support/WidgetTestSupport.h"
#include "widgets/BigKnob.h"
#include "widgets/ContainerClass.h"
#include "widgets/LscrollClass.h"
#include "widgets/WheelCnt.h"

#include <gtest/gtest.h>

// ---------------------------------------------------------------- BigKnob

TEST (BigKnob, DragAngleGivesTheStep)
{
    struct Case
    {
        float x, y;
        int angle, value;
    };
    // Angles are measured around 50,50 from straight below and grow toward the left, up and right,
    // truncated to whole degrees. One pixel right of straight down gives 359, one pixel left gives
    // 0. Each value is the angle times 35 over 360, rounded down: 90 gives 8.75, so 8.
    const Case cases[] = {
        {50, 120, 0, 0},
        {0, 50, 90, 8},
        {50, 0, 180, 17},
        {120, 50, 270, 26},
        {51, 120, 359, 34},
        {49, 120, 0, 0},
        {50, 50, 0, 0},
        {0, 100, 45, 4},
        // single-precision arctangent: the diagonals fall just short of the whole degree
        {0, 0, 134, 13},
        {100, 0, 225, 21},
        {100, 100, 314, 30},
    };
    for (const auto& c : cases)
    {
        BigKnob knob;
        knob.value = 5; // so that every case lands on a different value
        drag (knob, c.x, c.y);
        EXPECT_EQ (knob.angle, c.angle) << c.x << "," << c.y;
        EXPECT_EQ (knob.value, c.value) << c.x << "," << c.y;
    }
}

TEST (BigKnob, ReportsDirectionAndOnlyRealChanges)
{
    BigKnob knob;
    ChangeCounter changes (knob);
    EXPECT_EQ (knob.getWidth(), 120);
    drag (knob, 0, 50); // 8
    EXPECT_EQ (changes.deliver(), 1);
    EXPECT_EQ (knob.direction, 1);
    drag (knob, 0, 50); // lands on the same value
    EXPECT_EQ (changes.deliver(), 1);
    drag (knob, 50, 0); // 17
    EXPECT_EQ (knob.direction, 1);
    drag (knob, 51, 120); // 34
    drag (knob, 49, 120); // past the seam: 0, reported as a step down
    EXPECT_EQ (knob.value, 0);
    EXPECT_EQ (knob.direction, -1);
    // The direction comes from the new value against the old, so crossing the seam from 34 to 0
    // reads as -1, and lastValue follows value.
    EXPECT_EQ (knob.lastValue, 0);
    // The changes to 17, 34 and 0 all fall before this deliver and arrive as one message, so the
    // count is 2.
    EXPECT_EQ (changes.deliver(), 2);
}

TEST (BigKnob, WheelWrapsAtBothEnds)
{
    BigKnob knob;
    ChangeCounter changes (knob);
    // From the top value 35, a positive wheel step wraps to 0 and reads as -1, and the step back
    // wraps to 35 and reads as 1.
    knob.value = knob.lastValue = 35;
    wheel (knob, 0.1f);
    EXPECT_EQ (knob.value, 0);
    EXPECT_EQ (knob.direction, -1);
    wheel (knob, -0.1f);
    EXPECT_EQ (knob.value, 35);
    EXPECT_EQ (knob.direction, 1);
    // Both wraps fall before one deliver, so they arrive as a single message.
    EXPECT_EQ (changes.deliver(), 1);
    wheel (knob, 0.0f); // no vertical movement
    EXPECT_EQ (knob.value, 35);
}

TEST (BigKnob, NegativeOrZeroRangeIsSafe)
{
    BigKnob knob;
    ChangeCounter changes (knob);
    // With a maximum of -1 there is no step to reach, so drag and wheel leave the value at 0 and
    // send nothing.
    knob.maxValue = -1;
    drag (knob, 0, 50);
    wheel (knob, 1.0f);
    EXPECT_EQ (knob.value, 0);
    EXPECT_EQ (changes.deliver(), 0);

    knob.maxValue = 0; // one step only: nothing can change
    drag (knob, 50, 0);
    wheel (knob, 1.0f);
    wheel (knob, -1.0f);
    EXPECT_EQ (knob.value, 0);
    EXPECT_EQ (changes.deliver(), 0);

    knob.maxValue = 35;
    // With a NaN steps-per-turn, a drag still leaves the value at 0.
    knob.stepsPerTurn = std::numeric_limits<float>::quiet_NaN();
    drag (knob, 50, 0);
    EXPECT_EQ (knob.value, 0);
}

// ---------------------------------------------------------------- WheelCnt

TEST (WheelCnt, StartValueAndFrames)
{
    // The first argument is clamped to 0..127: 200 gives 127, and -3, read as unsigned, is large
    // and also gives 127.
    EXPECT_EQ (WheelCnt (200, false).value, 127.0f);
    EXPECT_EQ (WheelCnt (200, false).frame, 34);
    EXPECT_EQ (WheelCnt (-3, false).value, 127.0f); // taken as unsigned
    EXPECT_EQ (WheelCnt (64, true).frame, 17);
    EXPECT_EQ (WheelCnt (0, false).frame, 0);
    // integer frames: the top value reaches the last frame exactly
    EXPECT_EQ (WheelCnt::frameFor (127.0f), 34);
    // frameFor maps 0..127 onto frames 0..34, rounded down. 126 times 34 over 127 is 33.7, so 33.
    // 4 gives 1.07, so 1, and 3 gives 0.8, so 0. Values outside the range clamp to the end frames.
    EXPECT_EQ (WheelCnt::frameFor (126.0f), 33);
    EXPECT_EQ (WheelCnt::frameFor (4.0f), 1);
    EXPECT_EQ (WheelCnt::frameFor (3.0f), 0);
    EXPECT_EQ (WheelCnt::frameFor (500.0f), 34);
    EXPECT_EQ (WheelCnt::frameFor (-5.0f), 0);
}

TEST (WheelCnt, SpringBackReturnsToCentreOnRelease)
{
    WheelCnt pitch (64, true);
    ChangeCounter changes (pitch);
    press (pitch, 10, 100);
    drag (pitch, 10, 64); // 36 pixels up
    // One unit per pixel: 64 plus 36 is 100.
    EXPECT_EQ (pitch.value, 100.0f);
    EXPECT_EQ (changes.deliver(), 1);
    release (pitch, 10, 64);
    EXPECT_EQ (pitch.value, 64.0f);
    EXPECT_EQ (pitch.frame, 17);
    // The spring back to 64, frame 17, on release is a second change message.
    EXPECT_EQ (changes.deliver(), 2);

    WheelCnt mod (0, false);
    ChangeCounter modChanges (mod);
    press (mod, 10, 150);
    drag (mod, 10, 50);
    EXPECT_EQ (modChanges.deliver(), 1);
    // A wheel made with false keeps the dragged 100 after release and sends no message for it.
    release (mod, 10, 50);
    EXPECT_EQ (mod.value, 100.0f);
    EXPECT_EQ (modChanges.deliver(), 1);
}

TEST (WheelCnt, DragAndWheelClampToTheRange)
{
    WheelCnt w (120, false);
    ChangeCounter changes (w);
    press (w, 0, 100);
    // Dragging 500 pixels up from 120 would pass 127, so the value stops at 127 and the frame at
    // 34.
    drag (w, 0, -400);
    EXPECT_EQ (w.value, 127.0f);
    EXPECT_EQ (w.frame, 34);
    EXPECT_EQ (changes.deliver(), 1);
    drag (w, 0, -500); // still at the top: nothing
    EXPECT_EQ (changes.deliver(), 1);
    // A wheel step up at the top changes nothing and sends nothing.
    wheel (w, 1.0f);
    EXPECT_EQ (changes.deliver(), 1);
    // A negative wheel step lowers the value from 127 to 126.
    wheel (w, -1.0f);
    EXPECT_EQ (w.value, 126.0f);
    EXPECT_EQ (changes.deliver(), 2);
    // A drag far down clamps the value to 0.
    drag (w, 0, 10000);
    EXPECT_EQ (w.value, 0.0f);
}

TEST (WheelCnt, SetValueShowsWithoutChangeMessage)
{
    WheelCnt w (0, false);
    ChangeCounter changes (w);
    // setValue clamps 300 to 127 and -20 to 0 and moves the frame, but sends no change message.
    w.setValue (300);
    EXPECT_EQ (w.value, 127.0f);
    EXPECT_EQ (w.frame, 34);
    w.setValue (-20);
    EXPECT_EQ (w.value, 0.0f);
    EXPECT_EQ (changes.deliver(), 0);
}

// ---------------------------------------------------------------- LscrollClass

namespace
{
struct VerticalBar : ::testing::Test
{
    // A 16 x 200 vertical bar in style 0, whose arrow and thumb sizes come from its images.
    VerticalBar() { bar.setBoundsAndStyle (0, 0, 16, 200, 0, false); }
    LscrollClass bar;
    ChangeCounter changes{bar};
};
} // namespace

TEST_F (VerticalBar, TakesSizesFromTheImages)
{
    EXPECT_EQ (bar.arrowSize, 16);
    EXPECT_EQ (bar.thumbSize, 42);
}

TEST_F (VerticalBar, ArrowsStepByPageAndClamp)
{
    press (bar, 8, 5); // top arrow at 0
    EXPECT_EQ (bar.position, 0);
    // A press on the top arrow while already at 0 moves nothing and sends nothing, but still sets
    // mouseState to 7.
    EXPECT_EQ (bar.mouseState, 7);
    EXPECT_EQ (changes.deliver(), 0);
    press (bar, 8, 195); // bottom arrow
    // On a vertical bar the arrow pages by 10; the horizontal bar below steps by one.
    EXPECT_EQ (bar.position, 10);
    EXPECT_EQ (changes.deliver(), 1);
    release (bar, 8, 195);
    EXPECT_EQ (bar.mouseState, 6);
    // The release sends a change message of its own and sets mouseState to 6.
    EXPECT_EQ (changes.deliver(), 2);
    bar.position = 95;
    press (bar, 8, 195);
    // From 95, a page of 10 would give 105, so the position clamps to the maximum of 100.
    EXPECT_EQ (bar.position, 100);
}

TEST_F (VerticalBar, TrackClicksPageAndThumbDrags)
{
    // travel 200 - 42 - 32 = 126; at 0 the thumb spans 16..58
    press (bar, 8, 100);
    // A click at 100 lies below the thumb at 16..58, so it pages down by 10 and starts no drag.
    EXPECT_EQ (bar.position, 10);
    EXPECT_FALSE (bar.dragging);
    bar.position = 50; // thumb at 16 + 63 = 79
    press (bar, 8, 40);
    // A click at 40, above the thumb at 79, pages up from 50 to 40.
    EXPECT_EQ (bar.position, 40);
    // At position 40 the thumb starts at 16 + 50, since 40 times 1.26 cut to an int is 50. The
    // point 20 below that lies inside the 42-pixel thumb.
    press (bar, 8, 16 + (int)(40 * 1.26) + 20); // on the thumb
    EXPECT_TRUE (bar.dragging);
    // The pointer sits past the 16-pixel arrow and half the thumb, 64 pixels into the 126 of
    // travel. 64 times 100 over 126 is 50.8, and the expected position is 50.
    drag (bar, 8, 16 + 21 + 64); // thumb centre to the middle of the travel
    EXPECT_EQ (bar.position, 50);
    // Drags far past either end clamp the position to 100 and 0.
    drag (bar, 8, 1000);
    EXPECT_EQ (bar.position, 100);
    drag (bar, 8, -1000);
    EXPECT_EQ (bar.position, 0);
}

TEST (LscrollClass, HorizontalArrowsStepByOne)
{
    LscrollClass bar;
    // On a 300 x 16 horizontal bar the right arrow moves the position 0 to 1 and the left arrow
    // moves it back.
    bar.setBoundsAndStyle (0, 0, 300, 16, 0, true);
    press (bar, 295, 8);
    EXPECT_EQ (bar.position, 1);
    press (bar, 3, 8);
    EXPECT_EQ (bar.position, 0);
}

TEST (LscrollClass, ScrollByClamps)
{
    LscrollClass bar;
    ChangeCounter changes (bar);
    bar.position = 3;
    // 3 minus 5 clamps to 0 with one message. scrollBy(0), and -1 while at 0, change nothing and
    // send none.
    bar.scrollBy (-5);
    EXPECT_EQ (bar.position, 0);
    EXPECT_EQ (changes.deliver(), 1);
    bar.scrollBy (0);
    bar.scrollBy (-1);
    EXPECT_EQ (changes.deliver(), 1);
    bar.scrollBy (1000);
    EXPECT_EQ (bar.position, 100);
}

TEST (LscrollClass, WheelStepsByWheelStep)
{
    LscrollClass bar;
    // The wheel moves this style 2 bar by wheelStep, 40, with the sign of the wheel delta, and
    // sets mouseState to 7.
    bar.setBoundsAndStyle (0, 0, 44, 460, 2, false);
    bar.wheelStep = 40;
    wheel (bar, 0.2f);
    EXPECT_EQ (bar.position, 40);
    EXPECT_EQ (bar.mouseState, 7);
    wheel (bar, -0.2f);
    EXPECT_EQ (bar.position, 0);
}

TEST (LscrollClass, SwitchTogglesOnEachPress)
{
    LscrollClass sw;
    sw.setBoundsAndStyle (0, 0, 700, 30, 2, true);
    sw.toggleMode = 2;
    sw.maximum = 1;
    ChangeCounter changes (sw);
    // With toggleMode 2 and a maximum of 1, each press flips the position between 0 and 1 and
    // sends one message; releases send none.
    int expected[] = {1, 0, 1};
    for (int i = 0; i < 3; ++i)
    {
        press (sw, 100, 10);
        EXPECT_EQ (sw.position, expected[i]);
        EXPECT_EQ (changes.deliver(), i + 1);
        release (sw, 100, 10);
        EXPECT_EQ (changes.deliver(), i + 1);
    }
    drag (sw, 600, 10); // a toggling press starts no drag
    EXPECT_EQ (sw.position, 1);
}

TEST (LscrollClass, MultiCellSwitchFollowsThePointer)
{
    LscrollClass sw;
    sw.setBoundsAndStyle (0, 0, 300, 30, 2, true);
    sw.toggleMode = 2;
    sw.maximum = 2; // cells of 100 pixels
    sw.anchor = 0;
    ChangeCounter changes (sw);
    press (sw, 10, 10);
    // Cells are 100 pixels wide, so x 150 lies in cell 1 and x 299 in cell 2; far right clamps to
    // 2. Both changes come before one deliver, so they count as one message.
    drag (sw, 150, 10);
    EXPECT_EQ (sw.position, 1);
    drag (sw, 299, 10);
    EXPECT_EQ (sw.position, 2);
    drag (sw, 5000, 10);
    EXPECT_EQ (sw.position, 2);
    EXPECT_EQ (changes.deliver(), 1);

    sw.maximum = -1; // nothing to choose: drags are ignored
    drag (sw, 10, 10);
    EXPECT_EQ (sw.position, 2);
}

TEST (LscrollClass, RangeBarMovesAsABlock)
{
    LscrollClass bar;
    // Style 1 sets the maximum to 127; the 20 pixels for 10 steps below match 254 pixels over 127
    // steps.
    bar.setBoundsAndStyle (0, 0, 32, 254, 1, false);
    EXPECT_EQ (bar.maximum, 127);
    bar.rangeLow = 40;
    bar.anchor = 60;
    ChangeCounter changes (bar);
    press (bar, 10, 100);
    EXPECT_EQ (bar.position, 60);
    drag (bar, 10, 120); // 20 pixels down: 10 steps
    EXPECT_EQ (bar.anchor, 50);
    // The anchor and rangeLow move together, keeping their gap of 20, and a drag down lowers both.
    EXPECT_EQ (bar.rangeLow, 30);
    // Far down, rangeLow stops at 0 and the anchor at 20; far up, the anchor stops at 127 and
    // rangeLow at 107, so the gap is kept at both ends.
    drag (bar, 10, 5000);
    EXPECT_EQ (bar.anchor, 20);
    EXPECT_EQ (bar.rangeLow, 0);
    drag (bar, 10, -5000);
    EXPECT_EQ (bar.anchor, 127);
    EXPECT_EQ (bar.rangeLow, 107);
    // Every move falls before one deliver, so all of them count as one message.
    EXPECT_EQ (changes.deliver(), 1);
}

TEST (LscrollClass, DragStripFollowsThePointer)
{
    LscrollClass strip;
    strip.setBoundsAndStyle (0, 0, 44, 460, 2, false);
    strip.maximum = 920; // 2 positions a pixel
    strip.position = 100;
    ChangeCounter changes (strip);
    press (strip, 10, 200);
    drag (strip, 10, 150); // pointer up 50 pixels: back 100
    EXPECT_EQ (strip.position, 0);
    drag (strip, 10, 250);
    EXPECT_EQ (strip.position, 200);
    EXPECT_EQ (changes.deliver(), 1);
    drag (strip, 10, -3); // above the bar: one step toward the minimum each event
    EXPECT_EQ (strip.position, 199);
    drag (strip, 10, -3);
    EXPECT_EQ (strip.position, 198);

    LscrollClass h;
    h.setBoundsAndStyle (0, 0, 600, 30, 2, true);
    h.maximum = 10;
    h.position = 5;
    press (h, 300, 10);
    drag (h, 330, 10); // 30 pixels right, divided by the maximum
    // 30 over 10 is 3 steps, so 5 becomes 8.
    EXPECT_EQ (h.position, 8);
}

TEST (LscrollClass, NothingToScrollIgnoresDragsAndPaintsSafely)
{
    // For every style and orientation, with a maximum of 0 or -5, drags leave position, anchor and
    // rangeLow as the press left them, and painting still gives a valid image.
    for (int style : {0, 1, 2})
        for (bool horizontal : {false, true})
        {
            LscrollClass bar;
            bar.setBoundsAndStyle (0, 0, horizontal ? 200 : 16, horizontal ? 16 : 200, style, horizontal);
            for (int maximum : {0, -5})
            {
                bar.maximum = maximum;
                press (bar, 8, 100);
                const int position = bar.position, anchor = bar.anchor, low = bar.rangeLow;
                drag (bar, 150, 150);
                drag (bar, 50, 50);
                EXPECT_EQ (bar.position, position) << style;
                EXPECT_EQ (bar.anchor, anchor) << style;
                EXPECT_EQ (bar.rangeLow, low) << style;
                EXPECT_TRUE (paintOf (bar).isValid());
            }
        }

    // a bar too short for its arrows and thumb: fixed thumb, no drag
    LscrollClass tiny;
    tiny.setBoundsAndStyle (0, 0, 16, 60, 0, false);
    press (tiny, 8, 30);
    drag (tiny, 8, 40);
    EXPECT_EQ (tiny.position, 0);
    EXPECT_TRUE (paintOf (tiny).isValid());
}

TEST (LscrollClass, RangeBarPaintsTheRange)
{
    LscrollClass bar;
    bar.setBoundsAndStyle (0, 0, 32, 127, 1, false);
    bar.rangeLow = 27;
    bar.anchor = 100;
    // Row 60 lies inside the range; rows 15 and 110 lie outside it.
    const auto img = paintOf (bar);
    // range rows 27..99 are lighter than the background above and below
    EXPECT_GT (img.getPixelAt (16, 60).getBrightness(), img.getPixelAt (16, 15).getBrightness());
    EXPECT_GT (img.getPixelAt (16, 60).getBrightness(), img.getPixelAt (16, 110).getBrightness());
}

// ---------------------------------------------------------------- ContainerClass

TEST (ContainerClass, FillsOnlyWhenAsked)
{
    // The container reports itself opaque, yet it paints nothing until fillBackground is set. The
    // image starts cleared, so alpha 0 at 5,5 means nothing was painted.
    ContainerClass c;
    c.setSize (20, 20);
    EXPECT_TRUE (c.isOpaque());
    EXPECT_EQ (c.fillColour, juce::Colour (0x55000000));
    auto painted = [&c]
    {
        juce::Image img (juce::Image::ARGB, 20, 20, true);
        juce::Graphics g (img);
        c.paint (g);
        return img.getPixelAt (5, 5);
    };
    EXPECT_EQ (painted().getAlpha(), 0);
    c.fillBackground = true;
    c.fillColour = juce::Colour (0xff222222);
    EXPECT_EQ (painted(), juce::Colour (0xff222222));
}
