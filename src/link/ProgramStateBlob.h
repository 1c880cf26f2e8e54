#pragma once

#include <juce_core/juce_core.h>

/** The processor's program state: the 20 characters "VX7___PluginSettings", the 10
    characters "Version100", then one ArrangementRecord; 330 bytes in all. */
struct ProgramStateBlob
{
    static constexpr char title[] = "VX7___PluginSettings";
    static constexpr int headerSize = 30;
    static constexpr int size = headerSize + 300;

    /** Appends the header and the record (whose size the caller guarantees as 300). */
    static void append (const juce::MemoryBlock& record, juce::MemoryBlock& dest);

    /** When the blob holds at least 330 bytes and begins with "VX7___PluginSettings",
        record becomes its bytes 30 to 329 and the result is true ("Version100" is not
        compared); any other blob gives false and leaves record alone. */
    static bool read (const void* data, int sizeInBytes, juce::MemoryBlock& record);
};
