#include "librarian/LibraryLengthField.h"

namespace
{
struct ValueByte
{
    int shift;   // the lowest bit of the value the byte holds
    int largest; // the largest byte the writer stores
};

// Bytes 0-4 of the field; bytes 5-9 are always 0.
constexpr ValueByte valueBytes[] = {{0, 127}, {7, 127}, {14, 127}, {21, 127}, {28, 7}};
constexpr int valueByteCount = (int)(sizeof (valueBytes) / sizeof (valueBytes[0]));
static_assert (valueByteCount < LibraryLengthField::size);
} // namespace

void LibraryLengthField::write (juce::int64 value, juce::uint8* dest) noexcept
{
    const auto v = (juce::uint32)juce::jlimit<juce::int64> (0, maxValue, value);
    for (int i = 0; i < size; ++i)
        dest[i] = 0;
    for (int i = 0; i < valueByteCount; ++i)
        dest[i] = (juce::uint8) ((v >> valueBytes[i].shift) & (juce::uint32)valueBytes[i].largest);
}

int LibraryLengthField::read (const juce::uint8* src) noexcept
{
    juce::uint32 v = 0;
    for (int i = 0; i < valueByteCount; ++i)
    {
        if (src[i] > valueBytes[i].largest)
            return invalid;
        v |= (juce::uint32)src[i] << valueBytes[i].shift;
    }
    return (int)v; // at most 2^31 - 1 by the byte limits
}
