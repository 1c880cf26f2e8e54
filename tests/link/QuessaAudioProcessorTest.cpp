/*
 * Checks how QuessaAudioProcessor faces a plugin host: its fixed facts, the 2314 parameter rows it
 * exposes through the index-based host calls, how incoming MIDI in processBlock becomes queued
 * status words, the 64 programs backed by the arrangement records in state.plugBank, and the bank
 * and program state blobs. Each test works on the processor's own MidiCntrState and ParameterTable
 * through the fixture's references, then drains state.takeQueuedWords() to see what was posted.
 * The row layout the tests rely on is 16 rows per channel at 16 * channel + k (0-255), 128
 * controller rows per channel at 256 + 128 * channel + cc (256-2303), and ten global rows
 * 2304-2313.
 */
#include "link/QuessaAudioProcessor.h"

#include "link/BankStateBlob.h"
#include "link/MidiStatusWord.h"
#include "link/MidiSyncMessages.h"
#include "link/ParameterChangeWord.h"
#include "support/AppDataSandbox.h"

#include <gtest/gtest.h>
#include <memory>

// getNumParameters, setParameter, getParameter and the other index-based parameter calls are
// deprecated in JUCE, so their warnings are silenced for the whole file and turned back on at its
// end.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace
{
struct QuessaAudioProcessorTest : AppDataTest
{
    // Members are built in declaration order, so the processor has to be declared first for the
    // two references below to bind to a live object.
    std::unique_ptr<QuessaAudioProcessor> processor = std::make_unique<QuessaAudioProcessor>();
    MidiCntrState& state = processor->state;
    ParameterTable& table = processor->state.parameterTable;

    /** 64 records, slot s naming itself and playing program 100 + s on channel 0. */
    void fillArrangements()
    {
        auto& bank = state.plugBank;
        // Passing true zero-fills the block, so every byte the loop below does not write reads 0.
        bank.recordBlock.setSize (PlugBank::blockSize, true);
        auto* b = static_cast<juce::uint8*> (bank.recordBlock.getData());
        // Records sit at a stride of 300 bytes, and offset 25 of each holds the channel 0 program,
        // so slot 9 plays 100 + 9 = 109.
        for (int s = 0; s < 64; ++s)
        {
            bank.setSlotName (s, "Arrangement " + juce::String (s));
            b[s * 300 + 24] = 0;
            b[s * 300 + 25] = (juce::uint8) (100 + s);
            b[s * 300 + 58] = 1;
        }
    }
};
} // namespace

// Fixed values a freshly built processor reports, including its default host tempo of 120 and a
// 4/4 time signature.
TEST_F (QuessaAudioProcessorTest, HostFacts)
{
    EXPECT_EQ (processor->getName(), "Tavrelin Quessa");
    EXPECT_EQ (processor->getNumParameters(), 2314);
    EXPECT_EQ (processor->getNumPrograms(), 64);
    EXPECT_EQ (processor->getTailLengthSeconds(), 0.0);
    EXPECT_TRUE (processor->acceptsMidi());
    EXPECT_TRUE (processor->producesMidi());
    EXPECT_TRUE (processor->hasEditor());
    EXPECT_EQ (processor->getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor->getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (processor->editorWidth, 1028);
    EXPECT_EQ (processor->editorHeight, 730);
    EXPECT_EQ (processor->hostBpm, 120.0);
    EXPECT_EQ (processor->hostTimeSigNumerator, 4);
    EXPECT_EQ (processor->hostTimeSigDenominator, 4);
}

TEST_F (QuessaAudioProcessorTest, PrepareToPlayStoresRateCodes)
{
    // 96000.7 is floored to 96000 and gets code 3, while 22050, which matches no listed rate, ends
    // up with code 0 just like 44100.
    const std::pair<double, int> cases[] = {{44100.0, 0},  {48000.0, 1},  {88200.0, 2}, {96000.0, 3},
                                            {176400.0, 4}, {192000.0, 5}, {96000.7, 3}, {22050.0, 0}};
    for (const auto& [rate, code] : cases)
    {
        // Holding a note before every call shows that each prepareToPlay clears noteTable, not
        // only the first one.
        state.noteTable[60] = 1;
        processor->prepareToPlay (rate, 512);
        EXPECT_EQ (state.sampleRateCode, code) << rate;
        EXPECT_EQ (state.sampleRate, std::floor (rate)) << rate;
        EXPECT_EQ (state.blockSize, 512);
        EXPECT_EQ (state.noteTable[60].load(), 0);
    }

    // With sendMidiSync at 0, releaseResources leaves the sync messages disabled, and it clears
    // held notes as well.
    state.sendMidiSync = 0;
    state.noteTable[3] = 1;
    processor->releaseResources();
    EXPECT_EQ (processor->syncMessages->enabled, 0);
    EXPECT_EQ (state.noteTable[3].load(), 0);
}

// The host's setParameter is ignored for every row tried: no value is stored and no parameter
// change is posted.
TEST_F (QuessaAudioProcessorTest, SetParameterChangesNothing)
{
    table.setValue (9, -20);
    for (int row : {0, 9, 300, 2305, 2313})
        processor->setParameter (row, 0.75f);
    EXPECT_EQ (table.value (9), -20);
    // Rows 2305 and 300 still hold their start-up values of 1 and 0.
    EXPECT_EQ (table.value (2305), 1);
    EXPECT_EQ (table.value (300), 0);
    EXPECT_TRUE (state.takeQueuedWords().parameterChanges.isEmpty());
}

TEST_F (QuessaAudioProcessorTest, HostValuesAreNormalised)
{
    // Row 41 is row 9 of the third channel (16 * 2 + 9); its range -64..64 maps linearly onto
    // 0..1, so -64, 0 and 64 give 0, 0.5 and 1.
    const auto panRow = 16 * 2 + 9;
    table.setValue (panRow, -64);
    EXPECT_FLOAT_EQ (processor->getParameter (panRow), 0.0f);
    table.setValue (panRow, 0);
    EXPECT_FLOAT_EQ (processor->getParameter (panRow), 0.5f);
    table.setValue (panRow, 64);
    EXPECT_FLOAT_EQ (processor->getParameter (panRow), 1.0f);
    EXPECT_FLOAT_EQ (processor->getParameter (2305), 0.0f);
    // Row 2314 is one past the last row and reads 0.
    EXPECT_FLOAT_EQ (processor->getParameter (2314), 0.0f);
}

TEST_F (QuessaAudioProcessorTest, ParameterNamesByRowClass)
{
    // Rows outside 0..2313 give empty names and texts rather than failing.
    EXPECT_TRUE (processor->getParameterName (2314).isEmpty());
    EXPECT_TRUE (processor->getParameterName (-1).isEmpty());
    EXPECT_TRUE (processor->getParameterText (2314).isEmpty());
    EXPECT_TRUE (processor->getParameterText (-1).isEmpty());

    // Controller rows are named by controller number and one-based channel: 256 + 7 is controller
    // 7 of channel 1, and 256 + 128 * 15 + 127 is controller 127 of channel 16.
    EXPECT_EQ (processor->getParameterName (256 + 7), "MIDI 7 Ch.1");
    EXPECT_EQ (processor->getParameterName (256 + 128 * 15 + 127), "MIDI 127 Ch.16");
    // A name code set on a controller row replaces the number but keeps the channel suffix.
    table.setNameCode (256 + 128 * 3 + 74, "Cutoff");
    EXPECT_EQ (processor->getParameterName (256 + 128 * 3 + 74), "Cutoff Ch.4");

    EXPECT_TRUE (processor->getParameterName (16 * 2 + 9).endsWith (" Ch.3"));
    EXPECT_EQ (processor->getParameterName (16 * 2 + 9), ParDes::mixerSettingName (209) + " Ch.3");

    // The ten global rows carry fixed names with no channel suffix.
    const std::pair<int, const char*> globals[] = {
        {2304, "RFU Multi"},     {2305, "Playing Mode"},   {2306, "AUX 1 Override"},   {2307, "AUX 1 Ovr On/Off"},
        {2308, "AUX 1 Ovr Mod"}, {2309, "AUX 2 Override"}, {2310, "AUX 2 Ovr On/Off"}, {2311, "AUX 2 Ovr Mod"},
        {2312, "Multi Bank No"}, {2313, "Multi Prog No"},
    };
    for (const auto& [row, name] : globals)
        EXPECT_EQ (processor->getParameterName (row), name) << row;
}

TEST_F (QuessaAudioProcessorTest, ParameterTextsUseTheRowsDisplayType)
{
    table.setValue (2305, 2);
    EXPECT_EQ (processor->getParameterText (2305), state.objectStore.getValueText (400, 2));
    // The program row's text is looked up from the bank row and its own value together, as bank *
    // 128 + program: here 2 * 128 + 5 = 261.
    const auto bankRow = 16 * 4 + 14, programRow = 16 * 4 + 15;
    table.setValue (bankRow, 2);
    table.setValue (programRow, 5);
    EXPECT_EQ (processor->getParameterText (programRow), state.objectStore.getObjectNameText (2102, 261));
    EXPECT_EQ (processor->getParameterText (bankRow), state.objectStore.getValueText (744, 2));
}

//==============================================================================
TEST_F (QuessaAudioProcessorTest, ProcessBlockQueuesIncomingMidi)
{
    // These two calls set up the 48 kHz, 64-sample state checked at the end, which processBlock
    // must leave as it is.
    processor->setPlayConfigDetails (2, 2, 48000.0, 64);
    processor->prepareToPlay (48000.0, 64);

    juce::AudioBuffer<float> audio (2, 64);
    juce::MidiBuffer midi;
    int t = 0;
    // Timestamps one sample apart keep the events in the order they are added.
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 0, 5), t++); // bank select: not queued
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, 64), t++);
    midi.addEvent (juce::MidiMessage::noteOn (2, 60, (juce::uint8)100), t++);
    midi.addEvent (juce::MidiMessage::noteOn (2, 61, (juce::uint8)100), t++);
    midi.addEvent (juce::MidiMessage::noteOn (2, 61, (juce::uint8)0), t++);
    midi.addEvent (juce::MidiMessage::noteOff (3, 62), t++);
    midi.addEvent (juce::MidiMessage::programChange (16, 5), t++);
    midi.addEvent (juce::MidiMessage::pitchWheel (4, 0x2000), t++);
    midi.addEvent (juce::MidiMessage::channelPressureChange (1, 10), t++); // not queued

    processor->processBlock (audio, midi);

    // processBlock consumes the MIDI buffer and passes nothing on to the host.
    EXPECT_TRUE (midi.isEmpty());
    // Note 60 stays held, while note 61 is released by its zero-velocity note-on.
    EXPECT_EQ (state.noteTable[60].load(), 1);
    EXPECT_EQ (state.noteTable[61].load(), 0);
    const auto taken = state.takeQueuedWords();
    // Each word packs status, zero-based channel and two data bytes: noteOn (2, 60, 100) becomes
    // 0x90013C64 (0x90, channel 1, 0x3C = 60, 0x64 = 100). The zero-velocity note-on is queued as
    // a note-off (0x80013D00), program 5 on channel 16 as 0xC00F0500, and the centred bend keeps
    // 0x2000 in the low half.
    EXPECT_EQ (taken.statusWords, (juce::Array<juce::uint32>{0xB0000140u, 0x90013C64u, 0x90013D64u, 0x80013D00u,
                                                             0x80023E00u, 0xC00F0500u, 0xE0032000u}));
    EXPECT_TRUE (taken.parameterChanges.isEmpty());
    EXPECT_EQ (state.sampleRateCode, 1);
    EXPECT_EQ (state.blockSize, 64);
}

TEST_F (QuessaAudioProcessorTest, AllNotesOffClearsTheNotesAndQueuesANoteOffForEach)
{
    juce::AudioBuffer<float> audio (2, 16);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 40, (juce::uint8)90), 0);
    midi.addEvent (juce::MidiMessage::allNotesOff (6), 1);
    processor->processBlock (audio, midi);

    // The held note is cleared even though it was played on channel 1 and the all-notes-off
    // arrived on channel 6.
    EXPECT_EQ (state.noteTable[40].load(), 0);
    const auto words = state.takeQueuedWords().statusWords;
    // The queue holds the note-on, the all-notes-off controller itself (0xB0057B00: controller
    // 0x7B = 123 on zero-based channel 5), then one note-off for each of the 128 notes on that
    // channel.
    ASSERT_EQ (words.size(), 1 + 1 + 128);
    EXPECT_EQ (words[0], 0x9000285Au);
    EXPECT_EQ (words[1], 0xB0057B00u);
    for (int note = 0; note < 128; ++note)
        EXPECT_EQ (words[2 + note], MidiStatusWord::noteOff (5, note)) << note;
}

//==============================================================================
TEST_F (QuessaAudioProcessorTest, ProgramsAreTheArrangements)
{
    fillArrangements();
    // Program names are padded with spaces to 24 characters: "Arrangement 7" has 13, plus 11.
    EXPECT_EQ (processor->getProgramName (7), "Arrangement 7" + juce::String::repeatedString (" ", 11));

    // Selecting slot 9 applies its record: channel 0's program row 11 takes 109, and modeApplied
    // is queued.
    processor->setCurrentProgram (9);
    EXPECT_EQ (processor->getCurrentProgram(), 9);
    EXPECT_EQ (table.value (11), 109);
    EXPECT_TRUE (state.takeQueuedWords().statusWords.contains (MidiStatusWord::modeApplied));

    // Renaming a program also makes it the current one.
    processor->changeProgramName (5, "Renamed");
    EXPECT_EQ (processor->getCurrentProgram(), 5);
    EXPECT_EQ (processor->getProgramName (5).trimEnd(), "Renamed");
}

TEST_F (QuessaAudioProcessorTest, ProgramOperationsOutsideTheBankDoNothing)
{
    // Empty block, as before the shell fills it.
    processor->setCurrentProgram (3);
    // While the record block is still empty, program calls change nothing and queue nothing.
    EXPECT_EQ (processor->getCurrentProgram(), 0);
    EXPECT_TRUE (processor->getProgramName (3).isEmpty());
    EXPECT_TRUE (state.takeQueuedWords().statusWords.isEmpty());

    fillArrangements();
    // -1, 64 and 500 all lie outside the 64 slots, so none of them selects, renames or names a
    // program.
    for (int index : {-1, 64, 500})
    {
        processor->setCurrentProgram (index);
        processor->changeProgramName (index, "Out");
        EXPECT_TRUE (processor->getProgramName (index).isEmpty());
    }
    EXPECT_EQ (processor->getCurrentProgram(), 0);
    EXPECT_EQ (table.value (11), 1); // program 1 since start-up, unchanged
}

TEST_F (QuessaAudioProcessorTest, BankStateRoundTrip)
{
    juce::MemoryBlock empty;
    processor->getStateInformation (empty);
    // The bank blob has the same fixed size whether the record block is empty or filled.
    EXPECT_EQ (empty.getSize(), 19227u);

    fillArrangements();
    juce::MemoryBlock blob;
    processor->getStateInformation (blob);
    ASSERT_EQ (blob.getSize(), 19227u);

    QuessaAudioProcessor other;
    // Loading a bank copies the record block only; the current program and the queues stay as they
    // were.
    other.setStateInformation (blob.getData(), (int)blob.getSize());
    EXPECT_EQ (other.state.plugBank.recordBlock, state.plugBank.recordBlock);
    EXPECT_EQ (other.getProgramName (63), processor->getProgramName (63));
    // Reading the bank applies nothing.
    EXPECT_EQ (other.state.parameterTable.value (11), 1); // program 1 since start-up
    EXPECT_TRUE (other.state.takeQueuedWords().statusWords.isEmpty());
}

TEST_F (QuessaAudioProcessorTest, ProgramStateRoundTrip)
{
    fillArrangements();
    processor->changeProgramName (2, "Current");
    // Row 16 * 5 + 11 is channel 6's program row and 2306 a global row; both values must come back
    // in the other processor.
    table.setValue (16 * 5 + 11, 4000);
    table.setValue (2306, 1000);

    juce::MemoryBlock blob;
    processor->getCurrentProgramStateInformation (blob);
    // The blob is 30 bytes followed by one 300-byte record, the stride fillArrangements uses, with
    // the program name at offset 30.
    ASSERT_EQ (blob.getSize(), 330u);
    EXPECT_EQ (juce::String::createStringFromData (static_cast<const char*> (blob.getData()) + 30, 7), "Current");
    // 3 and 232 are the high and low bytes of 1000, the value set on row 2306 (3 * 256 + 232 =
    // 1000).
    EXPECT_EQ (static_cast<const juce::uint8*> (blob.getData())[30 + 59], 3);
    EXPECT_EQ (static_cast<const juce::uint8*> (blob.getData())[30 + 60], 232);

    QuessaAudioProcessor other;
    // Unlike the bank blob, a program blob is applied on load, which queues modeApplied.
    other.setCurrentProgramStateInformation (blob.getData(), (int)blob.getSize());
    EXPECT_EQ (other.state.parameterTable.value (16 * 5 + 11), 4000);
    EXPECT_EQ (other.state.parameterTable.value (2306), 1000);
    EXPECT_TRUE (other.state.takeQueuedWords().statusWords.contains (MidiStatusWord::modeApplied));
}

TEST_F (QuessaAudioProcessorTest, ForeignOrShortProgramStateChangesNothing)
{
    juce::MemoryBlock blob;
    processor->getCurrentProgramStateInformation (blob); // empty block: still 330 bytes
    ASSERT_EQ (blob.getSize(), 330u);
    // Program 77 on channel 0 would change row 11 if any of the three loads below were accepted.
    static_cast<juce::uint8*> (blob.getData())[30 + 25] = 77; // channel 0 program 77

    // A length one byte short, a changed first byte and a null pointer are each rejected.
    processor->setCurrentProgramStateInformation (blob.getData(), 329);
    auto wrong = blob;
    static_cast<char*> (wrong.getData())[0] = 'W';
    processor->setCurrentProgramStateInformation (wrong.getData(), 330);
    processor->setCurrentProgramStateInformation (nullptr, 330);

    EXPECT_EQ (table.value (11), 1); // program 1 since start-up, unchanged
    const auto taken = state.takeQueuedWords();
    EXPECT_TRUE (taken.statusWords.isEmpty());
    EXPECT_TRUE (taken.parameterChanges.isEmpty());
}

TEST_F (QuessaAudioProcessorTest, RowsOutsideTheTableAreNeitherStoredNorPosted)
{
    // Negative rows and rows from 2314 up are dropped before anything is stored or posted, so row
    // 4999 still reads 0.
    for (int row : {-1, 2314, 4999, 5000})
        processor->setParameterValue (row, 3);
    const auto taken = state.takeQueuedWords();
    EXPECT_TRUE (taken.parameterChanges.isEmpty());
    EXPECT_TRUE (taken.statusWords.isEmpty());
    EXPECT_EQ (table.value (4999), 0);

    // A row inside the table is stored and posted as one parameter change word.
    processor->setParameterValue (2305, 2);
    EXPECT_EQ (table.value (2305), 2);
    EXPECT_EQ (state.takeQueuedWords().parameterChanges,
               (juce::Array<juce::uint64>{ParameterChangeWord::make (2305, 2)}));
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
