#pragma once

#include <juce_core/juce_core.h>

class QuessaAudioProcessor;

/** "preset bank.vx7_arrbank" in the application's folder: the arrangement bank read at start,
    never written. Neither tested nor created. */
juce::File presetBankFile();

/** The restore of the 64 arrangements at start, before the main screen exists. */
struct ArrangementRestore
{
    enum class Source
    {
        presetBankFile,
        builtIn
    };

    /** The largest preset bank file read; a larger one is not taken. */
    static constexpr juce::int64 maxFileSize = 1 << 20;

    /** Whether bytes are a whole bank blob: the title "VX7___Plugin_Bank", the version
        "Version100" and at least 64 records. Bytes past the 64th record are not read. */
    static bool isWholeBankBlob (const juce::MemoryBlock& bytes);

    /** Hands a whole bank blob from the preset bank file to the processor's state restore;
        anything else (no file, a folder of that name, a file that cannot be read, a pipe or
        device, a short, oversized or foreign file) leaves the store with the built-in
        arrangements. Every slot of the store is filled either way. A file of that name that
        cannot be used is left as it is, and the user is told (DataFolderFiles). */
    static Source restore (QuessaAudioProcessor& processor);
};
