#pragma once

#include "model/ObjBankData.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The bank of shift patterns (ObjectTypeCode 163): a slot bank of the object store. */
class ObjPatShiftClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit ObjPatShiftClass (juce::CriticalSection& storeLock) : bankData (storeLock) {}
    ~ObjPatShiftClass() override = default;

    ObjBankData bankData;
    juce::MemoryBlock receivedObject; // an object received by id; empty at start

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjPatShiftClass)
};
