#pragma once

#include "link/MidiCntrState.h"
#include "model/ObjProgramEditClass.h"
#include "model/VirtualParameterTable.h"

#include <array>
#include <map>
#include <vector>

/* A state object is built once per run (its start loads every bank, the settings and the ports);
   this puts back, after each input, everything an input can change in it, so that every input
   starts from the state the object was built in and a finding reproduces when its input runs
   alone. Taken right after the object is built. What it restores: the assembly of SysEx, the
   queues, the transfer mailbox, the per-channel and note tables, the parameter table (values
   and names), the instrument's name and target flag, the receive mode, the banks received
   objects land in (compared, and loaded again only when changed), the objects received by id,
   the master object's parts, the edit multi (loaded again as the start loads it), the program
   edit object of each channel (its blocks and parsed program put back, only when changed), and
   the arrangement bank with its current record and slot, and the record names kept by the
   parses (let go of). */
class StateObjectReset
{
public:
    explicit StateObjectReset (MidiCntrState& state);

    /** Puts the state back. With VX7_FUZZ_CHECK_RESET set, then checks that what is put back
        by loading and parsing again (the edit multi, each channel's parsed program and the
        parameter rows the parse sets) is as it was built, and stops the run when not. */
    void restore();

private:
    MidiCntrState& state;

    template <typename T> using PerChannel = std::array<T, MidiCntrState::numChannels>;
    PerChannel<int> bankSelect{}, programChange{}, programNumber{}, remembered{};
    std::vector<int> values;
    std::vector<juce::String> names;
    juce::String instrumentName;
    int targetFound = 0, receiveMode = 0, currentArrangement = 0;
    std::map<int, juce::MemoryBlock> banks;
    std::array<juce::MemoryBlock, 4> masterParts;
    int masterChangeCode = 0;
    juce::MemoryBlock arrangementRecords, arrangementRecord;

    /** A channel's program edit object: every block an input can replace. */
    struct ChannelProgram
    {
        juce::MemoryBlock image, part4, part6, pad;
        std::vector<juce::MemoryBlock> layers;
        juce::Array<juce::int16> changeCodes;
    };
    PerChannel<ChannelProgram> programs;
    PerChannel<VirtualParameterTable> parsed;
    juce::MemoryBlock multiImage, multiCommon, receivedMulti;
    juce::Array<juce::int16> multiChangeCodes;
    bool checkEachRestore = false;
    void check();
    static ChannelProgram copyOf (const ObjProgramEditClass& edit);
    static bool same (const ObjProgramEditClass& edit, const ChannelProgram& p);
    static bool sameParse (const VirtualParameterTable& a, const VirtualParameterTable& b);
};

/** A state object built once per run, and what puts it back after each input. */
struct StateObjectTarget
{
    MidiCntrState state;
    StateObjectReset reset{state};

    /** The one of this run, built at first use and never deleted (the run ends with exit). */
    static StateObjectTarget& get()
    {
        static auto* target = new StateObjectTarget();
        return *target;
    }
};
