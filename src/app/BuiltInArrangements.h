#pragma once

#include <array>
#include <juce_core/juce_core.h>

/** The arrangements built into the program: five presets, each kept as a 389-byte fxProgram
    file with an opaque chunk whose bytes 89-388 are one ArrangementRecord, and the blank
    record that fills the other slots. They seed the arrangement store when no preset bank
    file is read.

    fxProgram file (numbers big-endian):
      0   "CcnK"              4   byte count of the rest: 381
      8   "FPCh"              12  format version 1
      16  plug-in id "Z431"   20  plug-in version 0x00010002
      24  parameter count 2314
      28  the 24-character name and 4 zero bytes
      56  chunk size 329      60  "Z40xxPluginSettingsVersion100"
      89  the ArrangementRecord (300 bytes) */
struct BuiltInArrangements
{
    static constexpr int presetCount = 5;
    static constexpr int presetFileSize = 389;
    static constexpr int recordOffset = 89;
    static constexpr int recordSize = 300;
    static constexpr int slotCount = 64;

    struct Preset
    {
        const char* name;
        std::array<int, 16> programs; // channel 1 first
    };

    /** The five presets, slot 0 first. */
    static const std::array<Preset, presetCount> presets;

    /** The fxProgram file of preset index 0-4; empty for any other index. */
    static juce::MemoryBlock presetFile (int index);

    /** The record of slots 5-63: 24 hyphens, program 1 on every channel. */
    static juce::MemoryBlock blankRecord();

    /** The 64 records of the arrangement store, 19200 bytes: slots 0-4 from the preset files
        (their bytes 89-388), slots 5-63 the blank record. */
    static juce::MemoryBlock recordBlock();
};
