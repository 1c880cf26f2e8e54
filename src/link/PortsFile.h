#pragma once

#include <juce_core/juce_core.h>

/** The ports file "vx7ports.dat": the names of the remembered MIDI ports as UTF-8 bytes, input
    name, byte 0F, output name, byte 10, third name, byte 11. */
class PortsFile
{
public:
    static const char* const fileName; // "vx7ports.dat"
    static constexpr juce::uint8 inputEnd = 0x0f;
    static constexpr juce::uint8 outputEnd = 0x10;
    static constexpr juce::uint8 thirdEnd = 0x11;
    static constexpr int namesKept = 3;

    /** The file's bytes for a list of names (a missing entry counts as empty). */
    static juce::MemoryBlock encode (const juce::StringArray& portNames);

    /** Takes the input and output names from a file's bytes into entries 0 and 1 of the list
        (the third name is not read). Returns false, leaving the list alone, when the bytes do not
        hold both separators after their first byte in that order. */
    static bool decode (const juce::MemoryBlock& bytes, juce::StringArray& portNames);

    /** Reads (flag 0) or writes (flag 1) the file: the list gets three "NONE" entries when it
        holds two or fewer; a missing file is created from the list; a file of 2 bytes or fewer is
        rewritten from the list. */
    static void loadOrSave (juce::StringArray& portNames, int flag);

    /** Writes the file from the list, replacing it. */
    static bool save (const juce::StringArray& portNames);
};

/** The full path of the ports file. */
juce::File portsFilePath();
