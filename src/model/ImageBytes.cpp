/*
 * Bounds-checked reads and writes of typed values in a byte image. widthOf gives each ValueKind's
 * width, read returns 0 for any value not wholly inside the image, and write stores values most
 * significant byte first.
 */
#include "model/ImageBytes.h"

ImageBytes::ImageBytes (const void* data, size_t size)
    : bytes (static_cast<const juce::uint8*> (data)), length (data != nullptr ? size : 0)
{
}

ImageBytes::ImageBytes (const juce::MemoryBlock& block) : ImageBytes (block.getData(), block.getSize())
{
}

int ImageBytes::widthOf (ValueKind kind)
{
    switch (kind)
    {
    case ValueKind::word:
    case ValueKind::signedWord:
        return 2;
    case ValueKind::longWord:
        return 4;
    case ValueKind::byte:
    case ValueKind::signedByte:
    case ValueKind::padByte:
        break;
    }
    return 1;
}

int ImageBytes::read (juce::int64 position, ValueKind kind) const
{
    if (! contains (position, widthOf (kind)))
        return 0;

    switch (kind)
    {
    case ValueKind::byte:
        return u8 (position);
    case ValueKind::signedByte:
        return s8 (position);
    case ValueKind::padByte:
    {
        const int v = u8 (position);
        // Unlike signedByte, 128 stays 128: 0x80 reads as 128 and 0x81 as -127.
        return v > 128 ? v - 256 : v;
    }
    case ValueKind::word:
        return u16 (position);
    case ValueKind::signedWord:
        return s16 (position);
    case ValueKind::longWord:
        return (int)u32 (position);
    }
    return 0;
}

ImageBytes ImageBytes::slice (juce::int64 start, juce::int64 count) const
{
    if (start < 0 || count <= 0 || start >= size())
        return {};
    // The count is cut to what remains: slicing 10 bytes from position 95 of a 100-byte image
    // gives 5.
    return ImageBytes (bytes + start, (size_t)juce::jmin (count, size() - start));
}

bool ImageBytes::write (juce::MemoryBlock& block, juce::int64 position, ValueKind kind, int value)
{
    const int width = widthOf (kind);
    if (! ImageBytes (block).contains (position, width))
        return false;

    auto* target = static_cast<juce::uint8*> (block.getData()) + position;
    // Example: a word 0x1234 writes 0x12 then 0x34; only the low width bytes of value are kept.
    for (int i = 0; i < width; ++i)
        target[i] = (juce::uint8) (((juce::uint32)value >> (8 * (width - 1 - i))) & 0xff);
    return true;
}
