#pragma once

#include "model/ObjBankData.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The bank of key maps (ObjectTypeCode 133): a slot bank of the object store. */
class ObjKeyMapClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit ObjKeyMapClass (juce::CriticalSection& storeLock) : bankData (storeLock) {}
    ~ObjKeyMapClass() override = default;

    ObjBankData bankData;
    juce::MemoryBlock receivedObject; // an object received by id; empty at start

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjKeyMapClass)
};
