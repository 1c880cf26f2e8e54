#pragma once

#include <juce_core/juce_core.h>

/** What the simulated VX7 sends in a short session, as the bytes reach an open input: its
    identity reply and channel-programs reply to the system's requests, a player's bank select,
    program changes, notes, controllers and bend, and a long object message that arrives in
    pieces with a clock byte between them. */
juce::MemoryBlock simulatedInstrumentSession();
