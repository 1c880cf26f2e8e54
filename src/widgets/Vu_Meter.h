#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The 3-pixel level meter of a mixer strip. The owner raises level (0..127) and
    starts the timer at 60 ms; the level then falls by 8 a tick until it reaches 0. */
class Vu_Meter : public juce::Component, public juce::Timer
{
public:
    Vu_Meter();

    int level = 0;
    float scale = 1.0f;

    static constexpr int decayPeriodMs = 60;

    void timerCallback() override;
    void paint (juce::Graphics&) override;

private:
    juce::Image column;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vu_Meter)
};
