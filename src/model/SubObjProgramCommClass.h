#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Holder of a channel program's common block; the bytes themselves stay in the program's
    image, so it keeps nothing of its own. */
class SubObjProgramCommClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    SubObjProgramCommClass() = default;
    ~SubObjProgramCommClass() override = default;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SubObjProgramCommClass)
};
