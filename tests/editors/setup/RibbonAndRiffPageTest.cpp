/*
 * Checks the ribbon and riff setup pages against a multi built in the fixture: what they read from
 * the zone and common images, which cells they show, what each user edit sends and how a
 * value-list request is passed up. SenderTest supplies sent(), deliver() and the simulated
 * instrument. Each test calls sent() once after loading to drop what the load produced, then
 * compares later traffic with wireStream. The ribbon page takes its sectors from common bytes and
 * from zone 0's controller entries 11 to 13, whatever zone it is given. The riff page reads the
 * riff block of the zone it loads.
 */
#include "SetupEditorTestSupport.h"
#include "editors/setup/Setp_Ribbon.h"
#include "editors/setup/Setp_Riff.h"
#include "widgets/ZoneKeyClass.h"

using namespace setuptest;

namespace
{
/** A zone with controller entries 0..13 full (the ribbon's are 11..13) and the given bytes
    of its riff block set (offset in the block, value). */
ByteImage ribbonRiffZone (int number, std::initializer_list<std::pair<int, int>> riffBytes)
{
    // Starts from the big zone shape and marks the first 14 controller entries as full, so the
    // ribbon's entries hold data. makeZone reports through where.riff the offset where the riff
    // block starts.
    auto shape = bigZone (number);
    shape.controllersEmpty.assign (14, false);
    ZoneExpect where;
    auto zone = makeZone (shape, &where);
    for (auto [at, v] : riffBytes)
        zone.set (where.riff + (size_t)at, v & 0xff);
    return zone;
}

// Collects the visibility of each cell in cell order, so a whole page can be checked against one
// expected vector.
std::vector<bool> ribbonRiffVisibility (const juce::OwnedArray<TavCont>& cells)
{
    std::vector<bool> out;
    for (auto* c : cells)
        out.push_back (c->isVisible());
    return out;
}
} // namespace

class RibbonAndRiffPageTest : public SenderTest
{
protected:
    RibbonAndRiffPageTest()
    {
        // The simulator accepts requests from these pages that get no answer.
        sim.tolerateUnansweredRequests (true);
        // zone 0: riff off; zone 3: riff on with a fixed tempo of 120.00 and a trigger range
        std::vector<ByteImage> zones{ribbonRiffZone (0, {{1, 0}}), ribbonRiffZone (1, {{1, 1}}),
                                     ribbonRiffZone (2, {{1, 1}, {18, 0}, {19, 16}}),
                                     ribbonRiffZone (3, {{1, 1},
                                                         {2, 0},
                                                         {3, 0},
                                                         {4, 0},
                                                         {5, 12},
                                                         {9, 48},
                                                         {10, 36},
                                                         {11, 60},
                                                         {12, 40},
                                                         {13, 50},
                                                         {16, 3},
                                                         {17, 4},
                                                         {18, 0x2e},
                                                         {19, 0xe0},
                                                         {22, 0xff}})};
        // Bytes 18 and 19 of zone 3's riff form the tempo word, high byte first: 0x2e * 256 + 0xe0
        // = 12000, which the page shows as 120. Zone 2's word is 0 * 256 + 16 = 16.
        auto setup = makeSetup (zones);
        // the ribbon: one section; sector settings at 26 + 4s .. 28 + 4s
        setup.set (38, 0).set (26, 1).set (27, 1).set (28, 64).set (30, 0).set (31, 0).set (32, 10);
        // Sector 1 takes bytes 30 to 32 (0, 0, 10) and sector 2 takes bytes 34 to 36
        // (configuration 1, spring 0, center 100). Byte 38, set to 0 above, is read back as the
        // sections value 0, which leaves rows 1 and 2 hidden.
        setup.set (34, 1).set (35, 0).set (36, 100);
        loadMulti (state, setup);
        // This is written after loading. The index 12 * 10 + 0 is the value the ribbon shows as
        // sector 1's destination, 42 in the read test. A sector's destination is sent as entry 11
        // + sector, field 0.
        state.objectStore.editMulti->zones[0]->setEntryValue (12 * 10 + 0, 42);
    }

    int commonByte (int at) const
    {
        // Reads one raw byte of the edit multi's common image, so a test can see whether an edit
        // wrote into the image.
        return (int)static_cast<const juce::uint8*> (state.objectStore.editMulti->common->image.getData())[at];
    }
};

TEST_F (RibbonAndRiffPageTest, RibbonReadsZoneZeroAndTheCommonBlock)
{
    using R = Multi_Ribbon;
    Setp_Ribbon page (&state);
    // reload only reads the state. The test ends by confirming that nothing was sent.
    page.reload();
    EXPECT_EQ (page.sections->value, 0);
    EXPECT_TRUE (page.rows[0]->isVisible());
    EXPECT_FALSE (page.rows[1]->isVisible());
    EXPECT_FALSE (page.rows[2]->isVisible());
    // A hidden row keeps its layout: row 1 stays at y 230, 780 wide and 130 high.
    EXPECT_EQ (page.rows[1]->getBounds(), juce::Rectangle<int> (0, 230, 780, 130));

    struct Case
    {
        int sector, cell, value;
    };
    // Sector 0 reads zone 0's entry 11, whose stored destination of 1011 is clamped to 181. Sector
    // 1's destination is the 42 written in the fixture.
    for (auto c : {Case{0, R::configuration, 1}, Case{0, R::spring, 1}, Case{0, R::center, 64}, Case{1, R::center, 10},
                   Case{2, R::configuration, 1}, Case{2, R::center, 100}, Case{0, R::destination, 181}, // 1011 clamped
                   Case{1, R::destination, 42}, Case{0, R::scale, -2}, Case{0, R::add, 127}, Case{0, R::curve, 7},
                   Case{0, R::entry, -1}, Case{0, R::exit, 5}})
        EXPECT_EQ (page.rows[c.sector]->cells[c.cell]->value, c.value) << c.sector << " " << c.cell;
    EXPECT_TRUE (sent().empty());
}

TEST_F (RibbonAndRiffPageTest, RibbonSectionsCellWritesTheMultiAndShowsAllSectors)
{
    Setp_Ribbon page (&state);
    page.setSize (840, 500);
    page.reload();
    // Drops the reload's traffic, so only the click's messages are compared.
    sent();
    click (*page.sections);
    deliver ({page.sections.get()});
    // One click takes sections from 0 to 1. It is sent on {4, 0, 0, 0, 2} with value 1 and also
    // written into common byte 38, after which all three rows show and no event goes up.
    EXPECT_EQ (sent(), wireStream (0, {4, 0, 0, 0, 2}, 1));
    EXPECT_EQ (commonByte (38), 1);
    EXPECT_TRUE (page.rows[1]->isVisible());
    EXPECT_TRUE (page.rows[2]->isVisible());
    EXPECT_TRUE (page.events.isEmpty());
}

TEST_F (RibbonAndRiffPageTest, RibbonCellsAddressZoneZeroWhateverTheZone)
{
    using R = Multi_Ribbon;
    Setp_Ribbon page (&state);
    page.reload();
    sent();
    // Sector 2's center is sent with the sector index in the fourth address byte, {4, 0, 1, 2, 2},
    // but common byte 36 keeps its loaded 100.
    auto& center = *page.rows[2]->cells[R::center];
    center.setValueByUser (70);
    deliver ({&center});
    EXPECT_EQ (sent(), wireStream (0, {4, 0, 1, 2, 2}, 70));
    EXPECT_EQ (commonByte (36), 100); // not written into the image

    // Sector 1's destination goes to zone 0's entry 12, field 0. The zone byte after the leading 5
    // stays 0, because the ribbon only addresses zone 0.
    auto& destination = *page.rows[1]->cells[R::destination];
    destination.setValueByUser (17);
    deliver ({&destination});
    EXPECT_EQ (sent(), wireStream (0, {5, 0, 2, 12, 0}, 17));
    auto& exit = *page.rows[0]->cells[R::exit];
    exit.setValueByUser (9);
    // This is checked without a deliver, so the exit cell's send happens inside setValueByUser
    // itself.
    EXPECT_EQ (sent(), wireStream (0, {5, 0, 2, 11, 6}, 9));

    // a value-list request of a sector cell goes to the editor with its row and cell
    auto& curve = *page.rows[2]->cells[R::curve];
    // The request goes up as one event of kind 19 with control id 136. The page records row 2 and
    // the curve cell, and valueListCell finds the cell again from those two.
    curve.requestValueList();
    deliver ({&curve});
    ASSERT_EQ (page.events.size(), 1);
    EXPECT_EQ (ControlEvent::unpack (page.events[0]).kind, 19);
    EXPECT_EQ (ControlEvent::unpack (page.events[0]).controlId, 136);
    EXPECT_EQ (page.listRowIndex, 2);
    EXPECT_EQ (page.listCellIndex, (int)R::curve);
    EXPECT_EQ (page.valueListCell(), &curve);
}

TEST_F (RibbonAndRiffPageTest, RiffShowsItsCellsOnlyWhileActive)
{
    using F = Setp_Riff;
    F page (&state);
    // Before any zone is loaded, only Active shows.
    std::vector<bool> onlyActive (F::cellCount, false);
    onlyActive[F::active] = true;
    EXPECT_EQ (ribbonRiffVisibility (page.cells), onlyActive);

    // Zone 0's riff is off (offset 1 is 0), so Song joins Active and all three strips stay hidden.
    page.loadZone (0);
    auto activeAndSong = onlyActive;
    activeAndSong[F::song] = true;
    EXPECT_EQ (ribbonRiffVisibility (page.cells), activeAndSong);
    EXPECT_FALSE (page.triggerStrip->isVisible());
    EXPECT_FALSE (page.rootStrip->isVisible());
    sent();

    // on: everything but Tempo (the source is not a fixed tempo: -500 clamped to -2)
    page.cell (F::active).setValueByUser (1);
    // Active is sent as parameter 0, the last address byte, for zone 0. Turning it on shows the
    // strips and every cell except Tempo.
    deliver ({&page.cell (F::active)});
    EXPECT_EQ (sent(), wireStream (0, {5, 0, 6, 0, 0}, 1));
    std::vector<bool> allButTempo (F::cellCount, true);
    allButTempo[F::tempo] = false;
    EXPECT_EQ (ribbonRiffVisibility (page.cells), allButTempo);
    EXPECT_TRUE (page.triggerStrip->isVisible());
    EXPECT_TRUE (page.releaseStrip->isVisible());
    EXPECT_TRUE (page.rootStrip->isVisible());

    // Setting tempoSource to 1 sends parameter 14 and makes Tempo visible.
    page.cell (F::tempoSource).setValueByUser (1);
    deliver ({&page.cell (F::tempoSource)});
    EXPECT_EQ (sent(), wireStream (0, {5, 0, 6, 0, 14}, 1));
    EXPECT_TRUE (page.cell (F::tempo).isVisible());

    // Turning Active off returns the page to Active and Song and hides the strips again.
    page.cell (F::active).setValueByUser (0);
    deliver ({&page.cell (F::active)});
    EXPECT_EQ (ribbonRiffVisibility (page.cells), activeAndSong);
    EXPECT_FALSE (page.releaseStrip->isVisible());
}

TEST_F (RibbonAndRiffPageTest, RiffReadsTheZonesRiffBlock)
{
    using F = Setp_Riff;
    F page (&state);
    // Zone 3's riff offsets map to the cells as follows: 5 gives Song 12, 9 gives root 48, 10 to
    // 13 give trigger 36 to 60 and release 40 to 50, 16 and 17 give sync zone 3 and type 4, and 22
    // (0xff) gives srcTrack -1.
    page.loadZone (3);
    struct Case
    {
        int cell, value;
    };
    for (auto c : {Case{F::active, 1}, Case{F::song, 12}, Case{F::rootNote, 48}, Case{F::triggerLow, 36},
                   Case{F::triggerHigh, 60}, Case{F::releaseLow, 40}, Case{F::releaseHigh, 50},
                   // kept as they are: the release sync cells read the sync bytes
                   Case{F::syncZone, 3}, Case{F::syncType, 4}, Case{F::relSyncZone, 3}, Case{F::relSyncType, 4},
                   // a stored tempo of 12000: a fixed tempo (clamped to 1) of 120
                   Case{F::tempoSource, 1}, Case{F::tempo, 120}, Case{F::srcTrack, -1}})
        EXPECT_EQ (page.cell (c.cell).value, c.value) << page.cell (c.cell).name;
    EXPECT_TRUE (page.cell (F::tempo).isVisible());
    // The trigger and release strips take their low and high ends from the range cells.
    EXPECT_EQ (page.triggerStrip->low, 36);
    EXPECT_EQ (page.triggerStrip->high, 60);
    EXPECT_EQ (page.releaseStrip->low, 40);
    EXPECT_EQ (page.rootStrip->low, 48);
    // The root strip marks a single key: both its ends equal the root note, 48.
    EXPECT_EQ (page.rootStrip->high, 48);
    // the strips 60 pixels right of the cell that names their range
    EXPECT_EQ (page.triggerStrip->getBounds(), juce::Rectangle<int> (110, 92, 505, 35));
    EXPECT_EQ (page.releaseStrip->getBounds(), juce::Rectangle<int> (110, 140, 505, 35));
    EXPECT_EQ (page.rootStrip->getBounds(), juce::Rectangle<int> (110, 188, 505, 35));

    // a tempo word below 20 reads 120 for Tempo
    page.loadZone (2);
    // Zone 2's tempo word is 16, below 20, so Tempo reads 120 and the source still reads 1.
    EXPECT_EQ (page.cell (F::tempo).value, 120);
    EXPECT_EQ (page.cell (F::tempoSource).value, 1);
    EXPECT_TRUE (sent().empty());
}

TEST_F (RibbonAndRiffPageTest, RiffKeepsItsRangesInOrderAndSendsToItsZone)
{
    using F = Setp_Riff;
    F page (&state);
    page.loadZone (3);
    sent();
    auto& low = page.cell (F::triggerLow);
    // triggerLow is raised to 90, above triggerHigh's 60. The wire carries 90 as parameter 6, but
    // the cell and the strip show 60, so low never rises above high.
    low.setValueByUser (90);
    deliver ({&low});
    EXPECT_EQ (sent(), wireStream (0, {5, 3, 6, 0, 6}, 90)); // sent as given, shown clamped
    EXPECT_EQ (low.value, 60);
    EXPECT_EQ (page.triggerStrip->low, 60);
    EXPECT_EQ (page.triggerStrip->high, 60);

    auto& releaseHigh = page.cell (F::releaseHigh);
    // releaseHigh is lowered to 30, under releaseLow's 40. The 30 goes out as parameter 9, and
    // releaseLow is pulled down to 30 with it.
    releaseHigh.setValueByUser (30);
    deliver ({&releaseHigh});
    EXPECT_EQ (sent(), wireStream (0, {5, 3, 6, 0, 9}, 30));
    EXPECT_EQ (page.cell (F::releaseLow).value, 30);
    EXPECT_EQ (page.releaseStrip->low, 30);

    auto& root = page.cell (F::rootNote);
    // Both ends of the root strip follow the new root note, which goes out as parameter 5.
    root.setValueByUser (72);
    deliver ({&root});
    EXPECT_EQ (sent(), wireStream (0, {5, 3, 6, 0, 5}, 72));
    EXPECT_EQ (page.rootStrip->low, 72);
    EXPECT_EQ (page.rootStrip->high, 72);

    // both tempo cells send parameter 14; the release sync cells their own parameters
    page.cell (F::tempo).setValueByUser (140);
    // As with the ribbon's exit cell, the send happens within setValueByUser, so no deliver is
    // needed.
    EXPECT_EQ (sent(), wireStream (0, {5, 3, 6, 0, 14}, 140));
    page.cell (F::relSyncType).setValueByUser (7);
    EXPECT_EQ (sent(), wireStream (0, {5, 3, 6, 0, 25}, 7));

    // a dragged strip changes the cells on screen only
    page.triggerStrip->low = 24;
    page.triggerStrip->high = 84;
    page.triggerStrip->sendChangeMessage();
    page.rootStrip->low = 50;
    page.rootStrip->sendChangeMessage();
    // Once the strips' change messages are delivered, the cells take the strip values (24 to 84,
    // root 50), and the checks after show that nothing was sent.
    deliver ({page.triggerStrip.get(), page.rootStrip.get()});
    EXPECT_EQ (page.cell (F::triggerLow).value, 24);
    EXPECT_EQ (page.cell (F::triggerHigh).value, 84);
    EXPECT_EQ (root.value, 50);
    EXPECT_TRUE (sent().empty());

    // a value-list request goes to the editor with the cell's index
    auto& song = page.cell (F::song);
    // The riff page records only the cell's index. Song goes up with control id 4.
    song.requestValueList();
    deliver ({&song});
    ASSERT_EQ (page.events.size(), 1);
    EXPECT_EQ (ControlEvent::unpack (page.events[0]).controlId, 4);
    EXPECT_EQ (page.listCellIndex, (int)F::song);
    EXPECT_EQ (page.valueListCell(), &song);
}
