#pragma once

#include <juce_core/juce_core.h>

/** The built-in library the LIBRARY tab shows when there is no library file yet: a library
    image of five entries ("Starters", "Potatoes", "Meat", "Synths", "Slow Pads"), each holding
    a whole program state (330 bytes) whose arrangement plays programs of the factory program
    bank in program mode on multi 1. */
juce::MemoryBlock defaultLibraryImage();
