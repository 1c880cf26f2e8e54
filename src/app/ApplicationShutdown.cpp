#include "app/ApplicationShutdown.h"

#include "link/MidiCntrState.h"
#include "link/SettingsFile.h"
#include "model/AtomicFileWriter.h"
#include "model/BankFilePaths.h"

namespace
{
template <typename Bank> ObjBankData* dataOf (Bank* bank)
{
    return bank != nullptr ? &bank->bankData : nullptr;
}
} // namespace

const ApplicationShutdown::BankFile ApplicationShutdown::bankFiles[11] = {
    {138, [] (MR2Class& s) { return dataOf (s.programBank.get()); }, programDataFilePath},
    {155, [] (MR2Class& s) { return dataOf (s.setupBank.get()); }, multiDataFilePath},
    {156, [] (MR2Class& s) { return dataOf (s.fxChainBank.get()); }, fxChainDataFilePath},
    {160, [] (MR2Class& s) { return dataOf (&s.multiInfoBank); }, multiInfoDataFilePath},
    {133, [] (MR2Class& s) { return dataOf (&s.keyMapBank); }, keyMapDataFilePath},
    {103, [] (MR2Class& s) { return dataOf (&s.intonationBank); }, patIntDataFilePath},
    {163, [] (MR2Class& s) { return dataOf (&s.shiftPatternBank); }, patShiftDataFilePath},
    {164, [] (MR2Class& s) { return dataOf (&s.velocityPatternBank); }, patVelDataFilePath},
    {112, [] (MR2Class& s) { return dataOf (&s.songBank); }, songDataFilePath},
    {149, [] (MR2Class& s) { return dataOf (&s.algorithmBank); }, algDataFilePath},
    {168, [] (MR2Class& s) { return dataOf (&s.arpBank); }, arpDataFilePath},
};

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
    for (const auto& entry : bankFiles)
    {
        auto* bank = entry.bankOf (store);
        if (bank == nullptr || bank->fileRejected)
            continue;

        const auto bytes = bank->getBankBytes();
        if (bytes.isEmpty())
            continue;

        const auto file = entry.path();
        if (AtomicFileWriter::writeBlock (file, bytes) && written)
            written (file);
    }
}
