#pragma once

#include "model/subObjMltCommon.h"
#include "model/subObjZone.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A multi being edited: its whole image, its common block and its 16 zones, with the index
    of where each zone lies in the image. Every operation takes the object-store lock it was
    built with; code that touches the public blocks directly holds that lock. */
class ObjMultiClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    static constexpr int zoneCount = 16;

    explicit ObjMultiClass (juce::CriticalSection& storeLock);
    ~ObjMultiClass() override;

    std::unique_ptr<subObjMltCommon> common;
    juce::OwnedArray<subObjZone> zones;
    juce::MemoryBlock part5Entries;
    juce::MemoryBlock part5ZoneBytes;
    juce::MemoryBlock receivedMulti;
    /** 1 for a zone whose controller value list was reordered on indexing and not yet
        written back. */
    juce::Array<juce::uint8> conversionMarks;
    /** 1 for a zone whose riff list indexing has converted (or found in order) since the image
        was loaded: the conversion, and so the mark, happens once per image. */
    juce::Array<juce::uint8> riffListsConverted;
    juce::Array<juce::int16> changeCodes;
    juce::MemoryBlock image;
    juce::Array<int> zoneStarts;
    juce::Array<int> zoneLengths;

    juce::CriticalSection& getStoreLock() const { return lock; }

    /** Loads a zone that arrived on its own into zone object zone; refused (false, nothing
        changed) for a zone outside 0..15 or beyond the zone count + 1. Records the zone number
        (as recordChangeCode does) and sends the change message. */
    bool setZoneData (const juce::MemoryBlock& bytes, int zone);

    /** Appends a change code under the lock, unless the list holds it already (so the list
        never grows past the codes there are); the caller sends the change message afterwards. */
    void recordChangeCode (int code);

    /** The codes recorded since the last call, each once, in the order of their first
        recording; the list is left empty. */
    juce::Array<juce::int16> takeChangeCodes();

    /** Fills zone starts, lengths and conversion marks from the whole image. */
    void indexZones();

    /** The number of zones that are indexed and loaded: byte 67, at most 16. */
    int getZoneCount() const;

private:
    friend class ObjSetupBankClass;
    /** Replaces the whole image and loads its common block and zones. */
    void loadImage (const juce::MemoryBlock& setup);

    juce::CriticalSection& lock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjMultiClass)
};
