#pragma once

#include <juce_core/juce_core.h>

/** The count and length field of a library file: ten bytes holding a value from 0 to 2147483647
    in 7-bit groups, least significant group first, in bytes 0-4; bytes 5-9 are 0 and are not
    part of the value.

      byte 0   bits 0-6
      byte 1   bits 7-13
      byte 2   bits 14-20
      byte 3   bits 21-27
      byte 4   bits 28-30 (0 to 7)
      5-9      0

    The reader takes every byte unsigned and accepts only what the writer can store: a byte of
    128 or more in bytes 0-3, or above 7 in byte 4, makes the field invalid, so no field can
    overflow or read as a negative number. */
struct LibraryLengthField
{
    static constexpr int size = 10;
    static constexpr int maxValue = 2147483647;
    /** What read answers for a field the writer cannot have written. */
    static constexpr int invalid = -1;

    /** Writes the field (size bytes); a value outside 0..maxValue is clamped into it. */
    static void write (juce::int64 value, juce::uint8* dest) noexcept;

    /** The field's value (0..maxValue), or invalid. */
    static int read (const juce::uint8* src) noexcept;
};
