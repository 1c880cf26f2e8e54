/*
 * Tests the mix page, whose five columns each hold one zone, and the zone page, which shows one
 * zone's cells with a key strip and a velocity bar. Pages are built over the shared state and read
 * nothing until loadColumn or loadZone. A user edit sends its wire stream through the cell and, on
 * the mix page, also writes the zone's image. Delivering a cell to its page then applies
 * visibility rules, range partners and list requests.
 */
#include "SetupEditorTestSupport.h"
#include "editors/setup/Setp_Mix.h"
#include "editors/setup/Setp_Zone.h"
#include "widgets/LscrollClass.h"
#include "widgets/TavCont.h"
#include "widgets/ZoneKeyClass.h"

using namespace setuptest;

class MixPageTest : public SenderTest
{
protected:
    MixPageTest() { page.setSize (840, 500); }

    void loadAll()
    {
        // Reads all five columns, then applies the status rule that shows or hides each column's
        // other rows.
        for (int z = 0; z < 5; ++z)
            page.loadColumn (z);
        page.applyStatusRule();
    }

    int zoneMain (int zone, int id) { return state.objectStore.editMulti->zones[zone]->getMainValue (id); }

    Setp_Mix page{&state};
};

TEST_F (MixPageTest, ColumnsStartMutedAndLoadFromTheZoneReplies)
{
    using M = Setp_Mix;
    const int p = riffOfBigZone() + 44;
    for (int z = 0; z < 5; ++z)
    {
        // Before any load, every column shows only its status control, at value 1.
        EXPECT_EQ (page.control (M::statusRow, z).value, 1);
        EXPECT_FALSE (page.control (M::volumeRow, z).isVisible());
        EXPECT_TRUE (page.control (M::statusRow, z).isVisible());
    }
    // three zones: 0 active with transpose FF F4 and volume / pan 0xFF, 1 muted, 2 active
    loadMulti (state,
               makeSetup ({zoneWith (0, {{2, 2}, {21, 0xff}, {22, 0xf4}, {p + 11, 0xff}, {p + 15, 0xff}}),
                           zoneWith (1, {{2, 0}}), zoneWith (2, {{2, 2}, {p, 0x01}, {p + 1, 0x2c}, {p + 11, 100}})}));
    // built, not loaded: nothing read yet
    EXPECT_EQ (page.control (M::statusRow, 0).value, 1);
    loadAll();
    // Zones 0 and 2 are active. Zone 1 is muted, and columns 3 and 4 have no zone at all, so all
    // three keep their rows hidden.
    const bool active[] = {true, false, true, false, false};
    for (int z = 0; z < 5; ++z)
        for (int row = M::programRow; row < M::rowCount; ++row)
            EXPECT_EQ (page.control (row, z).isVisible(), active[z]) << z << " " << row;
    // Bytes 21 and 22 read as one signed 16-bit value, high byte first, so 0xfff4 is -12; a volume
    // or pan byte of 0xff shows NONE.
    EXPECT_EQ (page.control (M::transposeRow, 0).value, -12);
    EXPECT_EQ (textOf (state, page.control (M::transposeRow, 0)), "-12 ST");
    EXPECT_EQ (textOf (state, page.control (M::volumeRow, 0)), "NONE");
    EXPECT_EQ (textOf (state, page.control (M::panRow, 0)), "NONE");
    // 0x01, 0x2c read high byte first is 300.
    EXPECT_EQ (page.control (M::programRow, 2).value, 300);
    EXPECT_EQ (page.control (M::volumeRow, 2).value, 100);
    EXPECT_TRUE (sent().empty());
}

TEST_F (MixPageTest, EditsAreStoredInTheZoneAndSent)
{
    using M = Setp_Mix;
    const int p = riffOfBigZone() + 44;
    loadMulti (state, makeSetup ({zoneWith (0, {{2, 2}, {21, 0xff}, {22, 0xf4}}), zoneWith (1, {{2, 1}})}));
    loadAll();
    auto& transpose = page.control (M::transposeRow, 0);
    transpose.setValueByUser (5);
    deliver ({&transpose});
    EXPECT_EQ (sent(), wireStream (0, {5, 0, 0, 0, 18}, 5));
    const auto& zone = state.objectStore.editMulti->zones[0]->image;
    // Transpose 5 is written back as 0x0005 in bytes 21 and 22, and loadColumn reads it back.
    EXPECT_EQ ((int)(juce::uint8)zone[21], 0x00);
    EXPECT_EQ ((int)(juce::uint8)zone[22], 0x05);
    page.loadColumn (0);
    EXPECT_EQ (transpose.value, 5);

    auto& volume = page.control (M::volumeRow, 0);
    volume.setValueByUser (80);
    deliver ({&volume});
    EXPECT_EQ (sent(), wireStream (0, {5, 0, 0, 0, 23}, 80));
    EXPECT_EQ ((int)(juce::uint8)zone[(size_t)(p + 11)], 80);
    auto& program = page.control (M::programRow, 0);
    // A setValue that is not a user edit still reaches the zone on delivery: the program lands in
    // main value 93.
    program.setValue (0x123, true, true);
    deliver ({&program});
    EXPECT_EQ (zoneMain (0, 93), 0x123);
    sent();

    // Status "Active" on column 1 shows its controls at once; "Muted" hides them
    auto& status = page.control (M::statusRow, 1);
    // Column 1 was loaded with status 1. A click sends 2 and shows its controls at once, without
    // applyStatusRule, and a second click hides them again.
    click (status);
    deliver ({&status});
    EXPECT_EQ (sent(), wireStream (0, {5, 1, 0, 0, 0}, 2));
    EXPECT_EQ (zoneMain (1, 2), 2);
    EXPECT_TRUE (page.control (M::transposeRow, 1).isVisible());
    click (status);
    deliver ({&status});
    sent();
    EXPECT_FALSE (page.control (M::transposeRow, 1).isVisible());

    // a column beyond the zone count sends with its address and stores nothing
    auto& beyond = page.control (M::statusRow, 3);
    click (beyond);
    deliver ({&beyond});
    EXPECT_EQ (sent(), wireStream (0, {5, 3, 0, 0, 0}, 2));
    // Column 3 had no zone, and sending to it did not add one.
    EXPECT_EQ (state.objectStore.editMulti->getZoneCount(), 2);
}

TEST_F (MixPageTest, LayoutFollowsThePageWidthAndPickerRequestsNameTheRowAndColumn)
{
    using M = Setp_Mix;
    // Columns start at 8 + 164 * z with 160-pixel boxes, and each control sits at a fixed offset
    // from its column's start.
    EXPECT_EQ (page.columnStep, 164);
    EXPECT_EQ (page.boxWidth, 160);
    const int starts[] = {8, 172, 336, 500, 664};
    for (int z = 0; z < 5; ++z)
    {
        EXPECT_EQ (page.control (M::statusRow, z).getX(), starts[z] + 42);
        EXPECT_EQ (page.control (M::transposeRow, z).getX(), starts[z] + 42);
        EXPECT_EQ (page.control (M::programRow, z).getX(), starts[z] + 5);
        EXPECT_EQ (page.control (M::volumeRow, z).getBounds(), juce::Rectangle<int> (starts[z] + 10, 170, 60, 189));
        EXPECT_EQ (page.control (M::panRow, z).getPosition(), juce::Point<int> (starts[z] + 86, 275));
    }
    auto& program = page.control (M::programRow, 2);
    // Column 2 has no zone loaded here, so its program box is forced visible first. The click
    // raises one event for control 93, and the page records programRow in listColumn and the
    // column, 2, in listCellIndex.
    program.setVisible (true);
    click (program);
    deliver ({&program});
    ASSERT_EQ (page.events.size(), 1);
    EXPECT_EQ (ControlEvent::unpack (page.events[0]).controlId, 93);
    EXPECT_EQ (page.listColumn, M::programRow);
    EXPECT_EQ (page.listCellIndex, 2);
    EXPECT_TRUE (sent().empty());
}

class ZonePageTest : public SenderTest
{
protected:
    void load (int zone, std::initializer_list<std::pair<int, int>> bytes)
    {
        std::vector<ByteImage> zones;
        // Zones before the target are filled in as active so the target exists at its index; the
        // page is loaded and sent() drained before each test acts.
        for (int i = 0; i <= zone; ++i)
            zones.push_back (i == zone ? zoneWith (i, bytes) : zoneWith (i, {{2, 2}}));
        loadMulti (state, makeSetup (zones));
        page.loadZone (zone);
        sent();
    }

    Setp_Zone page{&state};
};

TEST_F (ZonePageTest, StatusShowsOrHidesEveryOtherCellAndVelocityModeItsCells)
{
    using Z = Setp_Zone;
    load (0, {{2, 1}});
    EXPECT_FALSE (page.active);
    // Cell 0 is Status and stays visible; with byte 2 at 1, every other cell, the strip and the
    // bar hide.
    for (int i = 1; i < Z::cellCount; ++i)
        EXPECT_FALSE (page.cell (i).isVisible()) << i;
    EXPECT_FALSE (page.keyStrip->isVisible());
    EXPECT_FALSE (page.velocityBar->isVisible());
    EXPECT_TRUE (page.cell (Z::status).isVisible());

    // Byte 34 at 1 shows the fixed velocity cell and hides Scale. Clicking the velocity mode sends
    // 0 and swaps them for Scale, Offset and the curve.
    load (0, {{2, 1}, {34, 1}});
    auto& status = page.cell (Z::status);
    click (status);
    deliver ({&status});
    EXPECT_EQ (sent(), wireStream (0, {5, 0, 0, 0, 0}, 2));
    EXPECT_TRUE (page.active);
    EXPECT_TRUE (page.keyStrip->isVisible());
    EXPECT_TRUE (page.cell (Z::velocityFixed).isVisible());
    EXPECT_FALSE (page.cell (Z::scale).isVisible());

    auto& mode = page.cell (Z::velocityMode);
    click (mode);
    deliver ({&mode});
    EXPECT_EQ (sent(), wireStream (0, {5, 0, 1, 0, 5}, 0));
    EXPECT_FALSE (page.cell (Z::velocityFixed).isVisible());
    for (int i : {Z::scale, Z::offset, Z::velocityCurve})
        EXPECT_TRUE (page.cell (i).isVisible());
}

TEST_F (ZonePageTest, LoadsTheZoneAndBindsEveryCellToIt)
{
    using Z = Setp_Zone;
    // Byte 3 gives channel 5, and bytes 21 and 22 give transpose -12. Bytes 18 and 19 give the key
    // strip 36..96, and bytes 31 and 32 give the velocity bar's low 20 and anchor 100.
    load (3, {{2, 2}, {3, 5}, {18, 36}, {19, 96}, {21, 0xff}, {22, 0xf4}, {31, 20}, {32, 100}, {34, 0}});
    EXPECT_EQ (page.zone, 3);
    EXPECT_EQ (page.cell (Z::channel).value, 5);
    EXPECT_EQ (page.cell (Z::transpose).value, -12);
    EXPECT_EQ (page.keyStrip->low, 36);
    EXPECT_EQ (page.keyStrip->high, 96);
    EXPECT_EQ (page.velocityBar->rangeLow, 20);
    EXPECT_EQ (page.velocityBar->anchor, 100);
    for (auto* c : page.cells)
        EXPECT_EQ (c->addrSub, 3);
    page.cell (Z::noteMap).setValueByUser (4);
    // setValueByUser alone puts the stream out; no delivery is needed for it.
    EXPECT_EQ (sent(), wireStream (0, {5, 3, 0, 0, 17}, 4));
    page.cell (Z::output).setValueByUser (2);
    EXPECT_EQ (sent(), wireStream (0, {6, 3, 1, 0, 6}, 2));
}

TEST_F (ZonePageTest, RangePartnersFollowOnScreenOnly)
{
    using Z = Setp_Zone;
    load (0, {{2, 2}, {18, 50}, {19, 60}, {31, 40}, {32, 40}});
    auto& low = page.cell (Z::keyZoneLow);
    low.setValueByUser (70);
    deliver ({&low});
    // A low key of 70, above the high of 60, drags the high cell and the strip to 70 as well, yet
    // only the low value is sent. A high of 20 likewise pulls the low down.
    EXPECT_EQ (page.cell (Z::keyZoneHigh).value, 70);
    EXPECT_EQ (page.keyStrip->high, 70);
    EXPECT_EQ (sent(), wireStream (0, {5, 0, 0, 0, 15}, 70));

    auto& high = page.cell (Z::keyZoneHigh);
    high.setValueByUser (20);
    deliver ({&high});
    EXPECT_EQ (low.value, 20);
    EXPECT_EQ (sent(), wireStream (0, {5, 0, 0, 0, 16}, 20));

    auto& velHigh = page.cell (Z::velocityHigh);
    auto& velLow = page.cell (Z::velocityLow);
    velHigh.setValueByUser (41);
    velHigh.setValueByUser (40);
    deliver ({&velHigh});
    // Velocity low stays below high. High 40 meets low 40, so low moves to 39. Low 127 is clamped
    // to its maximum 126 and pushes high to 127, and only the low value is sent.
    EXPECT_EQ (velLow.value, 39);
    EXPECT_EQ (page.velocityBar->rangeLow, 39);
    sent();
    velLow.setValueByUser (127); // beyond the maximum 126
    deliver ({&velLow});
    EXPECT_EQ (velLow.value, 126);
    EXPECT_EQ (velHigh.value, 127);
    EXPECT_EQ (sent(), wireStream (0, {5, 0, 1, 0, 2}, 126));

    // the strip sends both ends
    page.keyStrip->low = 10;
    page.keyStrip->high = 30;
    page.keyStrip->sendChangeMessage();
    deliver ({page.keyStrip.get()});
    // Moving the strip sends two streams, the low end first and then the high.
    auto expected = wireStream (0, {5, 0, 0, 0, 15}, 10);
    const auto second = wireStream (0, {5, 0, 0, 0, 16}, 30);
    expected.insert (expected.end(), second.begin(), second.end());
    EXPECT_EQ (sent(), expected);
}

TEST_F (ZonePageTest, NoteMapListRequestIsRelayed)
{
    load (0, {{2, 2}});
    ChangeCounter counter (page);
    auto& noteMap = page.cell (Setp_Zone::noteMap);
    noteMap.requestValueList();
    deliver ({&noteMap});
    EXPECT_EQ (counter.deliver(), 1);
    ASSERT_EQ (page.events.size(), 1);
    EXPECT_EQ (ControlEvent::unpack (page.events[0]).controlId, 19);
    // 9 is the note map's index among the page's cells, relayed with control 19.
    EXPECT_EQ (page.listCellIndex, 9);
}
