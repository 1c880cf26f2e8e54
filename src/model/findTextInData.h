#pragma once

#include <juce_core/juce_core.h>

/** The offset of the first occurrence of a text (one byte per character, the low 8 bits of its
    code point) in the data, testing the start positions 0 .. max (searchLength, 1) - 1 whose
    bytes lie inside the data; -1 when it is not found or the text is empty. */
int findTextInData (const juce::String& text, const juce::MemoryBlock& data, int searchLength);
