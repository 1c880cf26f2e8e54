#pragma once

#include "model/ImageBytes.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ObjMultiClass;

/** One zone of a multi: a copy of the zone's bytes and where its lists and blocks lie, with
    the zone's parameters by cell group and id. Zone copies shorter than 1000 bytes are
    kept but not indexed: every value that depends on the walk then reads 0. */
class subObjZone : public juce::Component
{
public:
    explicit subObjZone (juce::CriticalSection& storeLock);
    ~subObjZone() override;

    /** Set by every load, never cleared. */
    bool loaded = false;
    juce::MemoryBlock image;

    /** What the last indexing load found; all 0 (and indexed false) when the image is not
        indexed. */
    bool indexed = false;
    juce::int64 controllerCount = 0;
    juce::int64 switchCount = 0;
    juce::int64 switchListStart = 0;
    juce::int64 arpBlockStart = 0;
    juce::int64 riffBlockStart = 0;

    /** Replaces the zone image with a copy of bytes, indexes it and applies the riff
        conversion to the copy. */
    void loadZone (const juce::MemoryBlock& bytes);

    /** A parameter by cell group and id: groups 7, 37, 70, 441 controller entries; 35 riff;
        39, 41, 111 switch entries; 43 main values; 470 arpeggiator; others 0. */
    int getParameter (int group, int id) const;

    int getEntryValue (int id) const;
    int getBlockValue (int id) const;
    int getLongEntryValue (int id) const;
    int getMainValue (int id) const;
    int getTailValue (int id) const;

    /** Stores a controller-entry field (id = entry x 10 + field) where getEntryValue reads it. */
    void setEntryValue (int id, int value);
    /** Stores a switch-entry field (id = entry x 100 + field) where getLongEntryValue reads it. */
    void setLongEntryValue (int id, int value);

private:
    friend class ObjMultiClass;
    void loadZone (const juce::MemoryBlock& bytes, bool convert);

    /** Position and kind of an entry field; false when the field does not lie inside the
        entry (an off entry has only its mode byte) or the entry does not exist. */
    bool locateEntryField (int id, bool switchEntry, bool forStore, juce::int64& position, ValueKind& kind) const;

    juce::CriticalSection& lock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (subObjZone)
};
