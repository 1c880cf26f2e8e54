#include "support/StateObjectReset.h"

#include "model/FIFO_Class.h"
#include "model/MR2Class.h"
#include "model/ObjMasterClass.h"
#include "model/ObjMultiClass.h"
#include "model/subObjMltCommon.h"
#include "support/FuzzSupport.h"

#include <cstdlib>
#include <cstring>

namespace
{
/** The banks an incoming object can change: programs and multis received by id, and the
    multi-info records. */
constexpr int changedBanks[] = {138, 155, 160};

template <typename Table> void copyInto (std::array<int, MidiCntrState::numChannels>& out, const Table& table)
{
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = table[i].load();
}

template <typename Table> void copyFrom (Table& table, const std::array<int, MidiCntrState::numChannels>& in)
{
    for (size_t i = 0; i < in.size(); ++i)
        table[i].store (in[i]);
}
} // namespace

StateObjectReset::StateObjectReset (MidiCntrState& s) : state (s)
{
    fuzzsupport::drainMessages();
    copyInto (bankSelect, state.bankSelectTable);
    copyInto (programChange, state.programChangeTable);
    copyInto (programNumber, state.programNumberTable);
    copyInto (remembered, state.rememberedPrograms);
    for (int row = 0; row < ParameterTable::numRows; ++row)
    {
        values.push_back (state.parameterTable.value (row));
        names.push_back (state.parameterTable.nameCode (row));
    }
    instrumentName = state.getInstrumentName();
    targetFound = state.targetFound.load();
    receiveMode = state.receiveMode.load();
    currentArrangement = state.currentArrangement;
    auto& store = state.objectStore;
    for (int type : changedBanks)
        banks[type] = store.bankDataOf (type)->bytes;
    for (int part = 0; part < ObjMasterClass::partCount; ++part)
        masterParts[(size_t)part] = *store.master->partData (part);
    masterChangeCode = store.master->changeCode;
    arrangementRecords = state.plugBank.recordBlock;
    arrangementRecord = state.plugBank.currentRecord;
    for (int ch = 0; ch < MidiCntrState::numChannels; ++ch)
    {
        programs[(size_t)ch] = copyOf (*store.channelPrograms[ch]);
        parsed[(size_t)ch] = *store.channelPrograms[ch]->virtualParameters;
    }
    multiImage = store.editMulti->image;
    multiCommon = store.editMulti->common->image;
    receivedMulti = store.editMulti->receivedMulti;
    multiChangeCodes = store.editMulti->changeCodes;
    checkEachRestore = std::getenv ("VX7_FUZZ_CHECK_RESET") != nullptr;
}

VX7_FUZZ_HARNESS_CODE bool StateObjectReset::sameParse (const VirtualParameterTable& a, const VirtualParameterTable& b)
{
    // Compared as whole blocks: this runs for every channel after every input.
    auto same = [] (const juce::Array<int>& x, const juce::Array<int>& y)
    {
        return x.size() == y.size() &&
               (x.isEmpty() || fuzzsupport::sameMemory (x.begin(), y.begin(), sizeof (int) * (size_t)x.size()));
    };
    return same (a.programIds, b.programIds) && same (a.programValues, b.programValues) &&
           same (a.insertIds, b.insertIds) && same (a.insertValues, b.insertValues) && same (a.aux1Ids, b.aux1Ids) &&
           same (a.aux1Values, b.aux1Values) && same (a.aux2Ids, b.aux2Ids) && same (a.aux2Values, b.aux2Values) &&
           same (a.assignmentIds, b.assignmentIds) && same (a.assignmentControllers, b.assignmentControllers) &&
           same (a.assignmentSubsystems, b.assignmentSubsystems) && same (a.assignmentValues, b.assignmentValues);
}

VX7_FUZZ_HARNESS_CODE void StateObjectReset::check()
{
    auto& store = state.objectStore;
    for (int row = 0; row < ParameterTable::numRows; ++row)
        fuzzsupport::require (state.parameterTable.value (row) == values[(size_t)row] &&
                                  state.parameterTable.nameCode (row) == names[(size_t)row],
                              "reset: a parameter row as built");
    for (int ch = 0; ch < MidiCntrState::numChannels; ++ch)
    {
        const auto& now = *store.channelPrograms[ch]->virtualParameters;
        const auto& was = parsed[(size_t)ch];
        fuzzsupport::require (same (*store.channelPrograms[ch], programs[(size_t)ch]),
                              "reset: a channel's program blocks as built");
        fuzzsupport::require (now.programIds == was.programIds && now.programValues == was.programValues,
                              "reset: a channel's parsed program records as built");
        fuzzsupport::require (now.insertIds == was.insertIds && now.insertValues == was.insertValues,
                              "reset: a channel's parsed insert chain as built");
        fuzzsupport::require (now.aux1Ids == was.aux1Ids && now.aux1Values == was.aux1Values,
                              "reset: a channel's parsed AUX 1 chain as built");
        fuzzsupport::require (now.aux2Ids == was.aux2Ids && now.aux2Values == was.aux2Values,
                              "reset: a channel's parsed AUX 2 chain as built");
        fuzzsupport::require (now.assignmentIds == was.assignmentIds && now.assignmentValues == was.assignmentValues,
                              "reset: a channel's parsed assignments as built");
    }
    const auto& multi = *store.editMulti;
    fuzzsupport::require (
        fuzzsupport::sameBytes (multi.image, multiImage) && fuzzsupport::sameBytes (multi.common->image, multiCommon) &&
            fuzzsupport::sameBytes (multi.receivedMulti, receivedMulti) && multi.changeCodes == multiChangeCodes,
        "reset: the edit multi as built");
}

StateObjectReset::ChannelProgram StateObjectReset::copyOf (const ObjProgramEditClass& edit)
{
    ChannelProgram p{edit.image, edit.part4Data, edit.part6Data, edit.padSettings, {}, edit.changeCodes};
    for (auto* layer : edit.layers)
        p.layers.push_back (layer->data);
    return p;
}

VX7_FUZZ_HARNESS_CODE bool StateObjectReset::same (const ObjProgramEditClass& edit, const ChannelProgram& p)
{
    if (! (fuzzsupport::sameBytes (edit.image, p.image) && fuzzsupport::sameBytes (edit.part4Data, p.part4) &&
           fuzzsupport::sameBytes (edit.part6Data, p.part6) && fuzzsupport::sameBytes (edit.padSettings, p.pad) &&
           edit.changeCodes == p.changeCodes && (size_t)edit.layers.size() == p.layers.size()))
        return false;
    for (size_t i = 0; i < p.layers.size(); ++i)
        if (! fuzzsupport::sameBytes (edit.layers.getUnchecked ((int)i)->data, p.layers[i]))
            return false;
    return true;
}

VX7_FUZZ_HARNESS_CODE void StateObjectReset::restore()
{
    fuzzsupport::drainMessages();
    auto& store = state.objectStore;
    state.sysexBuffer.reset();
    juce::ignoreUnused (state.takeQueuedWords());

    auto& mailbox = *store.transferMailbox;
    {
        const juce::ScopedLock lock (mailbox.mailboxLock);
        static_cast<TransferState&> (mailbox) = TransferState();
    }
    mailbox.setStateCode (0);

    for (auto& [type, bytes] : banks)
    {
        auto& bank = *store.bankDataOf (type);
        if (! fuzzsupport::sameBytes (bank.bytes, bytes))
            bank.loadBytes (type, bytes);
    }
    {
        const juce::ScopedLock lock (store.storeLock);
        store.programBank->receivedObject.reset();
        store.programBank->changeCode = 0;
        store.programBank->receivedId = 0;
        store.setupBank->receivedObject.reset();
        store.setupBank->receivedId = 0;
        for (int part = 0; part < ObjMasterClass::partCount; ++part)
            *store.master->partData (part) = masterParts[(size_t)part];
        store.master->changeCode = masterChangeCode;
        // The record names the input's parses built and kept for later ones.
        state.recordNames.clear();
    }

    // The edit multi as the start loads it, when it changed (every receive into it records a
    // change code; a multi loaded into it replaces its image).
    auto& multi = *store.editMulti;
    if (multi.changeCodes != multiChangeCodes || ! fuzzsupport::sameBytes (multi.image, multiImage) ||
        ! fuzzsupport::sameBytes (multi.common->image, multiCommon) ||
        ! fuzzsupport::sameBytes (multi.receivedMulti, receivedMulti))
    {
        store.setupBank->loadSetupInto (1, multi);
        const juce::ScopedLock lock (store.storeLock);
        multi.receivedMulti = receivedMulti;
        multi.changeCodes = multiChangeCodes;
    }

    // A channel whose program edit object changed, or that loaded another program, gets its
    // blocks and its parsed program back as they were (parsing again would not do: a parse that
    // finds no parameter block leaves the table as it was).
    PerChannel<bool> dirty{};
    for (int ch = 0; ch < MidiCntrState::numChannels; ++ch)
    {
        auto& edit = *store.channelPrograms[ch];
        const auto& was = programs[(size_t)ch];
        // Every receive into the edit object records a change code, and a program is loaded
        // into it only when the channel's remembered program changes; a parse alone changes
        // its parsed table. (The check compares every block.)
        if (edit.changeCodes == was.changeCodes &&
            state.rememberedPrograms[(size_t)ch].load() == remembered[(size_t)ch] &&
            sameParse (*edit.virtualParameters, parsed[(size_t)ch]))
            continue;
        dirty[(size_t)ch] = true;
        const juce::ScopedLock lock (store.storeLock);
        edit.image = was.image;
        edit.part4Data = was.part4;
        edit.part6Data = was.part6;
        edit.padSettings = was.pad;
        for (size_t i = 0; i < was.layers.size(); ++i)
            edit.layers.getUnchecked ((int)i)->data = was.layers[i];
        edit.changeCodes = was.changeCodes;
        *edit.virtualParameters = parsed[(size_t)ch];
    }
    copyFrom (state.bankSelectTable, bankSelect);
    copyFrom (state.programChangeTable, programChange);
    copyFrom (state.programNumberTable, programNumber);
    copyFrom (state.rememberedPrograms, remembered);
    for (auto& note : state.noteTable)
        note.store (0);
    for (int row = 0; row < ParameterTable::numRows; ++row)
        if (state.parameterTable.value (row) != values[(size_t)row])
            state.parameterTable.setValue (row, values[(size_t)row]);
    // Names are given to a channel's controller rows only by a parse of its program. A name
    // equal to the one built but held in a string of the input's own is put back too, so that
    // what an input allocates is freed by its own reset (the fuzzer runs an input again, to look
    // for leaks, whenever it frees less than it allocates).
    for (int ch = 0; ch < MidiCntrState::numChannels; ++ch)
        if (dirty[(size_t)ch])
            for (int c = 0; c < ParameterTable::controllersPerChannel; ++c)
            {
                const int row = ParameterTable::controllerRow (ch, c);
                const auto& built = names[(size_t)row];
                if (state.parameterTable.nameCode (row).getCharPointer() != built.getCharPointer())
                    state.parameterTable.setNameCode (row, built);
            }
    state.setInstrumentName (instrumentName);
    state.targetFound.store ((juce::uint8)targetFound);
    state.receiveMode.store ((juce::uint8)receiveMode);
    state.currentArrangement = currentArrangement;
    state.plugBank.recordBlock = arrangementRecords;
    state.plugBank.currentRecord = arrangementRecord;
    fuzzsupport::drainMessages();
    juce::ignoreUnused (state.takeQueuedWords());
    if (checkEachRestore)
        check();
}
