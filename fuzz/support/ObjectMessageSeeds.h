#pragma once

#include <juce_core/juce_core.h>
#include <utility>
#include <vector>

/** Whole instrument object messages, F0 to F7, built by MR2Class::buildObjectWrite as the
    instrument would send them: program and multi objects by id (from the factory banks), every
    program, master and multi part at the lengths the store accepts, type 0D, transfer messages,
    and the identity reply. */
std::vector<std::pair<juce::String, juce::MemoryBlock>> objectMessageSeeds();
