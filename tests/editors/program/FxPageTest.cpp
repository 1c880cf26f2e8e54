/*
 * Tests the effects strip page ProgComm_FXCont against the bytes of a channel program. Each test
 * builds a program from byte/value pairs, loads it into a channel and lets the page read it. The
 * test then checks the cells, or drives them and compares the wire stream and the stored image.
 * The fixture's load empties the sent queue, so each check sees only what the test itself caused.
 * programByte reads back one unsigned byte of the channel's stored image.
 */
#include "ProgramEditorTestSupport.h"
#include "editors/program/ProgComm_FXCont.h"
#include "model/ImageBytes.h"
#include "widgets/TavCont.h"

using namespace programtest;
using F = ProgComm_FXCont;

class FxPageTest : public SenderTest
{
protected:
    // The program is loaded into the channel before the page reads it; sent() afterwards drops
    // whatever the loading produced.
    void load (std::initializer_list<std::pair<int, int>> bytes, int channel = 0)
    {
        loadChannelProgram (state, channel, programWith (bytes));
        page.loadChannel (channel);
        sent();
    }

    int programByte (int channel, int at)
    {
        return ImageBytes (state.objectStore.channelPrograms[channel]->image).u8 (at);
    }

    ProgComm_FXCont page{&state};
};

TEST_F (FxPageTest, LoadsTheChainsLevelsSwitchesAndModValues)
{
    // Byte 108 = 0x05 gives type1 0 and type2 1. Bytes 109/110 form the big-endian word 0x1001.
    // Byte 111 = 0x85 splits into level 5 and pre/post bit 1. Byte 112 = 0x7f shows as 100 because
    // type2 limits send2 to 100. The word 0xffff at 133/134 shows as 0.
    load ({{108, 0x05},
           {109, 0x10},
           {110, 0x01},
           {111, 0x85},
           {112, 0x7f},
           {115, 200},
           {116, 0x90},
           {120, 1},
           {121, 0x00},
           {122, 0x2a},
           {132, 0},
           {133, 0xff},
           {134, 0xff}},
          2);
    struct Case
    {
        int cell, value;
    };
    for (auto c :
         {Case{F::insertChain, 0x1001}, Case{F::send1, 5}, Case{F::send2, 100}, Case{F::mod1, 200}, Case{F::mod2, 0x90},
          Case{F::aux1Chain, 42}, Case{F::aux2Chain, 0}, Case{F::type1, 0}, Case{F::type2, 1}, Case{F::insertOutput, 1},
          Case{F::aux1Output, 1}, Case{F::aux2Output, 0}, Case{F::aux1PrePost, 1}, Case{F::aux2PrePost, 0}})
    {
        EXPECT_EQ (page.cell (c.cell).value, c.value) << c.cell;
        EXPECT_EQ (page.cell (c.cell).channel, 2);
    }
    // The switch cells from type1 through aux2Output are loaded and carry values but are not
    // shown.
    for (int hidden = F::type1; hidden <= F::aux2Output; ++hidden)
        EXPECT_FALSE (page.cell (hidden).isVisible()) << hidden;
}

TEST_F (FxPageTest, TheSendTypeBitChoosesTheLevelRangeAndText)
{
    // Byte 108 = 0x02 sets only the type1 bit. So send1 gets maximum 100 and shows 110 as 100,
    // while send2 keeps maximum 120 and shows 110.
    load ({{108, 0x02}, {111, 110}, {112, 110}});
    EXPECT_EQ (page.cell (F::send1).maximum, 100);
    EXPECT_EQ (page.cell (F::send1).valueTextId, 782);
    EXPECT_EQ (page.cell (F::send1).value, 100);
    EXPECT_EQ (page.cell (F::send2).maximum, 120);
    EXPECT_EQ (page.cell (F::send2).valueTextId, 119);
    EXPECT_EQ (page.cell (F::send2).value, 110);

    // a change of the type cell reconfigures its send and reloads the level
    auto& type2 = page.cell (F::type2);
    type2.setValueByUser (1);
    deliver ({&type2});
    EXPECT_EQ (page.cell (F::send2).maximum, 100);
    EXPECT_EQ (page.cell (F::send2).valueTextId, 782);
    EXPECT_EQ (page.cell (F::send2).value, 100);
    // 0x02 | 0x04 = 0x06: the type2 bit is added without clearing type1's bit.
    EXPECT_EQ (sent(), wireStream (0, {1, 0, 5, 0, 0}, 0x06)) << "the type bit is merged into byte 108";
}

TEST_F (FxPageTest, LevelAndPrePostShareTheirByte)
{
    load ({{111, 0x85}}, 0);
    EXPECT_EQ (page.cell (F::send1).value, 5);
    EXPECT_EQ (page.cell (F::aux1PrePost).value, 1);

    // Setting the level to 7 keeps bit 7 of 0x85, so the byte becomes 0x80 | 7 = 0x87. Clearing
    // pre/post afterwards leaves 0x07.
    page.cell (F::send1).setValueByUser (7);
    EXPECT_EQ (sent(), wireStream (0, {1, 0, 5, 0, 2}, 0x87));
    EXPECT_EQ (programByte (0, 111), 0x87);

    page.cell (F::aux1PrePost).setValueByUser (0);
    EXPECT_EQ (sent(), wireStream (0, {1, 0, 5, 0, 2}, 0x07));
    EXPECT_EQ (programByte (0, 111), 0x07);
}

TEST_F (FxPageTest, ChainCellsAskForTheChainSelectorOfTheirSlot)
{
    struct Case
    {
        int cell, slot;
    };
    for (auto c :
         {Case{F::insertChain, 0}, Case{F::aux1Chain, 3}, Case{F::aux2Chain, 6}, Case{F::mod1, -1}, Case{F::mod2, -1}})
    {
        // Reloaded on each pass, so every cell starts from channel 3 with an empty event queue.
        load ({}, 3);
        ChangeCounter counter (page);
        auto& cell = page.cell (c.cell);
        click (cell);
        deliver ({&cell});
        const auto words = eventsOf (page.events);
        ASSERT_EQ (words.size(), 1u) << c.cell;
        EXPECT_EQ (words[0].kind, 19);
        EXPECT_EQ (words[0].channel, 3);
        EXPECT_EQ (words[0].controlId, cell.controlId);
        EXPECT_EQ (page.listCellIndex, c.cell);
        EXPECT_EQ (counter.deliver(), 1);
        // The mod cells also post a list request but map to no chain slot, so chainSlotForControl
        // gives -1 for them.
        EXPECT_EQ (ProgComm_FXCont::chainSlotForControl (words[0].controlId), c.slot);
        page.events.clear();
    }
    EXPECT_TRUE (sent().empty()) << "asking for a value list sends nothing";
}

TEST_F (FxPageTest, AChosenChainShowsAfterTheReload)
{
    load ({{133, 0x00}, {134, 0x07}}, 3);
    EXPECT_EQ (page.cell (F::aux2Chain).value, 7);
    auto image = state.objectStore.channelPrograms[3]->image;
    // The word 4100 written at 133 shows only after both the channel reload and loadChannel.
    ImageBytes::write (image, 133, ValueKind::word, 4100);
    loadChannelProgram (state, 3, image);
    page.loadChannel (3);
    EXPECT_EQ (page.cell (F::aux2Chain).value, 4100);
    // the unbound cells show a change but send nothing
    page.cell (F::aux2Chain).setValueByUser (12);
    page.cell (F::mod2).setValueByUser (12);
    EXPECT_TRUE (sent().empty());
}
