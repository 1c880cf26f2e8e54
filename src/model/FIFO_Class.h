#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The mailbox that hands object-transfer replies from the MIDI input thread to the transfer
    dialog. */
class FIFO_Class : public juce::Component, public juce::ChangeBroadcaster
{
public:
    FIFO_Class() = default;
    ~FIFO_Class() override = default;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FIFO_Class)
};
