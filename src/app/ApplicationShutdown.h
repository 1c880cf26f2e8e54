#pragma once

#include <functional>
#include <juce_core/juce_core.h>

class MR2Class;
class MidiCntrState;

/** What the application saves and closes at exit, once its main screen is gone: the settings
    file, then every bank that holds bytes to its bank file, then the MIDI ports. Only the
    application's own shutdown runs it; a main screen going away (a plug-in host closing its
    editor) saves nothing. Message thread. */
struct ApplicationShutdown
{
    /** The ObjectTypeCodes of the eleven banks in the order they are written: program, setup,
        FX chain, multi info, key map, intonation, shift and velocity pattern, song, algorithm,
        arpeggiator. Each bank and its file are the object store's (MR2Class::bankDataOf,
        ObjBankData::parametersOf). */
    static constexpr int bankWriteOrder[11] = {138, 155, 156, 160, 133, 103, 163, 164, 112, 149, 168};

    /** Told of every file written, in order; for callers that follow the save. */
    using WrittenCallback = std::function<void (const juce::File&)>;

    /** Saves the settings, writes the banks and closes the ports, in that order. */
    static void saveAndClose (MidiCntrState& state, const WrittenCallback& written = {});

    /** Writes every bank that holds bytes to its file, each through a temporary file that
        replaces the old one only when complete. A bank without bytes, or one whose file was
        refused at start (it holds no slot of the bank), leaves its file as it is; a file that
        cannot be written leaves the old one and the next bank is still written. */
    static void writeBanks (MR2Class& store, const WrittenCallback& written = {});
};
