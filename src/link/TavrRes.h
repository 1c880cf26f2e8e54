#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A holder of painting resources without contents of its own; the controls page and the
    drawbar panel each keep one. */
class TavrRes : public juce::Component
{
public:
    TavrRes() = default;
    ~TavrRes() override = default;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavrRes)
};
