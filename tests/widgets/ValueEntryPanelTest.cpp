/*
 * Tests the value-entry panel (i_Control) opened on a TavCont cell, plus its list (i_Grid) and
 * slider (iScrollClass) on their own. The fixture gives the cell its address fields and opens the
 * panel with a chosen range, display type and value. Tests then drive it through keypad keys, the
 * mode button, the list and the slider. A choice reaches the cell only after deliver() dispatches
 * the pending change messages of the list and slider. Each test then checks the cell's events, the
 * bytes sent against streamFor, and where the list and slider now stand.
 */
#include "support/WidgetTestSupport.h"
#include "link/ParameterAddressStream.h"
#include "support/SenderTestFixture.h"
#include "widgets/TavCont.h"
#include "widgets/iScrollClass.h"
#include "widgets/i_Control.h"
#include "widgets/i_Grid.h"

namespace
{
using Bytes = LoopbackMidiPorts::Bytes;

class ValueEntryPanelTest : public SenderTest
{
protected:
    // The bytes the tests expect come from the fixed address list in streamFor, not from these
    // fields, so changing an address field here needs a matching change there.
    ValueEntryPanelTest()
    {
        cell.controlId = 9;
        cell.group = 4;
        cell.channel = 1;
        cell.addrKind = 1;
        cell.addr1 = 1;
        cell.addr3 = 7;
        cell.name = "Cutoff";
        // The layout places its column from the right edge and never uses a width below 1024. With
        // these bounds the list starts at x 754, which is why a press at x 900 counts as on the
        // column.
        panel.setBounds (0, 0, 1024, 768);
    }

    /** Opens the panel on the cell with the range, display type and value. */
    void openOn (int minimum, int maximum, int value, int displayType = 0)
    {
        cell.minimum = minimum;
        cell.maximum = maximum;
        cell.valueTextId = displayType;
        // Opening fills the list from minimum..maximum and the display type, so those are set
        // before openFor.
        cell.setBoundsAndStyle (0, 0, 60, 40, 0);
        cell.setValueSilently (value);
        panel.openFor (&cell);
        // Clearing the cell's events and draining sent() throws away whatever the opening
        // produced, so each test checks only what its own clicks cause.
        cell.events.clear();
        sent();
    }

    // Finds a keypad button by its label. It throws rather than returning a default, so a
    // misspelled key fails the test at once.
    QelBut& key (const juce::String& text)
    {
        for (auto* b : panel.keypad)
            if (b->text == text)
                return *b;
        throw std::runtime_error ("no key");
    }

    /** Presses the buttons one after another, as their inner button reports a press. */
    void click (std::initializer_list<const char*> texts)
    {
        for (auto* t : texts)
        {
            auto& b = key (t);
            // Passing the button's own inner textButton takes the same path as a real press of
            // that key.
            b.buttonClicked (b.textButton.get());
        }
    }

    void clickMode() { panel.modeButton->buttonClicked (panel.modeButton->textButton.get()); }

    /** Delivers the change messages of the list and the slider to the panel. */
    void deliver()
    {
        // Until these run, a choice made through the list or slider has not reached the cell, so
        // nothing is sent and no cell event exists.
        panel.list->dispatchPendingMessages();
        panel.slider->dispatchPendingMessages();
    }

    /** A display type whose texts over 0..15 leave gaps: at least three values with a text
        and a value without one after the first of them. */
    struct Gapped
    {
        int displayType = -1;
        juce::Array<int> values; // the values of 0..15 with a text
        int gap = -1;            // a value without a text
    };

    // Tries display types 0..599 and returns the first whose texts over 0..15 give at least three
    // values and a gap. The gap is the first textless value after the first value that has a text.
    // For example, texts on 0, 1, 3 and 4 give values {0, 1, 3, 4} and gap 2. When no type
    // qualifies it returns displayType -1, which the tests reject with ASSERT_GE.
    Gapped gappedType()
    {
        for (int t = 0; t < 600; ++t)
        {
            Gapped g;
            g.displayType = t;
            for (int v = 0; v <= 15; ++v)
            {
                if (state.objectStore.getValueText (t, v).isNotEmpty())
                    g.values.add (v);
                else if (g.gap < 0 && ! g.values.isEmpty())
                    g.gap = v;
            }
            if (g.values.size() >= 3 && g.gap >= 0)
                return g;
        }
        return {};
    }

    juce::String typed() const { return panel.entryLabel->getText(); }

    // Unpacks each packed event word, checks that it has kind 17 and collects its value. It then
    // clears the events so the next call sees only newer ones.
    std::vector<int> cellEventValues()
    {
        std::vector<int> out;
        for (auto w : cell.events)
        {
            const auto e = ControlEvent::unpack (w);
            EXPECT_EQ (e.kind, 17);
            out.push_back (e.value);
        }
        cell.events.clear();
        return out;
    }

    // buildParameterStream returns a flat sequence of triples. Each triple becomes one three-byte
    // message whose status is 0xb0 plus the triple's first element. The i + 2 < size test skips
    // any incomplete triple at the end.
    std::vector<Bytes> streamFor (int value)
    {
        const auto triples = buildParameterStream (cell.channel, {1, 0, 1, 0, 7}, value);
        std::vector<Bytes> out;
        for (size_t i = 0; i + 2 < triples.size(); i += 3)
            out.push_back ({(std::uint8_t) (0xb0 + triples[i]), triples[i + 1], triples[i + 2]});
        return out;
    }

    // Members are destroyed in reverse order of declaration, so the panel goes before the cell it
    // may still target.
    TavCont cell{&state};
    i_Control panel{&state};
};

TEST_F (ValueEntryPanelTest, OpensOnTheControlsValue)
{
    EXPECT_FALSE (panel.isOpen);
    openOn (0, 127, 64);
    EXPECT_TRUE (panel.isOpen);
    EXPECT_TRUE (panel.isVisible());
    EXPECT_EQ (panel.target, &cell);
    // A range of 0..127 gives 128 entries, and value 64 is row 64, which is also the first row
    // shown.
    EXPECT_EQ (panel.list->entryCount, 128);
    EXPECT_EQ (panel.list->selectedRow, 64);
    EXPECT_EQ (panel.list->firstRow, 64);
    EXPECT_EQ (panel.slider->maximum, 127);
    EXPECT_EQ (panel.slider->position, 64);
    EXPECT_EQ (panel.nameLabel->getText(), "Cutoff");
    EXPECT_EQ (panel.valueLabel->getText(), state.objectStore.getValueText (0, 64));
    // Opening selects the row without posting a list event, so it does not echo a choice back to
    // the cell.
    EXPECT_TRUE (panel.list->events.isEmpty());

    // values without a text are left out; a value without an entry selects nothing
    const auto gapped = gappedType();
    ASSERT_GE (gapped.displayType, 0);
    // Opening on the gap value, which has no entry, leaves no row selected and puts the slider at
    // its first position.
    openOn (0, 15, gapped.gap, gapped.displayType);
    EXPECT_EQ (panel.list->entryCount, gapped.values.size());
    EXPECT_EQ (panel.list->values, gapped.values);
    EXPECT_EQ (panel.list->selectedRow, -1);
    EXPECT_EQ (panel.slider->position, 0);
    paintOf (panel);
}

TEST_F (ValueEntryPanelTest, KeypadTypesANumberAndEnterChoosesIt)
{
    openOn (0, 127, 64);
    // The label holds four characters, so the fifth key ("5") is dropped.
    click ({"1", "2", "3", "4", "5"});
    EXPECT_EQ (typed(), "1234");
    // "-" toggles the sign, and on an empty label it yields "0".
    click ({"-"});
    EXPECT_EQ (typed(), "-1234");
    click ({"-"});
    EXPECT_EQ (typed(), "1234");
    click ({"C"});
    EXPECT_EQ (typed(), "");
    click ({"-"});
    EXPECT_EQ (typed(), "0");

    // A digit typed after a lone "0" replaces it, so "0" then "7" reads "7".
    click ({"0", "7"});
    EXPECT_EQ (typed(), "7");
    // ENTER picks the entry for 7, clears the label, and after delivery the list, slider and value
    // text all follow the choice.
    click ({"ENTER"});
    deliver();
    EXPECT_EQ (cell.value, 7);
    EXPECT_EQ (cellEventValues(), std::vector<int>{7});
    EXPECT_EQ (sent(), streamFor (7));
    EXPECT_EQ (typed(), "");
    EXPECT_EQ (panel.list->selectedRow, 7);
    EXPECT_EQ (panel.slider->position, 7);
    EXPECT_EQ (panel.valueLabel->getText(), state.objectStore.getValueText (0, 7));

    // a number without an entry is only cleared; an empty label does nothing
    click ({"9", "9", "9", "ENTER", "ENTER"});
    deliver();
    EXPECT_EQ (typed(), "");
    EXPECT_EQ (cell.value, 7);
    EXPECT_TRUE (sent().empty());
}

TEST_F (ValueEntryPanelTest, NegativeValuesByKeypadAndByDoubleClick)
{
    openOn (-24, 24, 0);
    // In -24..24 row 0 is -24, so -5 sits at row -5 - (-24) = 19.
    click ({"5", "-", "ENTER"});
    deliver();
    EXPECT_EQ (cell.value, -5);
    EXPECT_EQ (sent(), streamFor (-5));
    EXPECT_EQ (panel.list->selectedRow, 19);

    openOn (-24, 24, 0);
    auto& list = *panel.list;
    // Value 0 is row 24. Five wheel steps of 0.5 each move up one row, from 24 to 19, so the top
    // row then holds -5.
    EXPECT_EQ (list.firstRow, 24);
    for (int i = 0; i < 5; ++i)
        wheel (list, 0.5f);
    EXPECT_EQ (list.firstRow, 19);
    press (list, 50, 5);
    list.mouseDoubleClick (mouseAt (list, 50, 5));
    deliver();
    EXPECT_EQ (cell.value, -5);
    // The cell receives -5 twice: once for the press that selects the row and once for the double
    // click, which also closes the panel.
    EXPECT_EQ (cellEventValues(), (std::vector<int>{-5, -5}));
    EXPECT_FALSE (panel.isOpen);
    EXPECT_FALSE (panel.isVisible());
    EXPECT_TRUE (list.events.isEmpty());
}

TEST_F (ValueEntryPanelTest, IncAndDecStepThroughTheListAndDecIsNotTheModeKey)
{
    const auto gapped = gappedType();
    ASSERT_GE (gapped.displayType, 0);
    // Opening on the gap leaves no row selected, so DEC has nothing to step from and does nothing.
    openOn (0, 15, gapped.gap, gapped.displayType); // none selected
    const int last = gapped.values.size() - 1;
    click ({"DEC"});
    EXPECT_EQ (panel.list->selectedRow, -1);
    // INC with nothing selected selects row 0, and DEC at row 0 stays there.
    click ({"INC"});
    deliver();
    EXPECT_EQ (panel.list->selectedRow, 0);
    EXPECT_EQ (cell.value, gapped.values[0]);
    click ({"DEC"});
    deliver();
    EXPECT_EQ (panel.list->selectedRow, 0);
    std::vector<int> expected{gapped.values[0]};
    // Each INC steps one row and gives one cell event with that row's value, so the expected
    // values are the list's values in order.
    for (int i = 1; i <= last; ++i)
    {
        click ({"INC"});
        expected.push_back (gapped.values[i]);
    }
    click ({"INC"}); // at the last row: nothing
    deliver();
    EXPECT_EQ (panel.list->selectedRow, last);
    // The slider position is the row index, not the value, so it equals last even though the
    // values skip the gap.
    EXPECT_EQ (panel.slider->position, last);
    EXPECT_EQ (cellEventValues(), expected);
    EXPECT_FALSE (panel.sliderMode); // DEC and INC never switch the mode

    click ({"DEC"});
    deliver();
    EXPECT_EQ (panel.list->selectedRow, last - 1);
    // The mode button shares DEC's id, yet clicking it switches the mode only and leaves the
    // selection alone.
    clickMode(); // shares DEC's id, but switches the mode only
    deliver();
    EXPECT_TRUE (panel.sliderMode);
    EXPECT_EQ (panel.list->selectedRow, last - 1);
    EXPECT_EQ (panel.modeButton->text, "LIST");
}

TEST_F (ValueEntryPanelTest, SliderChoosesAndTheListFollowsBack)
{
    openOn (0, 127, 64);
    clickMode();
    EXPECT_TRUE (panel.slider->isVisible());
    EXPECT_FALSE (panel.list->isVisible());
    EXPECT_EQ (panel.slider->position, 64);

    auto& slider = *panel.slider;
    // A press alone does not move the slider. Dragging to y 0 gives the maximum, 127, and dragging
    // to y 480 gives 0.
    slider.mouseDown (mouseAt (slider, 40, 200));
    deliver();
    EXPECT_EQ (cell.value, 64); // a press alone moves nothing
    drag (slider, 40, 0);
    deliver();
    EXPECT_EQ (slider.position, 127);
    EXPECT_EQ (cell.value, 127);
    EXPECT_EQ (sent(), streamFor (127));
    drag (slider, 40, 480);
    deliver();
    EXPECT_EQ (cell.value, 0);
    // A drag above the top clamps to the maximum, 127.
    drag (slider, 40, -50);
    deliver();
    EXPECT_EQ (cell.value, 127);
    EXPECT_EQ (panel.list->selectedRow, 64); // the list does not follow while sliding
    paintOf (panel);

    clickMode();
    EXPECT_FALSE (panel.sliderMode);
    EXPECT_EQ (panel.modeButton->text, "SLIDER");
    // Leaving slider mode selects the slider's row in the list and scrolls so that it is the last
    // visible row. With 16 rows shown that makes the first row 128 - 16 = 112.
    EXPECT_EQ (panel.list->selectedRow, 127);
    EXPECT_EQ (panel.list->firstRow, 128 - 16);
    EXPECT_TRUE (panel.list->events.isEmpty());
}

TEST_F (ValueEntryPanelTest, AClickLeftOfTheColumnCloses)
{
    openOn (0, 127, 64);
    // At width 1024 the column starts at x 754, so x 900 is on it and x 100 is left of it.
    press (panel, 900, 300); // on the column
    EXPECT_TRUE (panel.isOpen);
    press (panel, 100, 300);
    EXPECT_FALSE (panel.isOpen);
    // A close parks the panel off screen at (-500, -500) rather than only hiding it, and it
    // changes nothing on the cell.
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (-500, -500, 50, 50));
    EXPECT_EQ (cell.value, 64);
    EXPECT_TRUE (sent().empty());
}

TEST_F (ValueEntryPanelTest, LayoutFollowsTheRightEdge)
{
    panel.setBounds (0, 0, 1400, 800);
    // Each part is placed at a fixed offset from the right edge: the list at width - 270, the
    // slider at width - 180, and the first key at width - 250.
    EXPECT_EQ (panel.list->getBounds(), juce::Rectangle<int> (1400 - 270, 60, 240, 480));
    EXPECT_EQ (panel.slider->getBounds(), juce::Rectangle<int> (1400 - 180, 60, 80, 480));
    EXPECT_EQ (key ("1").getBounds(), juce::Rectangle<int> (1400 - 250, 550, 40, 40));
    EXPECT_EQ (key ("ENTER").getBounds(), juce::Rectangle<int> (1400 - 96, 694, 60, 40));
    EXPECT_EQ (panel.modeButton->getBounds(), juce::Rectangle<int> (1400 - 96, 558, 60, 25));
    // Below 1024 the layout keeps 1024 as its width, so the parts stay at the same X and reach
    // past the right edge.
    panel.setBounds (0, 0, 800, 600); // narrower than the layout: X stays 1024
    EXPECT_EQ (panel.list->getBounds().getX(), 1024 - 270);
}

//==============================================================================

struct ListFixture : ::testing::Test
{
    // At 480 pixels high with rows 30 pixels tall, 16 rows are visible.
    ListFixture() { list.setBounds (0, 0, 240, 480); }

    // Gives the list count entries, with values and texts both 0..count-1, then clears the
    // selection and scrolls to the top.
    void fill (int count)
    {
        list.values.clear();
        list.texts.clear();
        for (int i = 0; i < count; ++i)
        {
            list.values.add (i);
            list.texts.add (juce::String (i));
        }
        list.entryCount = count;
        list.selectedRow = -1;
        list.firstRow = 0;
    }

    i_Grid list;
};

TEST_F (ListFixture, LongListsScrollByTheirThumb)
{
    fill (10000);
    list.firstRow = 5000;
    // The first row can go no further than 10000 - 16 = 9984, which maps to 437 pixels of thumb
    // travel. At row 5000 the thumb top is 437 / 9984 * 5000, about 218.
    EXPECT_EQ (list.thumbTop(), (int)(437.0f / 9984.0f * 5000.0f));
    list.firstRow = 0;
    press (list, 220, 10); // on the thumb
    EXPECT_TRUE (list.thumbDragged);
    drag (list, 220, 110, {220, 10});
    // Dragging the thumb 100 pixels down turns those pixels back into rows: 100 / (437 / 9984) is
    // about 2284. Dragging far below clamps to the last first row, 9984.
    EXPECT_EQ (list.firstRow, (int)(100.0f / (437.0f / 9984.0f)));
    drag (list, 220, 5000, {220, 10});
    EXPECT_EQ (list.firstRow, 10000 - 16);
    release (list, 220, 5000);

    // the scroll zone below the thumb pages down one row, with the timer running
    list.firstRow = 0;
    // The thumb is at the top, so y 300 falls in the zone below it. The press scrolls one row and
    // starts the timer, each tick scrolls one more row, and the release stops it.
    press (list, 220, 300);
    EXPECT_EQ (list.firstRow, 1);
    EXPECT_TRUE (list.isTimerRunning());
    list.timerCallback();
    EXPECT_EQ (list.firstRow, 2);
    release (list, 220, 300);
    EXPECT_FALSE (list.isTimerRunning());
    paintOf (list);
}

TEST_F (ListFixture, RowClicksAndSmallAndEmptyLists)
{
    fill (40);
    ChangeCounter changes (list);
    // With 30-pixel rows, y 95 is row 3. The press posts one packed event of kind 6 carrying row
    // 3, which arrives as one change message.
    press (list, 50, 95);
    EXPECT_EQ (list.selectedRow, 3);
    ASSERT_EQ (list.events.size(), 1);
    EXPECT_EQ (list.events[0], ControlEvent::pack (6, 0, 0, 0, 3));
    EXPECT_EQ (changes.deliver(), 1);
    drag (list, 50, 600, {50, 95}); // below the list: one row per drag event
    EXPECT_EQ (list.firstRow, 1);
    // selectRow scrolls so that row 39 is the last visible row: 39 - 15 = 24.
    list.selectRow (39, false);
    EXPECT_EQ (list.firstRow, 24);
    list.selectRow (40, true); // outside: ignored
    EXPECT_EQ (list.selectedRow, 39);

    for (int count : {1, 0})
    {
        fill (count);
        list.events.clear();
        // A press below the entries selects the last entry. With one entry that is row 0 and one
        // event; with none it is -1 and no event.
        press (list, 50, 400);
        EXPECT_EQ (list.selectedRow, count - 1);
        EXPECT_EQ (list.events.size(), count);
        press (list, 220, 400);
        drag (list, 220, 100, {220, 400});
        // With no more rows than fit, the thumb, the drag and the wheel all leave the first row at
        // 0.
        wheel (list, -1.0f);
        EXPECT_EQ (list.firstRow, 0);
        EXPECT_EQ (list.thumbTop(), -43);
        paintOf (list);
    }

    iScrollClass slider;
    slider.place (0);
    // With a maximum of 0 a drag has no range to move in, so the position stays 0.
    slider.maximum = 0;
    drag (slider, 10, 0);
    EXPECT_EQ (slider.position, 0);
    paintOf (slider);
}
} // namespace

namespace
{
// Destroying the target control clears panel.target. A later INC or ENTER then sends nothing
// instead of reaching a control that no longer exists.
TEST_F (ValueEntryPanelTest, AChoiceAfterTheControlIsGoneIsDropped)
{
    auto shortLived = std::make_unique<TavCont> (&state);
    shortLived->addrKind = 1;
    shortLived->maximum = 127;
    shortLived->setBoundsAndStyle (0, 0, 60, 40, 0);
    panel.openFor (shortLived.get());
    shortLived.reset();
    EXPECT_EQ (panel.target, nullptr);
    click ({"INC", "7", "ENTER"});
    deliver();
    EXPECT_TRUE (sent().empty());
}
} // namespace
