#pragma once

#include <array>
#include <atomic>
#include <juce_core/juce_core.h>

/** The run-time table of every setting tracked outside the instrument's objects: the
    mixer, FX and program settings of each MIDI channel (strip rows), the last value of
    every controller on every channel (controller rows) and the global settings (global
    rows). Every other part addresses a setting by its row number.

    The table is a set of parallel columns with room for 5000 rows; rows 0 to 2313 are
    defined when it is built and never added or removed. All columns but value and
    nameCode are fixed after construction and read without a lock. Each value is a
    32-bit cell written and read whole, atomically. The name texts are replaced and read
    under the lock given at construction (the state object's stateLock).

    A row outside 0..2313 does nothing anywhere: reads give 0 or an empty text and writes
    are ignored. */
class ParameterTable
{
public:
    static constexpr int capacity = 5000;
    static constexpr int numRows = 2314;
    static constexpr int numChannels = 16;
    static constexpr int stripRowsPerChannel = 16;
    static constexpr int firstControllerRow = 256;
    static constexpr int controllersPerChannel = 128;
    static constexpr int firstGlobalRow = 2304;
    static constexpr int numGlobalRows = 10;

    /** parameterClass column. */
    enum RowClass
    {
        stripClass = 15,
        controllerClass = 17,
        globalClass = 19
    };

    /** sendKind column: how MidiCntrState::sendParameter sends a row and how a new value is
        applied. The kinds named "...Stored" are only stored and announced, never sent. */
    enum SendKind
    {
        notSent = 0,
        addressStream = 1,
        programSelect = 2, // select program on the row's channel
        multiSelect = 3,   // select multi
        oneController = 4,
        modeStream = 5, // the mode as an address stream on MIDI channel 1
        aux1OverrideChainStored = 6,
        aux2OverrideChainStored = 7,
        aux1OverrideOnStored = 8,
        aux2OverrideOnStored = 9,
        aux1OverrideModStored = 10,
        aux2OverrideModStored = 11,
        insertChainStream = 12, // address stream, and the channel's program is parsed again
        aux1ChainStream = 13,
        aux2ChainStream = 14,
        controllerMessage = 18, // one controller message: the row's address and value
        programBankStored = 20,
        programInBankStored = 21,
        multiBankStored = 22,
        multiProgramStored = 23
    };

    /** Strip settings (subId of a strip row). */
    enum StripSetting
    {
        insertChain = 0,
        insertOutput = 1,
        fxAllocation = 2,
        aux1Chain = 3,
        aux1Level = 4,
        aux1Output = 5,
        aux2Chain = 6,
        aux2Level = 7,
        aux2Output = 8,
        pan = 9,
        level = 10,
        program = 11,
        solo = 12,
        mute = 13,
        programBank = 14,
        programInBank = 15
    };

    /** Global rows. */
    enum GlobalRow
    {
        currentMultiRow = 2304,
        modeRow = 2305,
        aux1OverrideChainRow = 2306,
        aux1OverrideOnRow = 2307,
        aux1OverrideModRow = 2308,
        aux2OverrideChainRow = 2309,
        aux2OverrideOnRow = 2310,
        aux2OverrideModRow = 2311,
        multiBankRow = 2312,
        multiProgramRow = 2313
    };

    /** Builds the rows: strip rows channel by channel, controller rows channel by
        channel, global rows. nameLock guards the name texts; without one the table uses
        a lock of its own. */
    explicit ParameterTable (juce::CriticalSection* nameLock = nullptr);
    ~ParameterTable();

    static bool isRow (int row) noexcept { return row >= 0 && row < numRows; }
    static int stripRow (int channel, int setting) noexcept { return stripRowsPerChannel * channel + setting; }
    static int controllerRow (int channel, int controller) noexcept
    {
        return firstControllerRow + controllersPerChannel * channel + controller;
    }

    /** Number of entries in the value list: 2314. */
    int getNumValues() const noexcept { return numRows; }

    int value (int row) const noexcept;
    /** Stores a value whole; a row outside 0..2313 is ignored. */
    void setValue (int row, int newValue) noexcept;

    int subId (int row) const noexcept { return isRow (row) ? subIds[(size_t)row] : 0; }
    int sendKind (int row) const noexcept { return isRow (row) ? sendKinds[(size_t)row] : 0; }
    int address (int row) const noexcept { return isRow (row) ? addresses[(size_t)row] : 0; }
    int parameterClass (int row) const noexcept { return isRow (row) ? classes[(size_t)row] : 0; }
    int channel (int row) const noexcept { return isRow (row) ? channels[(size_t)row] : 0; }
    int minimum (int row) const noexcept { return isRow (row) ? minimums[(size_t)row] : 0; }
    int maximum (int row) const noexcept { return isRow (row) ? maximums[(size_t)row] : 0; }
    int displayType (int row) const noexcept { return isRow (row) ? displayTypes[(size_t)row] : 0; }

    /** A copy of the row's name text, read under the name lock. */
    juce::String nameCode (int row) const;
    /** Replaces the name of a controller row under the name lock (the names of the other
        rows are fixed); any other row is ignored. */
    void setNameCode (int row, const juce::String& name);

    /** (value - minimum) / (maximum - minimum); 0 outside 0..2313. */
    float normalisedValue (int row) const noexcept;

private:
    juce::CriticalSection ownNameLock;
    juce::CriticalSection& nameLock;

    std::array<std::atomic<juce::int32>, capacity> values;
    std::array<juce::int32, capacity> subIds{};
    std::array<juce::int32, capacity> sendKinds{};
    std::array<juce::int32, capacity> addresses{};
    std::array<juce::int32, capacity> classes{};
    std::array<juce::uint8, capacity> channels{};
    std::array<juce::int32, capacity> minimums{};
    std::array<juce::int32, capacity> maximums{};
    std::array<juce::int32, capacity> displayTypes{};
    std::array<juce::String, capacity> nameCodes;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterTable)
};
