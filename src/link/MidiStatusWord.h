#pragma once

#include <juce_core/juce_core.h>

/** The 32-bit word that tells the user interface of MIDI activity. Bit 31 set: a channel
    message with its status nibble in bits 28-31 (bits 24-27 zero), the 0-based channel in
    bits 16-19, data byte 1 in bits 8-15 and data byte 2 in bits 0-7 (pitch bend: the
    14-bit value in bits 0-13). Bit 31 clear: a status code in bits 24-31, the rest zero. */
struct MidiStatusWord
{
    /** Status codes. */
    static constexpr juce::uint32 identityReplied = 0x03000000u;
    static constexpr juce::uint32 identityRequestSent = 0x04000000u;
    static constexpr juce::uint32 modeApplied = 0x0B000000u;

    static constexpr juce::uint32 channelMessage (int statusNibble, int channel, int data1, int data2) noexcept
    {
        return ((juce::uint32) (statusNibble & 0xf) << 28) | ((juce::uint32) (channel & 0xf) << 16) |
               ((juce::uint32) (data1 & 0xff) << 8) | (juce::uint32) (data2 & 0xff);
    }

    static constexpr juce::uint32 noteOn (int channel, int note, int velocity) noexcept
    {
        return channelMessage (0x9, channel, note, velocity);
    }
    static constexpr juce::uint32 noteOff (int channel, int note) noexcept
    {
        return channelMessage (0x8, channel, note, 0);
    }
    static constexpr juce::uint32 controller (int channel, int number, int value) noexcept
    {
        return channelMessage (0xB, channel, number, value);
    }
    static constexpr juce::uint32 programChange (int channel, int program) noexcept
    {
        return channelMessage (0xC, channel, program, 0);
    }
    static constexpr juce::uint32 pitchBend (int channel, int value14) noexcept
    {
        return 0xE0000000u | ((juce::uint32) (channel & 0xf) << 16) | ((juce::uint32)value14 & 0x3fffu);
    }

    static constexpr bool isChannelMessage (juce::uint32 word) noexcept { return (word & 0x80000000u) != 0; }
    static constexpr int statusNibble (juce::uint32 word) noexcept { return (int)(word >> 28); }
    static constexpr int channel (juce::uint32 word) noexcept { return (int)((word >> 16) & 0xf); }
    static constexpr int data1 (juce::uint32 word) noexcept { return (int)((word >> 8) & 0xff); }
    static constexpr int data2 (juce::uint32 word) noexcept { return (int)(word & 0xff); }
    static constexpr int bendValue (juce::uint32 word) noexcept { return (int)(word & 0x3fff); }
};
