/*
 * Runs the PRESET BANK tab. Toolbar button ids are looked up in the commands table, and a dialog's
 * answer is looked up in the answers table by the id of the command that opened it together with
 * the pressed button. The list loads and saves the processor's whole bank, while this class asks
 * for names and files, writes single records into the bank's recordBlock at slot * recordSize and
 * then refreshes the list, the preview and the PBM_Listeners. The commands that need a slot check
 * hasSelectedSlot first.
 */
#include "librarian/Plugin_Bank.h"

#include "librarian/ArrangementFxpFile.h"
#include "librarian/PresetBankFile.h"
#include "librarian/PresetFileLayout.h"
#include "link/PlugBank.h"
#include "link/QuessaAudioProcessor.h"
#include "model/AtomicFileWriter.h"
#include "model/BoundedFileRead.h"
#include "model/FileMan.h"

namespace
{
constexpr int presetOpenMode = 11;
constexpr int presetSaveMode = 111;

// Texts of the dialogs.
const char* const saveChangesPrompt = "Save changes?";
const char* const namePrompt = "Arrangement name: ";
const char* const defaultName = "Untitled";
const char* const unnamedMark = "---";
const char* const cancelText = "CANCEL";
const char* const okText = "OK";
const char* const yesText = "YES";
const char* const noText = "NO";
} // namespace

// runCommand runs the first entry whose buttonId matches.
const Plugin_Bank::Command Plugin_Bank::commands[] = {
    {setCurrentCommand, &Plugin_Bank::askNewArrangementName},
    {applyCommand, &Plugin_Bank::apply},
    {renameCommand, &Plugin_Bank::askRename},
    {loadBankCommand, &Plugin_Bank::askSaveChanges},
    {saveBankCommand, &Plugin_Bank::saveBankAs},
    {loadPresetCommand, &Plugin_Bank::loadPreset},
    {savePresetCommand, &Plugin_Bank::savePreset},
};

// Only these pairs do work: OK on a set-current or rename dialog, and OK (save first) or NO (load
// as is) on the load-bank question. Any other answer, such as cancelling, only closes the dialog
// in textInputDone.
const Plugin_Bank::Answer Plugin_Bank::answers[] = {
    {setCurrentCommand, okButton, &Plugin_Bank::setCurrentAnswered},
    {renameCommand, okButton, &Plugin_Bank::renameAnswered},
    {loadBankCommand, okButton, &Plugin_Bank::loadBankAfterSaving},
    {loadBankCommand, noButton, &Plugin_Bank::loadBankWithoutSaving},
};

// The list loads the default bank before this registers as its change listener.
Plugin_Bank::Plugin_Bank (QuessaAudioProcessor& processorIn) : processor (processorIn)
{
    list = std::make_unique<Plugin_File> (processor);
    list->loadBankFile (getDefaultPresetBankPath());
    addAndMakeVisible (*list);
    list->addChangeListener (this);
    preview = std::make_unique<LibPreview>();
    addAndMakeVisible (*preview);
    setSize (tabWidth, tabHeight);
    notifyListeners();
}

// Listening stops and the dialog goes before the children; the list is reset last because its
// destructor saves the bank.
Plugin_Bank::~Plugin_Bank()
{
    list->removeChangeListener (this);
    deleteDialog();
    preview.reset();
    list.reset(); // saves the bank
}

void Plugin_Bank::addListener (PBM_Listener* listener)
{
    listeners.add (listener);
}

void Plugin_Bank::removeListener (PBM_Listener* listener)
{
    listeners.remove (listener);
}

void Plugin_Bank::notifyListeners()
{
    listeners.call ([] (PBM_Listener& l) { l.presetBankChanged(); });
}

//==============================================================================
void Plugin_Bank::showPreview()
{
    if (! list->hasSelectedSlot())
        return;
    preview->setBounds (list->getRight() + previewGap, list->getY(), previewWidth, previewHeight);

    auto& bank = processor.state.plugBank;
    const int slot = list->getSelectedSlot();
    juce::MemoryBlock record;
    bank.getRecord (slot, record);
    // A short or empty record is padded with zeros to recordSize, so channelsOf always gets a full
    // record.
    if (record.getSize() < (size_t)PlugBank::recordSize)
        record.setSize ((size_t)PlugBank::recordSize, true);
    // Reading a slot makes its record the bank's current one, as decoding it does.
    bank.currentRecord = record;
    const auto channels = LibPreview::channelsOf (static_cast<const juce::uint8*> (record.getData()),
                                                  *processor.state.objectStore.programBank);
    preview->showArrangement (bank.getSlotName (slot), channels);
    if (! preview->isVisible())
        preview->setVisible (true);
}

//==============================================================================
//==============================================================================
void Plugin_Bank::runCommand (int buttonId)
{
    for (const auto& c : commands)
        if (c.buttonId == buttonId)
        {
            (this->*c.run)();
            return;
        }
}

void Plugin_Bank::askNewArrangementName()
{
    if (! list->hasSelectedSlot())
        return;
    auto name = processor.state.plugBank.getSlotName (list->getSelectedSlot());
    // Empty names and names starting with the unnamed mark are offered as the default name
    // instead.
    if (name.isEmpty() || name.startsWith (unnamedMark))
        name = defaultName;
    // Opened with setCurrentCommand as request id, so an OK reaches setCurrentAnswered through
    // answers.
    openDialog (true, namePrompt, name, cancelText, okText, {}, setCurrentCommand);
}

void Plugin_Bank::apply()
{
    if (list->hasSelectedSlot())
        processor.setCurrentProgram (list->getSelectedSlot());
}

void Plugin_Bank::askRename()
{
    if (! list->hasSelectedSlot())
        return;
    const auto name = processor.state.plugBank.getSlotName (list->getSelectedSlot()).trim();
    openDialog (true, "Rename " + name + ":", name, cancelText, okText, {}, renameCommand);
}

void Plugin_Bank::askSaveChanges()
{
    // Nothing marks the bank list modified, so this loads at once.
    if (list->getNumRows() > 0 && list->isModified())
    {
        openDialog (false, saveChangesPrompt, {}, cancelText, yesText, noText, loadBankCommand);
        return;
    }
    // With no rows or no changes, the bank loads at once without a question.
    importPresetBank (*list);
    notifyListeners();
}

void Plugin_Bank::saveBankAs()
{
    exportPresetBank (*list);
    notifyListeners();
}

void Plugin_Bank::loadPreset()
{
    importArrangementFxp();
    showPreview();
}

void Plugin_Bank::savePreset()
{
    exportArrangementFxp();
}

bool Plugin_Bank::exportArrangementFxp()
{
    if (! list->hasSelectedSlot())
        return false;
    const int slot = list->getSelectedSlot();
    auto& bank = processor.state.plugBank;
    FileMan chooser;
    // The file is chosen first; if the slot's record then cannot be read, nothing is written and
    // the result is false.
    if (! chooser.browseForFile (FileMan::saveDirection, presetSaveMode, bank.getSlotName (slot).trim()))
        return false;
    juce::MemoryBlock record;
    if (! bank.getRecord (slot, record))
        return false;
    return AtomicFileWriter::writeBlock (juce::File (chooser.path), ArrangementFxpFile::build (record));
}

bool Plugin_Bank::importArrangementFxp()
{
    if (! list->hasSelectedSlot())
        return false;
    const int slot = list->getSelectedSlot();
    FileMan chooser;
    bool imported = false;
    if (chooser.browseForFile (FileMan::openDirection, presetOpenMode, {}))
    {
        const juce::File file (chooser.path);
        juce::MemoryBlock image, record;
        auto& bank = processor.state.plugBank;
        // The file is read only up to largestFile, and the slot is replaced only when the file
        // yields a record and the bank has the slot; exactly recordSize bytes go to the slot's
        // place in recordBlock.
        if (BoundedFileRead::readWhole (file, PresetFileLayout::largestFile, image) &&
            ArrangementFxpFile::read (image, record) && bank.hasSlot (slot))
        {
            bank.recordBlock.copyFrom (record.getData(), slot * PlugBank::recordSize, (size_t)PlugBank::recordSize);
            list->repaint();
            imported = true;
        }
    }
    showPreview();
    return imported;
}

//==============================================================================
void Plugin_Bank::textInputDone (int requestId, int buttonId)
{
    // A matched handler closes the dialog itself; unmatched answers close it below.
    for (const auto& a : answers)
        if (a.requestId == requestId && a.buttonId == buttonId)
        {
            (this->*a.run)();
            return;
        }
    closeDialog();
}

void Plugin_Bank::setCurrentAnswered()
{
    // The name is read while the dialog is still open; an empty one becomes the default name.
    auto name = dialog->editor.getText();
    if (name.isEmpty())
        name = defaultName;
    auto& bank = processor.state.plugBank;
    const int slot = list->getSelectedSlot();
    if (list->hasSelectedSlot() && bank.hasSlot (slot))
    {
        juce::MemoryBlock record;
        // encodeRecord turns the processor's parameter table and the name into a record for the
        // slot, which then overwrites the slot's bytes in recordBlock.
        bank.encodeRecord (record, processor.state.parameterTable, name, slot);
        bank.recordBlock.copyFrom (record.getData(), slot * PlugBank::recordSize, (size_t)PlugBank::recordSize);
        list->repaint();
        notifyListeners();
        showPreview();
    }
    closeDialog();
}

void Plugin_Bank::renameAnswered()
{
    closeDialog();
    if (! list->hasSelectedSlot())
        return;
    const auto name = dialog->editor.getText();
    // An empty answer leaves the slot's name unchanged, but the listeners and the preview are
    // refreshed either way.
    if (name.isNotEmpty())
    {
        processor.state.plugBank.setSlotName (list->getSelectedSlot(), name);
        list->repaint();
    }
    notifyListeners();
    showPreview();
}

void Plugin_Bank::loadBankAfterSaving()
{
    closeDialog();
    // Unless the bank reached a file, the load is cancelled.
    if (exportPresetBank (*list))
        importPresetBank (*list);
    notifyListeners();
}

void Plugin_Bank::loadBankWithoutSaving()
{
    closeDialog();
    importPresetBank (*list);
    notifyListeners();
}
