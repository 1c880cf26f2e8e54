/*
 * Tests the setup editor's Common and FX pages against multis loaded from crafted setup images.
 * The Common page reads zone 0's tempo word and a few common bytes into its cells. Clicks on its
 * cells either send a stream at once or, for long lists, post a value list event and record the
 * cell in listCellIndex. The FX page shows a column per zone present and reads levels, allocations
 * and the aux rows from common bytes. With more than eight zones it splits its sixteen columns
 * into two halves behind a half switch. Neither page stores what it sends: the next loadZone reads
 * the multi again.
 */
#include "SetupEditorTestSupport.h"
#include "editors/setup/Setp_Common.h"
#include "editors/setup/Setp_FX.h"
#include "widgets/LscrollClass.h"
#include "widgets/TavCont.h"

using namespace setuptest;

namespace
{
// The tempo goes into zone 0's tempo word, and each common byte is masked to its low 8 bits.
ByteImage multiWithTempo (int tempo, std::initializer_list<std::pair<int, int>> common = {})
{
    auto shape = bigZone (0);
    shape.tempoWord = tempo;
    auto setup = makeSetup ({makeZone (shape), makeZone (bigZone (1))});
    for (auto [at, v] : common)
        setup.set ((size_t)at, v & 0xff);
    return setup;
}
} // namespace

class CommonPageTest : public SenderTest
{
protected:
    // The page only reads the multi during loadZone, so the call must follow loadMulti.
    void load (const ByteImage& setup)
    {
        loadMulti (state, setup);
        page.loadZone();
    }

    Setp_Common page{&state};
};

TEST_F (CommonPageTest, ReadsTheChannelsPadsAndZoneZerosTempo)
{
    using C = Setp_Common;
    page.setSize (840, 500);
    struct Case
    {
        int tempo, clock, shownTempo, fraction;
    };
    // The tempo word splits by 100 into the shown tempo and its fraction, so 12345 gives 123 and
    // 45. A word of 1500 reads as clock source 1 with tempo 20 and fraction 0, while 2000 reads as
    // internal 20.
    for (auto c : {Case{12000, 0, 120, 0}, Case{12345, 0, 123, 45}, Case{1500, 1, 20, 0}, Case{2000, 0, 20, 0}})
    {
        // Bytes 46, 48 and 54 hold the aux FX channel, the QB8 channel and the pads control.
        load (multiWithTempo (c.tempo, {{46, 3}, {48, 15}, {54, 20}}));
        EXPECT_EQ (page.cell (C::clockSource).value, c.clock) << c.tempo;
        EXPECT_EQ (page.cell (C::tempo).value, c.shownTempo) << c.tempo;
        EXPECT_EQ (page.cell (C::fraction).value, c.fraction) << c.tempo;
        EXPECT_EQ (page.cell (C::tempo).isVisible(), c.clock == 0);
        EXPECT_EQ (page.cell (C::fraction).isVisible(), c.clock == 0);
        EXPECT_EQ (page.cell (C::auxFxChannel).value, 3);
        EXPECT_EQ (page.cell (C::qb8Channel).value, 15);
        EXPECT_EQ (page.cell (C::padsControl).value, 20);
        EXPECT_EQ (textOf (state, page.cell (C::clockSource)), c.clock == 0 ? "Internal" : "External");
    }
    EXPECT_EQ (textOf (state, page.cell (C::auxFxChannel)), "Channel 4");
    EXPECT_EQ (textOf (state, page.cell (C::padsControl)), "CC Seq Zone 4");
    EXPECT_TRUE (sent().empty());
}

TEST_F (CommonPageTest, ClockSourceSendsTheTempoAndHidesTheTempoControls)
{
    using C = Setp_Common;
    load (multiWithTempo (12345));
    // Calling sent() clears what loading queued, so each later check sees only one click's stream.
    sent();
    click (page.cell (C::clockSource));
    deliver ({&page.cell (C::clockSource)});
    EXPECT_EQ (page.cell (C::clockSource).value, 1);
    EXPECT_FALSE (page.cell (C::tempo).isVisible());
    EXPECT_FALSE (page.cell (C::fraction).isVisible());
    // Switching to External sends the tempo address with the value 0.
    EXPECT_EQ (sent(), wireStream (0, {5, 0, 5, 0, 24}, 0));

    // Internal with no tempo in the master sends 120
    click (page.cell (C::clockSource));
    deliver ({&page.cell (C::clockSource)});
    EXPECT_TRUE (page.cell (C::tempo).isVisible());
    EXPECT_EQ (sent(), wireStream (0, {5, 0, 5, 0, 24}, 120));

    // the page stores nothing: a press on the page reads the multi again
    page.mouseDown (mouseAt (page, 5, 5));
    EXPECT_EQ (page.cell (C::clockSource).value, 0);
    EXPECT_EQ (page.cell (C::fraction).value, 45);
}

TEST_F (CommonPageTest, LongListsAskForThePickerAndTheWordGoesToTheEditor)
{
    using C = Setp_Common;
    load (multiWithTempo (12000));
    ChangeCounter counter (page);
    click (page.cell (C::padsControl));
    deliver ({&page.cell (C::padsControl)});
    // The cell's click leads to exactly one change message from the page.
    EXPECT_EQ (counter.deliver(), 1);
    ASSERT_EQ (page.events.size(), 1);
    const auto e = ControlEvent::unpack (page.events[0]);
    EXPECT_EQ (e.kind, TavCont::valueListKind);
    // The event's control id, 54, matches the common byte of the pads control.
    EXPECT_EQ (e.controlId, 54);
    EXPECT_EQ (page.listCellIndex, C::padsControl);
    // The list request goes out on the page, not on the cell, and nothing is sent.
    EXPECT_TRUE (page.cell (C::padsControl).events.isEmpty());
    EXPECT_TRUE (sent().empty());
}

class FxPageTest : public SenderTest
{
protected:
    std::unique_ptr<Setp_FX> pageFor (int zones, std::initializer_list<std::pair<int, int>> common = {})
    {
        std::vector<ByteImage> list;
        for (int i = 0; i < zones; ++i)
            list.push_back (makeZone (bigZone (i)));
        auto setup = makeSetup (list);
        for (auto [at, v] : common)
            setup.set ((size_t)at, v & 0xff);
        loadMulti (state, setup);
        auto page = std::make_unique<Setp_FX> (&state);
        page->setSize (840, 500);
        page->loadZone();
        return page;
    }
};

TEST_F (FxPageTest, ShowsAndReadsOnlyTheColumnsOfTheMultisZones)
{
    // Aux 1 levels are 16-bit words 2 bytes apart from byte 102, so these bytes are column 6's
    // level. With five zones that column is not read.
    auto page = pageFor (5, {{102 + 2 * 6, 0}, {103 + 2 * 6, 50}});
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ (page->allocation (i).isVisible(), i < 5) << i;
        EXPECT_EQ (page->aux1Level (i).isVisible(), i < 5) << i;
        EXPECT_EQ (page->aux2Level (i).isVisible(), i < 5) << i;
    }
    EXPECT_FALSE (page->halfSwitch->isVisible());
    // column 7 is not read: it keeps its initial value
    EXPECT_EQ (page->aux1Level (6).value, -1);
    EXPECT_TRUE (sent().empty());
}

TEST_F (FxPageTest, ReadsAllocationsLevelsAndTheAuxRows)
{
    // makeSetup: bytes 70/86 = 3/4, 71/87 = 0/9, chain word 294 = -20, override 301 = 0x81
    auto page = pageFor (4, {{72, 1},
                             {88, 1},
                             {102, 0xff},
                             {103, 0xff},
                             {104, 0x00},
                             {105, 0x64},
                             {134, 0x00},
                             {135, 0x07},
                             {296, 0x01},
                             {297, 0x2c},
                             {312, 2},
                             {313, 4},
                             {303, 1}});
    // The allocation reads bytes 70 + i and 86 + i. A 0 in the first byte gives 0, and a sum above
    // 2 is clamped to 2.
    EXPECT_EQ (page->allocation (0).value, 2); // 3 + 4 clamped
    EXPECT_EQ (page->allocation (1).value, 0); // 0 whatever byte 87 holds
    EXPECT_EQ (page->allocation (2).value, 2); // 1 + 1
    EXPECT_EQ (textOf (state, page->allocation (1)), "N");
    EXPECT_EQ (textOf (state, page->allocation (2)), "Y");
    // The word 0xffff at bytes 102 and 103 reads as -1, shown as "PRG". The words at 104 and 134
    // give 100 and 7.
    EXPECT_EQ (page->aux1Level (0).value, -1);
    EXPECT_EQ (textOf (state, page->aux1Level (0)), "PRG");
    EXPECT_EQ (page->aux1Level (1).value, 100);
    EXPECT_EQ (page->aux2Level (0).value, 7);
    EXPECT_EQ (page->aux2Level (1).value, 0);
    EXPECT_EQ (page->control (Setp_FX::aux1Row + Setp_FX::overrideSwitch).value, 1);
    EXPECT_EQ (page->control (Setp_FX::aux1Row + Setp_FX::chain).value, 0); // -20 clamped
    EXPECT_EQ (page->control (Setp_FX::aux1Row + Setp_FX::modulation).value, 2);
    EXPECT_EQ (page->control (Setp_FX::aux2Row + Setp_FX::overrideSwitch).value, 1);
    // Bytes 296 and 297 form the word 0x012c, which is 300. Bytes 312 and 313 give the modulation
    // of the two rows.
    EXPECT_EQ (page->control (Setp_FX::aux2Row + Setp_FX::chain).value, 300);
    EXPECT_EQ (page->control (Setp_FX::aux2Row + Setp_FX::modulation).value, 4);

    // a click on Override steps and sends it; the multi keeps its value until a reload
    click (page->control (Setp_FX::aux2Row + Setp_FX::overrideSwitch));
    // Override steps from 1 to 0 and sends on address {6, 0, 0, 0, 3}.
    EXPECT_EQ (sent(), wireStream (0, {6, 0, 0, 0, 3}, 0));
    click (page->allocation (3));
    // The allocation's address carries the zone, 3, and the stepped value 1 is sent.
    EXPECT_EQ (sent(), wireStream (0, {6, 0, 1, 3, 0}, 1));
    // Reloading shows the multi's unchanged bytes again.
    page->loadZone();
    EXPECT_EQ (page->control (Setp_FX::aux2Row + Setp_FX::overrideSwitch).value, 1);
    EXPECT_EQ (page->allocation (3).value, 0);
}

TEST_F (FxPageTest, HalfSwitchFlipsBetweenTheTwoHalves)
{
    // Nine zones are more than one half of eight columns, so the half switch shows.
    auto page = pageFor (9);
    ASSERT_TRUE (page->halfSwitch->isVisible());
    EXPECT_FALSE (page->upperHalf);
    EXPECT_EQ (page->allocation (0).getX(), 50);
    // Columns of the hidden half move to x -200 but stay visible, and only column 9 hides, as zone
    // 9 is absent.
    EXPECT_EQ (page->allocation (8).getX(), -200);
    EXPECT_TRUE (page->allocation (8).isVisible());
    EXPECT_FALSE (page->allocation (9).isVisible());

    for (int press = 0; press < 2; ++press)
    {
        click (*page->halfSwitch); // a press flips the switch and posts one change message
        deliver ({page->halfSwitch.get()});
        EXPECT_EQ (page->halfSwitch->position, press == 0 ? 1 : 0);
        const bool upper = press == 0;
        EXPECT_EQ (page->upperHalf, upper);
        for (int k = 0; k < 8; ++k)
        {
            // Columns are 98 pixels apart in the shown half, starting at x 50 for allocations and
            // x 46 for aux 1 levels.
            EXPECT_EQ (page->allocation (k + (upper ? 8 : 0)).getX(), 50 + 98 * k);
            EXPECT_EQ (page->aux1Level (k + (upper ? 8 : 0)).getX(), 46 + 98 * k);
            EXPECT_EQ (page->aux2Level (k + (upper ? 0 : 8)).getX(), -200);
        }
    }
}

TEST_F (FxPageTest, ChainAndModulationAskForThePicker)
{
    auto page = pageFor (2);
    // Both picker cells of the aux 1 row post a value list event, set listCellIndex to themselves,
    // and send nothing.
    for (int k : {Setp_FX::chain, Setp_FX::modulation})
    {
        auto& c = page->control (Setp_FX::aux1Row + k);
        click (c);
        deliver ({&c});
        ASSERT_EQ (page->events.size(), 1);
        EXPECT_EQ (ControlEvent::unpack (page->events[0]).kind, TavCont::valueListKind);
        EXPECT_EQ (page->listCellIndex, Setp_FX::aux1Row + k);
        page->events.clear();
    }
    EXPECT_TRUE (sent().empty());
}
