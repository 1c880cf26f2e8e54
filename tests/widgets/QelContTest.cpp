/*
 * Exercises a multi-style control widget: setup, value clamping, mouse and wheel input, listener
 * notifications and painting. The fixture creates one app-data sandbox and one audio processor for
 * the whole suite, since each control is built with the processor. make() sets up a control with
 * id 7 and attaches the fixture's Recorder. Recorder stores every event, and take() drains them
 * into (kind, value) pairs, so each test asserts exactly which words a gesture produced. Across
 * the tests, gestures report a proposed value and never change the control's own value. That value
 * moves only through setValueAndText, which clamps it into range and notifies no one.
 */
#include "widgets/QelCont.h"

#include "link/QuessaAudioProcessor.h"
#include "skins/SkinImages.h"
#include "support/AppDataSandbox.h"
#include "support/WidgetTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
// Keeps sources and events in parallel vectors, with one entry per notification.
struct Recorder : QelContListener
{
    void controlEvent (QelCont* source, ControlEvent event) override
    {
        sources.push_back (source);
        events.push_back (event);
    }

    /** The words received since the last call, as (kind, value) pairs. */
    std::vector<std::pair<int, int>> take()
    {
        // Clearing both vectors means the next take() sees only events produced after this call.
        std::vector<std::pair<int, int>> out;
        for (const auto& e : events)
            out.push_back ({e.kind, e.value});
        events.clear();
        sources.clear();
        return out;
    }

    std::vector<QelCont*> sources;
    std::vector<ControlEvent> events;
};

using Words = std::vector<std::pair<int, int>>;

struct QelContTest : ::testing::Test
{
    // Built once per suite and torn down in reverse order, so the processor is destroyed before
    // the sandbox it was created under.
    static void SetUpTestSuite()
    {
        sandbox = std::make_unique<AppDataSandbox>();
        processor = std::make_unique<QuessaAudioProcessor>();
    }

    static void TearDownTestSuite()
    {
        processor.reset();
        sandbox.reset();
    }

    /** A control set up with the given range and style, listened to by the recorder. */
    std::unique_ptr<QelCont> make (int style, int min, int max, const juce::String& name = {}, int w = 60, int h = 190)
    {
        // Each control gets id 7 at position 0,0, which is why the events below carry controlId 7.
        auto c = std::make_unique<QelCont> (processor.get());
        c->setup (7, name, 0, 0, w, h, min, max, style);
        c->addListener (&recorder);
        return c;
    }

    Recorder recorder;
    static std::unique_ptr<AppDataSandbox> sandbox;
    static std::unique_ptr<QuessaAudioProcessor> processor;
};

std::unique_ptr<AppDataSandbox> QelContTest::sandbox;
std::unique_ptr<QuessaAudioProcessor> QelContTest::processor;

/** The lowest row of a column with a nearly opaque pixel, -1 when there is none. */
int lowestOpaqueRow (const juce::Image& image, int x)
{
    // Walks up from the bottom row, so the first match is the lowest; only pixels with alpha above
    // 240 count.
    for (int y = image.getHeight(); --y >= 0;)
        if (image.getPixelAt (x, y).getAlpha() > 240)
            return y;
    return -1;
}
} // namespace

// ---------------------------------------------------------------- setup

TEST_F (QelContTest, SetupStoresLayoutRangeAndTheStyleColours)
{
    struct Case
    {
        int style;
        juce::uint32 name, value;
    };
    // Expected name and value colours as ARGB for each style; styles 3 and 13 share both colours.
    const Case cases[] = {{0, 0xddffffff, 0xfffcfcfc},
                          {8, 0xddffffff, 0xffdadada},
                          {203, 0xff555555, 0xff6e6e6e},
                          {3, 0xddffffff, 0xffffffff},
                          {13, 0xddffffff, 0xffffffff}};
    for (const auto& c : cases)
    {
        QelCont control (processor.get());
        control.nameColour = juce::Colours::red; // every setup starts from the default colours
        control.setup (12, "Vol", 30, 40, 50, 60, 3, 9, c.style);
        EXPECT_EQ (control.controlId, 12);
        EXPECT_EQ (control.name, "Vol");
        EXPECT_EQ (control.getBounds(), juce::Rectangle<int> (30, 40, 50, 60));
        EXPECT_EQ (control.getLayoutBounds(), juce::Rectangle<int> (30, 40, 50, 60));
        EXPECT_EQ (control.minimum, 3);
        EXPECT_EQ (control.maximum, 9);
        EXPECT_EQ (control.value, 2) << "min - 1, so the first value set is a change";
        EXPECT_EQ (control.style, c.style);
        EXPECT_EQ (control.nameColour.getARGB(), c.name) << c.style;
        EXPECT_EQ (control.valueColour.getARGB(), c.value) << c.style;
    }
}

TEST_F (QelContTest, StylesLoadTheirImagesAtTheirSizes)
{
    const std::pair<int, juce::Rectangle<int>> cases[] = {
        {0, {0, 0, 200, 22}},  {8, {0, 0, 200, 22}},  {1, {0, 0, 19, 12}},
        {101, {0, 0, 19, 12}}, {10, {0, 0, 28, 154}}, {200, {0, 0, 17, 11}},
        {201, {0, 0, 17, 11}}, {202, {0, 0, 54, 13}}, {203, {0, 0, 34, 11}},
    };
    for (const auto& [style, bounds] : cases)
    {
        // Each style loads an image of its own fixed size, whatever the 60 x 190 area make() gives
        // it.
        auto c = make (style, 0, 1);
        EXPECT_EQ (c->image.getBounds(), bounds) << style;
    }

    // a drawbar keeps the image its owner put in, before or after setup
    QelCont drawbar (processor.get());
    drawbar.image = skinImage (SkinId::drawbarWhite);
    drawbar.setup (1, {}, 0, 0, 40, 170, 0, 8, 77);
    // Style 77 keeps the image assigned before setup, and all three drawbar skins share 32 x 151,
    // so pixel arithmetic based on that size holds for any of them.
    EXPECT_EQ (drawbar.image.getBounds(), juce::Rectangle<int> (0, 0, 32, 151));
    for (auto id : {SkinId::drawbarBrown, SkinId::drawbarWhite, SkinId::drawbarBlack})
        EXPECT_EQ (skinImage (id).getBounds(), juce::Rectangle<int> (0, 0, 32, 151));
}

// Fader position is 1 + (max - value) / scale, and the scale is 1 when max matches the style's
// range (133, 137 or 109) and 2 when the range doubles.
TEST_F (QelContTest, FaderScaleAndPositionFollowTheRange)
{
    struct Case
    {
        int style, max;
        float scale;
        int thumb, bottom;
    };
    const Case cases[] = {
        {4, 133, 1.0f, 13, 134}, {4, 266, 2.0f, 13, 134}, {10, 137, 1.0f, 13, 138}, {77, 109, 1.0f, 41, 110}};
    for (const auto& c : cases)
    {
        auto f = make (c.style, 0, c.max);
        // After setup the value is min - 1, which positions like the minimum, so each case reads
        // the bottom of the travel: 1 + 133 / 2 = 134 for max 266.
        EXPECT_FLOAT_EQ (f->getFaderScale(), c.scale) << c.style;
        EXPECT_EQ (f->getThumbLength(), c.thumb) << c.style;
        EXPECT_EQ (f->getFaderPosition(), c.bottom) << c.style;
    }

    auto fader = make (4, 0, 133);
    fader->setValueAndText (133, "133");
    // 1 + (133 - 133) = 1 at the top, and 1 + (133 - 33) = 101.
    EXPECT_EQ (fader->getFaderPosition(), 1);
    fader->setValueAndText (33, "33");
    EXPECT_EQ (fader->getFaderPosition(), 101);

    // the long fader's thumb follows the value too
    auto longFader = make (10, 0, 137);
    longFader->setValueAndText (137, {});
    EXPECT_EQ (longFader->getFaderPosition(), 1);
    longFader->setValueAndText (37, {});
    EXPECT_EQ (longFader->getFaderPosition(), 101);
}

TEST_F (QelContTest, KnobFramesByTheRoundedFormula)
{
    auto knob = make (3, 0, 127);
    // The value is clamped first, then the frame is rounded from (value - min) * 290 / range /
    // 4.6: 100 gives 49.6, so 50; 1 gives 0.496, so 0; 500 clamps to 127 and gives 63.
    const std::pair<int, int> cases[] = {{0, 0}, {127, 63}, {64, 32}, {1, 0}, {2, 1}, {100, 50}, {500, 63}, {-4, 0}};
    for (const auto& [v, frame] : cases)
    {
        knob->setValueAndText (v, {});
        EXPECT_EQ (knob->getKnobFrame(), frame) << v;
    }

    auto offset = make (3, -64, 63);
    offset->setValueAndText (0, {});
    EXPECT_EQ (offset->getKnobFrame(), 32); // 64 * 290 / 127 / 4.6 = 31.8

    auto styleNine = make (9, 0, 127);
    EXPECT_EQ (styleNine->getKnobFrame(), 2);
}

TEST_F (QelContTest, SetValueAndTextClampsAndReportsNothing)
{
    // The value is clamped into range, but the text is stored exactly as given, even when it
    // disagrees with the value.
    auto knob = make (3, 0, 100);
    knob->setValueAndText (140, "140");
    EXPECT_EQ (knob->value, 100);
    EXPECT_EQ (knob->valueText, "140");
    knob->setValueAndText (-5, "low");
    EXPECT_EQ (knob->value, 0);
    EXPECT_TRUE (recorder.take().empty());

    // With the default repaintWhenSet no repaint stays pending after a set; with it false, a set
    // leaves one pending until the next paint.
    EXPECT_FALSE (knob->isRepaintPending());
    knob->repaintWhenSet = false;
    knob->setValueAndText (5, "5");
    EXPECT_TRUE (knob->isRepaintPending());
    paintOf (*knob);
    EXPECT_FALSE (knob->isRepaintPending());
}

// ---------------------------------------------------------------- words

TEST_F (QelContTest, WordsCarryIdGroupChannelAndReachListenersLastFirst)
{
    // The word packs group * 16 + channel: 3 * 16 + 18 = 66, which reads back as group 4 and
    // channel 2, the 0x42 in the expected word.
    auto sw = make (13, 0, 127);
    sw->group = 3;
    sw->channel = 18; // spills into the group field, as the word packs it
    Recorder first;
    sw->addListener (&first);
    sw->addListener (&recorder); // already there: stays where it was
    sw->setValueAndText (0, {});

    std::vector<Recorder*> order;
    struct Orderer : QelContListener
    {
        Orderer (std::vector<Recorder*>& o, Recorder* r) : out (o), tag (r) {}
        void controlEvent (QelCont*, ControlEvent) override { out.push_back (tag); }
        std::vector<Recorder*>& out;
        Recorder* tag;
    };
    // Each orderer logs the recorder it stands for, so order shows whether a or b was called
    // first.
    Orderer a (order, &recorder), b (order, &first);
    sw->addListener (&a);
    sw->addListener (&b);

    // A press on the style-13 switch toggles 0 to the maximum 127 as kind 6, and every listener
    // receives the same event.
    press (*sw, 20, 170);
    ASSERT_EQ (recorder.events.size(), 1u);
    ASSERT_EQ (first.events.size(), 1u);
    const auto e = recorder.events[0];
    EXPECT_EQ (recorder.sources[0], sw.get());
    EXPECT_EQ (e.kind, 6);
    EXPECT_EQ (e.controlId, 7);
    EXPECT_EQ (e.group, 4);
    EXPECT_EQ (e.channel, 2);
    EXPECT_EQ (e.value, 127);
    EXPECT_EQ (e.toWord(), 0x0006000700420000ull | 127u);
    ASSERT_EQ (order.size(), 2u);
    EXPECT_EQ (order[0], &first) << "b was added last";
    EXPECT_EQ (order[1], &recorder);
    // a and b are destroyed before sw, so they are detached here.
    sw->removeListener (&a);
    sw->removeListener (&b);
}

TEST_F (QelContTest, HoverIsReportedOnlyWhenAsked)
{
    // Enter and exit report kinds 2 and 3, both with value 0, only while reportHover is set.
    auto c = make (3, 0, 127);
    c->mouseEnter (mouseAt (*c, 1, 1));
    c->mouseExit (mouseAt (*c, 1, 1));
    EXPECT_TRUE (recorder.take().empty());
    c->reportHover = true;
    c->mouseEnter (mouseAt (*c, 1, 1));
    c->mouseExit (mouseAt (*c, 1, 1));
    EXPECT_EQ (recorder.take(), (Words{{2, 0}, {3, 0}}));
}

// ---------------------------------------------------------------- knobs

TEST_F (QelContTest, KnobDragReportsWithoutMovingUntilTheOwnerAnswers)
{
    // Vertical and horizontal motion both count from the press point at 2 pixels a step: 10 up
    // gives 60 + 5 = 65, reported as kind 1 while the value and frame stay at 60.
    auto knob = make (3, 0, 127);
    knob->setValueAndText (60, "60");
    press (*knob, 30, 30);
    EXPECT_TRUE (knob->isDragging());
    drag (*knob, 30, 20); // up 10 pixels, 2 pixels a step
    EXPECT_EQ (recorder.take(), (Words{{1, 65}}));
    EXPECT_EQ (knob->value, 60);
    EXPECT_EQ (knob->getKnobFrame(), 30);

    drag (*knob, 30, 20); // still not answered: asked again
    EXPECT_EQ (recorder.take(), (Words{{1, 65}}));
    knob->setValueAndText (65, "65");
    // Once the value equals the proposal, the same position proposes nothing new.
    drag (*knob, 30, 20); // answered: nothing new
    EXPECT_TRUE (recorder.take().empty());

    drag (*knob, 40, 20); // and 10 to the right: five more
    EXPECT_EQ (recorder.take(), (Words{{1, 70}}));
    drag (*knob, 27, 33); // 3 left, 3 down: one step each way, from the press value
    EXPECT_EQ (recorder.take(), (Words{{1, 58}}));
    drag (*knob, 30, -500); // far up: the maximum
    EXPECT_EQ (recorder.take(), (Words{{1, 127}}));

    // After release the drag ends, and further movement is ignored.
    release (*knob, 30, -500);
    EXPECT_FALSE (knob->isDragging());
    drag (*knob, 30, 0);
    EXPECT_TRUE (recorder.take().empty());
}

TEST_F (QelContTest, ShortKnobNeedsFifteenPixelsAStep)
{
    // A 0..8 knob steps every 15 pixels from the press value 4: 14 up stays at 4, 15 up gives 5,
    // 30 right gives 6, 45 down gives 1, and far down clamps to 0.
    auto knob = make (3, 0, 8);
    knob->setValueAndText (4, {});
    press (*knob, 30, 30);
    drag (*knob, 30, 16); // 14 up
    EXPECT_TRUE (recorder.take().empty());
    drag (*knob, 30, 15); // 15 up
    EXPECT_EQ (recorder.take(), (Words{{1, 5}}));
    drag (*knob, 60, 30); // 30 right
    EXPECT_EQ (recorder.take(), (Words{{1, 6}}));
    drag (*knob, 30, 75); // 45 down
    EXPECT_EQ (recorder.take(), (Words{{1, 1}}));
    drag (*knob, 30, 500);
    EXPECT_EQ (recorder.take(), (Words{{1, 0}}));

    // a knob with a step of zero pixels falls back to two pixels a step
    auto odd = make (3, 0, 127);
    odd->dragStep = 0.0f;
    odd->setValueAndText (10, {});
    press (*odd, 30, 30);
    drag (*odd, 30, 26);
    // 4 pixels up at 2 a step: 10 + 2 = 12.
    EXPECT_EQ (recorder.take(), (Words{{1, 12}}));
}

TEST_F (QelContTest, WheelStepsByOneWithinTheRange)
{
    // Any nonzero wheel delta moves exactly one step in its direction; at a range end or with zero
    // delta nothing is reported, and the value itself never moves.
    auto knob = make (3, 0, 127);
    knob->setValueAndText (126, {});
    wheel (*knob, 0.2f);
    EXPECT_EQ (recorder.take(), (Words{{1, 127}}));
    knob->setValueAndText (127, {});
    wheel (*knob, 0.2f);
    EXPECT_TRUE (recorder.take().empty());
    wheel (*knob, -0.2f);
    EXPECT_EQ (recorder.take(), (Words{{1, 126}}));
    wheel (*knob, 0.0f);
    EXPECT_TRUE (recorder.take().empty());
    EXPECT_EQ (knob->value, 127);

    // Lamp styles 200 and 201 ignore the wheel.
    for (int style : {200, 201})
    {
        auto lamp = make (style, 0, 1);
        lamp->setValueAndText (0, {});
        wheel (*lamp, 0.2f);
        EXPECT_TRUE (recorder.take().empty()) << style;
    }

    // the label plate takes no clicks but steps by the wheel
    auto plate = make (202, 0, 2048);
    plate->setValueAndText (0, "NONE");
    wheel (*plate, 0.2f);
    EXPECT_EQ (recorder.take(), (Words{{1, 1}}));
    wheel (*plate, -0.2f);
    EXPECT_TRUE (recorder.take().empty()) << "the minimum holds";
}

// ---------------------------------------------------------------- faders

TEST_F (QelContTest, FaderPressStartsADragOnlyInsideItsTravel)
{
    // For both styles a press starts a drag only from y = 13 (the thumb length) through y = 169;
    // 12.9 and 169.5 fall outside.
    for (int style : {4, 10})
    {
        auto f = make (style, 0, 127);
        const std::pair<float, bool> cases[] = {{5, false}, {200, false}, {12.9f, false}, {13, true},
                                                {50, true}, {169, true},  {169.5f, false}};
        for (const auto& [y, drags] : cases)
        {
            press (*f, 10, y);
            EXPECT_EQ (f->isDragging(), drags) << style << " at " << y;
            release (*f, 10, y);
        }
        // uiScale doubles the lower limit to 26, so 20 misses and 30 drags.
        f->uiScale = 2.0f;
        press (*f, 10, 20);
        EXPECT_FALSE (f->isDragging()) << "13 pixels at scale 2 is 26";
        press (*f, 10, 30);
        EXPECT_TRUE (f->isDragging());
    }
    EXPECT_TRUE (recorder.take().empty()) << "a press alone reports nothing";
}

TEST_F (QelContTest, FaderDragFollowsTheMouseByPixels)
{
    struct Case
    {
        int style, max;
        const char* name;
        float scale, y;
        int expected;
    };
    // Worked from the formula: 133 - (50 - 13 / 2) = 133 - 44 = 89, and 266 - 2 * 44 = 178.
    const Case cases[] = {
        // unnamed: maximum - scale * (y - thumbLength / 2)
        {4, 133, "", 1.0f, 50, 89},
        {4, 266, "", 1.0f, 50, 178},
        {10, 137, "", 1.0f, 50, 93},
        {77, 109, "", 1.0f, 50, 79},
        // named: the track lies 14 (style 4) or 12 (style 10) pixels lower, and the
        // mouse is measured from there: the same spot on the track gives the same value
        {4, 133, "Vol", 1.0f, 64, 89},
        {4, 133, "Vol", 2.0f, 78, 89},
        {4, 266, "Vol", 1.0f, 64, 178}, // two values a pixel: 14 pixels are 28 values
        {10, 137, "Vol", 1.0f, 62, 93},
        // the ends clamp
        {4, 133, "", 1.0f, 160, 0},
        {4, 133, "Vol", 1.0f, 15, 133},
    };
    for (const auto& c : cases)
    {
        auto f = make (c.style, 0, c.max, c.name);
        // uiScale doubles the named offset to 28, so y = 78 lands on the same track spot as y = 64
        // at scale 1 and gives the same 89.
        f->uiScale = c.scale;
        // The drag starts from a mid-range value that stays unchanged, showing that the drag only
        // proposes.
        f->setValueAndText (c.max / 2 + 1, {});
        press (*f, 10, 100);
        drag (*f, 10, c.y);
        EXPECT_EQ (recorder.take(), (Words{{1, c.expected}})) << c.style << " " << c.name << " at " << c.y;
        EXPECT_EQ (f->value, c.max / 2 + 1);
    }
}

// ---------------------------------------------------------------- switches and boxes

TEST_F (QelContTest, SwitchesReportTheToggledValue)
{
    auto sw = make (13, 0, 127);
    // At the minimum the switch reports the maximum, and from any other value the minimum: 0 gives
    // 127, while 5 and 127 both give 0.
    const std::pair<int, int> cases[] = {{0, 127}, {5, 0}, {127, 0}};
    for (const auto& [v, reported] : cases)
    {
        sw->setValueAndText (v, {});
        press (*sw, 20, 170);
        EXPECT_TRUE (sw->isClicked());
        release (*sw, 20, 170);
        EXPECT_FALSE (sw->isClicked());
        EXPECT_EQ (recorder.take(), (Words{{6, reported}})) << v;
    }

    // Styles 1 and 101 show as clicked while held and style 5 does not, yet all three report the
    // toggled values 1 then 0 and keep value 1.
    for (int style : {1, 101, 5})
    {
        auto marker = make (style, 0, 1);
        marker->setValueAndText (0, {});
        press (*marker, 5, 5);
        EXPECT_EQ (marker->isClicked(), style != 5) << style;
        release (*marker, 5, 5);
        marker->setValueAndText (1, {});
        press (*marker, 5, 5);
        release (*marker, 5, 5);
        EXPECT_EQ (recorder.take(), (Words{{6, 1}, {6, 0}})) << style;
        EXPECT_EQ (marker->value, 1);
    }
}

TEST_F (QelContTest, ValueBoxOffersItsValuesForAClickInItsTextBand)
{
    struct Case
    {
        float s, down, up;
        bool reports;
    };
    // Both ends of the click must fall low enough: at scale 1 a press at row 10 or a release at
    // row 13 fails while 11 and 14 count, and at scale 2 the limits double to 20 and 26.
    const Case cases[] = {
        {1.0f, 11, 14, true}, {1.0f, 10, 14, false}, {1.0f, 11, 13, false}, {1.0f, 30, 31, true},
        {2.0f, 21, 27, true}, {2.0f, 20, 27, false}, {2.0f, 21, 26, false},
    };
    for (const auto& c : cases)
    {
        auto box = make (0, 0, 20, {}, 120, 34);
        box->uiScale = c.s;
        box->setValueAndText (9, "9");
        press (*box, 40, c.down);
        release (*box, 40, c.up);
        // A counted click reports kind 4 with the current value, 9, unchanged.
        EXPECT_EQ (recorder.take(), c.reports ? (Words{{4, 9}}) : Words{}) << c.s << " " << c.down << " " << c.up;
        EXPECT_FALSE (box->isClicked());
    }

    // without a press the release alone offers nothing
    auto box = make (0, 0, 20, {}, 120, 34);
    release (*box, 40, 20);
    EXPECT_TRUE (recorder.take().empty());
}

TEST_F (QelContTest, DropDownBoxAndTextPlateStepWithWrapAround)
{
    // Style 8 reports kind 7 with the next value and wraps from the maximum: 3 gives 0.
    auto box = make (8, 0, 3, {}, 120, 34);
    const std::pair<int, int> cases[] = {{0, 1}, {2, 3}, {3, 0}};
    for (const auto& [v, next] : cases)
    {
        box->setValueAndText (v, {});
        press (*box, 40, 20);
        EXPECT_TRUE (box->isClicked());
        release (*box, 40, 20);
        EXPECT_EQ (recorder.take(), (Words{{7, next}})) << v;
    }
    press (*box, 40, 5); // above the text band
    release (*box, 40, 20);
    EXPECT_TRUE (recorder.take().empty());

    // The text plate steps the same way, from 1 back to 0.
    auto plate = make (203, 0, 1, {}, 34, 11);
    plate->valueTexts = {"PRE", "POST"};
    plate->setValueAndText (1, {});
    press (*plate, 5, 5);
    EXPECT_TRUE (plate->isClicked());
    release (*plate, 5, 5);
    EXPECT_EQ (recorder.take(), (Words{{7, 0}}));
}

TEST_F (QelContTest, IndicatorsIgnoreClicks)
{
    // Styles 200 to 202 neither click nor drag, so no gesture reports anything.
    for (int style : {200, 201, 202})
    {
        auto lamp = make (style, 0, 1);
        lamp->setValueAndText (1, "on");
        press (*lamp, 5, 5);
        EXPECT_FALSE (lamp->isClicked()) << style;
        EXPECT_FALSE (lamp->isDragging()) << style;
        drag (*lamp, 5, 50);
        release (*lamp, 5, 5);
        EXPECT_TRUE (recorder.take().empty()) << style;
    }
}

// ---------------------------------------------------------------- single values

TEST_F (QelContTest, ControlsOfOneValueDrawAndDragSafely)
{
    // knobs, faders and drawbars whose minimum equals their maximum
    for (int style : {3, 4, 10, 77})
    {
        // With min equal to max the value clamps to 5, the frame is 0 and faders rest at their
        // bottom; the name on style 4 also exercises the offset track.
        auto c = make (style, 5, 5, style == 4 ? "Vol" : "");
        c->setValueAndText (9, "5");
        EXPECT_EQ (c->value, 5);
        EXPECT_EQ (c->getKnobFrame(), 0);
        if (style != 3)
        {
            EXPECT_EQ (c->getFaderPosition(), style == 4 ? 134 : (style == 10 ? 138 : 110)) << style;
        }
        press (*c, 10, 60);
        drag (*c, 40, 10);
        drag (*c, 10, 160);
        release (*c, 10, 160);
        wheel (*c, 1.0f);
        wheel (*c, -1.0f);
        EXPECT_TRUE (recorder.take().empty()) << style;
        const auto image = paintOf (*c);
        EXPECT_TRUE (image.isValid());
    }

    // one-entry switches, boxes and plates toggle and step onto their only value
    auto sw = make (13, 1, 1);
    sw->setValueAndText (1, {});
    press (*sw, 20, 170);
    release (*sw, 20, 170);
    auto box = make (8, 0, 0, {}, 120, 34);
    box->setValueAndText (0, {});
    press (*box, 40, 20);
    release (*box, 40, 20);
    auto plate = make (203, 0, 0, {}, 34, 11);
    plate->valueTexts = {"ONLY"};
    plate->setValueAndText (0, {});
    press (*plate, 5, 5);
    release (*plate, 5, 5);
    // The switch at its only value 1 reports 1, and the box and plate both wrap onto 0.
    EXPECT_EQ (recorder.take(), (Words{{6, 1}, {7, 0}, {7, 0}}));
    for (auto* c : {sw.get(), box.get(), plate.get()})
        EXPECT_TRUE (paintOf (*c).isValid());

    // an inverted range holds its minimum
    auto inverted = make (4, 9, 2);
    inverted->setValueAndText (100, {});
    EXPECT_EQ (inverted->value, 9);
    EXPECT_EQ (inverted->getFaderPosition(), 134);
}

TEST_F (QelContTest, DrawbarOffsets)
{
    // For max 8 each step pulls 11 pixels further from -3 (3 gives -36, 8 gives -91); values
    // outside 0..max, and max 0, give the same -3 as zero.
    const std::tuple<int, int, int> cases[] = {
        {3, 8, -36},  {0, 8, -3},      {8, 8, -91},    {1, 8, -14},   {9, 8, -3},  {-1, 8, -3},
        {0, 127, -3}, {127, 127, -94}, {64, 127, -49}, {16, 16, -91}, {0, 16, -3}, {5, 0, -3},
    };
    for (const auto& [v, max, offset] : cases)
        EXPECT_EQ (QelCont::drawbarOffset (v, max), offset) << v << " of " << max;
}

// ---------------------------------------------------------------- pixels

TEST_F (QelContTest, DrawbarIsDrawnPulledUpByItsOffset)
{
    auto bar = make (77, 0, 8, {}, 40, 170);
    bar->image = skinImage (SkinId::drawbarBrown);
    const int column = 4 + 16; // x0 = (40 - 32) / 2, the middle of the handle
    const int imageBottom = lowestOpaqueRow (bar->image, 16);
    bar->setValueAndText (0, {});
    const int restingBottom = lowestOpaqueRow (paintOf (*bar), column);
    bar->setValueAndText (3, {});
    const int pulledBottom = lowestOpaqueRow (paintOf (*bar), column);
    // The painted bottom rises by the offset's magnitude: 3 rows at value 0 and 36 at value 3.
    EXPECT_EQ (restingBottom, imageBottom - 3);
    EXPECT_EQ (pulledBottom, imageBottom - 36);
}

TEST_F (QelContTest, PaintShowsStateInThePixels)
{
    // the lamp's lens is blue when on
    auto lamp = make (200, 0, 1, {}, 17, 11);
    lamp->setValueAndText (0, {});
    const auto off = paintOf (*lamp).getPixelAt (8, 5);
    lamp->setValueAndText (1, {});
    const auto on = paintOf (*lamp).getPixelAt (8, 5);
    EXPECT_GT (on.getBlue(), off.getBlue() + 60);

    // the two-state switch lights its body
    auto sw = make (13, 0, 1, "Hold", 60, 60);
    sw->setValueAndText (0, {});
    // The same body pixel is read in both states, so only the lit state differs.
    const auto swOff = paintOf (*sw).getPixelAt (30, 60 - 28 + 18);
    sw->setValueAndText (1, {});
    const auto swOn = paintOf (*sw).getPixelAt (30, 60 - 28 + 18);
    EXPECT_GT (swOn.getBlue(), swOff.getBlue() + 60);

    // the fader's thumb moves from the bottom to the top of its track
    auto fader = make (4, 0, 133, {}, 50, 185);
    fader->setValueAndText (133, {});
    const auto top = paintOf (*fader);
    fader->setValueAndText (0, {});
    const auto bottom = paintOf (*fader);
    // The alpha at rows 8 and 142 shows which end of the track the thumb is at: near the top at
    // the maximum and near the bottom at the minimum.
    EXPECT_GT (top.getPixelAt (5, 8).getAlpha(), 200);
    EXPECT_LT (top.getPixelAt (5, 142).getAlpha(), 60);
    EXPECT_GT (bottom.getPixelAt (5, 142).getAlpha(), 200);
    EXPECT_LT (bottom.getPixelAt (5, 8).getAlpha(), 60);

    // the text plate changes its face while held
    auto plate = make (203, 0, 1, {}, 34, 11);
    plate->setValueAndText (0, {});
    const auto up = paintOf (*plate).getPixelAt (2, 5);
    press (*plate, 5, 5);
    const auto down = paintOf (*plate).getPixelAt (2, 5);
    EXPECT_NE (up, down);
    release (*plate, 5, 5);
    recorder.take();
}

TEST_F (QelContTest, CapturedBackgroundIsDrawnFirst)
{
    // The lamp at (50, 60) copies the parent region beneath it, so the green patch at (70, 72)
    // shows locally at x 20..29, y 12..19, and capturing makes the control opaque.
    juce::Image parent (juce::Image::ARGB, 200, 200, true);
    parent.clear ({0, 0, 200, 200}, juce::Colours::darkred);
    parent.clear ({70, 72, 10, 8}, juce::Colours::green);
    auto lamp = make (200, 0, 1, {}, 30, 20);
    lamp->setTopLeftPosition (50, 60);
    lamp->captureBackground (parent);
    EXPECT_TRUE (lamp->isOpaque());
    const auto image = paintOf (*lamp);
    EXPECT_EQ (image.getPixelAt (20, 2).getARGB(), juce::Colours::darkred.getARGB());
    EXPECT_EQ (image.getPixelAt (25, 15).getARGB(), juce::Colours::green.getARGB());
    EXPECT_NE (image.getPixelAt (8, 5).getARGB(), juce::Colours::darkred.getARGB()) << "the lamp over it";

    // A zero-size control captures nothing and stays non-opaque.
    QelCont empty (processor.get());
    empty.captureBackground (parent); // zero size: nothing
    EXPECT_FALSE (empty.isOpaque());
}

TEST_F (QelContTest, ListenerMayDeleteTheControlFromItsCallback)
{
    struct Deleter : QelContListener
    {
        void controlEvent (QelCont*, ControlEvent) override { owned.reset(); }
        std::unique_ptr<QelCont> owned;
    } deleter;
    // Depending on the style, the event arrives on the press or on the release, so the release is
    // sent only if the control outlived the press; either way, the callback deletes it.
    for (int style : {13, 1, 203, 8})
    {
        deleter.owned = make (style, 0, 3, {}, 60, 40);
        deleter.owned->addListener (&deleter);
        auto* raw = deleter.owned.get();
        press (*raw, 10, 20);
        if (deleter.owned != nullptr)
            release (*raw, 10, 20);
        EXPECT_EQ (deleter.owned, nullptr) << style;
    }
    recorder.take();
}
