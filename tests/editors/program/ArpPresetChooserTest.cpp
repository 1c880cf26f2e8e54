/*
 * Checks the arpeggiator preset chooser. loadBank writes payloads into the shared arp bank as a
 * tagged bank file, and ArpPGrid lists the used slots from it with number, name and type. The
 * chooser, opened from the panel's preset button, sends a chosen preset to the program or zone and
 * asks for its data again. With 34 as the grid's second argument, a 544-pixel list holds 544 / 34
 * = 16 rows, and the scroll thumb shows only beyond that.
 */
#include "ArpTestSupport.h"
#include "editors/program/APC_Container.h"
#include "editors/program/ArpPGrid.h"
#include "editors/program/Arp_Cont.h"
#include "editors/program/Edit_Arp.h"
#include "model/TaggedBankFile.h"
#include "widgets/TavCont.h"

#include <map>

using namespace programtest;
using namespace arptest;

namespace
{
/** An arp bank payload: the 20-byte name, then size - 20 bytes of the arpeggiator with the
    given bytes set (offsets in the payload). */
juce::MemoryBlock preset (const std::string& name, int size, std::initializer_list<std::pair<int, int>> bytes = {})
{
    // Names shorter than 20 characters are padded with spaces, bytes past size are dropped, and
    // each value keeps only its low 8 bits.
    juce::MemoryBlock b ((size_t)size, true);
    auto* p = static_cast<juce::uint8*> (b.getData());
    for (int i = 0; i < 20 && i < size; ++i)
        p[i] = (juce::uint8) (i < (int)name.size() ? name[(size_t)i] : ' ');
    for (auto [at, v] : bytes)
        if (at < size)
            p[at] = (juce::uint8) (v & 0xff);
    return b;
}
} // namespace

class ArpPresetChooserTest : public SenderTest
{
protected:
    ArpPresetChooserTest() { sim.tolerateUnansweredRequests (true); }

    void loadBank (std::map<int, juce::MemoryBlock> payloads)
    {
        std::vector<int> slots;
        for (auto& [s, p] : payloads)
            slots.push_back (s);
        // Slots come from the map in ascending order, and the callback hands back each slot's
        // payload. 168 is passed to both build and loadBytes.
        auto bytes = TaggedBankFile::build (168, slots,
                                            [&] (int s)
                                            {
                                                auto it = payloads.find (s);
                                                return it == payloads.end() ? juce::MemoryBlock() : it->second;
                                            });
        // A failed load ends only this helper; the calling test goes on.
        ASSERT_TRUE (state.objectStore.arpBank.bankData.loadBytes (168, bytes));
    }

    void loadRows (int count)
    {
        std::map<int, juce::MemoryBlock> payloads;
        for (int i = 0; i < count; ++i)
            payloads[10 + i] = preset ("Row " + std::to_string (i), 60);
        loadBank (payloads);
    }

    Edit_Arp& build (int context, int target)
    {
        state.arpContext = (juce::uint8)context;
        state.arpTarget = (juce::uint8)target;
        page = std::make_unique<Edit_Arp> (&state);
        page->setBounds (0, 0, 1024, 684);
        page->panel->setBounds (0, 0, 1024, 684);
        // Drains the page's data request, so each test sees only what follows the build.
        sent();
        return *page;
    }

    /** Opens the chooser as a press on the preset button does. */
    ArpPGrid& open()
    {
        // The click's change message opens the chooser only once delivered, and list() is its
        // grid.
        auto& button = *page->panel->presetButton;
        click (button);
        deliver ({&button});
        EXPECT_NE (page->chooser, nullptr);
        return page->chooser->list();
    }

    void press (ArpPGrid& list, float x, float y)
    {
        // A press is a mouse down, then a mouse up at the same point.
        list.mouseDown (mouseAt (list, x, y));
        list.mouseUp (mouseAt (list, x, y));
    }

    std::unique_ptr<Edit_Arp> page;
};

TEST_F (ArpPresetChooserTest, ListsTheUsedSlotsWithNumberNameAndType)
{
    loadBank ({
        {3, preset ("Up Down", 60)},                            // classic: too short for the mode byte
        {7, preset ("Twelve Steps", 100, {{61, 1}, {71, 12}})}, // step sequencer of 12 steps
        {9, preset ("Chords", 100, {{61, 0}})},                 // classic
        {11, preset ("Silent", 100, {{61, 0x80}})},             // off: no type text
        {12, preset ("Short Step", 65, {{61, 1}})},             // the step count lies past the record
        {13, preset ("Tiny", 23)},                              // no type text
        {14, juce::MemoryBlock (20, true)},                     // empty
        {1500, preset ("Far", 50)},
        {8191, preset ("Last", 60)},
        {8192, preset ("Beyond", 60)},
    });
    ArpPGrid list (&state, 34);
    list.setBounds (0, 0, 360, 544);
    // Slot 14, a bare 20-byte payload, and slot 8192 are left out, and the rest stay in slot
    // order.
    list.fillFromBank();
    EXPECT_EQ (list.presetIds, juce::Array<int> ({3, 7, 9, 11, 12, 13, 1500, 8191}))
        << "slot 8192 lies past the slots the preset number reaches";
    EXPECT_EQ (list.typeText (3), "CLASSIC");
    EXPECT_EQ (list.typeText (7), "STEP. SEQ: 12");
    EXPECT_EQ (list.typeText (9), "CLASSIC");
    EXPECT_EQ (list.typeText (11), "");
    EXPECT_EQ (list.typeText (12), "STEP. SEQ: 0") << "no byte of the next slot is read";
    EXPECT_EQ (list.typeText (13), "");
    EXPECT_EQ (list.typeText (1500), "CLASSIC");
    // Slot numbers are padded to four digits.
    EXPECT_EQ (ArpPGrid::formatPresetId (7), "0007");
    EXPECT_EQ (ArpPGrid::formatPresetId (42), "0042");
    EXPECT_EQ (ArpPGrid::formatPresetId (1234), "1234");
}

TEST_F (ArpPresetChooserTest, AClickSendsThePresetAndAsksAgainADoubleClickCloses)
{
    loadBank ({{3, preset ("Up", 60)}, {1500, preset ("Far", 60)}});
    build (1, 2);
    auto& list = open();
    EXPECT_EQ (page->chooser->getBounds(), page->getLocalBounds());
    // The chooser covers the page and centres the list: (1024 - 360) / 2 = 332 and (684 - 544) / 2
    // = 70.
    EXPECT_EQ (list.getBounds(), juce::Rectangle<int> (332, 70, 360, 544));
    EXPECT_TRUE (sent().empty()) << "opening sends nothing";

    // a press below the last row chooses the last row
    press (list, 100, 300);
    deliver ({&list});
    // y 300 lies below both rows, so the last row, slot 1500, is chosen. Its stream goes out, then
    // the data request, and both the preset button and Arp Preset take 1500.
    auto expected = wireStream (2, {1, 0, 10, 0, 2}, 1500);
    expected.push_back (request ({0x02, 0x00, 0x00, 0x02, 0x06, 0x00, 0x00, 0xf7}));
    EXPECT_EQ (sent(), expected);
    EXPECT_EQ (page->panel->presetButton->value, 1500);
    EXPECT_EQ (page->panel->control (Arp_Cont::arpPreset).value, 1500);
    ASSERT_NE (page->chooser, nullptr) << "the chooser stays open";

    // a double click on the first row sends it again, then closes
    list.mouseDown (mouseAt (list, 100, 10));
    list.mouseDoubleClick (mouseAt (list, 100, 10));
    deliver ({&list});
    // The double click sends slot 3 as a single press would, then closes the chooser.
    expected = wireStream (2, {1, 0, 10, 0, 2}, 3);
    expected.push_back (request ({0x02, 0x00, 0x00, 0x02, 0x06, 0x00, 0x00, 0xf7}));
    EXPECT_EQ (sent(), expected);
    EXPECT_EQ (page->chooser, nullptr);
    EXPECT_EQ (page->panel->presetButton->value, 3);
}

TEST_F (ArpPresetChooserTest, TheZoneGetsThePresetAtItsOwnAddress)
{
    loadBank ({{25, preset ("Zone Arp", 60)}});
    build (13, 6);
    auto& list = open();
    press (list, 100, 10);
    deliver ({&list});
    // In context 13 the preset goes to the zone's address, with 0 as wireStream's first argument.
    auto expected = wireStream (0, {5, 6, 0, 0, 37}, 25);
    expected.push_back (request ({0x0b, 0x00, 0x00, 0x00, 0x02, 0x06, 0x00, 0xf7}));
    EXPECT_EQ (sent(), expected);

    // a press beside the list closes the chooser
    auto& container = *page->chooser;
    // (10, 10) lies left of the list at x 332, so the press closes the chooser without sending.
    container.mouseDown (mouseAt (container, 10, 10));
    deliver ({&container});
    EXPECT_EQ (page->chooser, nullptr);
    EXPECT_TRUE (sent().empty());
}

TEST_F (ArpPresetChooserTest, AnEmptyBankListsNothingAndAPressQueuesNothing)
{
    // The only payload has 10 bytes, fewer than a name's 20, so nothing is listed. A press then
    // selects row -1 and queues nothing.
    loadBank ({{5, juce::MemoryBlock (10, true)}});
    build (1, 0);
    auto& list = open();
    EXPECT_TRUE (list.presetIds.isEmpty());
    press (list, 100, 10);
    EXPECT_TRUE (list.events.isEmpty());
    EXPECT_EQ (list.selectedRow, -1);
}

TEST_F (ArpPresetChooserTest, TheThumbShowsOnlyWhenTheRowsDoNotFitAndScrolls)
{
    loadRows (16);
    ArpPGrid fits (&state, 34);
    fits.setBounds (0, 0, 360, 544);
    fits.fillFromBank();
    EXPECT_FALSE (fits.thumbShown());

    loadRows (20);
    ArpPGrid list (&state, 34);
    list.setBounds (0, 0, 360, 544);
    list.fillFromBank();
    EXPECT_TRUE (list.thumbShown());
    // 20 rows against 16 on view give a largest first row of 20 - 16 = 4.
    EXPECT_EQ (list.maxFirstRow(), 4);

    // the wheel scrolls a row at a time within the rows
    juce::MouseWheelDetails down{};
    down.deltaY = -1.0f;
    // Six wheel steps down stop at row 4.
    for (int i = 0; i < 6; ++i)
        list.mouseWheelMove (mouseAt (list, 100, 100), down);
    EXPECT_EQ (list.firstRow, 4);
    // At the last first row, the thumb's top lies 43 pixels above the list's bottom.
    EXPECT_EQ (list.thumbTop(), 544 - 43);

    // a press above the thumb scrolls up one row; a press in the list then takes the row on view
    press (list, 340, 10);
    // A press at x 340 above the thumb moves up one row, from 4 to 3.
    EXPECT_EQ (list.firstRow, 3);
    press (list, 100, 40);
    // y 40 falls in the second row on view (40 / 34 = 1), so the slot is 10 + 3 + 1 = 14.
    EXPECT_EQ (list.selectedSlot, 10 + 3 + 1);

    // dragging the thumb to the top
    list.mouseDown (mouseAt (list, 340, (float)list.thumbTop() + 5));
    // A press on the thumb starts a drag, and dragging to y 0 scrolls back to row 0.
    EXPECT_TRUE (list.draggingThumb);
    list.mouseDrag (mouseAt (list, 340, 0));
    EXPECT_EQ (list.firstRow, 0);
    list.mouseUp (mouseAt (list, 340, 0));
    // Clears the events queued by these presses.
    list.events.clear();
}
