/*
 * Reads bank slots under the store lock, either loading a whole record into a multi or building a
 * setup's name from its bytes.
 */
#include "model/ObjSetupBankClass.h"

#include "model/ImageBytes.h"
#include "model/ObjMultiClass.h"
#include "model/SetupImage.h"

void ObjSetupBankClass::loadSetupInto (int slot, ObjMultiClass& target) const
{
    const juce::ScopedLock sl (bankData.storeLock);
    target.loadImage (bankData.getRecord (slot));
}

juce::String ObjSetupBankClass::getSetupName (int slot) const
{
    const juce::ScopedLock sl (bankData.storeLock);
    const auto setup = bankData.slotImage (slot);
    juce::String name;
    // Stops at the name length or the record's end; bytes outside 1..127 are skipped, not treated
    // as the end of the name.
    for (int i = 0; i < SetupImage::nameLength && setup.contains (i); ++i)
        if (const int c = setup.u8 (i); c >= 1 && c <= 127)
            name << juce::String::charToString ((juce::juce_wchar)c);
    return name;
}
