#pragma once

#include "model/ObjBankData.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The bank of songs (ObjectTypeCode 112): a slot bank of the object store. */
class ObjSongClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit ObjSongClass (juce::CriticalSection& storeLock) : bankData (storeLock) {}
    ~ObjSongClass() override = default;

    ObjBankData bankData;
    juce::MemoryBlock receivedObject; // an object received by id; empty at start

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjSongClass)
};
