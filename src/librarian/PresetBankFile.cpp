/*
 * Locates the default bank file and converts between the processor's bank state and the two file
 * forms.
 */
#include "librarian/PresetBankFile.h"

#include "librarian/PresetFileLayout.h"
#include "link/BankStateBlob.h"
#include "model/BankFilePaths.h"
#include "model/findTextInData.h"

namespace
{
const char* const bankMagic = BankStateBlob::title;
const char* const defaultFileName = "vx7PresetBank.dat";
} // namespace

juce::File getDefaultPresetBankPath()
{
    return applicationFolderFile (defaultFileName);
}

juce::MemoryBlock PresetBankFile::build (const juce::MemoryBlock& bankState, int form)
{
    if (form == bareForm)
        return bankState;
    return PresetFileLayout::build (PresetFileLayout::bankHeader, PresetFileLayout::bankChunkOffset, bankState);
}

bool PresetBankFile::read (const juce::MemoryBlock& image, juce::MemoryBlock& bankState)
{
    const int at = findTextInData (bankMagic, image, PresetFileLayout::bankMagicSearch);
    // In the fxb form the magic sits at 160, and 19387 - 160 leaves exactly the 19227 state bytes;
    // fewer bytes after the magic are refused.
    if (at < 0 || image.getSize() - (size_t)at < (size_t)BankStateBlob::size)
        return false;
    bankState = juce::MemoryBlock (static_cast<const char*> (image.getData()) + at, (size_t)BankStateBlob::size);
    return true;
}
