#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** One layer of a channel program: its 318 bytes once set, empty before. */
class SubObjLayerClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    SubObjLayerClass() = default;
    ~SubObjLayerClass() override = default;

    juce::MemoryBlock data;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SubObjLayerClass)
};
