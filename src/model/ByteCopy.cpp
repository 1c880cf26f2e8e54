/*
 * Copies a range of a memory block, clamped to its bounds, into a new block that is swapped into
 * the output.
 */
#include "model/ByteCopy.h"

void copyByteRange (juce::MemoryBlock& out, const juce::MemoryBlock& source, int from, int to)
{
    const auto size = (juce::int64)source.getSize();
    const auto start = juce::jlimit ((juce::int64)0, size, (juce::int64)from);
    // With size 10, from 8 and to 2 give start and end 8, so the block is empty.
    const auto end = juce::jlimit (start, size, (juce::int64)to);

    juce::MemoryBlock result (static_cast<const char*> (source.getData()) + start, (size_t)(end - start));
    out.swapWith (result);
}

void copyBytesFrom (juce::MemoryBlock& out, int from, const juce::MemoryBlock& source)
{
    copyByteRange (out, source, from, (int)juce::jmin (source.getSize(), (size_t)std::numeric_limits<int>::max()));
}
