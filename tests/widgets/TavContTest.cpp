/*
 * Tests the parameter cell TavCont against a SenderTest fixture whose sent() returns the MIDI
 * messages sent since the last call. A user change queues packed ControlEvent words in the cell's
 * events and, when the cell has an address, sends the stream built by buildParameterStream. The
 * helpers rebuild that stream on their own so exact byte sequences can be compared. The tests
 * cover stepping, list requests, knob, slider and box dragging, range changes, all-channel and
 * linked sends, painting, and reading and writing the multi loaded from a bank.
 */
#include "widgets/TavCont.h"

#include "support/WidgetTestSupport.h"
#include "link/ParameterAddressStream.h"
#include "model/ImageBytes.h"
#include "support/SenderTestFixture.h"

namespace
{
using Bytes = LoopbackMidiPorts::Bytes;

/** The controller messages of one parameter stream. */
std::vector<Bytes> streamOf (int channel, ParameterAddressStream::Address address, int value)
{
    // buildParameterStream gives flat triples of channel, controller and value.
    const auto triples = buildParameterStream (channel, address, value);
    std::vector<Bytes> out;
    // Stopping while i + 2 < size drops any incomplete trailing triple; clamping the channel to 15
    // keeps the status byte inside 0xb0 to 0xbf.
    for (size_t i = 0; i + 2 < triples.size(); i += 3)
        out.push_back ({(std::uint8_t) (0xb0 + juce::jmin ((int)triples[i], 15)), triples[i + 1], triples[i + 2]});
    return out;
}

// Joins expected streams in order for checks that cover several steps.
std::vector<Bytes> concat (std::initializer_list<std::vector<Bytes>> parts)
{
    std::vector<Bytes> out;
    for (auto& p : parts)
        out.insert (out.end(), p.begin(), p.end());
    return out;
}

class TavContTest : public SenderTest
{
protected:
    /** A bound cell of the given style and range. */
    std::unique_ptr<TavCont> makeCell (int style, int minimum, int maximum, int value = 0)
    {
        // The fixed id 21, group 5, channel 2 and address 1, 0, 1, 0, 22 are the values the event
        // and stream checks below compare against.
        auto cell = std::make_unique<TavCont> (&state);
        cell->controlId = 21;
        cell->group = 5;
        cell->channel = 2;
        cell->addrKind = 1;
        cell->addrSub = 0;
        cell->addr1 = 1;
        cell->addr2 = 0;
        cell->addr3 = 22;
        cell->minimum = minimum;
        cell->maximum = maximum;
        // Bounds 60 by 180 with the chosen style; the value is set silently so that making the
        // cell queues and sends nothing.
        cell->setBoundsAndStyle (0, 0, 60, 180, style);
        cell->setValueSilently (value);
        return cell;
    }

    /** The cell's queue as events, emptied. */
    static std::vector<ControlEvent> drain (TavCont& cell)
    {
        std::vector<ControlEvent> out;
        // Unpacks each queued word, then clears the queue so the next check sees only new events.
        for (auto w : cell.events)
            out.push_back (ControlEvent::unpack (w));
        cell.events.clear();
        return out;
    }

    std::vector<Bytes> streamFor (const TavCont& cell, int value)
    {
        return streamOf (cell.channel, {cell.addrKind, cell.addrSub, cell.addr1, cell.addr2, cell.addr3}, value);
    }
};

TEST_F (TavContTest, ValueBoxStepsShortRangesAndAsksForTheListOfLongOnes)
{
    // With the four values 0 to 3, each click steps by one and wraps from 3 to 0. Each click
    // queues one kind-17 event with the cell's id, group, channel and value, and sends its stream.
    auto box = makeCell (0, 0, 3);
    for (int expected : {1, 2, 3, 0})
    {
        press (*box, 5, 5);
        release (*box, 5, 5);
        EXPECT_EQ (box->value, expected);
        const auto events = drain (*box);
        ASSERT_EQ (events.size(), 1u);
        EXPECT_EQ (events[0].kind, 17);
        EXPECT_EQ (events[0].controlId, 21);
        EXPECT_EQ (events[0].group, 5);
        EXPECT_EQ (events[0].channel, 2);
        EXPECT_EQ (events[0].value, expected);
        EXPECT_EQ (sent(), streamFor (*box, expected));
    }

    // With five values, 0 to 4, a press in styles 0, 54 and 53 does not step. The value stays 2,
    // one kind-19 event is queued along with a change message, and nothing is sent.
    for (int style : {0, 54, 53})
    {
        auto longBox = makeCell (style, 0, 4, 2);
        ChangeCounter changes (*longBox);
        press (*longBox, 5, 5);
        EXPECT_EQ (longBox->value, 2) << style;
        ASSERT_EQ (longBox->events.size(), 1);
        EXPECT_EQ (ControlEvent::unpack (longBox->events[0]).kind, 19);
        EXPECT_EQ (changes.deliver(), 1);
        EXPECT_TRUE (sent().empty());
    }
}

TEST_F (TavContTest, ValueListRequestCarriesNoGroup)
{
    auto cell = makeCell (0, 0, 100);
    cell->group = 3;
    cell->channel = 2;
    cell->mouseDoubleClick (mouseAt (*cell, 3, 3));
    ASSERT_EQ (cell->events.size(), 1);
    const auto word = cell->events[0];
    // The kind is in the top 16 bits (0x13 is 19), then the control id, then the channel. The low
    // 16 bits are zero even though group is 3.
    EXPECT_EQ (word >> 48, 0x13u);
    EXPECT_EQ ((word >> 32) & 0xffff, 21u);
    EXPECT_EQ ((word >> 16) & 0xffff, 0x0002u);
    EXPECT_EQ (word & 0xffff, 0u);
}

TEST_F (TavContTest, UserChangesOnlyWhenTheValueMovesButSetValueAlwaysNotifies)
{
    auto cell = makeCell (0, 0, 100, 40);
    // Setting the value the cell already holds queues and sends nothing.
    cell->setValueByUser (40);
    EXPECT_TRUE (cell->events.isEmpty());
    EXPECT_TRUE (sent().empty());

    cell->setValueByUser (500); // clamped to the maximum
    EXPECT_EQ (cell->value, 100);
    EXPECT_EQ (drain (*cell).size(), 1u);
    EXPECT_EQ (sent(), streamFor (*cell, 100));

    // As these calls show, the second flag queues an event and the third sends the stream, each on
    // its own.
    cell->setValue (100, true, false);
    const auto events = drain (*cell);
    ASSERT_EQ (events.size(), 1u);
    EXPECT_EQ (events[0].kind, 17);
    EXPECT_EQ (events[0].value, 100);
    EXPECT_TRUE (sent().empty());

    // -7 is clamped to the minimum 0 before sending.
    cell->setValue (-7, false, true);
    EXPECT_EQ (cell->value, 0);
    EXPECT_TRUE (cell->events.isEmpty());
    EXPECT_EQ (sent(), streamFor (*cell, 0));

    cell->setValueSilently (33);
    EXPECT_TRUE (cell->events.isEmpty());
    EXPECT_TRUE (sent().empty());

    // With addrKind 0 the event is still queued, but no stream goes out.
    cell->addrKind = 0; // not bound: nothing is sent
    cell->setValueByUser (34);
    EXPECT_EQ (drain (*cell).size(), 1u);
    EXPECT_TRUE (sent().empty());
}

TEST_F (TavContTest, SwitchesStepAndWrapAndTheWheelStepsEveryStyle)
{
    // For these two-value styles each press toggles the value; sent() is called only to empty the
    // sent list before the next style.
    for (int style : {1, 101, 51, 52})
    {
        auto sw = makeCell (style, 0, 1);
        press (*sw, 2, 2);
        EXPECT_EQ (sw->value, 1) << style;
        press (*sw, 2, 2);
        EXPECT_EQ (sw->value, 0) << style;
        EXPECT_EQ (drain (*sw).size(), 2u);
        sent();
    }
    // In every style a wheel move of 0.2 steps up by one and -0.2 steps down by one, each step
    // sending one stream.
    for (int style : {0, 54, 53, 50, 1, 101, 51, 52, 3, 4})
    {
        auto cell = makeCell (style, 0, 10, 5);
        wheel (*cell, 0.2f);
        EXPECT_EQ (cell->value, 6) << style;
        wheel (*cell, -0.2f);
        wheel (*cell, -0.2f);
        EXPECT_EQ (cell->value, 4) << style;
        EXPECT_EQ (sent(), concat ({streamFor (*cell, 6), streamFor (*cell, 5), streamFor (*cell, 4)})) << style;
    }
}

TEST_F (TavContTest, ClickOnlyNotifiesSendsAChangeMessageAndNothingElse)
{
    auto cell = makeCell (3, 0, 127, 10);
    cell->clickOnlyNotifies = true;
    ChangeCounter changes (*cell);
    press (*cell, 10, 50);
    // A 50-pixel drag up from the press point {10, 50} would move the value, but with
    // clickOnlyNotifies it only sends a change message.
    drag (*cell, 10, 0, {10, 50});
    EXPECT_EQ (changes.deliver(), 1);
    EXPECT_EQ (cell->value, 10);
    EXPECT_TRUE (cell->events.isEmpty());
    EXPECT_TRUE (sent().empty());
}

TEST_F (TavContTest, KnobFramesAndDrag)
{
    auto knob = makeCell (3, 0, 127, 127);
    // Over 0 to 127 the frame runs from 0 to 63: 127 gives 63, 64 gives 32 and 0 gives 0.
    EXPECT_EQ (knob->knobFrame, 63);
    knob->setValueSilently (64);
    EXPECT_EQ (knob->knobFrame, 32);
    knob->setValueSilently (0);
    EXPECT_EQ (knob->knobFrame, 0);

    // up and right raise the value, two pixels a step for a long range
    press (*knob, 30, 50);
    drag (*knob, 30, 40, {30, 50});
    EXPECT_EQ (knob->value, 5);
    drag (*knob, 34, 40, {30, 50});
    EXPECT_EQ (knob->value, 7);
    // After the release, later drag events are ignored, so only the streams for 5 and 7 were sent.
    release (*knob, 34, 40);
    drag (*knob, 34, 0, {30, 50}); // not dragging any more
    EXPECT_EQ (knob->value, 7);
    EXPECT_EQ (sent(), concat ({streamFor (*knob, 5), streamFor (*knob, 7)}));

    // a knob without a range: no division, frame 0, stays put
    auto flat = makeCell (3, 5, 5, 5);
    EXPECT_EQ (flat->knobFrame, 0);
    press (*flat, 30, 50);
    drag (*flat, 30, 0, {30, 50});
    EXPECT_EQ (flat->value, 5);
    EXPECT_TRUE (flat->events.isEmpty());
    // Painting must cope with the empty range.
    paintOf (*flat);
}

TEST_F (TavContTest, SliderPositionsAndDrag)
{
    // Over 0 to 132, dragScale is 1 and sliderPos runs from 1 at the maximum to 133 at the
    // minimum.
    auto slider = makeCell (4, 0, 132, 132);
    EXPECT_FLOAT_EQ (slider->dragScale, 1.0f);
    EXPECT_EQ (slider->sliderPos, 1);
    slider->setValueSilently (0);
    EXPECT_EQ (slider->sliderPos, 133);

    press (*slider, 20, 100);
    // From the press at y 100, moving to y 27 gives 132 and moving to y 93 gives 66.
    drag (*slider, 20, 27, {20, 100});
    EXPECT_EQ (slider->value, 132);
    drag (*slider, 20, 93, {20, 100});
    EXPECT_EQ (slider->value, 66);
    EXPECT_EQ (sent(), concat ({streamFor (*slider, 132), streamFor (*slider, 66)}));

    // With an empty range the slider sits at 133 and dragging leaves the value at 0.
    auto flat = makeCell (4, 0, 0);
    EXPECT_EQ (flat->sliderPos, 133);
    press (*flat, 20, 100);
    drag (*flat, 20, 27, {20, 100});
    EXPECT_EQ (flat->value, 0);
    paintOf (*flat);
}

TEST_F (TavContTest, DraggingValueBoxDragsLongRangesAndStepsShortOnes)
{
    // In style 50 the short range 0 to 3 steps on press without dragging and uses the light value
    // colour. The long range 0 to 100 uses the darker colour, and a press starts a drag where 10
    // pixels down lowers 50 to 45.
    auto box = makeCell (50, 0, 3);
    EXPECT_EQ (box->valueColour, juce::Colour (0xffeeeeee));
    press (*box, 5, 5);
    EXPECT_EQ (box->value, 1);
    EXPECT_FALSE (box->dragging);

    auto longBox = makeCell (50, 0, 100, 50);
    EXPECT_EQ (longBox->valueColour, juce::Colour (0xffdadada));
    press (*longBox, 5, 20);
    EXPECT_TRUE (longBox->dragging);
    drag (*longBox, 5, 30, {5, 20});
    EXPECT_EQ (longBox->value, 45);
}

TEST_F (TavContTest, SetRangeKeepsTheValueInsideAndTheDragStepFollowsTheRange)
{
    auto box = makeCell (50, 0, 100, 90);
    EXPECT_FLOAT_EQ (box->dragStep, 2.0f);
    // setRange sets the maximum. 90 is brought down to 10 with no event or send, and dragStep goes
    // from 2 for a range of 100 to 15 for a range of 10.
    box->setRange (10);
    EXPECT_EQ (box->value, 10); // brought inside, silently
    EXPECT_TRUE (box->events.isEmpty());
    EXPECT_TRUE (sent().empty());
    EXPECT_FLOAT_EQ (box->dragStep, 15.0f);
    EXPECT_EQ (box->valueColour, juce::Colour (0xffdadada));
    box->setRange (100);
    EXPECT_FLOAT_EQ (box->dragStep, 2.0f);
    box->setRange (2);
    EXPECT_EQ (box->valueColour, juce::Colour (0xffeeeeee));

    // at the maximum a step wraps to the minimum
    box->stepValue();
    EXPECT_EQ (box->value, 0);

    auto slider = makeCell (4, 0, 132, 100);
    // Halving the slider's range to 66 halves dragScale, and the value clamped to the new maximum
    // sits at position 1.
    slider->setRange (66);
    EXPECT_EQ (slider->value, 66);
    EXPECT_FLOAT_EQ (slider->dragScale, 0.5f);
    EXPECT_EQ (slider->sliderPos, 1);
    slider->setRange (0);
    EXPECT_EQ (slider->sliderPos, 133);

    auto knob = makeCell (3, 0, 127, 127);
    // Clamped to the new maximum 63, the knob is at its full frame, 63.
    knob->setRange (63);
    EXPECT_EQ (knob->value, 63);
    EXPECT_EQ (knob->knobFrame, 63);
}

TEST_F (TavContTest, AllChannelsAndLinkedSends)
{
    auto cell = makeCell (0, 0, 3, 0);
    // With sendToAllChannels, 16 streams go out on channel 2, with the address sub-field running
    // from 0 to 15.
    cell->sendToAllChannels = true;
    cell->setValueByUser (2);
    std::vector<Bytes> expected;
    for (int i = 0; i < 16; ++i)
    {
        const auto s = streamOf (2, {1, i, 1, 0, 22}, 2);
        expected.insert (expected.end(), s.begin(), s.end());
    }
    EXPECT_EQ (sent(), expected);

    // Each case gives three address parts and the last part expected in the linked stream; the
    // linked stream is sent right after the cell's own and differs only in that part.
    struct Case
    {
        int a2, a3, a4, linked4;
    };
    for (auto c : {Case{3, 6, 0, 1}, Case{3, 6, 4, 4}, Case{3, 16, 0, 1}, Case{3, 4, 0, 1}, Case{3, 4, 2, 2},
                   Case{2, 6, 0, 0}, Case{3, 9, 0, 0}})
    {
        auto linked = makeCell (0, 0, 3, 0);
        linked->addrKind = 4;
        linked->addrSub = 1;
        linked->addr1 = c.a2;
        linked->addr2 = c.a3;
        linked->addr3 = c.a4;
        linked->sendLinked = true;
        linked->setValueByUser (1);
        EXPECT_EQ (sent(),
                   concat ({streamOf (2, {4, 1, c.a2, c.a3, c.a4}, 1), streamOf (2, {4, 1, c.a2, c.a3, c.linked4}, 1)}))
            << c.a2 << " " << c.a3 << " " << c.a4;
    }
}

TEST_F (TavContTest, PaintsEveryStyleAndWithACapturedBackground)
{
    // Every style, including 77, must paint at the cell's width with its name shown and a scale of
    // 1.5.
    for (int style : {0, 54, 53, 50, 1, 101, 51, 52, 3, 4, 77})
    {
        auto cell = makeCell (style, 0, 127, 64);
        cell->hideName = false;
        cell->name = "Level";
        cell->uiScale = 1.5f;
        const auto image = paintOf (*cell);
        EXPECT_EQ (image.getWidth(), 60);
    }
    auto cell = makeCell (0, 0, 127, 64);
    // With the cell at 20, 20 over an all-red 200 by 200 parent, captureBackground makes the cell
    // opaque, and its unpainted pixel at 30, 170 shows the captured red.
    juce::Image parent (juce::Image::ARGB, 200, 200, true);
    parent.clear (parent.getBounds(), juce::Colours::red);
    cell->setTopLeftPosition (20, 20);
    cell->captureBackground (parent);
    EXPECT_TRUE (cell->isOpaque());
    EXPECT_EQ (paintOf (*cell).getPixelAt (30, 170), juce::Colours::red);
}

//==============================================================================
// The multi being edited

class TavContMultiTest : public TavContTest
{
protected:
    TavContMultiTest()
    {
        // Loads bank 155 and copies setup 1 into the multi being edited.
        auto& store = state.objectStore;
        store.loadBank (155);
        store.setupBank->loadSetupInto (1, *store.editMulti);
    }

    ObjMultiClass& multi() { return *state.objectStore.editMulti; }

    // Snapshot of the bytes of the common image and of each zone's image, for before-and-after
    // comparisons.
    std::vector<juce::MemoryBlock> images()
    {
        std::vector<juce::MemoryBlock> out{multi().common->image};
        for (auto* z : multi().zones)
            out.push_back (z->image);
        return out;
    }
};

TEST_F (TavContMultiTest, ReadThenWriteLeavesTheMultiUnchanged)
{
    ASSERT_GT (multi().getZoneCount(), 0);
    const auto before = images();
    // Every group times ids 0 to 399 on up to three zones. Each read followed by a write must
    // leave every byte as it was and queue no events. The range of ±40000 avoids clamping the
    // value read, and nonZero shows that the reads found real data.
    const int groups[] = {3,   4,   13,  15,  21, 46, 17, 19,  23, 25, 50, 27, 29,  31,  33,
                          271, 311, 272, 312, 7,  37, 70, 441, 35, 39, 41, 43, 111, 470, 999};
    int nonZero = 0;
    for (int group : groups)
        for (int zone = 0; zone < juce::jmin (3, multi().getZoneCount()); ++zone)
            for (int id = 0; id < 400; ++id)
            {
                auto cell = makeCell (0, -40000, 40000);
                cell->group = group;
                cell->controlId = id;
                cell->readFromMulti (zone);
                nonZero += cell->value != 0;
                cell->writeToMulti (zone);
                ASSERT_TRUE (images() == before) << "group " << group << " id " << id << " zone " << zone;
                EXPECT_TRUE (cell->events.isEmpty());
            }
    EXPECT_GT (nonZero, 0);
    EXPECT_TRUE (sent().empty());
}

TEST_F (TavContMultiTest, CommonBytesAndWordsGoWhereTheyAreRead)
{
    auto cell = makeCell (0, -40000, 40000);
    cell->group = 27;
    cell->setValueSilently (0x1ab); // low 8 bits stored
    cell->writeToMulti (0);
    // Group 27 stores its byte at offset 301 of the common image and reads the same byte back.
    EXPECT_EQ (ImageBytes (multi().common->image).u8 (301), 0xab);
    cell->setValueSilently (0);
    cell->readFromMulti (0);
    EXPECT_EQ (cell->value, 0xab);

    // Group 272 uses a signed 16-bit word at offset 294.
    cell->group = 272;
    cell->setValueSilently (-300);
    cell->writeToMulti (0);
    EXPECT_EQ (ImageBytes (multi().common->image).s16 (294), -300);
    cell->setValueSilently (0);
    cell->readFromMulti (0);
    EXPECT_EQ (cell->value, -300);

    // Group 3 with id 15 writes the byte at offset 38.
    cell->group = 3;
    cell->controlId = 15;
    cell->setValueSilently (77);
    cell->writeToMulti (0);
    EXPECT_EQ (ImageBytes (multi().common->image).u8 (38), 77);

    // group 43 writes the zone's main bytes and riff bytes, 16-bit ids whole
    cell->group = 43;
    for (int id : {2, 11, 26, 93})
    {
        cell->controlId = id;
        // Ids 11 and 93 must keep the whole 16-bit value -1234; the other ids store -5.
        cell->setValueSilently (id == 11 || id == 93 ? -1234 : -5);
        cell->writeToMulti (0);
        EXPECT_EQ (multi().zones[0]->getMainValue (id), cell->value) << id;
    }

    // a zone beyond the zone count reads 0 and is not written
    const auto before = images();
    cell->controlId = 2;
    cell->setValueSilently (9);
    cell->writeToMulti (multi().getZoneCount());
    cell->writeToMulti (-1);
    EXPECT_TRUE (images() == before);
    cell->readFromMulti (multi().getZoneCount());
    EXPECT_EQ (cell->value, 0);
}

TEST_F (TavContMultiTest, TempoCellsReadTheFirstZonesTempo)
{
    auto& zone = *multi().zones[0];
    // The zone must be indexed for its arp block offset to hold.
    ASSERT_TRUE (zone.indexed);
    struct Case
    {
        int tempo, id, expected;
    };
    // The tempo word is written at arpBlockStart + 20 of zone 0, and ids 100, 101 and 102 read
    // different parts of it. For 12050 they give 120, 0 and 50, and id 7 reads 0. Reading with
    // zone 2 still shows zone 0's tempo.
    for (auto c : {Case{1200, 100, 19}, Case{1200, 101, 1}, Case{1200, 102, 0}, Case{12050, 100, 120},
                   Case{12050, 101, 0}, Case{12050, 102, 50}, Case{12050, 7, 0}})
    {
        ImageBytes::write (zone.image, zone.arpBlockStart + 20, ValueKind::word, c.tempo);
        auto cell = makeCell (0, 0, 1000);
        cell->group = 4;
        cell->controlId = c.id;
        cell->readFromMulti (2);
        EXPECT_EQ (cell->value, c.expected) << c.tempo << " " << c.id;
    }
}
} // namespace
