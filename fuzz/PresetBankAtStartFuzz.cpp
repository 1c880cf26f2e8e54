// The preset bank file read at start ("preset bank.vx7_arrbank"): any bytes as the file, then
// the restore of the 64 arrangements before the main screen. Invariants: a file is taken only
// when it holds a whole bank blob and is not oversized, and then the store holds its 64 records;
// anything else leaves the built-in records; either way every slot is filled.
#include "app/ArrangementRestore.h"
#include "app/BuiltInArrangements.h"
#include "link/BankStateBlob.h"
#include "link/PlugBank.h"
#include "link/QuessaAudioProcessor.h"
#include "support/FuzzSupport.h"

namespace
{
QuessaAudioProcessor& processor()
{
    static auto* p = new QuessaAudioProcessor();
    return *p;
}

const juce::MemoryBlock& builtIn()
{
    static const auto records = BuiltInArrangements::recordBlock();
    return records;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& p = processor();
    auto& records = p.getState().plugBank.recordBlock;
    // What the input can change: the record block, left by the input before as garbage.
    records.fillWith (0xa5);

    fuzzsupport::applicationFolder();
    presetBankFile().replaceWithData (data, size);
    const auto source = ArrangementRestore::restore (p);

    fuzzsupport::require (records.getSize() == (size_t)PlugBank::blockSize, "every slot filled");
    if (source == ArrangementRestore::Source::presetBankFile)
    {
        fuzzsupport::require (size >= (size_t)BankStateBlob::size && size <= (size_t)ArrangementRestore::maxFileSize &&
                                  BankStateBlob::startsWithHeader (data, size),
                              "only a whole bank blob is taken");
        fuzzsupport::require (
            std::memcmp (records.getData(), data + BankStateBlob::headerSize, (size_t)PlugBank::blockSize) == 0,
            "the store holds the file's records");
    }
    else
        fuzzsupport::require (fuzzsupport::sameBytes (records, builtIn()), "the built-in records otherwise");
    return 0;
}

void writeFuzzSeeds()
{
    auto& p = processor();
    p.getState().plugBank.recordBlock = builtIn();
    for (int s = 0; s < PlugBank::numSlots; s += 9)
        p.getState().plugBank.setSlotName (s, "Start " + juce::String (s + 1));
    juce::MemoryBlock blob;
    p.getStateInformation (blob);
    fuzzsupport::addSeed ("bank", blob);
    // With bytes after the 64th record (not read), and cut inside the last record (refused).
    auto longer = blob;
    longer.append ("tail", 4);
    fuzzsupport::addSeed ("bank-tail", longer);
    fuzzsupport::addSeed ("bank-short", juce::MemoryBlock (blob.getData(), blob.getSize() - 1));
}
