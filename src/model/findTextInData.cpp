/*
 * Searches the start of a byte block for a text taken as one byte per character.
 */
#include "model/findTextInData.h"

#include <cstring>
#include <vector>

int findTextInData (const juce::String& text, const juce::MemoryBlock& data, int searchLength)
{
    std::vector<juce::uint8> needle;
    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
        needle.push_back ((juce::uint8) (*p & 0xff));
    if (needle.empty())
        return -1;

    const auto size = (juce::int64)data.getSize();
    const auto n = (juce::int64)needle.size();
    const auto positions = (juce::int64)juce::jmax (searchLength, 1);
    auto* bytes = static_cast<const juce::uint8*> (data.getData());
    // Both bounds apply: with 10 bytes of data, a 4-byte text and searchLength 20, only starts 0
    // to 6 are tested, and memcmp never reads past the block.
    for (juce::int64 j = 0; j < positions && j + n <= size; ++j)
        if (std::memcmp (bytes + j, needle.data(), (size_t)n) == 0)
            return (int)j;
    return -1;
}
