/*
 * Checks the setup editor's controller pages over a multi of four zones whose controller and
 * switch entries are all filled. It covers the rows each page builds, their layout, how scrolling
 * snaps, and what edits send. A user edit puts its wire stream out through the cell itself.
 * Delivering the cell to its page then lets the page add follow-ups, such as a part/zone request
 * or a list event. Tests call sent() before the step they check, so earlier output is drained and
 * not counted.
 */
#include "SetupEditorTestSupport.h"
#include "editors/setup/Setp_CCPedal.h"
#include "editors/setup/Setp_KeyTrig.h"
#include "editors/setup/Setp_Knobs.h"
#include "editors/setup/Setp_Pads.h"
#include "editors/setup/Setp_PedalSW.h"
#include "editors/setup/Setp_Pressure.h"
#include "editors/setup/Setp_Sliders.h"
#include "editors/setup/Setp_Switches.h"
#include "editors/setup/Setp_Wheel.h"
#include "widgets/LscrollClass.h"

using namespace setuptest;

namespace
{
/** A zone with every controller entry (0..24) and every switch entry (0..45) full. */
ByteImage controllerPagesZone (int number)
{
    // Marking every entry non-empty makes the highest slots the pages read exist: Knob 15 reads
    // controller slot 24 and Pad 16 reads switch slot 45.
    auto shape = bigZone (number);
    shape.controllersEmpty.assign (25, false);
    shape.switchesEmpty.assign (46, false);
    return makeZone (shape);
}

/** The tail of a multi request: part, zone. */
Bytes controllerPagesRequestTail (int part, int zone)
{
    // Matched only against the end of a sent message; for part 2, zone 2 it reads 0b 00 00 00 02
    // 02 00 f7, and the last byte closes the system-exclusive message.
    return {0x0b, 0, 0, 0, (std::uint8_t)part, (std::uint8_t)zone, 0, 0xf7};
}

bool controllerPagesEndsWith (const Bytes& message, const Bytes& tail)
{
    // The size test runs first, so end() minus the tail length never points before begin(); a
    // message shorter than the tail is no match.
    return message.size() >= tail.size() && std::equal (tail.begin(), tail.end(), message.end() - (long)tail.size());
}

/** Moves a page's scroll bar to p, held (state 7) or released, and lets the page see it. */
template <class Page> void controllerPagesScroll (Page& page, int p, bool held)
{
    page.scrollBar->position = p;
    page.scrollBar->mouseState = held ? LscrollClass::stateActive : LscrollClass::stateReleased;
    page.scrollBar->sendChangeMessage();
    // Delivers the pending change synchronously, so the page has already moved its rows when the
    // helper returns.
    page.scrollBar->dispatchPendingMessages();
}
} // namespace

class ControllerPagesTest : public SenderTest
{
protected:
    ControllerPagesTest()
    {
        // Mode and velocity edits below end in requests that these tests never answer; the
        // simulator is told to let them stand.
        sim.tolerateUnansweredRequests (true);
        std::vector<ByteImage> zones;
        for (int z = 0; z < 4; ++z)
            zones.push_back (controllerPagesZone (z));
        loadMulti (state, makeSetup (zones));
    }

    // Gives a test the edited multi's zone object, so it can set an entry before a page loads it;
    // z must be 0..3.
    subObjZone& zoneObject (int z) { return *state.objectStore.editMulti->zones[z]; }

    template <class Page> static std::vector<std::string> captions (const Page& page)
    {
        std::vector<std::string> out;
        for (auto* row : page.rows)
            out.push_back (row->name.toStdString() + "=" + std::to_string (row->slot));
        return out;
    }
};

TEST_F (ControllerPagesTest, EveryPageBuildsItsRowsFromTheTable)
{
    Setp_Wheel wheel (&state);
    Setp_CCPedal pedal (&state);
    Setp_Pressure pressure (&state);
    Setp_Sliders sliders (&state);
    Setp_Knobs knobs (&state);
    Setp_PedalSW pedalSw (&state);
    Setp_Switches switches (&state);
    Setp_Pads pads (&state);
    Setp_KeyTrig keys (&state);

    using V = std::vector<std::string>;
    EXPECT_EQ (captions (wheel), (V{"Pitch Up=0", "Pitch Down=1", "Mod Wheel=2"}));
    EXPECT_EQ (captions (pedal), (V{"CC Pedal=8"}));
    EXPECT_EQ (captions (pressure), (V{"Pressure=3"}));
    // Slots are table data, not row indices: Slider 5..9 jump from slot 7 to 14, and Knob 6..14
    // reuse the slider slots 4..7 and 14..18.
    EXPECT_EQ (captions (sliders), (V{"Slider 1=4", "Slider 2=5", "Slider 3=6", "Slider 4=7", "Slider 5=14",
                                      "Slider 6=15", "Slider 7=16", "Slider 8=17", "Slider 9=18"}));
    EXPECT_EQ (captions (knobs),
               (V{"Knob 1=19", "Knob 2=20", "Knob 3=21", "Knob 4=22", "Knob 5=23", "Knob 6=4", "Knob 7=5", "Knob 8=6",
                  "Knob 9=7", "Knob 10=14", "Knob 11=15", "Knob 12=16", "Knob 13=17", "Knob 14=18", "Knob 15=24"}));
    EXPECT_EQ (captions (pedalSw), (V{"Pedal SW 1a=5", "Pedal SW 1b=17", "Pedal SW 2a=6", "Pedal SW 2b=7"}));
    EXPECT_EQ (captions (switches),
               (V{"CC Sequencer=1", "Variation Sw=4", "Arp Sw.=3", "Arp Latch=2", "Switch 1=31", "Switch 2=32",
                  "Switch 3=33", "Switch 4=34", "Switch 5=36", "Switch 6=8", "Switch 7=9", "Switch 8=10", "Switch 9=11",
                  "Switch 10=12", "Switch 11=13", "Switch 12=14", "Switch 13=15", "Switch 14=16", "Switch 15=37"}));
    // Pads and keys are checked by count and by samples: Pad 16 takes slot 45, and Key i + 1 takes
    // slot 18 + i, so Key 12 is slot 29.
    ASSERT_EQ (pads.rows.size(), 16);
    EXPECT_EQ (pads.rows[15]->name, "Pad 16");
    EXPECT_EQ (pads.rows[15]->slot, 45);
    ASSERT_EQ (keys.rows.size(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ (captions (keys)[(size_t)i], "Key " + std::to_string (i + 1) + "=" + std::to_string (18 + i));

    // the rows at their table rectangles; the scroll bars where the table has them
    EXPECT_EQ (wheel.rows[2]->getBounds(), juce::Rectangle<int> (2, 154, 836, 76));
    // Rows stack at their height from the top. Wheel, knobs, SW pedal and switches start at 2 and
    // the others at 0, so switches row 18 sits at 2 + 18 * 110 = 1982 and keys row 11 at 11 * 110
    // = 1210.
    EXPECT_EQ (pressure.rows[0]->getBounds(), juce::Rectangle<int> (0, 0, 840, 76));
    EXPECT_EQ (sliders.rows[1]->getBounds(), juce::Rectangle<int> (0, 76, 780, 76));
    EXPECT_EQ (knobs.rows[1]->getBounds(), juce::Rectangle<int> (2, 78, 776, 76));
    EXPECT_EQ (pedalSw.rows[1]->getBounds(), juce::Rectangle<int> (2, 112, 836, 110));
    EXPECT_EQ (switches.rows[18]->getBounds(), juce::Rectangle<int> (2, 1982, 780, 110));
    EXPECT_EQ (pads.rows[1]->getBounds(), juce::Rectangle<int> (0, 110, 780, 110));
    EXPECT_EQ (keys.rows[11]->getBounds(), juce::Rectangle<int> (0, 1210, 780, 110));
    EXPECT_EQ (wheel.scrollBar, nullptr);
    EXPECT_EQ (pedalSw.scrollBar, nullptr);
    struct Bar
    {
        LscrollClass* bar;
        juce::Rectangle<int> bounds;
        int maximum, wheelStep;
    };
    for (auto b : {Bar{sliders.scrollBar.get(), {795, 10, 44, 460}, 420, 1},
                   Bar{knobs.scrollBar.get(), {793, 10, 44, 458}, 700, 20},
                   Bar{switches.scrollBar.get(), {793, 10, 44, 458}, 1800, 40},
                   Bar{pads.scrollBar.get(), {795, 10, 44, 460}, 1400, 60},
                   Bar{keys.scrollBar.get(), {795, 10, 44, 460}, 440, 1}})
    {
        ASSERT_NE (b.bar, nullptr);
        EXPECT_EQ (b.bar->getBounds(), b.bounds);
        EXPECT_EQ (b.bar->maximum, b.maximum);
        EXPECT_EQ (b.bar->wheelStep, b.wheelStep);
        EXPECT_EQ (b.bar->style, 2);
        EXPECT_FALSE (b.bar->horizontal);
    }

    // on SW PEDAL the second pedal's rows are built hidden, yet they load
    EXPECT_TRUE (pedalSw.rows[0]->isVisible());
    EXPECT_TRUE (pedalSw.rows[1]->isVisible());
    EXPECT_FALSE (pedalSw.rows[2]->isVisible());
    EXPECT_FALSE (pedalSw.rows[3]->isVisible());
    // Loading zone 3 rebinds every cell of all four rows, the two hidden ones included, but leaves
    // visibility as built; neither building nor loading sends anything.
    pedalSw.loadZone (3);
    EXPECT_EQ (pedalSw.zone, 3);
    for (auto* row : pedalSw.rows)
        for (auto* c : row->cells)
            EXPECT_EQ (c->addrSub, 3);
    EXPECT_FALSE (pedalSw.rows[3]->isVisible());
    EXPECT_TRUE (sent().empty());
}

TEST_F (ControllerPagesTest, ReleasedScrollBarsSnapToWholeRows)
{
    Setp_Switches switches (&state);
    Setp_Knobs knobs (&state);
    Setp_Pads pads (&state);
    Setp_Sliders sliders (&state);
    Setp_KeyTrig keys (&state);

    struct Case
    {
        juce::Component* page;
        int p, heldOffset, releasedOffset;
    };
    // controllerPagesScroll needs the concrete page type, so each case's juce::Component pointer
    // is cast back to one of the five pages; any other page would be left unscrolled.
    auto scroll = [] (juce::Component* page, int p, bool held)
    {
        if (auto* s = dynamic_cast<Setp_Switches*> (page))
            controllerPagesScroll (*s, p, held);
        else if (auto* k = dynamic_cast<Setp_Knobs*> (page))
            controllerPagesScroll (*k, p, held);
        else if (auto* d = dynamic_cast<Setp_Pads*> (page))
            controllerPagesScroll (*d, p, held);
        else if (auto* l = dynamic_cast<Setp_Sliders*> (page))
            controllerPagesScroll (*l, p, held);
        else if (auto* t = dynamic_cast<Setp_KeyTrig*> (page))
            controllerPagesScroll (*t, p, held);
    };
    auto firstRow = [] (juce::Component* page) { return page->getChildComponent (0)->getBounds(); };

    // While held, the rows follow the bar exactly, and the key page moves them twice as far. On
    // release the offset snaps to the nearest whole row, with an exact half rounding down. Knobs
    // at 420 give 420 / 76 = 5.53 rows, so 6 * 76 = 456; knobs at 38 is exactly half a row and
    // gives 0.
    for (auto c : {
             Case{&switches, 1800, 1800, 1760}, // 16.36 rows of 110
             Case{&knobs, 700, 700, 684},       // 9.21 rows of 76
             Case{&knobs, 420, 420, 456},       // 5.53 rows
             Case{&knobs, 38, 38, 0},           // exactly one half rounds down
             Case{&pads, 165, 165, 110},        // 1.5 rows
             Case{&sliders, 115, 115, 152},
             Case{&keys, 82, 164, 110}, // 1.49 units of 55; the rows move twice as far
             Case{&keys, 83, 166, 220}, // 1.51
             Case{&keys, 440, 880, 880},
         })
    {
        auto* page = c.page;
        const bool edged = page == &switches || page == &knobs;
        const int x0 = edged ? 2 : 0, y0 = edged ? 2 : 0;

        scroll (page, c.p, true);
        EXPECT_EQ (firstRow (page).getY(), y0 - c.heldOffset) << c.p;
        scroll (page, c.p, false);
        EXPECT_EQ (firstRow (page), juce::Rectangle<int> (x0, y0 - c.releasedOffset, 780, firstRow (page).getHeight()))
            << c.p;
        // every row moves with the first
        auto* second = page->getChildComponent (1);
        EXPECT_EQ (second->getY(), firstRow (page).getY() + firstRow (page).getHeight());
    }
    // scrollOffset keeps the last released offset: 1760 is 16 whole rows of 110, and 880 is the
    // key page's 8 units of 55, doubled.
    EXPECT_EQ (switches.scrollOffset, 1760);
    EXPECT_EQ (keys.scrollOffset, 880);
    // The rounding rule on its own: 165 is one and a half rows of 110 and rounds down to 110,
    // while 166 is past the half and gives 220.
    EXPECT_EQ (snappedRowOffset (165, 110, 110), 110);
    EXPECT_EQ (snappedRowOffset (166, 110, 110), 220);
}

TEST_F (ControllerPagesTest, ValueListRequestsReachTheEditorWithRowAndCell)
{
    Setp_Knobs knobs (&state);
    knobs.loadZone (1);
    controllerPagesScroll (knobs, 300, false);

    auto& cell = *knobs.rows[6]->cells[Multi_Slider::destination];
    cell.requestValueList();
    // This change waits behind the list request in the cell's queue, so a single delivery hands
    // both to the page.
    cell.setValueByUser (12); // a later value change in the same queue
    sent();
    deliver ({&cell});
    // Only the list request becomes a page event, a kind 19 word with every other field 0. The
    // asking cell is found through listRowIndex, listCellIndex and valueListCell(), and the cell's
    // queue is left empty.
    ASSERT_EQ (knobs.events.size(), 1);
    const auto word = ControlEvent::unpack (knobs.events[0]);
    EXPECT_EQ (word.kind, 19);
    EXPECT_EQ (word.controlId, 0);
    EXPECT_EQ (word.group, 0);
    EXPECT_EQ (word.channel, 0);
    EXPECT_EQ (word.value, 0);
    EXPECT_EQ (knobs.listRowIndex, 6);
    EXPECT_EQ (knobs.listCellIndex, (int)Multi_Slider::destination);
    EXPECT_EQ (knobs.valueListCell(), &cell);
    EXPECT_TRUE (cell.events.isEmpty());

    // the key trigger page: the Key cell of the last row
    Setp_KeyTrig keys (&state);
    keys.loadZone (0);
    auto& key = *keys.rows[11]->cells[Multi_Key::key];
    key.requestValueList();
    deliver ({&key});
    ASSERT_EQ (keys.events.size(), 1);
    EXPECT_EQ (keys.listRowIndex, 11);
    EXPECT_EQ (keys.listCellIndex, 3);
    EXPECT_EQ (keys.valueListCell(), &key);
}

TEST_F (ControllerPagesTest, ModeChangesSendTheModeThenAskForTheZone)
{
    // Entry numbers join a slot and a field: 8 * 10 + 7 reaches the CC pedal in slot 8, and 20 *
    // 100 + 7 reaches key trigger 3, whose row 2 reads slot 18 + 2.
    zoneObject (2).setEntryValue (8 * 10 + 7, -1);      // CC pedal off
    zoneObject (2).setLongEntryValue (20 * 100 + 7, 0); // key trigger 3 in mode 0
    Setp_CCPedal pedal (&state);
    pedal.loadZone (2);
    Setp_KeyTrig keys (&state);
    keys.loadZone (2);
    ASSERT_EQ (pedal.rows[0]->modeState, -1);
    sent();

    auto& mode = *pedal.rows[0]->cells[Multi_Slider::mode];
    mode.setValueByUser (0);
    deliver ({&mode});
    auto out = sent();
    // A mode change sends the value's seven-message stream, then asks for zone 2 with a part 2
    // request. The row's modeState follows at once, and no page event is raised.
    ASSERT_EQ (out.size(), 8u);
    EXPECT_EQ (std::vector<Bytes> (out.begin(), out.begin() + 7), wireStream (0, {5, 2, 2, 8, 14}, 0));
    EXPECT_TRUE (controllerPagesEndsWith (out[7], controllerPagesRequestTail (2, 2)));
    EXPECT_EQ (pedal.rows[0]->modeState, 0);
    EXPECT_TRUE (pedal.events.isEmpty());

    auto& keyMode = *keys.rows[2]->cells[Multi_Key::mode];
    ASSERT_EQ (keyMode.value, 0);
    keyMode.setValueByUser (1);
    deliver ({&keyMode});
    out = sent();
    ASSERT_EQ (out.size(), 8u);
    EXPECT_EQ (std::vector<Bytes> (out.begin(), out.begin() + 7), wireStream (0, {5, 2, 3, 20, 17}, 1));
    EXPECT_TRUE (controllerPagesEndsWith (out[7], controllerPagesRequestTail (2, 2)));

    // a change message without a new mode asks for nothing on the key row
    keyMode.sendChangeMessage();
    // Delivered again with its value still 1, the cell puts nothing on the wire, not even a
    // stream.
    deliver ({&keyMode});
    EXPECT_TRUE (sent().empty());
}

TEST_F (ControllerPagesTest, KeyRowsInNotesModeShowTheKeysAndAskForTheVelocityTable)
{
    using K = Multi_Key;
    // Key 1 of zone 1 reads slot 18: field 7, the mode, is set to 1 and field 18, the velocity, to
    // -1, and the row loads both into modeState and velocityState.
    zoneObject (1).setLongEntryValue (18 * 100 + 7, 1);
    zoneObject (1).setLongEntryValue (18 * 100 + 18, -1);
    Setp_KeyTrig keys (&state);
    keys.loadZone (1);
    auto& row = *keys.rows[0];
    ASSERT_EQ (row.modeState, 1);
    ASSERT_EQ (row.velocityState, -1);
    for (int i = 0; i < K::cellCount; ++i)
    {
        // Five cells hide in this mode; every other cell shows, the eight Vel cells included while
        // velocity is -1.
        const bool shown =
            i != K::destination && i != K::onValue && i != K::offValue && i != K::entryState && i != K::exitState;
        EXPECT_EQ (row.cells[i]->isVisible(), shown) << row.cells[i]->name;
    }
    sent();

    auto& velocity = *row.cells[K::velocity];
    velocity.setValueByUser (40);
    deliver ({&velocity});
    EXPECT_EQ (sent(), wireStream (0, {5, 1, 3, 18, 20}, 40));
    EXPECT_EQ (row.velocityState, 40);
    for (int k = 0; k < 8; ++k)
        EXPECT_FALSE (row.cells[K::firstVel + k]->isVisible());

    // A real velocity such as 40 sent only its stream and hid the Vel cells. Back at -1, the row
    // also asks for the part 5 velocity table of zone 1 and shows them again.
    velocity.setValueByUser (-1);
    deliver ({&velocity});
    auto out = sent();
    ASSERT_EQ (out.size(), 8u);
    EXPECT_EQ (std::vector<Bytes> (out.begin(), out.begin() + 7), wireStream (0, {5, 1, 3, 18, 20}, -1));
    EXPECT_TRUE (controllerPagesEndsWith (out[7], controllerPagesRequestTail (5, 1)));
    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE (row.cells[K::firstVel + k]->isVisible());

    // the table arrives for zone 1: the shown Vel cells take the row's eight bytes
    juce::MemoryBlock table (46 * 8, true);
    for (int k = 0; k < 8; ++k)
        table[(size_t)(18 * 8 + k)] = (char)(5 + k);
    state.objectStore.editMulti->part5Entries = table;
    keys.refreshKeyCells (1);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ (row.cells[K::firstVel + k]->value, 5 + k);
    EXPECT_EQ (keys.rows[1]->cells[K::firstVel]->value, 0); // hidden: unchanged

    // the Destination of a key row is sent once
    auto& destination = *keys.rows[1]->cells[K::destination];
    // Mode 0, set without sending, shows row 1's Destination. A value there sends one stream for
    // slot 19 at once, with no delivery and no request.
    keys.rows[1]->modeChanged (0, false);
    destination.setValueByUser (7);
    EXPECT_EQ (sent(), wireStream (0, {5, 1, 3, 19, 0}, 7));
}

TEST_F (ControllerPagesTest, SwitchPageVelocityAsksForThePageZonesTable)
{
    using W = Multi_Switch;
    Setp_Switches switches (&state);
    switches.loadZone (3);
    auto& row = *switches.rows[4];
    row.modeChanged (1, false);
    sent();
    auto& velocity = *row.cells[W::velocity];
    velocity.setValueByUser (-1);
    deliver ({&velocity});
    const auto out = sent();
    ASSERT_EQ (out.size(), 8u);
    // The switch page asks for the velocity table the way the key page does: part 5, for the
    // page's zone 3.
    EXPECT_EQ (std::vector<Bytes> (out.begin(), out.begin() + 7), wireStream (0, {5, 3, 3, 31, 20}, -1));
    EXPECT_TRUE (controllerPagesEndsWith (out[7], controllerPagesRequestTail (5, 3)));
    EXPECT_TRUE (row.cells[W::firstVel]->isVisible());

    // the page zone follows an arrived table
    switches.refreshKeyCells (2);
    EXPECT_EQ (switches.zone, 2);
    velocity.setValueByUser (3);
    deliver ({&velocity});
    velocity.setValueByUser (-1);
    deliver ({&velocity});
    const auto again = sent();
    // 15 = 7 + 8: the change to 3 sends only its stream, while the return to -1 sends its stream
    // plus the request, now ending in zone 2.
    ASSERT_EQ (again.size(), 15u);
    EXPECT_TRUE (controllerPagesEndsWith (again[14], controllerPagesRequestTail (5, 2)));
}
