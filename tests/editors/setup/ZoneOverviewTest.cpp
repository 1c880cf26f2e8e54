/*
 * Tests the zone overview grid in its two modes. The editing grid shows the multi being edited,
 * and its key range edits go out as parameter streams. The picking grid shows a multi of the
 * test's own, loaded through a setup bank slot; there any click selects a row and nothing is sent.
 * The test multis are built by zoneOverviewMulti from big zones with chosen status, key range and
 * program bytes, and each is handed to the grid through ZonesArray::loadMulti. The checks cover
 * which rows and covers show, cell values and bounds, what is sent and when, and snapshots of both
 * modes.
 */
#include "SetupEditorTestSupport.h"
#include "editors/setup/ZonesArray.h"
#include "model/ObjSetupBankClass.h"
#include "support/Snapshot.h"
#include "widgets/ZoneKeyClass.h"
#include "widgets/courtain.h"

using namespace setuptest;

namespace
{
/** A multi of the given zones: zone i active (Status 2) unless listed as muted, with its key
    range and its program at the program position. */
ByteImage zoneOverviewMulti (int zones, std::initializer_list<int> muted = {})
{
    // p is the program field of the riff block (riff + 44, as riffOfBigZone counts it); p + 1
    // holds the program number, so zone 0 shows 20 and zone 2 shows 22.
    const int p = riffOfBigZone() + 44;
    std::vector<ByteImage> list;
    for (int i = 0; i < zones; ++i)
    {
        const bool isMuted = std::find (muted.begin(), muted.end(), i) != muted.end();
        // Byte 2 is the status (1 muted, 2 active), bytes 18 and 19 the low and high key; zone 2,
        // for example, spans keys 20 to 80.
        list.push_back (zoneWith (i, {{2, isMuted ? 1 : 2}, {18, 10 * i}, {19, 60 + 10 * i}, {p, 0}, {p + 1, 20 + i}}));
    }
    return makeSetup (list);
}
} // namespace

// Holds two grids over the same state: editing (false) and picking (true); SenderTest supplies
// sent(), deliver and the mouse helpers.
class ZoneOverviewTest : public SenderTest
{
protected:
    ZoneOverviewTest()
    {
        // These sizes fix the layout that the bounds checks below expect, such as a strip width of
        // 341.
        editing.setSize (670, 460);
        picking.setSize (594, 136);
    }

    /** Loads a multi into a multi object of the test's own, through a setup bank slot. */
    ObjMultiClass& ownMulti (const ByteImage& setup)
    {
        auto& bank = *state.objectStore.setupBank;
        // Slot 7 is overwritten and loaded into own, so the picking grid shows a multi that is not
        // state's editMulti.
        bank.bankData.replaceRecord (7, setup.block(), nullptr, 0);
        bank.loadSetupInto (7, own);
        return own;
    }

    // Built on the object store's lock, the lock the bank load takes.
    ObjMultiClass own{state.objectStore.storeLock};
    ZonesArray editing{&state, false};
    ZonesArray picking{&state, true};
};

TEST_F (ZoneOverviewTest, AMultiOfThreeZonesShowsThreeRowsAndCoversTheMutedOne)
{
    // Zone 1 is muted (status 1), so its row gets a cover.
    loadMulti (state, zoneOverviewMulti (3, {1}));
    editing.loadMulti (*state.objectStore.editMulti);
    EXPECT_EQ (editing.zoneCount, 3);
    for (int i = 0; i < ZonesArray::rowCount; ++i)
    {
        const bool inUse = i < 3;
        for (int k : {ZonesArray::programAssign, ZonesArray::keyZoneLow, ZonesArray::keyZoneHigh})
            EXPECT_EQ (editing.cell (i, k).isVisible(), inUse) << i << " " << k;
        EXPECT_EQ (editing.strip (i).isVisible(), inUse) << i;
        // The status cell never shows; its value is still loaded, as checked below.
        EXPECT_FALSE (editing.cell (i, ZonesArray::status).isVisible());
        if (i == 1)
        {
            // The muted row's cover lies across the row; every other cover is parked off screen at
            // (-10, -10, 5, 5).
            EXPECT_EQ (editing.cover (i).getBounds(), juce::Rectangle<int> (25, 36, 564, 26));
            EXPECT_TRUE (editing.cover (i).isVisible());
        }
        else
        {
            EXPECT_EQ (editing.cover (i).getBounds(), juce::Rectangle<int> (-10, -10, 5, 5)) << i;
        }
    }
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ (editing.cell (i, ZonesArray::programAssign).value, 20 + i);
        EXPECT_EQ (editing.cell (i, ZonesArray::keyZoneLow).value, 10 * i);
        EXPECT_EQ (editing.cell (i, ZonesArray::keyZoneHigh).value, 60 + 10 * i);
        EXPECT_EQ (editing.strip (i).low, 10 * i);
        EXPECT_EQ (editing.strip (i).high, 60 + 10 * i);
        EXPECT_EQ (editing.cell (i, ZonesArray::status).value, i == 1 ? 1 : 2);
        // Rows are 28 pixels apart: row 2's low key cell sits at y 66.
        EXPECT_EQ (editing.cell (i, ZonesArray::keyZoneLow).getBounds(),
                   juce::Rectangle<int> (168, 10 + 28 * i, 36, 18));
        EXPECT_EQ (editing.strip (i).getBounds(), juce::Rectangle<int> (206, 11 + 28 * i, 341, 14));
    }

    // the covers move away once the zones are active
    loadMulti (state, zoneOverviewMulti (5));
    editing.loadMulti (*state.objectStore.editMulti);
    // With all five zones active, row 1's cover is parked again and the fifth row shows; loading
    // sent nothing.
    EXPECT_EQ (editing.cover (1).getBounds(), juce::Rectangle<int> (-10, -10, 5, 5));
    EXPECT_TRUE (editing.cell (4, ZonesArray::programAssign).isVisible());
    EXPECT_TRUE (sent().empty());
}

TEST_F (ZoneOverviewTest, AZoneEndingBeforeItsProgramShowsProgramZero)
{
    // the second zone is cut short: the multi ends before its program position
    ByteImage setup;
    // Only the second zone is cut to 40 bytes, so its status and keys load while its program, far
    // past its end, reads as 0.
    setup.text ("Short Zones         ").text ("MLT").padTo (462);
    setup.set (67, 2);
    setup.append (zoneWith (0, {{2, 2}, {18, 12}, {19, 24}}));
    ByteImage cut;
    cut.fill (40, 0).set (2, 2).set (18, 36).set (19, 96);
    setup.append (cut);
    picking.loadMulti (ownMulti (setup));
    EXPECT_EQ (picking.zoneCount, 2);
    EXPECT_EQ (picking.cell (1, ZonesArray::programAssign).value, 0);
    EXPECT_EQ (picking.cell (1, ZonesArray::keyZoneLow).value, 36);
    EXPECT_EQ (picking.cell (1, ZonesArray::keyZoneHigh).value, 96);
    EXPECT_EQ (picking.cell (0, ZonesArray::keyZoneHigh).value, 24);
}

TEST_F (ZoneOverviewTest, EditingKeepsTheRangeInOrderAndSendsOnlyTheEditedEnd)
{
    loadMulti (state, zoneOverviewMulti (3));
    editing.loadMulti (*state.objectStore.editMulti);
    auto& low = editing.cell (2, ZonesArray::keyZoneLow);
    auto& high = editing.cell (2, ZonesArray::keyZoneHigh);
    ASSERT_EQ (high.value, 80);
    // Set without an event, so the range is already out of order before the user edit.
    high.setValueSilently (60);

    // Raising low to 80 over high 60 pulls high up to 80, yet only the low end (last index 15) is
    // sent, with 80.
    low.setValueByUser (80);
    deliver ({&low});
    EXPECT_EQ (high.value, 80);
    EXPECT_EQ (editing.strip (2).low, 80);
    EXPECT_EQ (editing.strip (2).high, 80);
    EXPECT_EQ (sent(), wireStream (0, {5, 2, 0, 0, 15}, 80));
    // Delivery empties the cell's event queue.
    EXPECT_TRUE (low.events.isEmpty());

    // Lowering high to 40 under low 80 pulls low down to 40; only index 16 is sent.
    high.setValueByUser (40);
    deliver ({&high});
    EXPECT_EQ (low.value, 40);
    EXPECT_EQ (sent(), wireStream (0, {5, 2, 0, 0, 16}, 40));

    // a drag of the strip sends both ends for the row's zone
    auto& strip = editing.strip (1);
    // The ends are set straight on the strip; its change message sends low (15) and then high (16)
    // for row 1, and both cells follow.
    strip.low = 30;
    strip.high = 50;
    strip.sendChangeMessage();
    deliver ({&strip});
    auto both = wireStream (0, {5, 1, 0, 0, 15}, 30);
    for (auto& m : wireStream (0, {5, 1, 0, 0, 16}, 50))
        both.push_back (m);
    EXPECT_EQ (sent(), both);
    EXPECT_EQ (editing.cell (1, ZonesArray::keyZoneLow).value, 30);
    EXPECT_EQ (editing.cell (1, ZonesArray::keyZoneHigh).value, 50);

    // nothing selects a row in editing mode but a cover
    EXPECT_EQ (editing.selectedRow, -1);
    // the multi is never written
    EXPECT_EQ (state.objectStore.editMulti->zones[2]->image[18], 20);
}

TEST_F (ZoneOverviewTest, PickingSelectsTheRowOfAnyClickAndSendsNothing)
{
    // Zone 3 is muted, so its cover is shown and can take the click.
    picking.loadMulti (ownMulti (zoneOverviewMulti (4, {3})));
    ChangeCounter told (picking);
    struct Target
    {
        int row;
        juce::Component* component;
    };
    // One target of each kind (program cell, low cell, high cell, strip, cover), each expected to
    // select its own row.
    const Target targets[] = {{0, &picking.cell (0, ZonesArray::programAssign)},
                              {1, &picking.cell (1, ZonesArray::keyZoneLow)},
                              {2, &picking.cell (2, ZonesArray::keyZoneHigh)},
                              {1, &picking.strip (1)},
                              {3, &picking.cover (3)}};
    int expectedMessages = 0;
    for (const auto& t : targets)
    {
        // Reset first, so each click has to make its own selection.
        picking.selectedRow = -1;
        press (*t.component, 5.0f, 5.0f);
        release (*t.component, 5.0f, 5.0f);
        deliver ({dynamic_cast<juce::ChangeBroadcaster*> (t.component)});
        EXPECT_EQ (picking.selectedRow, t.row);
        // Each click adds exactly one change message from the grid.
        EXPECT_EQ (told.deliver(), ++expectedMessages);
    }
    EXPECT_TRUE (sent().empty());

    // the highlight lies over the selected row
    picking.selectedRow = 2;
    const auto image = snapshotOf (picking);
    // y 76 (8 + 28 * 2 + 12) lies inside row 2, and x 300 lies over its strip.
    const auto inside = image.getPixelAt (300, 8 + 28 * 2 + 12);
    picking.selectedRow = -1;
    const auto plain = snapshotOf (picking).getPixelAt (300, 8 + 28 * 2 + 12);
    // Compared with the unselected drawing rather than with a fixed colour.
    EXPECT_NE (inside, plain);
}

TEST_F (ZoneOverviewTest, AWheelOverAPickingRowChangesNothing)
{
    // the overview shows another multi than the one the instrument edits: a wheel over its
    // cells must neither send the edited multi's zone nor change what the row shows
    picking.loadMulti (ownMulti (zoneOverviewMulti (3)));
    for (int k : {ZonesArray::programAssign, ZonesArray::keyZoneLow, ZonesArray::keyZoneHigh})
    {
        auto& c = picking.cell (1, k);
        const int shown = c.value;
        wheel (c, 1.0f);
        deliver ({&c});
        // The wheel changes no value and leaves no event, though it still selects row 1, as a
        // click would.
        EXPECT_EQ (c.value, shown) << k;
        EXPECT_TRUE (c.events.isEmpty());
        EXPECT_EQ (picking.selectedRow, 1);
    }
    EXPECT_TRUE (sent().empty());
}

TEST_F (ZoneOverviewTest, Snapshot)
{
    // Picking with zone 2 covered and row 1 highlighted; editing after refreshRows.
    picking.loadMulti (ownMulti (zoneOverviewMulti (4, {2})));
    picking.selectedRow = 1;
    saveTestImage (snapshotOf (picking), "zone_overview_picking");

    loadMulti (state, zoneOverviewMulti (3));
    editing.loadMulti (*state.objectStore.editMulti);
    editing.refreshRows();
    saveTestImage (snapshotOf (editing), "zone_overview_editing");
}
