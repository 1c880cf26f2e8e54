#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The program playing on one MIDI channel. */
class ObjProgramEditClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit ObjProgramEditClass (juce::CriticalSection& storeLock) : lock (storeLock) {}
    ~ObjProgramEditClass() override = default;

private:
    juce::CriticalSection& lock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjProgramEditClass)
};
