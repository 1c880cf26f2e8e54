/*
 * Runs the exit save: the settings first, then the banks in bankWriteOrder, then the port manager
 * is released. The written callback hears of each file that was saved.
 */
#include "app/ApplicationShutdown.h"

#include "link/MidiCntrState.h"
#include "link/SettingsFile.h"
#include "model/AtomicFileWriter.h"
#include "model/MR2Class.h"
#include "model/ObjBankData.h"

void ApplicationShutdown::saveAndClose (MidiCntrState& state, const WrittenCallback& written)
{
    // An empty settings list would leave an empty file; the old one is kept instead.
    if (! state.settings.isEmpty())
    {
        state.loadSaveSettings (1);
        if (written)
            written (SettingsFile::path());
    }

    writeBanks (state.objectStore, written);
    state.releasePortManager();
}

void ApplicationShutdown::writeBanks (MR2Class& store, const WrittenCallback& written)
{
    for (const int type : bankWriteOrder)
    {
        auto* bank = store.bankDataOf (type);
        const auto* parameters = ObjBankData::parametersOf (type);
        // A type with no bank, no file parameters or a file refused at start is skipped, so its
        // file stays untouched.
        if (bank == nullptr || parameters == nullptr || bank->fileRejected)
            continue;

        const auto bytes = bank->getBankBytes();
        if (bytes.isEmpty())
            continue;

        const auto file = parameters->filePath();
        // Only a successful write is reported; a failed one falls through to the next type.
        if (AtomicFileWriter::writeBlock (file, bytes) && written)
            written (file);
    }
}
