#pragma once

#include "model/ObjBankData.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The bank of programs (ObjectTypeCode 138): a slot bank of the object store, with the
    accessors that read a program's name, type and virtual-parameter block in place. A slot
    whose span is below 50 bytes reads as empty; no accessor reads outside the slot's payload. */
class ObjProgramBankClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit ObjProgramBankClass (juce::CriticalSection& storeLock) : bankData (storeLock) {}
    ~ObjProgramBankClass() override = default;

    ObjBankData bankData;
    juce::MemoryBlock receivedObject; // an object received by id; empty at start
    int changeCode = 0;               // ObjectChangeCode of the last receive (33: a program received by id)
    int receivedId = 0;               // the slot of that object

    /** The 20 name bytes, bytes 1..127 as characters; empty for an empty slot. */
    juce::String getProgramName (int slot) const;

    /** "QB8" when byte 157 is 120, "ZALT" otherwise (an empty slot included). */
    juce::String getProgramTypeName (int slot) const;

    /** R: the position just past the records of the virtual-parameter block (254 for an empty
        slot or one whose layer count gives no block). */
    int getVirtualParameterEnd (int slot) const;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjProgramBankClass)
};
