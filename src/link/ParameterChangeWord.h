#pragma once

#include <juce_core/juce_core.h>

/** The 64-bit word that announces that one parameter row took a new value, in the layout
    of the user interface's ControlEvent: bits 48-63 the kind (1), bits 32-47 the row,
    bits 16-31 zero, bits 0-15 the value's low 16 bits (read back as signed 16-bit). */
struct ParameterChangeWord
{
    static constexpr juce::uint64 changedRowKind = 1;

    static constexpr juce::uint64 make (int row, int value) noexcept
    {
        return (changedRowKind << 48) | ((juce::uint64) ((juce::uint32)row & 0xffffu) << 32) |
               (juce::uint64) ((juce::uint32)value & 0xffffu);
    }

    static constexpr int kind (juce::uint64 word) noexcept { return (int)((word >> 48) & 0xffffu); }
    static constexpr int row (juce::uint64 word) noexcept { return (int)((word >> 32) & 0xffffu); }
    static constexpr int value (juce::uint64 word) noexcept { return (int)(juce::int16) (word & 0xffffu); }
};
