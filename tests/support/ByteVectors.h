#pragma once

#include <cstdint>
#include <initializer_list>
#include <juce_core/juce_core.h>
#include <vector>

/** Byte-vector helpers for tests that compare messages and blocks byte by byte. */
inline std::vector<int> bytesIn (const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const juce::uint8*> (block.getData());
    return std::vector<int> (data, data + block.getSize());
}

inline juce::MemoryBlock blockOf (std::initializer_list<int> values)
{
    juce::MemoryBlock block (values.size());
    size_t i = 0;
    for (auto v : values)
        block[i++] = (char)(juce::uint8)v;
    return block;
}

inline juce::MemoryBlock blockOf (const std::vector<int>& values)
{
    juce::MemoryBlock block (values.size());
    for (size_t i = 0; i < values.size(); ++i)
        block[i] = (char)(juce::uint8)values[i];
    return block;
}

/** A block of size bytes with a counting pattern that starts at first. */
inline juce::MemoryBlock patternBlock (size_t size, int first = 0)
{
    juce::MemoryBlock block (size);
    for (size_t i = 0; i < size; ++i)
        block[i] = (char)(juce::uint8) (first + (int)i);
    return block;
}

/** size bytes in which all 256 values occur, the same for the same seed and different for
    another (objects of the simulated instrument, for example). */
inline std::vector<std::uint8_t> randomBytes (size_t size, int seed)
{
    std::vector<std::uint8_t> b (size);
    juce::Random random (seed);
    for (auto& v : b)
        v = (std::uint8_t)random.nextInt (256);
    return b;
}
