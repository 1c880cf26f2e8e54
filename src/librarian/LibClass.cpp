/*
 * Runs the LIBRARY tab. At construction it loads the working library file, or builds the built-in
 * image when there is none, into the QelFile list. Toolbar commands come in through runCommand and
 * are looked up in the commands table. Commands that need an answer open a dialog whose request id
 * is the command's id. textInputDone then looks up the request id and button in the answers table.
 * After any step that may change the list or its selection, the LIB_Listeners are told. Entry
 * payloads pass to and from the processor as program states.
 */
#include "librarian/LibClass.h"

#include "librarian/DefaultLibrary.h"
#include "librarian/LibraryEntry.h"
#include "librarian/LibraryFile.h"
#include "link/ProgramStateBlob.h"
#include "link/QuessaAudioProcessor.h"
#include "model/BankFilePaths.h"
#include "model/DataFolderFiles.h"

namespace
{
// Texts of the dialogs.
const char* const saveChangesPrompt = "Save changes?";
const char* const addPrompt = "Arrangement name:";
const char* const defaultName = "Untitled";
const char* const cancelText = "CANCEL";
const char* const okText = "OK";
const char* const yesText = "YES";
const char* const noText = "NO";
// Box id of the "no arrangements" message; the OK and cancel handlers compare the box pointer, not
// this id.
constexpr int notALibraryMessage = 1;

/** Whether an image is a library file as the list would write it again: no entry cut short,
    nothing past the last entry and no invalid length. An empty image holds nothing to keep. */
bool holdsWholeLibrary (const juce::MemoryBlock& image)
{
    // An empty image has nothing that could be lost by writing the file again.
    if (image.isEmpty())
        return true;
    std::vector<juce::MemoryBlock> entries;
    LibraryFile::read (image.getData(), image.getSize(), entries);
    // Writing back the entries that were read tells whether reading dropped anything. Trailing
    // bytes past the last entry, for example, make the rewritten image shorter, so it differs from
    // the original.
    return LibraryFile::write (entries) == image;
}
} // namespace

juce::File getLibraryFilePath()
{
    return applicationFolderFile (juce::String ("Library") + ".vx7_arrlib");
}

// runCommand looks up a toolbar button id here; ids that are not listed do nothing.
const LibClass::Command LibClass::commands[] = {
    {addCurrentCommand, &LibClass::addCurrent},
    {applyCommand, &LibClass::apply},
    {loadCommand, &LibClass::load},
    {saveCommand, &LibClass::save},
    {renameCommand, &LibClass::rename},
    {deleteCommand, &LibClass::deleteSelected},
    {clearAllCommand, &LibClass::clearAll},
};

// textInputDone looks up each dialog answer by its request id and button. Pairs that are not
// listed, such as CANCEL, only close the dialog.
const LibClass::Answer LibClass::answers[] = {
    {addCurrentCommand, okButton, &LibClass::addAnswered},
    {renameCommand, okButton, &LibClass::renameAnswered},
    {deleteCommand, okButton, &LibClass::deleteAnswered},
    {clearAllCommand, okButton, &LibClass::clearAllAfterSaving},
    {clearAllCommand, noButton, &LibClass::clearAllWithoutSaving},
    {loadCommand, okButton, &LibClass::loadAfterSaving},
    {loadCommand, noButton, &LibClass::loadWithoutSaving},
};

LibClass::LibClass (QuessaAudioProcessor& processorIn) : processor (processorIn)
{
    list = std::make_unique<QelFile> (getLibraryFilePath());
    addAndMakeVisible (*list);
    list->addChangeListener (this);
    preview = std::make_unique<LibPreview>();
    addAndMakeVisible (*preview);

    juce::MemoryBlock image;
    const auto libraryFile = getLibraryFilePath();
    // Reads at most LibraryFile::largestFile bytes.
    const auto read = DataFolderFiles::read (libraryFile, image, LibraryFile::largestFile);
    // A missing file, or a folder in its place, gets the built-in library instead.
    if (read == DataFolderFiles::Result::missing || read == DataFolderFiles::Result::folder)
        image = defaultLibraryImage();
    else if (! holdsWholeLibrary (image))
        DataFolderFiles::markUnreadable (libraryFile); // kept aside before the list is next saved
    list->parseLibraryData (image);
    // The freshly loaded or built-in list counts as unchanged, so LOAD does not ask to save it.
    list->setModified (false);
    list->resetView();
    setSize (tabWidth, tabHeight);
    // Lets the manager set up its toolbar for the new list.
    notifyListeners();
}

LibClass::~LibClass()
{
    // The message is closed before the pending deletions run, so the box just closed is deleted
    // too.
    closeMessage();
    closedMessages.deletePending();
    // Saves to the list's own file whether or not anything changed.
    list->saveFile (list->getFile());
    list->removeChangeListener (this);
    deleteDialog();
    preview.reset();
    list.reset();
}

void LibClass::addListener (LIB_Listener* listener)
{
    listeners.add (listener);
}

void LibClass::removeListener (LIB_Listener* listener)
{
    listeners.remove (listener);
}

void LibClass::notifyListeners()
{
    listeners.call ([] (LIB_Listener& l) { l.libraryChanged(); });
}

//==============================================================================
void LibClass::showPreview()
{
    // Without a selection the preview keeps whatever it showed before.
    if (! list->hasSelectedEntry())
        return;
    preview->setBounds (list->getRight() + previewGap, list->getY(), LibPreview::width, LibPreview::height);

    const auto& entry = list->getEntries()[(size_t)list->getSelectedEntry()];
    auto state = getLibraryEntryPayload (entry);
    // A short state reads as if zero-filled to its full size.
    if (state.getSize() < (size_t)ProgramStateBlob::size)
        state.setSize ((size_t)ProgramStateBlob::size, true);
    juce::MemoryBlock record;
    // When the state cannot be read, channelsOf gets nullptr and every channel shows program 0.
    const bool isState = ProgramStateBlob::read (state.getData(), (int)state.getSize(), record);
    const auto* r = static_cast<const juce::uint8*> (record.getData());

    const auto channels = LibPreview::channelsOf (isState ? r : nullptr, *processor.state.objectStore.programBank);
    preview->showArrangement (getLibraryEntryName (entry), channels);
    if (! preview->isVisible())
        preview->setVisible (true);
}

//==============================================================================
void LibClass::openTextInput (const juce::String& prompt, const juce::String& text, const juce::String& button1,
                              const juce::String& button2, int requestId)
{
    openDialog (true, prompt, text, button1, button2, {}, requestId);
}

void LibClass::openQuestion (const juce::String& prompt, const juce::String& button1, const juce::String& button2,
                             const juce::String& button3, int requestId)
{
    openDialog (false, prompt, {}, button1, button2, button3, requestId);
}

juce::String LibClass::selectedName() const
{
    // Callers must check hasSelectedEntry first; the selected index is used without a bounds
    // check.
    return getLibraryEntryName (list->getEntries()[(size_t)list->getSelectedEntry()]);
}

//==============================================================================
void LibClass::runCommand (int buttonId)
{
    // The first entry with a matching id runs; the table holds each id once.
    for (const auto& c : commands)
        if (c.buttonId == buttonId)
        {
            (this->*c.run)();
            return;
        }
}

void LibClass::addCurrent()
{
    openTextInput (addPrompt, defaultName, cancelText, okText, addCurrentCommand);
}

void LibClass::apply()
{
    if (! list->hasSelectedEntry())
        return;
    const auto state = getLibraryEntryPayload (list->getEntries()[(size_t)list->getSelectedEntry()]);
    processor.setCurrentProgramStateInformation (state.getData(), (int)state.getSize());
    notifyListeners();
}

void LibClass::load()
{
    // Asks about saving only when there are rows and the list has changed since it was loaded or
    // saved; otherwise it browses at once.
    if (list->getNumRows() > 0 && list->isModified())
        openQuestion (saveChangesPrompt, cancelText, yesText, noText, loadCommand);
    else
        browseAndLoad();
    // Runs even while the question is still open.
    notifyListeners();
}

void LibClass::save()
{
    list->saveAs();
    notifyListeners();
}

void LibClass::rename()
{
    if (! list->hasSelectedEntry())
        return;
    const auto name = selectedName();
    openTextInput ("Rename " + name + ":", name, cancelText, okText, renameCommand);
}

void LibClass::deleteSelected()
{
    if (list->hasSelectedEntry())
        openQuestion ("Delete " + selectedName() + " ?", cancelText, okText, {}, deleteCommand);
    notifyListeners();
}

void LibClass::clearAll()
{
    // With no rows there is nothing to lose, so the list is cleared without asking.
    if (list->getNumRows() == 0)
        list->removeAll();
    else
        openQuestion (saveChangesPrompt, cancelText, yesText, noText, clearAllCommand);
    notifyListeners();
}

//==============================================================================
void LibClass::textInputDone (int requestId, int buttonId)
{
    // A matched handler closes the dialog itself; only unmatched answers reach closeDialog below.
    for (const auto& a : answers)
        if (a.requestId == requestId && a.buttonId == buttonId)
        {
            (this->*a.run)();
            return;
        }
    closeDialog();
}

void LibClass::addAnswered()
{
    // The name is read from the editor before the dialog is closed. An empty name falls back to
    // "Untitled".
    auto name = dialog->editor.getText();
    if (name.isEmpty())
        name = defaultName;
    juce::MemoryBlock state;
    // The stored entry is the processor's current program state, which apply later hands back
    // whole.
    processor.getCurrentProgramStateInformation (state);
    list->addEntry (name, state);
    notifyListeners();
    closeDialog();
}

void LibClass::renameAnswered()
{
    closeDialog();
    const auto name = dialog->editor.getText();
    if (name.isNotEmpty())
        list->renameSelected (name);
    notifyListeners();
}

void LibClass::deleteAnswered()
{
    closeDialog();
    // The selection is checked again because it may have changed while the question was open.
    if (list->hasSelectedEntry())
    {
        list->removeSelected();
        notifyListeners();
    }
}

void LibClass::clearAllAfterSaving()
{
    closeDialog();
    // Unless the entries reached a file, they stay: a cancelled or failed save cancels the clear.
    if (! list->saveAs())
    {
        notifyListeners();
        return;
    }
    // Listeners hear of the save first, then of the cleared list.
    notifyListeners();
    list->removeAll();
    notifyListeners();
}

void LibClass::clearAllWithoutSaving()
{
    // The answer NO discards the entries without asking again.
    list->removeAll();
    notifyListeners();
    closeDialog();
}

void LibClass::loadAfterSaving()
{
    closeDialog();
    // Unless the entries reached a file, they stay: a cancelled or failed save cancels the load.
    if (list->saveAs())
        browseAndLoad();
    notifyListeners();
}

void LibClass::loadWithoutSaving()
{
    closeDialog();
    browseAndLoad();
    notifyListeners();
}

//==============================================================================
void LibClass::browseAndLoad()
{
    // browseAndLoad fills chosen, so the message can name the file that was refused.
    juce::File chosen;
    if (list->browseAndLoad (&chosen) == QelFile::LoadOutcome::notALibrary)
        showMessage ("\"" + chosen.getFileName() + "\" holds no arrangements: the list is unchanged");
}

void LibClass::showMessage (const juce::String& text)
{
    // Any earlier message is closed first, so only one is shown at a time.
    closeMessage();
    // A message to take note of: OK alone, in the middle.
    messageBox = std::make_unique<Message_Box> (text, notALibraryMessage, getWidth(), getHeight(),
                                                Message_Box::Buttons::okAlone);
    messageBox->addListener (this);
    addAndMakeVisible (*messageBox);
    messageBox->setAlwaysOnTop (true);
}

void LibClass::closeMessage()
{
    if (messageBox == nullptr)
        return;
    messageBox->removeListener (this);
    // The box is handed to closedMessages instead of being deleted here. closeMessage runs from
    // the box's own OK and cancel callbacks, and the destructor deletes whatever is pending.
    closedMessages.close (messageBox);
}

void LibClass::messageBoxOk (Message_Box* box, int)
{
    // Callbacks from a box that is no longer the one shown are ignored.
    if (box == messageBox.get())
        closeMessage();
}

void LibClass::messageBoxCancel (Message_Box* box, int)
{
    if (box == messageBox.get())
        closeMessage();
}
