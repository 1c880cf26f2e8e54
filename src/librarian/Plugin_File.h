#pragma once

#include "librarian/QelFile.h"

class QuessaAudioProcessor;

/** The row list of the preset bank tab: the 64 arrangement slots of the processor's bank as
    numbered rows with their names, in the look and with the mouse handling of the library's
    entry list. It holds no entries of its own; its selected entry is the selected slot. It reads
    and writes preset bank files, and saves the bank to the default preset bank file (fxb form)
    when it goes away. Message thread. */
class Plugin_File : public QelFile
{
public:
    explicit Plugin_File (QuessaAudioProcessor& processor);
    /** Saves the bank to the default preset bank file. */
    ~Plugin_File() override;

    /** Writes the bank in one step in the given form (PresetBankFile::fxbForm or bareForm).
        True when the file holds it: the modified flag is cleared then; on failure the old file
        and the flag stay as they were. */
    bool saveBankFile (const juce::File& path, int form);
    /** Reads a preset bank file of either form into the bank: the whole bank state after its
        magic. True when the bank was replaced: the modified flag is cleared and the list
        repainted. A path that names nothing or a folder, a device or a pipe, a file larger than
        PresetFileLayout::largestFile, one without the magic or too short after it changes
        nothing (the flag included). */
    bool loadBankFile (const juce::File& path);

    /** Whether a slot is selected (the list has rows and a selected slot). */
    bool hasSelectedSlot() const noexcept { return hasSelectedEntry(); }
    /** The selected slot, -1 for none. */
    int getSelectedSlot() const noexcept { return hasSelectedEntry() ? getSelectedEntry() : -1; }

    QuessaAudioProcessor& getProcessor() noexcept { return processor; }

protected:
    int getNumItems() const noexcept override;
    juce::String getItemName (int item) const override;

private:
    QuessaAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Plugin_File)
};

/** Asks for a bank file to save (default name "Untitled") and saves the list's bank to it in
    the fxb form. False when cancelled or the write failed. */
bool exportPresetBank (Plugin_File& list);
/** Asks for a bank file to open and loads it into the list's bank. False when cancelled or
    the file was refused. */
bool importPresetBank (Plugin_File& list);
