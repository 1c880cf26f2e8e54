// The preset bank file: any bytes read as a bank file of either form, directly and through the
// preset bank list into the processor's bank. Invariants: a file is taken only with the whole
// bank state after its magic; the state found, written in either form and read again, is the
// same state; and a list loads exactly that state into the bank, or leaves the bank and its
// modified flag alone.
#include "librarian/Plugin_File.h"
#include "librarian/PresetBankFile.h"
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
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const juce::MemoryBlock image (data, size);
    juce::MemoryBlock state;
    const bool found = PresetBankFile::read (image, state);
    if (found)
    {
        fuzzsupport::require (state.getSize() == (size_t)BankStateBlob::size, "the whole bank state");
        for (int form : {PresetBankFile::fxbForm, PresetBankFile::bareForm})
        {
            const auto file = PresetBankFile::build (state, form);
            fuzzsupport::require (
                file.getSize() ==
                    (size_t)(form == PresetBankFile::bareForm ? BankStateBlob::size : PresetBankFile::fxbSize),
                "file size of the form");
            juce::MemoryBlock again;
            fuzzsupport::require (PresetBankFile::read (file, again), "a written bank file reads back");
            fuzzsupport::require (fuzzsupport::sameBytes (again, state), "bank state written and read again");
        }
    }
    else
        fuzzsupport::require (state.getSize() == 0, "a refused file leaves the state alone");

    // Through the list and its file, for one input length in eight (every save is flushed).
    if (size % 8 != 0)
        return 0;
    auto& p = processor();
    p.state.plugBank.recordBlock = juce::MemoryBlock (PlugBank::blockSize, true);
    const auto file = fuzzsupport::applicationFolder().getChildFile ("fuzz.fxb");
    file.replaceWithData (data, size);
    {
        Plugin_File list (p);
        list.setModified (true);
        const auto before = p.state.plugBank.recordBlock;
        fuzzsupport::require (list.loadBankFile (file) == found, "the list takes what the reader takes");
        fuzzsupport::require (list.isModified() != found, "the modified flag cleared only by a load");
        if (found)
            fuzzsupport::require (
                fuzzsupport::sameBytes (
                    p.state.plugBank.recordBlock,
                    juce::MemoryBlock (static_cast<const char*> (state.getData()) + BankStateBlob::headerSize,
                                       (size_t)PlugBank::blockSize)),
                "the bank holds every record of the file");
        else
            fuzzsupport::require (fuzzsupport::sameBytes (p.state.plugBank.recordBlock, before),
                                  "a refused file leaves the bank alone");
    }
    fuzzsupport::drainMessages();
    return 0;
}

void writeFuzzSeeds()
{
    auto& p = processor();
    p.state.plugBank.recordBlock = juce::MemoryBlock (PlugBank::blockSize, true);
    for (int s = 0; s < PlugBank::numSlots; ++s)
        p.state.plugBank.setSlotName (s, "Seed " + juce::String (s + 1));
    juce::MemoryBlock state;
    p.getStateInformation (state);
    fuzzsupport::addSeed ("fxb", PresetBankFile::build (state, PresetBankFile::fxbForm));
    fuzzsupport::addSeed ("bare", PresetBankFile::build (state, PresetBankFile::bareForm));
}
