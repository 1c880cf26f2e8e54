/*
 * Tests the slider and switch assignment rows: what they read from a zone's controller or switch
 * entries, which cells each mode shows and what they send when the user edits a cell or the mode.
 * The fixture loads a multi of two zones built from big zone shapes. Each row is built with a name
 * and an entry slot, and loadZone reads that slot of the given zone. sent() is called after
 * loading so that later checks see only an edit's traffic. A mode change sends its value, then
 * asks for the whole zone.
 */
#include "SetupEditorTestSupport.h"
#include "editors/setup/Multi_Slider.h"
#include "editors/setup/Multi_Switch.h"
#include "widgets/TavCont.h"

using namespace setuptest;

class RowsTest : public SenderTest
{
protected:
    RowsTest()
    {
        sim.tolerateUnansweredRequests (true);
        // zone 0 and 1: controllers {full, empty, full}, switches {empty, 6 x full, empty}
        loadMulti (state, makeSetup ({makeZone (bigZone (0)), makeZone (bigZone (1))}));
    }

    // The tail of the 13-byte zone data request, from 0x0b to 0xf7, with part 2 and the given
    // zone. endsWith matches it against the last message sent.
    static std::vector<Bytes> zoneRequest (int zone) { return {{0x0b, 0, 0, 0, 2, (std::uint8_t)zone, 0, 0xf7}}; }

    /** Whether a message ends with the given bytes. */
    static bool endsWith (const Bytes& message, const Bytes& tail)
    {
        // The size check comes first, so the subtraction never reaches before the message's start.
        return message.size() >= tail.size() &&
               std::equal (tail.begin(), tail.end(), message.end() - (long)tail.size());
    }

    std::vector<bool> visibility (const juce::OwnedArray<TavCont>& cells)
    {
        std::vector<bool> out;
        for (auto* c : cells)
            out.push_back (c->isVisible());
        return out;
    }
};

TEST_F (RowsTest, SliderLoadsItsEntryAndShowsCellsByMode)
{
    using S = Multi_Slider;
    // Slot 0 is a full controller entry and slot 1 an empty one. Before any load, modeState is -1
    // and only Mode shows.
    S full (&state, "Pitch Up", 0), empty (&state, "Slider 1", 1);
    EXPECT_EQ (full.modeState, -1);
    EXPECT_EQ (visibility (full.cells), (std::vector<bool>{true, false, false, false, false, false, false}));

    // Both rows read their slot from zone 1.
    full.loadZone (1);
    empty.loadZone (1);
    // mode byte 1 is clamped to 0: every cell shows
    EXPECT_EQ (full.modeState, 0);
    EXPECT_EQ (visibility (full.cells), std::vector<bool> (7, true));
    struct Case
    {
        int cell, value;
    };
    // destination 1000 and add 300 are clamped, entry 0xf0 (-16) is clamped to -1
    for (auto c : {Case{S::mode, 0}, Case{S::destination, 181}, Case{S::scale, -2}, Case{S::add, 127},
                   Case{S::curve, 7}, Case{S::entryPosition, -1}, Case{S::exitValue, 5}})
    {
        EXPECT_EQ (full.cells[c.cell]->value, c.value) << full.cells[c.cell]->name;
        // After loading, each of the seven slider cells carries addrSub 1 and addr2 0.
        EXPECT_EQ (full.cells[c.cell]->addrSub, 1);
        EXPECT_EQ (full.cells[c.cell]->addr2, 0);
    }
    // an empty entry (mode byte -1) shows only Mode
    EXPECT_EQ (empty.modeState, -1);
    EXPECT_EQ (visibility (empty.cells), (std::vector<bool>{true, false, false, false, false, false, false}));
    // an entry beyond the zone's table reads 0: Mode 0
    S beyond (&state, "Slider 8", 7);
    beyond.loadZone (0);
    EXPECT_EQ (beyond.modeState, 0);
    EXPECT_TRUE (sent().empty());
}

TEST_F (RowsTest, SliderModeChangeSendsTheModeThenAsksForTheZone)
{
    // The mode cell's user change alone does not act. The explicit modeChanged call sends mode 0
    // on {5, 1, 2, 1, 14}, with zone 1 and slot 1, as seven messages, then one request for zone 1.
    Multi_Slider row (&state, "Slider 1", 1);
    row.loadZone (1);
    sent();
    row.cells[Multi_Slider::mode]->setValueByUser (0);
    row.modeChanged (0);
    auto out = sent();
    ASSERT_EQ (out.size(), 8u);
    const auto stream = wireStream (0, {5, 1, 2, 1, 14}, 0);
    EXPECT_EQ (std::vector<Bytes> (out.begin(), out.begin() + 7), stream);
    EXPECT_TRUE (endsWith (out[7], zoneRequest (1)[0]))
        << juce::String::toHexString (out[7].data(), (int)out[7].size());
    EXPECT_EQ (visibility (row.cells), std::vector<bool> (7, true));

    // the same mode again, or loading it again, sends nothing
    row.modeChanged (0);
    row.loadZone (1);
    EXPECT_TRUE (sent().empty());
}

TEST_F (RowsTest, SliderEntryPositionAndExitValueGoToAllSixteenZones)
{
    Multi_Slider row (&state, "Pitch Up", 0);
    row.loadZone (1);
    sent();
    // Entry position (parameter 5) and exit value (parameter 6) are each sent to all 16 zones in
    // order, seven messages per zone, whatever zone the row shows.
    for (int cell : {Multi_Slider::entryPosition, Multi_Slider::exitValue})
    {
        row.cells[cell]->setValueByUser (64);
        const auto out = sent();
        ASSERT_EQ (out.size(), 16u * 7u);
        for (int z = 0; z < 16; ++z)
        {
            const auto stream = wireStream (0, {5, z, 2, 0, cell == Multi_Slider::entryPosition ? 5 : 6}, 64);
            EXPECT_EQ (std::vector<Bytes> (out.begin() + z * 7, out.begin() + z * 7 + 7), stream) << z;
        }
    }
    // other cells go to the row's zone only
    row.cells[Multi_Slider::scale]->setValueByUser (100);
    // Scale goes only to zone 1, as parameter 1 of slot 0.
    EXPECT_EQ (sent(), wireStream (0, {5, 1, 2, 0, 1}, 100));
}

TEST_F (RowsTest, SwitchLoadsItsEntryAndShowsCellsByMode)
{
    using W = Multi_Switch;
    // Here slot 0 is an empty switch entry and slot 1 a full one. Mode and Type show even for the
    // empty entry.
    W empty (&state, "Switch 1", 0), full (&state, "Switch 2", 1);
    EXPECT_EQ (empty.modeState, -1);
    std::vector<bool> modeAndType (24, false);
    modeAndType[0] = modeAndType[1] = true;
    EXPECT_EQ (visibility (empty.cells), modeAndType);

    empty.loadZone (0);
    full.loadZone (0);
    EXPECT_EQ (empty.modeState, -1);
    EXPECT_EQ (visibility (empty.cells), modeAndType);
    // mode byte 2 is clamped to 0: Destination to Exit State show, the rest stays hidden
    EXPECT_EQ (full.modeState, 0);
    // Mode 0 adds every cell from destination through exitState to Mode and Type.
    auto mode0 = modeAndType;
    for (int i = W::destination; i <= W::exitState; ++i)
        mode0[(size_t)i] = true;
    EXPECT_EQ (visibility (full.cells), mode0);
    EXPECT_EQ (full.cells[W::destination]->value, 181); // 2001 clamped
    EXPECT_EQ (full.cells[W::type]->value, 0);          // 0x81 (-127) clamped
    EXPECT_EQ (full.cells[W::velocity]->value, 44);
    EXPECT_EQ (full.velocityState, 44);
    // The first key reads 45 and the key after it 0.
    EXPECT_EQ (full.cells[W::firstKey]->value, 45);
    EXPECT_EQ (full.cells[W::firstKey + 1]->value, 0);
    for (auto* c : full.cells)
        EXPECT_EQ (c->addrSub, 0);

    // mode 1: Velocity and the keys show, the Vel cells only with per-key velocities
    full.modeChanged (1, false);
    auto mode1 = modeAndType;
    // Mode 1 shows velocity up to the cell before firstVel, so the Vel cells stay hidden.
    for (int i = W::velocity; i < W::firstVel; ++i)
        mode1[(size_t)i] = true;
    EXPECT_EQ (visibility (full.cells), mode1);
    EXPECT_TRUE (sent().empty());
}

TEST_F (RowsTest, SwitchKeyVelocitiesComeFromTheTableOnlyWhenShown)
{
    using W = Multi_Switch;
    W row (&state, "Pad 3", 2);
    row.loadZone (0);
    // A zeroed table of 45 entries of 8 bytes each. Slot 2 reads bytes 16 to 23, here 10, 20 .. 70
    // with 0xfb last.
    juce::MemoryBlock table (45 * 8, true);
    for (int k = 0; k < 8; ++k)
        table[(size_t)(2 * 8 + k)] = (char)(k == 7 ? 0xfb : 10 * (k + 1));
    state.objectStore.editMulti->part5Entries = table;

    // mode 0, Vel cells hidden: nothing changes
    row.refreshKeyCells();
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ (row.cells[W::firstVel + k]->value, 0);

    row.modeChanged (1, false);
    // Setting velocityState to -1 and showing the Vel cells by hand puts the row in the state in
    // which refreshKeyCells reads the table.
    row.velocityState = -1;
    for (int k = 0; k < 8; ++k)
        row.cells[W::firstVel + k]->setVisible (true);
    row.refreshKeyCells();
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ (row.cells[W::firstVel + k]->value, 10 * (k + 1)) << k;
    EXPECT_EQ (row.cells[W::firstVel + 7]->value, 0); // -5 read signed, clamped into 0..127
    EXPECT_TRUE (sent().empty());
}

TEST_F (RowsTest, SwitchDestinationSendsTwiceOnItsLinkedParameter)
{
    struct Case
    {
        int slot, linked;
    };
    // Slots 5, 3, 12 and 16 repeat the destination on parameter 1, and slots 31, 9 and 2 repeat it
    // on parameter 0. Each row sends two seven-message streams, the second on the linked
    // parameter.
    for (auto c : {Case{5, 1}, Case{3, 1}, Case{12, 1}, Case{16, 1}, Case{31, 0}, Case{9, 0}, Case{2, 0}})
    {
        Multi_Switch row (&state, "Switch", c.slot);
        row.loadZone (1);
        sent();
        row.cells[Multi_Switch::destination]->setValueByUser (42);
        auto expected = wireStream (0, {5, 1, 3, c.slot, 0}, 42);
        const auto second = wireStream (0, {5, 1, 3, c.slot, c.linked}, 42);
        expected.insert (expected.end(), second.begin(), second.end());
        EXPECT_EQ (sent(), expected) << c.slot;
    }
}

TEST_F (RowsTest, SwitchModeChangeByTheUserAsksForTheZone)
{
    Multi_Switch row (&state, "Switch 1", 0);
    row.loadZone (1);
    sent();
    row.cells[Multi_Switch::mode]->setValueByUser (0);
    // With true the change counts as the user's: mode 0 goes out on {5, 1, 3, 0, 17}, followed by
    // a request for zone 1.
    row.modeChanged (0, true);
    const auto out = sent();
    ASSERT_EQ (out.size(), 8u);
    EXPECT_EQ (std::vector<Bytes> (out.begin(), out.begin() + 7), wireStream (0, {5, 1, 3, 0, 17}, 0));
    EXPECT_TRUE (endsWith (out[7], zoneRequest (1)[0]));
}
