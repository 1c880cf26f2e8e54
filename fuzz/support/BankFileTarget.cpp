#include "support/BankFileTarget.h"

#include "model/MR2Class.h"
#include "support/FuzzSupport.h"

#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace
{
/** The bank of each ObjectTypeCode that has a bank file. */
struct BankOf
{
    int type;
    ObjBankData& (*of) (MR2Class&);
};

const BankOf banks[] = {
    {103, [] (MR2Class& s) -> ObjBankData& { return s.intonationBank.bankData; }},
    {112, [] (MR2Class& s) -> ObjBankData& { return s.songBank.bankData; }},
    {133, [] (MR2Class& s) -> ObjBankData& { return s.keyMapBank.bankData; }},
    {138, [] (MR2Class& s) -> ObjBankData& { return s.programBank->bankData; }},
    {149, [] (MR2Class& s) -> ObjBankData& { return s.algorithmBank.bankData; }},
    {155, [] (MR2Class& s) -> ObjBankData& { return s.setupBank->bankData; }},
    {156, [] (MR2Class& s) -> ObjBankData& { return s.fxChainBank->bankData; }},
    {160, [] (MR2Class& s) -> ObjBankData& { return s.multiInfoBank.bankData; }},
    {163, [] (MR2Class& s) -> ObjBankData& { return s.shiftPatternBank.bankData; }},
    {164, [] (MR2Class& s) -> ObjBankData& { return s.velocityPatternBank.bankData; }},
    {168, [] (MR2Class& s) -> ObjBankData& { return s.arpBank.bankData; }},
};

ObjBankData& bankOf (MR2Class& store, int type)
{
    for (auto& b : banks)
        if (b.type == type)
            return b.of (store);
    std::abort();
}

MR2Class& store()
{
    static auto* s = new MR2Class();
    return *s;
}

/** Reads everything a slot offers. */
void readSlot (const ObjBankData& bank, int slot)
{
    const auto record = bank.getRecord (slot);
    juce::ignoreUnused (bank.getRecordName (slot), bank.getPayloadSize (slot), bank.getSpan (slot),
                        bank.getRecordBytes (slot, 0, 32), bank.getRecordBytes (slot, 26, 1));
    if (bank.type == 138)
        juce::ignoreUnused (bank.getProgramInfoText (slot));
    juce::ignoreUnused (record);
}

/** The largest factory bank taken whole as a seed. */
constexpr size_t smallBank = 16 * 1024;

bool sameSlots (const ObjBankData& a, const ObjBankData& b)
{
    return a.slotOffsets == b.slotOffsets;
}
} // namespace

int fuzzBankFile (int type, const uint8_t* data, size_t size)
{
    auto* params = ObjBankData::parametersOf (type);
    fuzzsupport::applicationFolder();
    const auto file = params->filePath();
    file.replaceWithData (data, size);

    auto& s = store();
    auto& bank = bankOf (s, type);
    // The store's reader of the bank file. A file it cannot read, or one that holds none of the
    // bank's slot tags, is not taken: the store's load puts the factory bank in its place, which
    // holds nothing of the input, so such an input ends here (unpacking the factory bank for it
    // would cost more than the rest of the input). The reader replaces everything it loads, so
    // nothing of an earlier input remains in the bank.
    if (! bank.loadFile (type, file) || bank.countFoundSlots() == 0)
        return 0;
    // A file taken is taken whole.
    const juce::MemoryBlock original (data, size);
    if (size == 0 || ! fuzzsupport::sameBytes (bank.getBankBytes(), original))
        return 0;

    // The same bytes from memory index the same slots.
    ObjBankData fromMemory (s.storeLock);
    fromMemory.loadBytes (type, original);
    fuzzsupport::require (fuzzsupport::sameBytes (fromMemory.getBankBytes(), original), "bank bytes as loaded");
    fuzzsupport::require (sameSlots (fromMemory, bank), "file and memory loads index the same slots");

    // Every slot that holds something, its neighbours and the ends of the range are read; an
    // empty slot in between reads like its neighbours do.
    std::vector<int> found;
    for (int slot = 0; slot <= bank.slotCount; ++slot)
        if (bank.getSlotOffset (slot) > 0)
            found.push_back (slot);
    // Each slot is read once (found slots mostly neighbour each other).
    std::set<int> toRead{-1, 0, 1, bank.slotCount, bank.slotCount + 1};
    for (int slot : found)
        toRead.insert ({slot - 1, slot, slot + 1});
    for (int slot : toRead)
        readSlot (bank, slot);
    // One of the lists per input (each walks every slot of the bank, thousands in the large
    // banks), chosen by the input's size.
    const std::pair<int, int> lists[] = {{0, 0}, {1, 0}, {1, 1}, {1, 100}, {1, -1}, {2, 0}, {2, 3}, {4, 0}};
    const auto [mode, range] = lists[size % std::size (lists)];
    juce::ignoreUnused (bank.listSlots (mode, range));

    // Write records back unchanged: the bank's bytes stay as they were. Each write moves the rest
    // of the bank, so a bank of thousands of records writes back a spread of at most 24 of them
    // (the first, the last and evenly between), which keeps large inputs fast to run.
    std::vector<int> chosen;
    const size_t spread = 24;
    for (size_t i = 0; i < found.size() && i < spread; ++i)
        chosen.push_back (found[found.size() <= spread ? i : i * (found.size() - 1) / (spread - 1)]);
    for (int slot : chosen)
    {
        const auto record = bank.getRecord (slot);
        if (record.isEmpty() || bank.getSlotOffset (slot) + (int)record.getSize() > (int)bank.bytes.getSize())
            continue; // empty, or read past the end (padded): not the slot's own bytes
        bank.replaceRecord (slot, record, nullptr, 0);
    }
    const auto written = bank.getBankBytes();
    fuzzsupport::require (fuzzsupport::sameBytes (written, original),
                          "records written back unchanged keep the bank's bytes");

    // The written bank loaded again gives the same bytes and the same records.
    ObjBankData again (s.storeLock);
    again.loadBytes (type, written);
    fuzzsupport::require (fuzzsupport::sameBytes (again.getBankBytes(), written),
                          "bank loaded again gives the same bytes");
    fuzzsupport::require (sameSlots (again, bank), "slots after a reload");
    for (int slot : found)
        fuzzsupport::require (fuzzsupport::sameBytes (again.getRecord (slot), bank.getRecord (slot)),
                              "records after a reload");
    return 0;
}

void writeBankSeeds (int type)
{
    auto* params = ObjBankData::parametersOf (type);
    params->filePath().deleteFile();
    auto& s = store();
    s.loadBank (type);
    const auto& bank = bankOf (s, type);
    const auto bytes = bank.getBankBytes();
    const auto name = juce::String (type);
    // The whole factory bank where it is small; a large one (hundreds of kilobytes) would take
    // most of a run's time on itself. The bank cut before the tag of a later slot: small inputs
    // that still hold whole slots.
    if (bytes.getSize() <= smallBank)
        fuzzsupport::addSeed (name + "-factory", bytes);
    for (int cut : {2, 4, 9, 33})
    {
        const int at = bank.getSlotOffset (cut) - params->payloadSkip;
        if (at > 0 && at < (int)bytes.getSize())
            fuzzsupport::addSeed (name + "-first" + juce::String (cut - 1),
                                  juce::MemoryBlock (bytes.getData(), (size_t)at));
    }
}
