#pragma once

#include "model/ObjBankData.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The bank of multi-info records (ObjectTypeCode 160): a slot bank of the object store. */
class ObjMultiInfoClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit ObjMultiInfoClass (juce::CriticalSection& storeLock) : bankData (storeLock) {}
    ~ObjMultiInfoClass() override = default;

    ObjBankData bankData;
    juce::MemoryBlock receivedObject; // an object received by id; empty at start

    /** Stores the information text of a multi received by id (the kept message) into the
        multi's slot (ObjMultiInfoClassTransfer.cpp); sends no change message. */
    void storeReceivedObject (const juce::MemoryBlock& kept);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjMultiInfoClass)
};
