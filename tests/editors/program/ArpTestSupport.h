#pragma once

// Helpers of the arpeggiator page tests: arpeggiator blocks built byte by byte and the
// requests the page sends.

#include "ProgramEditorTestSupport.h"

namespace arptest
{
using programtest::Bytes;

/** An arpeggiator block: 4 header bytes, then size bytes with the given values (offsets after
    the header; a negative value as its signed byte). */
inline juce::MemoryBlock arpBlock (std::initializer_list<std::pair<int, int>> bytes, int size = 60)
{
    juce::MemoryBlock block ((size_t)(4 + size), true);
    auto* p = static_cast<juce::uint8*> (block.getData());
    for (auto [at, v] : bytes)
        if (at < size)
            p[4 + at] = (juce::uint8) (v & 0xff);
    return block;
}

/** A step-sequencer block of n steps: note i at 52 + i, velocity at 58 + n + i, duration at
    64 + 2n + i and beat at 70 + 3n + i (every length field behind five bytes after the
    previous array). */
inline juce::MemoryBlock stepBlock (int n, const std::vector<int>& notes, const std::vector<int>& velocities,
                                    const std::vector<int>& durations, const std::vector<int>& beats)
{
    const int size = 74 + 4 * n;
    auto block = arpBlock ({{41, 1}, {51, n}, {55 - 4, n}, {57 + n, n}, {63 + 2 * n, n}, {69 + 3 * n, n}}, size);
    auto* p = static_cast<juce::uint8*> (block.getData()) + 4;
    auto put = [&] (int first, const std::vector<int>& v)
    {
        for (size_t i = 0; i < v.size(); ++i)
            p[first + (int)i] = (juce::uint8) (v[i] & 0xff);
    };
    put (52, notes);
    put (58 + n, velocities);
    put (64 + 2 * n, durations);
    put (70 + 3 * n, beats);
    return block;
}

/** The instrument message of a request body (device id 0). */
inline Bytes request (std::initializer_list<std::uint8_t> body)
{
    Bytes m{0xf0, 0x07, 0x46, 0x08, 0x00};
    m.insert (m.end(), body.begin(), body.end());
    return m;
}
} // namespace arptest
