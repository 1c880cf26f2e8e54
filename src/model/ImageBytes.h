#pragma once

#include <juce_core/juce_core.h>

/** How a value is laid out in an object image. Integers are big-endian. */
enum class ValueKind
{
    byte,       ///< unsigned 8 bits
    signedByte, ///< two's-complement 8 bits
    padByte,    ///< 8 bits where 129..255 read as byte - 256 and 128 stays 128
    word,       ///< unsigned 16 bits
    signedWord, ///< two's-complement 16 bits
    longWord    ///< 32 bits, returned as the low 32 bits of an int
};

/** A read-only view of an object image with bounded big-endian reads: any byte that lies
    outside the view reads as 0, so no reader ever touches memory before or past it. */
class ImageBytes
{
public:
    ImageBytes() = default;
    ImageBytes (const void* data, size_t size);
    explicit ImageBytes (const juce::MemoryBlock& block);

    juce::int64 size() const { return (juce::int64)length; }
    bool isEmpty() const { return length == 0; }
    const juce::uint8* data() const { return bytes; }

    // The reads are defined here so that the parsers' walks over an image inline them.

    /** True when [position, position + width) lies wholly inside the view. */
    bool contains (juce::int64 position, juce::int64 width = 1) const
    {
        return position >= 0 && width >= 0 && position <= size() && width <= size() - position;
    }

    int u8 (juce::int64 position) const { return contains (position, 1) ? (int)bytes[position] : 0; }
    int s8 (juce::int64 position) const { return (int)(juce::int8)u8 (position); }
    int u16 (juce::int64 position) const { return (u8 (position) << 8) | u8 (position + 1); }
    int s16 (juce::int64 position) const { return (int)(juce::int16)u16 (position); }
    juce::uint32 u32 (juce::int64 position) const
    {
        return ((juce::uint32)u8 (position) << 24) | ((juce::uint32)u8 (position + 1) << 16) |
               ((juce::uint32)u8 (position + 2) << 8) | (juce::uint32)u8 (position + 3);
    }

    /** Reads a value of the given kind; 0 when any of its bytes lies outside the view. */
    int read (juce::int64 position, ValueKind kind) const;

    /** The sub-view [start, start + count) clipped to this view. */
    ImageBytes slice (juce::int64 start, juce::int64 count) const;

    static int widthOf (ValueKind kind);

    /** Stores value in the given kind at position of block; nothing is stored and false is
        returned when the value's bytes do not lie wholly inside the block. */
    static bool write (juce::MemoryBlock& block, juce::int64 position, ValueKind kind, int value);

private:
    const juce::uint8* bytes = nullptr;
    size_t length = 0;
};
