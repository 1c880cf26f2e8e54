/*
 * Reads programs in place through a ProgramImage over the slot's payload view, each accessor
 * holding the object-store lock while it reads.
 */
#include "model/ObjProgramBankClass.h"

#include "model/ProgramImage.h"

namespace
{
ProgramImage programIn (const ObjBankData& bank, int slot)
{
    return ProgramImage (bank.slotImage (slot));
}
} // namespace

juce::String ObjProgramBankClass::getProgramName (int slot) const
{
    const juce::ScopedLock sl (bankData.storeLock);
    return programIn (bankData, slot).getName();
}

juce::String ObjProgramBankClass::getProgramTypeName (int slot) const
{
    const juce::ScopedLock sl (bankData.storeLock);
    return programIn (bankData, slot).isOrgan() ? "QB8" : "ZALT";
}

int ObjProgramBankClass::getVirtualParameterEnd (int slot) const
{
    const juce::ScopedLock sl (bankData.storeLock);
    const auto program = programIn (bankData, slot);
    // A program without a virtual-parameter block gives the records end of an empty image, which
    // the header gives as 254.
    if (program.virtualBlockStart() < 0)
        return ProgramImage (ImageBytes()).recordsEnd();
    return (int)program.recordsEnd();
}
