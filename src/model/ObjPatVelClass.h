#pragma once

#include "model/ObjBankData.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The bank of velocity patterns (ObjectTypeCode 164): a slot bank of the object store. */
class ObjPatVelClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit ObjPatVelClass (juce::CriticalSection& storeLock) : bankData (storeLock) {}
    ~ObjPatVelClass() override = default;

    ObjBankData bankData;
    juce::MemoryBlock receivedObject; // an object received by id; empty at start

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjPatVelClass)
};
