#pragma once

#include <juce_core/juce_core.h>

/** The single-arrangement preset file: a program file of the VST 2 preset format (390 bytes)
    whose program name is the arrangement's and whose chunk is the program state carrying the
    arrangement's record. */
struct ArrangementFxpFile
{
    static constexpr int size = 390;

    /** The file image of a 300-byte arrangement record. */
    static juce::MemoryBlock build (const juce::MemoryBlock& record);

    /** Finds the arrangement in a file image: an image of at least 300 bytes with the program
        state's magic within its first 300 bytes and the whole 330-byte state from there on.
        True with the 300-byte record; false, with record untouched, for anything else. */
    static bool read (const juce::MemoryBlock& image, juce::MemoryBlock& record);
};
