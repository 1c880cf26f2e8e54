#pragma once

#include "model/ObjBankData.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A small slot bank of the object store: the bank's data and the object last received by id,
    nothing more. One class per ObjectTypeCode; the store holds each by value. */
template <int objectTypeCode> class SmallBankClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    static constexpr int typeCode = objectTypeCode;

    explicit SmallBankClass (juce::CriticalSection& storeLock) : bankData (storeLock) {}
    ~SmallBankClass() override = default;

    ObjBankData bankData;
    juce::MemoryBlock receivedObject; // an object received by id; empty at start

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SmallBankClass)
};

using ObjPatIntClass = SmallBankClass<103>;   // intonation tables
using ObjSongClass = SmallBankClass<112>;     // songs
using ObjKeyMapClass = SmallBankClass<133>;   // key maps
using ObjAlgClass = SmallBankClass<149>;      // algorithms
using ObjSampleClass = SmallBankClass<158>;   // samples, never filled
using ObjPatShiftClass = SmallBankClass<163>; // shift patterns
using ObjPatVelClass = SmallBankClass<164>;   // velocity patterns
using ObjArpClass = SmallBankClass<168>;      // arpeggiator settings
// The bank of multi-info records (160) adds its receive operation: ObjMultiInfoClass.
