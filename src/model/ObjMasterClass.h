#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The instrument's master object: its four parts as they last arrived, and the change code
    of the part that arrived last. Readers of the part blocks hold the object-store lock. */
class ObjMasterClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    static constexpr int partCount = 4;
    static constexpr int initialPartSize = 200;

    explicit ObjMasterClass (juce::CriticalSection& storeLock);
    ~ObjMasterClass() override;

    juce::MemoryBlock part2Data;
    juce::MemoryBlock part1Data;
    /** Global values; bytes 23-24 hold a 16-bit value the parameter sender reads. */
    juce::MemoryBlock part0Data;
    /** 16 entries of 8 bytes, one per channel, the channel's program at entry bytes 2-3. */
    juce::MemoryBlock part3Data;
    /** 3 after part 0, 2 after part 1, 1 after part 2, 4 after part 3; 0 before any. */
    int changeCode = 0;

    juce::CriticalSection& getStoreLock() const { return lock; }

    /** The block of part 0..3, or nullptr. The caller holds the object-store lock. */
    juce::MemoryBlock* partData (int part);

    /** The change code that the arrival of a part records, or 0 for no such part. */
    static int changeCodeForPart (int part);

    /** Stores an arrived part whole (any length), records its change code under the lock and
        sends the change message afterwards. A part outside 0..3 changes nothing; false then. */
    bool storePart (int part, const juce::MemoryBlock& data);

private:
    juce::CriticalSection& lock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjMasterClass)
};
