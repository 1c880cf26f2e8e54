#pragma once

#include "model/ObjBankData.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The bank of arpeggiator settings (ObjectTypeCode 168): a slot bank of the object store. */
class ObjArpClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit ObjArpClass (juce::CriticalSection& storeLock) : bankData (storeLock) {}
    ~ObjArpClass() override = default;

    ObjBankData bankData;
    juce::MemoryBlock receivedObject; // an object received by id; empty at start

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjArpClass)
};
