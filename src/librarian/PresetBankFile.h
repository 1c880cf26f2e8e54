#pragma once

#include <juce_core/juce_core.h>

/** The default preset bank file: "vx7PresetBank.dat" in the application's folder (not created
    here). */
juce::File getDefaultPresetBankPath();

/** The preset bank file: the 64 arrangements as the processor's bank state, either inside a
    bank file of the VST 2 preset format (the fxb form, 19387 bytes, the state at offset 160) or
    alone (the bare form, 19227 bytes). */
struct PresetBankFile
{
    static constexpr int fxbForm = 0;
    static constexpr int bareForm = 25;
    static constexpr int fxbSize = 19387;

    /** The file image of a bank state in the given form (the fxb form for any form but the
        bare one). */
    static juce::MemoryBlock build (const juce::MemoryBlock& bankState, int form);

    /** Finds the bank state in a file image of either form: its magic within the first 200
        bytes, and the whole state (19227 bytes) from there on. True with the state's bytes in
        bankState; false, with bankState untouched, for an image without the magic or one too
        short to hold the whole state after it. */
    static bool read (const juce::MemoryBlock& image, juce::MemoryBlock& bankState);
};
