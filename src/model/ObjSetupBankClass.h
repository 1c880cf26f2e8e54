#pragma once

#include "model/ObjBankData.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ObjMultiClass;

/** The bank of multis (ObjectTypeCode 155): a slot bank of the object store. */
class ObjSetupBankClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit ObjSetupBankClass (juce::CriticalSection& storeLock) : bankData (storeLock) {}
    ~ObjSetupBankClass() override = default;

    ObjBankData bankData;
    juce::MemoryBlock receivedObject; // an object received by id; empty at start
    int receivedId = 0;               // the slot of a multi received by id

    /** Copies the setup in slot into target: its image, its common block and its zones. */
    void loadSetupInto (int slot, ObjMultiClass& target) const;

    /** The 20 name bytes of the setup in slot (bytes 1..127 kept); empty for an empty slot. */
    juce::String getSetupName (int slot) const;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjSetupBankClass)
};
