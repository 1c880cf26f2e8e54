/*
 * Audio passes through, with only outputs that have no matching input cleared. Incoming MIDI is
 * turned into status words posted to the shared state, and host tempo and time signature are
 * sampled each block. The 64 host programs are the PlugBank slots: selecting one or loading
 * program state decodes a record into the parameter table, then applyMode re-applies mode, current
 * multi and the 16 channel programs. Bank and program state round-trip through BankStateBlob and
 * ProgramStateBlob. Host parameters are the parameter-table rows, named and rendered from the
 * table and the object store, while host writes to them are ignored.
 */
#include "link/QuessaAudioProcessor.h"

#include "link/BankStateBlob.h"
#include "link/MidiStatusWord.h"
#include "link/MidiSyncMessages.h"
#include "link/ProgramStateBlob.h"
#include "model/ParDes.h"

#include <atomic>

namespace
{
const char* const processorName = "Tavrelin Quessa";

struct RateCode
{
    int rate, code;
};

// Sample rates the host may prepare us with and their codes; any other rate is
// 0.
constexpr RateCode rateCodes[] = {{48000, 1}, {88200, 2}, {96000, 3}, {176400, 4}, {192000, 5}};

// Exact match on the whole-number rate: 96000 gives 3, while 44100, which is not listed, gives 0.
int rateCodeOf (int rate)
{
    for (const auto& r : rateCodes)
        if (r.rate == rate)
            return r.code;
    return 0;
}

// Names of the global rows by their name number (400 to 410).
constexpr int firstGlobalName = 400;
const char* const globalNames[] = {"Playing Mode",  "Multi",          "AUX 1 Override",   "AUX 1 Ovr On/Off",
                                   "AUX 1 Ovr Mod", "AUX 2 Override", "AUX 2 Ovr On/Off", "AUX 2 Ovr Mod",
                                   "Multi Prog No", "Multi Bank No",  "RFU Multi"};

// Numbers outside 400-410 give an empty name; 402, for example, gives "AUX 1 Override".
juce::String globalName (int number)
{
    const auto i = number - firstGlobalName;
    return (i >= 0 && i < (int)std::size (globalNames)) ? juce::String (globalNames[i]) : juce::String();
}

// The host program count, equal to PlugBank::numSlots.
constexpr int numArrangements = 64;
constexpr int numHostParameters = ParameterTable::numRows;
// Controller 123 also clears the note table and posts a note-off for every note number on that
// channel.
constexpr int allNotesOff = 123;
// Controller 0 is dropped and never posted.
constexpr int bankSelect = 0;
// A display type whose value spans this row and the row before it, the row before holding the high
// part.
constexpr int joinedProgramDisplayType = 2102;
} // namespace

// Stereo in and out; the sync-message helper is created here and lives until destruction.
QuessaAudioProcessor::QuessaAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      syncMessages (std::make_unique<MidiSyncMessages>())
{
}

QuessaAudioProcessor::~QuessaAudioProcessor()
{
    syncMessages.reset();
}

//==============================================================================
const juce::String QuessaAudioProcessor::getName() const
{
    return processorName;
}

void QuessaAudioProcessor::storeSampleRate (double rate)
{
    // The rate is stored truncated, so 44100.0 and 44100.7 both store 44100 and get code 0.
    const auto whole = (int)rate;
    state.sampleRate = whole;
    state.sampleRateCode = rateCodeOf (whole);
}

void QuessaAudioProcessor::clearNoteTable()
{
    const juce::ScopedLock sl (state.stateLock);
    for (auto& n : state.noteTable)
        n.store (0);
}

void QuessaAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    storeSampleRate (sampleRate);
    state.blockSize = samplesPerBlock;
    // Sync sending is refreshed from the state's setting at each prepare and at each release.
    syncMessages->enabled = state.sendMidiSync;
    clearNoteTable();
}

void QuessaAudioProcessor::releaseResources()
{
    syncMessages->enabled = state.sendMidiSync;
    clearNoteTable();
}

bool QuessaAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    // Only the main output is checked, so any input layout is accepted as long as the output is
    // stereo.
    return layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

void QuessaAudioProcessor::queueMidiEvent (const juce::MidiMessage& m)
{
    // getChannel gives 1-16 for channel messages and 0 otherwise, so non-channel messages are
    // dropped here.
    const auto ch = m.getChannel() - 1;
    if (ch < 0)
        return;

    if (m.isController())
    {
        const auto number = m.getControllerNumber();
        if (number == bankSelect)
            return;

        // Every controller except bank select is posted first, including 123 before its note-offs.
        state.postStatusWord (MidiStatusWord::controller (ch, number, m.getControllerValue()));

        if (number == allNotesOff)
        {
            clearNoteTable();
            for (int note = 0; note < MidiCntrState::numNotes; ++note)
                state.postStatusWord (MidiStatusWord::noteOff (ch, note));
        }
    }
    else if (m.isNoteOn())
    {
        const auto note = m.getNoteNumber();
        // The note table is indexed by note number alone, shared across all channels.
        state.noteTable[(size_t)note].store (1);
        state.postStatusWord (MidiStatusWord::noteOn (ch, note, m.getVelocity()));
    }
    else if (m.isNoteOff())
    {
        // A note-on with velocity 0 also lands here, since isNoteOff counts it by default and
        // isNoteOn does not.
        const auto note = m.getNoteNumber();
        state.noteTable[(size_t)note].store (0);
        state.postStatusWord (MidiStatusWord::noteOff (ch, note));
    }
    else if (m.isProgramChange())
    {
        if (m.getProgramChangeNumber() < 128)
            state.postStatusWord (MidiStatusWord::programChange (ch, m.getProgramChangeNumber()));
    }
    else if (m.isPitchWheel())
    {
        state.postStatusWord (MidiStatusWord::pitchBend (ch, m.getPitchWheelValue()));
    }
}

void QuessaAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    // Whole-number rates are compared, so a rate change seen mid-stream updates the stored rate
    // and code without a new prepare.
    if ((int)getSampleRate() != (int)state.sampleRate)
        storeSampleRate (getSampleRate());
    state.blockSize = buffer.getNumSamples();

    {
        // The whole buffer is turned into status words under processLock and then emptied, so no
        // MIDI is passed on to the host.
        const juce::ScopedLock sl (processLock);
        for (const auto metadata : midi)
            queueMidiEvent (metadata.getMessage());
        midi.clear();
    }

    // Only outputs past the input count are cleared; the remaining channels keep their input
    // audio.
    for (auto i = getTotalNumInputChannels(); i < getTotalNumOutputChannels(); ++i)
        if (i < buffer.getNumChannels())
            buffer.clear (i, 0, buffer.getNumSamples());

    // The defaults of 120 BPM in 4/4 hold for any block where the play head, its position or a
    // field is missing.
    hostBpm = 120.0;
    hostTimeSigNumerator = 4;
    hostTimeSigDenominator = 4;

    if (auto* head = getPlayHead())
    {
        if (const auto position = head->getPosition())
        {
            if (const auto bpm = position->getBpm())
                hostBpm = *bpm;
            if (const auto sig = position->getTimeSignature())
            {
                hostTimeSigNumerator = sig->numerator;
                hostTimeSigDenominator = sig->denominator;
            }
        }
    }
}

double QuessaAudioProcessor::getTailLengthSeconds() const
{
    return 0.0;
}
bool QuessaAudioProcessor::acceptsMidi() const
{
    return true;
}
bool QuessaAudioProcessor::producesMidi() const
{
    return true;
}
bool QuessaAudioProcessor::isMidiEffect() const
{
    return false;
}

namespace
{
// Process-wide and null until the application shell registers a factory.
std::atomic<QuessaAudioProcessor::EditorFactory> editorFactory{nullptr};
}

void QuessaAudioProcessor::setEditorFactory (EditorFactory factory)
{
    editorFactory.store (factory);
}

juce::AudioProcessorEditor* QuessaAudioProcessor::createEditor()
{
    // The editor around a main screen belongs to the application shell, which registers it.
    const auto factory = editorFactory.load();
    // With no factory registered, a null editor is returned.
    return factory != nullptr ? factory (*this) : nullptr;
}

bool QuessaAudioProcessor::hasEditor() const
{
    return true;
}

//==============================================================================
int QuessaAudioProcessor::getNumPrograms()
{
    return numArrangements;
}

int QuessaAudioProcessor::getCurrentProgram()
{
    return state.currentArrangement;
}

void QuessaAudioProcessor::setCurrentProgram (int index)
{
    juce::MemoryBlock record;
    // An index the bank does not hold leaves the current program and the table untouched.
    if (! state.plugBank.getRecord (index, record))
        return;

    // The slot becomes current, decodeRecord fills its rows into the table, and applyMode then
    // re-applies them.
    state.currentArrangement = index;
    state.plugBank.decodeRecord (record, state.parameterTable);
    applyMode();
}

const juce::String QuessaAudioProcessor::getProgramName (int index)
{
    // An index the bank lacks gives an empty name.
    return state.plugBank.getSlotName (index);
}

void QuessaAudioProcessor::changeProgramName (int index, const juce::String& newName)
{
    // Renaming also makes the slot current, even when the bank block lacks it and setSlotName
    // stores nothing.
    if (index < 0 || index >= numArrangements)
        return;

    state.plugBank.setSlotName (index, newName);
    state.currentArrangement = index;
}

void QuessaAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    BankStateBlob::append (state.plugBank, destData);
}

void QuessaAudioProcessor::getCurrentProgramStateInformation (juce::MemoryBlock& destData)
{
    // Encodes the live table under the current slot's own name, so the blob reflects the table,
    // not the slot as stored.
    const auto slot = state.currentArrangement;
    juce::MemoryBlock record;
    state.plugBank.encodeRecord (record, state.parameterTable, state.plugBank.getSlotName (slot), slot);
    ProgramStateBlob::append (record, destData);
}

void QuessaAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    BankStateBlob::read (state.plugBank, data, sizeInBytes);
}

void QuessaAudioProcessor::setCurrentProgramStateInformation (const void* data, int sizeInBytes)
{
    juce::MemoryBlock record;
    // A short blob or a wrong title changes nothing. A successful load decodes into the table but
    // leaves the current arrangement number as it was.
    if (! ProgramStateBlob::read (data, sizeInBytes, record))
        return;

    state.plugBank.decodeRecord (record, state.parameterTable);
    applyMode();
}

//==============================================================================
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

int QuessaAudioProcessor::getNumParameters()
{
    return numHostParameters;
}

const juce::String QuessaAudioProcessor::getParameterName (int row)
{
    const auto& table = state.parameterTable;
    if (! ParameterTable::isRow (row))
        return {};

    // The table's 0-based channel is shown as 1-16.
    const auto channelText = " Ch." + juce::String (table.channel (row) + 1);

    switch (table.parameterClass (row))
    {
    case ParameterTable::stripClass:
        // Strip rows are named from the mixer setting numbered by the row's name code.
        return ParDes::mixerSettingName (table.nameCode (row).getIntValue()) + channelText;
    case ParameterTable::controllerClass:
    {
        const auto name = table.nameCode (row);
        if (name.isNotEmpty())
            return name + channelText;
        // A controller row without a name shows its controller number instead, e.g. "MIDI 74
        // Ch.3".
        return "MIDI " + juce::String (table.subId (row)) + channelText;
    }
    case ParameterTable::globalClass:
        // Global rows carry no channel suffix.
        return globalName (table.nameCode (row).getIntValue());
    default:
        return {};
    }
}

float QuessaAudioProcessor::getParameter (int row)
{
    return state.parameterTable.normalisedValue (row);
}

const juce::String QuessaAudioProcessor::getParameterText (int row)
{
    const auto& table = state.parameterTable;
    if (! ParameterTable::isRow (row))
        return {};

    const auto type = table.displayType (row);
    if (type == joinedProgramDisplayType)
        return state.objectStore.getObjectNameText (type, table.value (row) + 128 * table.value (row - 1));

    return state.objectStore.getValueText (type, table.value (row));
}

// Host writes are ignored.
void QuessaAudioProcessor::setParameter (int, float)
{
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE

//==============================================================================
// Parameter sending comes with the port manager: until then a row is stored and
// announced only.
void QuessaAudioProcessor::setParameterValue (int row, int value)
{
    // Stores and announces the row through the state with flag 1.
    state.applyParameterRow (row, value, 1);
}

void QuessaAudioProcessor::applyMode()
{
    auto& table = state.parameterTable;
    // Mode 0 is treated as 1 and written back before it is applied.
    if (table.value (ParameterTable::modeRow) == 0)
        table.setValue (ParameterTable::modeRow, 1);

    // Mode 1 re-applies the mode alone; mode 2 also re-applies the current multi; any other value
    // skips both.
    switch (table.value (ParameterTable::modeRow))
    {
    case 1:
        setParameterValue (ParameterTable::modeRow, 1);
        break;
    case 2:
        setParameterValue (ParameterTable::modeRow, 2);
        state.applyParameterRow (ParameterTable::currentMultiRow, table.value (ParameterTable::currentMultiRow), 1);
        break;
    default:
        break;
    }

    // Each of the 16 channel program rows is then re-applied from its stored value, whatever the
    // mode.
    for (int channel = 0; channel < MidiCntrState::numChannels; ++channel)
    {
        const int row = ParameterTable::stripRow (channel, ParameterTable::program);
        state.applyParameterRow (row, table.value (row), 1);
    }

    // A final status word reports that the whole mode has been applied.
    state.postStatusWord (MidiStatusWord::modeApplied);
}
