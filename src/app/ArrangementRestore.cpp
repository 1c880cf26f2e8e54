#include "app/ArrangementRestore.h"

#include "app/BuiltInArrangements.h"
#include "link/BankStateBlob.h"
#include "link/QuessaAudioProcessor.h"
#include "model/BankFilePaths.h"

juce::File presetBankFile()
{
    return applicationFolderFile (juce::String ("preset bank") + ".vx7_arrbank");
}

bool ArrangementRestore::isWholeBankBlob (const juce::MemoryBlock& bytes)
{
    return bytes.getSize() >= (size_t)BankStateBlob::size &&
           BankStateBlob::startsWithHeader (bytes.getData(), bytes.getSize());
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
