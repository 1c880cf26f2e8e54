#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The value names and value-text formatters. */
class ParDes : public juce::Component
{
public:
    ParDes() = default;
    ~ParDes() override = default;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParDes)
};
