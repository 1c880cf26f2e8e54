#pragma once

#include "model/ObjBankData.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The bank of programs (ObjectTypeCode 138): a slot bank of the object store. */
class ObjProgramBankClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit ObjProgramBankClass (juce::CriticalSection& storeLock) : bankData (storeLock) {}
    ~ObjProgramBankClass() override = default;

    ObjBankData bankData;
    juce::MemoryBlock receivedObject; // an object received by id; empty at start
    int changeCode = 0;               // ObjectChangeCode of the last receive (33: a program received by id)
    int receivedId = 0;               // the slot of that object

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjProgramBankClass)
};
