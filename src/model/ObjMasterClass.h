#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The instrument's master object. */
class ObjMasterClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit ObjMasterClass (juce::CriticalSection& storeLock) : lock (storeLock) {}
    ~ObjMasterClass() override = default;

private:
    juce::CriticalSection& lock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjMasterClass)
};
