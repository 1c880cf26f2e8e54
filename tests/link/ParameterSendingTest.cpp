/*
 * Checks that each parameter row write through the processor stores the value, queues one change
 * word and sends the MIDI messages that the row's send kind calls for, using a fixture that
 * records the bytes sent. Rows are numbered 16 * channel + sub-id for strip rows, 256 + 128 *
 * channel + controller for controller rows, and from 2304 upward for global rows. Strip rows that
 * go out as a stream send controllers 110 to 114 as an address, then 118 and 119 as the high and
 * low seven bits of value + 8192. applyParameterRow, setControllerValue and applyMode are also
 * covered, including rows outside the table.
 */
#include "link/MidiStatusWord.h"
#include "link/ParameterChangeWord.h"
#include "support/SenderTestFixture.h"

namespace
{
using Bytes = LoopbackMidiPorts::Bytes;

// One row write to try: the row, the value given, and the exact MIDI messages expected in order,
// where an empty list means nothing may be sent.
struct RowCase
{
    const char* what;
    int row;
    int value;
    // Stream values carry value + 8192 in 14 bits: pan -20 gives 8172 = 63 * 128 + 108, AUX 1
    // level 100 gives 8292 = 64 * 128 + 100, and 8192 gives 16384, which wraps to 0 and 0;
    // controller rows send value & 127, so 200 gives 72.
    std::vector<Bytes> expected;
};

// clang-format off
const RowCase rowCases[] = {
    { "pan of channel index 4: controller 10 first, then the stream", 16 * 4 + 9, -20,
      { { 0xb4, 10, 43 }, { 0xb4, 110, 1 }, { 0xb4, 111, 0 }, { 0xb4, 112, 1 }, { 0xb4, 113, 0 }, { 0xb4, 114, 22 },
        { 0xb4, 118, 63 }, { 0xb4, 119, 108 } } },
    { "pan -64 gives controller 10 value 0", 9, -64,
      { { 0xb0, 10, 0 }, { 0xb0, 110, 1 }, { 0xb0, 111, 0 }, { 0xb0, 112, 1 }, { 0xb0, 113, 0 }, { 0xb0, 114, 22 },
        { 0xb0, 118, 63 }, { 0xb0, 119, 64 } } },
    { "level of channel 16", 16 * 15 + 10, -1,
      { { 0xbf, 110, 1 }, { 0xbf, 111, 0 }, { 0xbf, 112, 1 }, { 0xbf, 113, 0 }, { 0xbf, 114, 20 }, { 0xbf, 118, 63 },
        { 0xbf, 119, 127 } } },
    { "AUX 1 level", 16 * 2 + 4, 100,
      { { 0xb2, 110, 1 }, { 0xb2, 111, 0 }, { 0xb2, 112, 5 }, { 0xb2, 113, 0 }, { 0xb2, 114, 2 }, { 0xb2, 118, 64 },
        { 0xb2, 119, 100 } } },
    { "insert FX chain 8192 arrives as 0 and 0", 0, 8192,
      { { 0xb0, 110, 1 }, { 0xb0, 111, 0 }, { 0xb0, 112, 5 }, { 0xb0, 113, 0 }, { 0xb0, 114, 1 }, { 0xb0, 118, 0 },
        { 0xb0, 119, 0 } } },
    { "AUX 2 FX chain", 16 + 6, 3,
      { { 0xb1, 110, 1 }, { 0xb1, 111, 0 }, { 0xb1, 112, 5 }, { 0xb1, 113, 2 }, { 0xb1, 114, 1 }, { 0xb1, 118, 64 },
        { 0xb1, 119, 3 } } },
    { "controller row: one controller", 256 + 128 * 3 + 7, 100, { { 0xb3, 7, 100 } } },
    { "controller row of channel 16", 256 + 128 * 15 + 74, 200, { { 0xbf, 74, 72 } } },
    { "current multi: select multi", 2304, 100, { { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x11, 0x00, 0x64, 0xf7 } } },
    { "current multi above 127", 2304, 300, { { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x11, 0x02, 0x2c, 0xf7 } } },
    { "mode 2: address stream on channel 1", 2305, 2,
      { { 0xb0, 110, 12 }, { 0xb0, 111, 0 }, { 0xb0, 112, 0 }, { 0xb0, 113, 0 }, { 0xb0, 114, 11 }, { 0xb0, 118, 64 },
        { 0xb0, 119, 2 } } },
    { "mode 3 is not sent", 2305, 3, {} },
    { "FX allocation is never sent", 16 * 5 + 2, 1, {} },
    { "AUX 1 output is never sent", 16 * 5 + 5, 1, {} },
    { "AUX 2 output is never sent", 8, 1, {} },
    { "solo is not sent", 12, 1, {} },
    { "mute is not sent", 13, 1, {} },
    { "program bank row is not sent", 14, 3, {} },
    { "AUX 1 override FX chain is not sent", 2306, 5, {} },
};
// clang-format on

TEST_F (SenderTest, SetParameterValueStoresSendsAndAnnouncesEveryRowByItsSendKind)
{
    // All cases share one fixture, so each check relies on sent() and takeQueuedWords() returning
    // only what the current call produced.
    for (const auto& c : rowCases)
    {
        processor.setParameterValue (c.row, c.value);
        EXPECT_EQ (sent(), c.expected) << c.what;
        EXPECT_EQ (state.parameterTable.value (c.row), c.value) << c.what;
        // Even rows that send nothing must still be stored and announced with exactly one change
        // word.
        EXPECT_EQ (state.takeQueuedWords().parameterChanges,
                   juce::Array<juce::uint64>{ParameterChangeWord::make (c.row, c.value)})
            << c.what;
    }
}

TEST_F (SenderTest, ANegativeValueIsAnnouncedWithItsLowSixteenBits)
{
    // Row 10 is the level row of channel 0, whose range reaches below zero.
    processor.setParameterValue (10, -1);
    const auto words = state.takeQueuedWords().parameterChanges;
    ASSERT_EQ (words.size(), 1);
    // The change word holds the value in its low 16 bits, so -1 reads as 0xffff rather than
    // spreading sign bits into the fields above.
    EXPECT_EQ (words[0] & 0xffff, 0xffffu);
    // Bits 48 and up hold 1, and bits 32 to 47 hold the row number.
    EXPECT_EQ (words[0] >> 48, 1u);
    EXPECT_EQ ((words[0] >> 32) & 0xffff, 10u);
}

TEST_F (SenderTest, RowsOutsideTheTableDoNothing)
{
    // 2314 is the first row past the 2314-row table, and -1 lies below it; each entry point must
    // ignore both without sending or queuing.
    for (int row : {-1, 2314, 4999, 5000})
    {
        processor.setParameterValue (row, 5);
        state.applyParameterRow (row, 5, 1);
        state.sendParameter (row, 5);
    }
    EXPECT_TRUE (sent().empty());
    EXPECT_TRUE (state.takeQueuedWords().parameterChanges.isEmpty());
}

TEST_F (SenderTest, ApplyParameterRowSendsOnlyOnRequest)
{
    // A third argument of 0 stores the value and queues the word but sends nothing.
    state.applyParameterRow (9, 10, 0);
    EXPECT_TRUE (sent().empty());
    EXPECT_EQ (state.parameterTable.value (9), 10);
    EXPECT_EQ (state.takeQueuedWords().parameterChanges.size(), 1);

    // A third argument of 1 also sends, here the 8-message pan stream of channel 0.
    state.applyParameterRow (9, 11, 1);
    EXPECT_EQ (sent().size(), 8u);
}

TEST_F (SenderTest, ReceivedControllerValuesAreRecordedAndAnnouncedOnlyWhenTheyChange)
{
    // The repeated value is recorded once, controller 128 and channel 16 fall outside 0..127 and
    // 0..15 and are dropped, and received values are never echoed back out.
    state.setControllerValue (2, 7, 90);
    state.setControllerValue (2, 7, 90);
    state.setControllerValue (2, 128, 1);
    state.setControllerValue (16, 7, 1);
    const int row = 256 + 128 * 2 + 7;
    EXPECT_EQ (state.parameterTable.value (row), 90);
    EXPECT_EQ (state.takeQueuedWords().parameterChanges,
               juce::Array<juce::uint64>{ParameterChangeWord::make (row, 90)});
    EXPECT_TRUE (sent().empty());
}

TEST_F (SenderTest, ProgramRowSelectsTheProgramOnItsChannel)
{
    // Row 43 is channel 2's program row; 300 = 2 * 128 + 44, so the program select carries channel
    // 2, then 2 and 44, and rows 46 and 47 of the same channel store 2 and 44.
    processor.setParameterValue (16 * 2 + 11, 300);
    EXPECT_EQ (sent(), (std::vector<Bytes>{{0xf0, 0x07, 0x46, 0x08, 0x00, 0x20, 0x02, 0x02, 0x2c, 0xf7}}));
    EXPECT_EQ (state.parameterTable.value (43), 300);
    EXPECT_EQ (state.parameterTable.value (46), 2);
    EXPECT_EQ (state.parameterTable.value (47), 44);
    // The program is also kept per channel in rememberedPrograms.
    EXPECT_EQ (state.rememberedPrograms[2].load(), 300);
    EXPECT_EQ (state.takeQueuedWords().parameterChanges,
               juce::Array<juce::uint64>{ParameterChangeWord::make (43, 300)});
}

TEST_F (SenderTest, ApplyModeSelectsModeMultiAndEveryChannelProgram)
{
    auto& table = state.parameterTable;
    // Mode 2, multi 5, and program ch + 1 on each channel, so every program select can be told
    // apart.
    table.setValue (2305, 2);
    table.setValue (2304, 5);
    for (int ch = 0; ch < 16; ++ch)
        table.setValue (16 * ch + 11, ch + 1);

    // applyMode sends the mode stream first, then the multi select, then one program select per
    // channel from 0 to 15.
    processor.applyMode();

    std::vector<Bytes> expected = {
        {0xb0, 110, 12}, {0xb0, 111, 0},  {0xb0, 112, 0}, {0xb0, 113, 0},
        {0xb0, 114, 11}, {0xb0, 118, 64}, {0xb0, 119, 2}, {0xf0, 0x07, 0x46, 0x08, 0x00, 0x11, 0x00, 0x05, 0xf7}};
    for (int ch = 0; ch < 16; ++ch)
        expected.push_back (
            {0xf0, 0x07, 0x46, 0x08, 0x00, 0x20, (std::uint8_t)ch, 0x00, (std::uint8_t) (ch + 1), 0xf7});
    EXPECT_EQ (sent(), expected);

    const auto words = state.takeQueuedWords();
    // One status word is queued alongside the change words.
    EXPECT_EQ (words.statusWords, juce::Array<juce::uint32>{0x0B000000u});
    EXPECT_EQ (words.parameterChanges.size(), 18);
    for (int ch = 0; ch < 16; ++ch)
        EXPECT_EQ (state.rememberedPrograms[(size_t)ch].load(), ch + 1);
}

TEST_F (SenderTest, ApplyModeWithModeZeroStoresProgramMode)
{
    // Mode 0 is outside the row's 1..2 range; applyMode stores and sends 1 in its place.
    state.parameterTable.setValue (2305, 0);
    processor.applyMode();
    EXPECT_EQ (state.parameterTable.value (2305), 1);
    const auto out = sent();
    // With mode 1 the multi select is left out, so message 7 is already the first program select,
    // whose sixth byte is 0x20.
    ASSERT_EQ (out.size(), 7u + 16u); // the mode stream, no multi select, 16 program selects
    EXPECT_EQ (out[6], (Bytes{0xb0, 119, 1}));
    EXPECT_EQ (out[7][5], 0x20);
}
} // namespace
