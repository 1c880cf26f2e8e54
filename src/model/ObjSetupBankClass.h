#pragma once

#include "model/ObjBankData.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The bank of multis (ObjectTypeCode 155): a slot bank of the object store. */
class ObjSetupBankClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit ObjSetupBankClass (juce::CriticalSection& storeLock) : bankData (storeLock) {}
    ~ObjSetupBankClass() override = default;

    ObjBankData bankData;
    juce::MemoryBlock receivedObject; // an object received by id; empty at start
    int receivedId = 0;               // the slot of a multi received by id

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjSetupBankClass)
};
