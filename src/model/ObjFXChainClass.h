#pragma once

#include "model/ObjBankData.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The bank of FX chains (ObjectTypeCode 156): a slot bank of the object store. */
class ObjFXChainClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit ObjFXChainClass (juce::CriticalSection& storeLock) : bankData (storeLock) {}
    ~ObjFXChainClass() override = default;

    ObjBankData bankData;
    juce::MemoryBlock receivedObject; // an object received by id; empty at start

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjFXChainClass)
};
