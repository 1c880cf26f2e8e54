#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The multi being edited. */
class ObjMultiClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit ObjMultiClass (juce::CriticalSection& storeLock) : lock (storeLock) {}
    ~ObjMultiClass() override = default;

private:
    juce::CriticalSection& lock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjMultiClass)
};
