#include "model/MR2Class.h"

#include "model/DataFolderFiles.h"
#include "model/FactoryBankBlob.h"

namespace
{
constexpr int channelCount = 16;

/** The bank member of each ObjectTypeCode that has a bank. */
struct BankMember
{
    int type;
    ObjBankData* (*of) (MR2Class&);
};

const BankMember bankMembers[] = {
    {103, [] (MR2Class& s) { return &s.intonationBank.bankData; }},
    {112, [] (MR2Class& s) { return &s.songBank.bankData; }},
    {133, [] (MR2Class& s) { return &s.keyMapBank.bankData; }},
    {138, [] (MR2Class& s) { return s.programBank ? &s.programBank->bankData : nullptr; }},
    {149, [] (MR2Class& s) { return &s.algorithmBank.bankData; }},
    {155, [] (MR2Class& s) { return s.setupBank ? &s.setupBank->bankData : nullptr; }},
    {156, [] (MR2Class& s) { return s.fxChainBank ? &s.fxChainBank->bankData : nullptr; }},
    {158, [] (MR2Class& s) { return &s.sampleBank.bankData; }},
    {160, [] (MR2Class& s) { return &s.multiInfoBank.bankData; }},
    {163, [] (MR2Class& s) { return &s.shiftPatternBank.bankData; }},
    {164, [] (MR2Class& s) { return &s.velocityPatternBank.bankData; }},
    {168, [] (MR2Class& s) { return &s.arpBank.bankData; }},
};

} // namespace

MR2Class::MR2Class()
{
    transferMailbox = std::make_unique<FIFO_Class>();
    addChildComponent (transferMailbox.get());
    programBank = std::make_unique<ObjProgramBankClass> (storeLock);
    addChildComponent (programBank.get());
    for (int channel = 0; channel < channelCount; ++channel)
        channelPrograms.add (new ObjProgramEditClass (storeLock));
    setupBank = std::make_unique<ObjSetupBankClass> (storeLock);
    addChildComponent (setupBank.get());
    editMulti = std::make_unique<ObjMultiClass> (storeLock);
    addChildComponent (editMulti.get());
    fxChainBank = std::make_unique<ObjFXChainClass> (storeLock);
    addChildComponent (fxChainBank.get());
    master = std::make_unique<ObjMasterClass> (storeLock);
    addChildComponent (master.get());
}

MR2Class::~MR2Class()
{
    // The channel programs from the last to the first, then the owned children from the last
    // added to the first; the by-value members follow in reverse declaration order.
    for (int i = channelPrograms.size(); --i >= 0;)
        channelPrograms.remove (i);
    master.reset();
    fxChainBank.reset();
    editMulti.reset();
    setupBank.reset();
    programBank.reset();
    transferMailbox.reset();
}

ObjBankData* MR2Class::bankDataOf (int type)
{
    for (auto& member : bankMembers)
        if (member.type == type)
            return member.of (*this);
    return nullptr;
}

void MR2Class::loadBank (int type)
{
    auto* params = ObjBankData::parametersOf (type);
    auto* bank = bankDataOf (type);
    if (params == nullptr || bank == nullptr)
        return;

    const juce::ScopedLock sl (storeLock);
    const bool fromFile = bank->loadFile (type, params->filePath());
    if (fromFile && bank->countFoundSlots() > 0)
        return;
    // No usable file: the factory bank, unpacked from the table of built-in banks. A file that
    // holds none of the bank's slot tags is left alone and marked, so that the bank never
    // overwrites it.
    bank->loadBytes (type, unpackFactoryBank (type));
    bank->fileRejected = fromFile;
    if (fromFile)
        DataFolderFiles::markUnreadable (params->filePath(), DataFolderFiles::Keep::inPlace);
}
