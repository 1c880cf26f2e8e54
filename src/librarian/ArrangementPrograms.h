#pragma once

#include <juce_core/juce_core.h>

/** The fields of an arrangement record that the library reads and writes beside the name:
    the program of each MIDI channel (big-endian 16-bit, channel 1 first), the current multi
    (big-endian 16-bit) and the mode (1 program mode, 2 multi mode). */
struct ArrangementPrograms
{
    static constexpr int numChannels = 16;
    static constexpr int firstProgramByte = 24;
    static constexpr int currentMultiByte = 56;
    static constexpr int modeByte = 58;
    static constexpr int programMode = 1;

    /** The program of a channel (0..15) of a whole 300-byte record. */
    static int program (const juce::uint8* record, int channel) noexcept
    {
        return readWord (record + firstProgramByte + 2 * channel);
    }
    static void setProgram (juce::uint8* record, int channel, int program) noexcept
    {
        writeWord (record + firstProgramByte + 2 * channel, program);
    }
    static void setCurrentMulti (juce::uint8* record, int multi) noexcept
    {
        writeWord (record + currentMultiByte, multi);
    }
    static void setMode (juce::uint8* record, int mode) noexcept { record[modeByte] = (juce::uint8)mode; }

private:
    static int readWord (const juce::uint8* p) noexcept { return (p[0] << 8) | p[1]; }
    static void writeWord (juce::uint8* p, int v) noexcept
    {
        p[0] = (juce::uint8) ((v >> 8) & 0xff);
        p[1] = (juce::uint8) (v & 0xff);
    }
};
