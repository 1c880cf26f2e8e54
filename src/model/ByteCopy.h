#pragma once

#include <juce_core/juce_core.h>

/** out becomes a new block holding the bytes of source from index from to its end; empty
    when from is at or past the end (a negative from counts as 0). */
void copyBytesFrom (juce::MemoryBlock& out, int from, const juce::MemoryBlock& source);

/** out becomes a new block holding the bytes of source from from to to - 1; from = to
    gives an empty block. The range is cut to the source's bounds, so an oversized or
    reversed range never reads outside it. */
void copyByteRange (juce::MemoryBlock& out, const juce::MemoryBlock& source, int from, int to);
