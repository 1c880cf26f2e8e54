/*
 * Shows the processor's bank slots as the rows of a QelFile list and moves the whole bank between
 * the processor and preset bank files. Saving asks the processor for its state and writes it,
 * wrapped in the requested form, in one step. Loading reads a size-bounded file, extracts the
 * state and hands it back to the processor. The modified flag is cleared only after a successful
 * save or load.
 */
#include "librarian/Plugin_File.h"

#include "librarian/PresetBankFile.h"
#include "librarian/PresetFileLayout.h"
#include "link/PlugBank.h"
#include "link/QuessaAudioProcessor.h"
#include "model/AtomicFileWriter.h"
#include "model/BoundedFileRead.h"
#include "model/FileMan.h"

namespace
{
constexpr int bankOpenMode = 10;
constexpr int bankSaveMode = 110;
} // namespace

Plugin_File::Plugin_File (QuessaAudioProcessor& processorIn)
    : QelFile (getDefaultPresetBankPath()), processor (processorIn)
{
    resetView();
}

Plugin_File::~Plugin_File()
{
    // The result is ignored; a failed save here leaves the old file as it was.
    saveBankFile (getDefaultPresetBankPath(), PresetBankFile::fxbForm);
}

int Plugin_File::getNumItems() const noexcept
{
    // The row count is always numSlots, whatever the bank holds.
    return PlugBank::numSlots;
}

juce::String Plugin_File::getItemName (int item) const
{
    return processor.state.plugBank.getSlotName (item);
}

bool Plugin_File::saveBankFile (const juce::File& path, int form)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    if (! AtomicFileWriter::writeBlock (path, PresetBankFile::build (state, form)))
        return false;
    setModified (false);
    return true;
}

bool Plugin_File::loadBankFile (const juce::File& path)
{
    juce::MemoryBlock image, state;
    if (! BoundedFileRead::readWhole (path, PresetFileLayout::largestFile, image) ||
        ! PresetBankFile::read (image, state))
        return false;
    processor.setStateInformation (state.getData(), (int)state.getSize());
    setModified (false);
    repaint();
    return true;
}

bool exportPresetBank (Plugin_File& list)
{
    FileMan chooser;
    if (! chooser.browseForFile (FileMan::saveDirection, bankSaveMode, "Untitled"))
        return false;
    return list.saveBankFile (juce::File (chooser.path), PresetBankFile::fxbForm);
}

bool importPresetBank (Plugin_File& list)
{
    FileMan chooser;
    if (! chooser.browseForFile (FileMan::openDirection, bankOpenMode, {}))
        return false;
    return list.loadBankFile (juce::File (chooser.path));
}
