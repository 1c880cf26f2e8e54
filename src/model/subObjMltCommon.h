#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The 462-byte common block of a multi, with its parameters by number. */
class subObjMltCommon : public juce::Component
{
public:
    explicit subObjMltCommon (juce::CriticalSection& storeLock);
    ~subObjMltCommon() override;

    /** Set on every load of a setup, never cleared. */
    bool loaded = false;
    juce::MemoryBlock image;

    juce::String getName() const;

    /** The count byte of the older layout, read before a setup is loaded. */
    static constexpr int olderZoneCountByte = 49;

    /** The zone count of the multi: byte 67 (49 before a setup is loaded), 0 when the block
        does not reach it, at most 16. The one count of the multi being edited: the setup
        editor, its cells and the zone import all read it here. */
    int zoneCount() const;

    /** Whether the block reaches its zone count byte. */
    bool zoneCountReadable() const;

    /** Writes the zone count byte, where the block reaches it. */
    void setZoneCount (int count);

    /** A common parameter by number; 0 for a number outside the table or bytes outside the
        image. */
    int getParameter (int number) const;

    /** Stores a common parameter by number; nothing for a number that is not stored or bytes
        outside the image. */
    void setParameter (int number, int value);

private:
    juce::CriticalSection& lock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (subObjMltCommon)
};
