/*
 * Tests the program editor's common page: which program bytes each cell reads, how flag bits in
 * byte 61 decide which cells show, and what a user change or value-list request sends. load writes
 * the given bytes into a channel's program, points the page at that channel, then drains the sent
 * messages. After that drain, each check sees only what the test itself caused.
 */
#include "ProgramEditorTestSupport.h"
#include "editors/program/ProgComm_CommonCont.h"
#include "widgets/TavCont.h"

using namespace programtest;
using C = ProgComm_CommonCont;

class CommonPageTest : public SenderTest
{
protected:
    void load (std::initializer_list<std::pair<int, int>> bytes, int channel = 0)
    {
        loadChannelProgram (state, channel, programWith (bytes));
        page.loadChannel (channel);
        // Discards whatever loading sent.
        sent();
    }

    ProgComm_CommonCont page{&state};
};

TEST_F (CommonPageTest, LoadsEveryCellFromItsPlaceInTheProgram)
{
    // Byte 78 holds -12 and pitch bend down reads 12. Byte 63 holds 200 but rate reads 127. Bytes
    // 32 and 33 form the song as 0x01 x 256 + 0x2c = 300. Byte 61 = 0x1f sets all five flag bits.
    load ({{62, 2}, {78, -12}, {63, 200}, {80, -30}, {82, 1}, {83, -64}, {61, 0x1f}, {65, 2}, {32, 0x01}, {33, 0x2c}},
          3);
    struct Case
    {
        int cell, value;
    };
    for (auto c : {Case{C::pitchBendUp, 2}, Case{C::pitchBendDown, 12}, Case{C::rate, 127}, Case{C::outGain, -30},
                   Case{C::outPanMode, 1}, Case{C::outPan, -64}, Case{C::globals, 1}, Case{C::monophonic, 1},
                   Case{C::legatoPlay, 1}, Case{C::portamento, 1}, Case{C::attack, 1}, Case{C::drumRemap, 2},
                   Case{C::song, 300}, Case{C::monoSampleXfade, 1}})
    {
        EXPECT_EQ (page.cell (c.cell).value, c.value) << page.cell (c.cell).name;
        EXPECT_EQ (page.cell (c.cell).channel, 3);
    }
    // each flag cell reads its own bit
    struct Flag
    {
        int bits, cell;
    };
    const Flag flags[] = {
        {0x01, C::monophonic}, {0x02, C::portamento}, {0x04, C::globals}, {0x08, C::attack}, {0x10, C::legatoPlay}};
    for (auto f : flags)
    {
        // Each load replaces the program, so only one bit is set at a time and every other flag
        // must read 0.
        load ({{61, f.bits}});
        for (auto other : flags)
            EXPECT_EQ (page.cell (other.cell).value, other.cell == f.cell ? 1 : 0)
                << f.bits << " " << page.cell (other.cell).name;
    }
    // a short image reads 0 everywhere (clamped)
    loadChannelProgram (state, 0, juce::MemoryBlock (40, true));
    page.loadChannel (0);
    EXPECT_EQ (page.cell (C::pitchBendDown).value, 0);
    EXPECT_EQ (page.cell (C::outGain).value, 0);
}

TEST_F (CommonPageTest, PitchBendDownShowsTheRangePositiveAndSendsItNegated)
{
    load ({{78, -12}});
    auto& down = page.cell (C::pitchBendDown);
    EXPECT_EQ (down.value, 12);
    // The cell shows 24, and the wire value is -24 for parameter 19.
    down.setValueByUser (24);
    EXPECT_EQ (sent(), wireStream (0, {1, 0, 1, 0, 19}, -24));
}

TEST_F (CommonPageTest, AChangeGoesOutOnTheEditedChannel)
{
    load ({}, 5);
    page.cell (C::outGain).setValueByUser (-6);
    // The channel given to load is the first argument of the expected stream.
    EXPECT_EQ (sent(), wireStream (5, {1, 0, 1, 0, 20}, -6));
}

TEST_F (CommonPageTest, MonoAndPortamentoDecideWhichCellsShow)
{
    struct Case
    {
        int flags;
        bool rate, portamento, attack, legato, xfade;
    };
    // Rate and Attack need both bits 0x01 and 0x02. Legato, Portamento and the crossfade need only
    // 0x01. With 0x02 alone, nothing shows.
    for (auto c : {Case{0x00, false, false, false, false, false}, Case{0x02, false, false, false, false, false},
                   Case{0x03, true, true, true, true, true}, Case{0x01, false, true, false, true, true}})
    {
        load ({{61, c.flags}});
        EXPECT_EQ (page.cell (C::rate).isVisible(), c.rate) << c.flags;
        EXPECT_EQ (page.cell (C::portamento).isVisible(), c.portamento) << c.flags;
        EXPECT_EQ (page.cell (C::attack).isVisible(), c.attack) << c.flags;
        EXPECT_EQ (page.cell (C::legatoPlay).isVisible(), c.legato) << c.flags;
        EXPECT_EQ (page.cell (C::monoSampleXfade).isVisible(), c.xfade) << c.flags;
        EXPECT_TRUE (page.cell (C::monophonic).isVisible());
        EXPECT_FALSE (page.cell (C::song).isVisible());
        EXPECT_FALSE (page.getLocalBounds().intersects (page.cell (C::globals).getBounds()))
            << "Globals lies off the page";
    }

    // Turning portamento off by a click hides Rate and Attack at once, keeping their values.
    load ({{61, 0x03}, {63, 50}});
    auto& portamento = page.cell (C::portamento);
    click (portamento);
    deliver ({&portamento});
    EXPECT_EQ (portamento.value, 0);
    EXPECT_FALSE (page.cell (C::rate).isVisible());
    EXPECT_FALSE (page.cell (C::attack).isVisible());
    EXPECT_EQ (page.cell (C::rate).value, 50);
    // The click sends parameter 25 with 0 even though the hidden cells keep their values.
    EXPECT_EQ (sent(), wireStream (0, {1, 0, 1, 0, 25}, 0));

    // and Monophonic off hides the rest
    auto& mono = page.cell (C::monophonic);
    click (mono);
    deliver ({&mono});
    EXPECT_FALSE (page.cell (C::legatoPlay).isVisible());
    EXPECT_FALSE (page.cell (C::monoSampleXfade).isVisible());
}

TEST_F (CommonPageTest, OnlyTheValueListRequestIsPassedOn)
{
    load ({}, 4);
    // Counts the change notifications the page gives out.
    ChangeCounter counter (page);
    auto& up = page.cell (C::pitchBendUp);
    up.setValueByUser (5);
    up.requestValueList();
    deliver ({&up});
    // The value change went out on the wire, so only the list request remains as an event. It
    // carries kind 19, control 37 and the page's channel 4.
    const auto words = eventsOf (page.events);
    ASSERT_EQ (words.size(), 1u);
    EXPECT_EQ (words[0].kind, 19);
    EXPECT_EQ (words[0].controlId, 37);
    EXPECT_EQ (words[0].channel, 4);
    EXPECT_EQ (page.listCellIndex, (int)C::pitchBendUp);
    EXPECT_EQ (counter.deliver(), 1);
    // The request moves from the cell's queue to the page's queue.
    EXPECT_TRUE (up.events.isEmpty());
    sent();
}
