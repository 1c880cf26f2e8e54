#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The outgoing-message spool. */
class SpoolClass : public juce::Component
{
public:
    SpoolClass() = default;
    ~SpoolClass() override = default;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SpoolClass)
};
