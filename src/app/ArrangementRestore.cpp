/*
 * Fills the arrangement store at start from the preset bank file when it holds a whole bank blob,
 * otherwise from the built-in records.
 */
#include "app/ArrangementRestore.h"

#include "app/BuiltInArrangements.h"
#include "link/BankStateBlob.h"
#include "link/QuessaAudioProcessor.h"
#include "model/BankFilePaths.h"
#include "model/DataFolderFiles.h"

juce::File presetBankFile()
{
    return applicationFolderFile (juce::String ("preset bank") + ".vx7_arrbank");
}

bool ArrangementRestore::isWholeBankBlob (const juce::MemoryBlock& bytes)
{
    // Both the minimum size and the header must hold; a longer file still passes.
    return bytes.getSize() >= (size_t)BankStateBlob::size &&
           BankStateBlob::startsWithHeader (bytes.getData(), bytes.getSize());
}

ArrangementRestore::Source ArrangementRestore::restore (QuessaAudioProcessor& processor)
{
    // The file is never written: one that exists but cannot be used is left as it is, and the
    // user is told.
    const auto file = presetBankFile();
    juce::MemoryBlock bytes;
    const auto keep = DataFolderFiles::Keep::inPlaceForBuiltIn;
    if (DataFolderFiles::read (file, bytes, (size_t)maxFileSize, keep) == DataFolderFiles::Result::read)
    {
        if (isWholeBankBlob (bytes))
        {
            // Only BankStateBlob::size bytes are handed over, so anything past the blob is
            // ignored.
            processor.setStateInformation (bytes.getData(), BankStateBlob::size);
            return Source::presetBankFile;
        }
        DataFolderFiles::markUnreadable (file, keep);
    }

    auto& records = processor.getState().plugBank.recordBlock;
    // This path covers an absent, unreadable or rejected file: the store is reset, then given all
    // 64 built-in records.
    records.reset();
    records = BuiltInArrangements::recordBlock();
    return Source::builtIn;
}
