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
