#include "app/ArrangementRestore.h"

#include "app/BuiltInArrangements.h"
#include "link/BankStateBlob.h"
#include "link/QuessaAudioProcessor.h"
#include "model/BankFilePaths.h"

namespace
{
constexpr char bankTitle[] = "VX7___Plugin_Bank";
constexpr char bankVersion[] = "Version100";
} // namespace

juce::File presetBankFile()
{
    return applicationFolderFile (juce::String ("preset bank") + ".vx7_arrbank");
}

bool ArrangementRestore::isWholeBankBlob (const juce::MemoryBlock& bytes)
{
    const auto titleLength = sizeof (bankTitle) - 1;
    const auto versionLength = sizeof (bankVersion) - 1;
    if (bytes.getSize() < (size_t)BankStateBlob::size)
        return false;
    const auto* data = static_cast<const char*> (bytes.getData());
    return std::memcmp (data, bankTitle, titleLength) == 0 &&
           std::memcmp (data + titleLength, bankVersion, versionLength) == 0;
}

ArrangementRestore::Source ArrangementRestore::restore (QuessaAudioProcessor& processor)
{
    const auto file = presetBankFile();
    juce::MemoryBlock bytes;
    if (file.existsAsFile() && file.getSize() <= maxFileSize && file.loadFileAsData (bytes) && isWholeBankBlob (bytes))
    {
        processor.setStateInformation (bytes.getData(), BankStateBlob::size);
        return Source::presetBankFile;
    }

    auto& records = processor.getState().plugBank.recordBlock;
    records.reset();
    records = BuiltInArrangements::recordBlock();
    return Source::builtIn;
}
