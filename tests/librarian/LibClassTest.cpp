/*
 * Tests the librarian tab against a sandboxed app data folder and a real processor. It covers the
 * built-in library on first start and the working library file written when the tab closes. Each
 * command is checked: add current, apply, rename, delete, clear all, load and save, with dialog
 * buttons pressed by id and file choosers answered in order by FileDialogAnswers. The fixture
 * opens and closes the tab to see what persists, selects rows by pressing the list, and reads each
 * channel's program from the parameter table at 16 * channel + 11. Further tests cover the preview
 * of the selected entry, the rejection of malformed library images and special files, and
 * snapshots.
 */
#include "librarian/LibClass.h"

#include "LibraryTestSupport.h"
#include "librarian/DefaultLibrary.h"
#include "link/ProgramStateBlob.h"
#include "link/QuessaAudioProcessor.h"
#include "support/AppDataSandbox.h"
#include "support/Snapshot.h"
#include "support/SpecialFiles.h"

#include <gtest/gtest.h>

using namespace libtest;

namespace
{
// The built-in library's names in order; starters holds the 16 programs, one per channel, of its
// first entry.
const char* const defaultNames[] = {"Starters", "Potatoes", "Meat", "Synths", "Slow Pads"};
const int starters[16] = {30, 739, 1951, 175, 397, 610, 515, 1077, 128, 706, 4, 277, 101, 777, 988, 115};

// Counts libraryChanged calls, so a test can check that an action notified exactly once.
struct ListenerLog : LIB_Listener
{
    int calls = 0;
    void libraryChanged() override { ++calls; }
};

struct LibClassTest : AppDataTest
{
    std::unique_ptr<QuessaAudioProcessor> processor = std::make_unique<QuessaAudioProcessor>();
    // Initialised after processor because members start in declaration order; it stays valid while
    // processor lives.
    ParameterTable& table = processor->state.parameterTable;
    std::unique_ptr<LibClass> tab;
    ListenerLog log;
    FileDialogAnswers dialogs;

    juce::File libraryFile() const { return getLibraryFilePath(); }
    juce::File userFile (const juce::String& name) const { return sandbox.home().getChildFile (name); }

    // Each open builds a fresh tab that reads the working library, and registers the log so
    // notification counts cover the tab's whole life.
    void open()
    {
        tab = std::make_unique<LibClass> (*processor);
        tab->addListener (&log);
        tab->setSize (1024, 676);
    }
    /** Closes the tab (which saves the list) and opens it again. */
    void reopen()
    {
        close();
        open();
    }
    void close()
    {
        // The listener is removed before the tab is destroyed; destroying the tab writes the list.
        if (tab != nullptr)
            tab->removeListener (&log);
        tab.reset();
    }

    QelFile& list() { return tab->getList(); }

    void select (int row)
    {
        list().scrollTo (row);
        // The press lands 10 pixels into the row's place among the visible rows: row 3,
        // unscrolled, gets y 3 * rowHeight + 10. Dispatching then lets the selection and the
        // preview update before the helper returns.
        press (list(), 20, (row - list().getFirstVisibleRow()) * QelFile::rowHeight + 10);
        list().dispatchPendingMessages();
    }

    std::vector<juce::String> names()
    {
        std::vector<juce::String> v;
        for (auto& e : list().getEntries())
            v.push_back (getLibraryEntryName (e));
        return v;
    }

    /** The entries of a library file as its names (nothing for a missing file). */
    static std::vector<juce::String> namesInFile (const juce::File& f)
    {
        juce::MemoryBlock image;
        std::vector<juce::String> v;
        // A file that cannot be read gives an empty list.
        if (! f.loadFileAsData (image))
            return v;
        std::vector<juce::MemoryBlock> entries;
        LibraryFile::read (image.getData(), image.getSize(), entries);
        for (auto& e : entries)
            v.push_back (getLibraryEntryName (e));
        return v;
    }

    TextInputCont& dialog()
    {
        auto* d = tab->getDialog();
        EXPECT_NE (d, nullptr);
        return *d;
    }

    /** Presses a dialog button by its id, after checking the dialog shows it. */
    void answer (int buttonId)
    {
        // The ASSERTs leave only this helper; FAIL marks the test failed when no slot carries the
        // id.
        ASSERT_TRUE (tab->isDialogOpen());
        for (auto slot : {TextInputCont::firstButton, TextInputCont::secondButton, TextInputCont::thirdButton})
        {
            auto& b = dialog().button (slot);
            if (b.buttonId == buttonId)
            {
                ASSERT_TRUE (b.isVisible()) << buttonId;
                press (b, 5, 5);
                return;
            }
        }
        FAIL() << "no button " << buttonId;
    }

    /** The dialog's prompt and the texts of its shown buttons, left to right by id order
        1202, 1201, 1200. */
    std::vector<juce::String> dialogTexts()
    {
        std::vector<juce::String> v{dialog().prompt.getText()};
        for (auto slot : {TextInputCont::firstButton, TextInputCont::secondButton, TextInputCont::thirdButton})
            v.push_back (dialog().button (slot).isVisible() ? dialog().button (slot).text : juce::String ("-"));
        return v;
    }

    void setPrograms (std::initializer_list<int> programs)
    {
        int ch = 0;
        // Channel ch's program is row 16 * ch + 11: channel 0 uses row 11, channel 15 uses row
        // 251.
        for (int p : programs)
            table.setValue (16 * ch++ + 11, p);
    }
    std::vector<int> programs() const
    {
        std::vector<int> v;
        for (int ch = 0; ch < 16; ++ch)
            v.push_back (table.value (16 * ch + 11));
        return v;
    }
};
} // namespace

TEST_F (LibClassTest, FirstStartShowsTheBuiltInLibraryAndClosingWritesIt)
{
    // The sandbox starts without a library file, so open falls back on the built-in library.
    ASSERT_FALSE (libraryFile().exists());
    open();
    EXPECT_EQ (names(), std::vector<juce::String> (std::begin (defaultNames), std::end (defaultNames)));
    EXPECT_FALSE (list().isModified());
    EXPECT_EQ (list().getSelectedEntry(), -1);
    EXPECT_EQ (libraryFile().getFileName(), "Library.vx7_arrlib");
    EXPECT_EQ (libraryFile().getParentDirectory().getFileName(), "Quessa VX 7");
    EXPECT_TRUE (tab->getPreview().empty);

    close();
    juce::MemoryBlock written;
    ASSERT_TRUE (libraryFile().loadFileAsData (written));
    // Closing writes the built-in image byte for byte, although nothing was modified.
    EXPECT_TRUE (written == defaultLibraryImage());
}

TEST_F (LibClassTest, LayoutAndNotifications)
{
    open();
    // 19 rows of 34 pixels fit the 676-pixel tab; at 400 pixels only 11 fit, and the resize
    // notifies once.
    EXPECT_EQ (list().getBounds(), juce::Rectangle<int> (20, 10, 334, 34 * 19));
    EXPECT_EQ (list().getRowWidth(), 302);
    const int before = log.calls;
    tab->setSize (1024, 400);
    EXPECT_EQ (list().getHeight(), 34 * 11);
    EXPECT_EQ (log.calls, before + 1);

    // A press on the list empties its queue, tells the listeners and shows the preview.
    select (1);
    EXPECT_EQ (log.calls, before + 2);
    EXPECT_TRUE (list().events.isEmpty());
    EXPECT_TRUE (tab->getPreview().isVisible());
    EXPECT_EQ (tab->getPreview().getBounds(), juce::Rectangle<int> (364, 10, 280, 520));
}

TEST_F (LibClassTest, AddCurrentStoresTheProcessorsProgramState)
{
    open();
    // Sixteen programs, one per channel; channel 15 gets 1951.
    setPrograms ({5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1, 2, 3, 1951});
    tab->runCommand (LibClass::addCurrentCommand);
    ASSERT_TRUE (tab->isDialogOpen());
    EXPECT_EQ (dialogTexts(), (std::vector<juce::String>{"Arrangement name:", "CANCEL", "OK", "-"}));
    EXPECT_TRUE (dialog().editor.isVisible());
    EXPECT_EQ (dialog().editor.getText(), "Untitled");
    // While open, the dialog covers the whole tab; once closed, it is parked at (-100, -100, 50,
    // 50).
    EXPECT_EQ (dialog().getBounds(), tab->getLocalBounds());

    dialog().editor.setText ("Evening Set");
    const int before = log.calls;
    answer (LibClass::okButton);
    EXPECT_FALSE (tab->isDialogOpen());
    EXPECT_EQ (dialog().getBounds(), juce::Rectangle<int> (-100, -100, 50, 50));
    EXPECT_EQ (log.calls, before + 1);
    ASSERT_EQ (list().getNumRows(), 6);
    EXPECT_TRUE (list().isModified());
    juce::MemoryBlock expected;
    processor->getCurrentProgramStateInformation (expected);
    // The new entry's payload equals the processor's current program state byte for byte.
    EXPECT_EQ (bytesOf (getLibraryEntryPayload (list().getEntries()[5])), bytesOf (expected));

    // an empty name stores "Untitled"; CANCEL adds nothing
    tab->runCommand (LibClass::addCurrentCommand);
    dialog().editor.setText ("");
    answer (LibClass::okButton);
    tab->runCommand (LibClass::addCurrentCommand);
    answer (LibClass::cancelButton);
    EXPECT_FALSE (tab->isDialogOpen());

    reopen();
    EXPECT_EQ (namesInFile (libraryFile()), (std::vector<juce::String>{"Starters", "Potatoes", "Meat", "Synths",
                                                                       "Slow Pads", "Evening Set", "Untitled"}));
    EXPECT_EQ (list().getNumRows(), 7);
}

TEST_F (LibClassTest, ApplySetsTheCurrentArrangementFromAnEntry)
{
    open();
    // With no selection, apply does nothing, so channel 0 does not get the first entry's 30.
    tab->runCommand (LibClass::applyCommand); // no selection: nothing
    EXPECT_NE (programs()[0], 30);

    select (0);
    const int before = log.calls;
    tab->runCommand (LibClass::applyCommand);
    EXPECT_EQ (programs(), std::vector<int> (std::begin (starters), std::end (starters)));
    // Apply also sets the mode row to 1.
    EXPECT_EQ (table.value (ParameterTable::modeRow), 1);
    EXPECT_EQ (log.calls, before + 1);

    // A payload that is no program state leaves the arrangement as it is.
    juce::MemoryBlock old ("Z40xxPluginSettings", 19);
    old.append ("Version100", 10);
    old.append (juce::MemoryBlock (300, true).getData(), 300);
    list().addEntry ("Old Form", old);
    select (5);
    tab->runCommand (LibClass::applyCommand);
    EXPECT_EQ (programs(), std::vector<int> (std::begin (starters), std::end (starters)));
}

TEST_F (LibClassTest, RenameWritesTheHeaderAndAnEmptyTextKeepsTheName)
{
    open();
    // Rename needs a selection; without one, no dialog opens.
    tab->runCommand (LibClass::renameCommand); // no selection: no dialog
    EXPECT_FALSE (tab->isDialogOpen());

    select (2);
    tab->runCommand (LibClass::renameCommand);
    EXPECT_EQ (dialogTexts(), (std::vector<juce::String>{"Rename Meat:", "CANCEL", "OK", "-"}));
    EXPECT_EQ (dialog().editor.getText(), "Meat");
    // An empty text keeps the old name and leaves the list unmodified.
    dialog().editor.setText ("");
    answer (LibClass::okButton);
    EXPECT_EQ (names()[2], "Meat");
    EXPECT_FALSE (list().isModified());

    tab->runCommand (LibClass::renameCommand);
    dialog().editor.setText ("Vegetables");
    answer (LibClass::okButton);
    EXPECT_EQ (names()[2], "Vegetables");
    EXPECT_TRUE (list().isModified());

    reopen();
    EXPECT_EQ (namesInFile (libraryFile()),
               (std::vector<juce::String>{"Starters", "Potatoes", "Vegetables", "Synths", "Slow Pads"}));
    // the payload is untouched by the rename
    select (2);
    tab->runCommand (LibClass::applyCommand);
    EXPECT_EQ (programs(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

TEST_F (LibClassTest, DeleteAndDeletingTheLastEntryIsSaved)
{
    open();
    select (1);
    tab->runCommand (LibClass::deleteCommand);
    // The delete question has no text editor; CANCEL keeps all five rows.
    EXPECT_EQ (dialogTexts(), (std::vector<juce::String>{"Delete Potatoes ?", "CANCEL", "OK", "-"}));
    EXPECT_FALSE (dialog().editor.isVisible());
    answer (LibClass::cancelButton);
    EXPECT_EQ (list().getNumRows(), 5);

    tab->runCommand (LibClass::deleteCommand);
    answer (LibClass::okButton);
    EXPECT_EQ (names(), (std::vector<juce::String>{"Starters", "Meat", "Synths", "Slow Pads"}));
    // Deleting clears the selection, so a second delete finds nothing to ask about.
    EXPECT_EQ (list().getSelectedEntry(), -1);
    tab->runCommand (LibClass::deleteCommand); // nothing selected any more
    EXPECT_FALSE (tab->isDialogOpen());

    reopen();
    EXPECT_EQ (namesInFile (libraryFile()), (std::vector<juce::String>{"Starters", "Meat", "Synths", "Slow Pads"}));

    // Deleting every entry leaves an empty library on disk: the old entries do not come back.
    while (list().getNumRows() > 0)
    {
        select (0);
        tab->runCommand (LibClass::deleteCommand);
        answer (LibClass::okButton);
    }
    reopen();
    EXPECT_EQ (list().getNumRows(), 0);
    // Ten bytes is the same size as the "no entries" image below: a count with no entries.
    EXPECT_EQ (libraryFile().getSize(), 10);
}

TEST_F (LibClassTest, ClearAll)
{
    open();
    // NO: cleared without saving; the empty library is what the next opening shows.
    tab->runCommand (LibClass::clearAllCommand);
    // YES is pressed through okButton; the button texts are CANCEL, YES and NO.
    EXPECT_EQ (dialogTexts(), (std::vector<juce::String>{"Save changes?", "CANCEL", "YES", "NO"}));
    answer (LibClass::cancelButton);
    EXPECT_EQ (list().getNumRows(), 5);
    tab->runCommand (LibClass::clearAllCommand);
    // NO clears without saving and marks the list modified, so closing writes the empty list.
    answer (LibClass::noButton);
    EXPECT_FALSE (tab->isDialogOpen());
    EXPECT_EQ (list().getNumRows(), 0);
    EXPECT_TRUE (list().isModified());
    reopen();
    EXPECT_EQ (list().getNumRows(), 0);
    EXPECT_TRUE (namesInFile (libraryFile()).empty());

    // On an empty list: no question.
    tab->runCommand (LibClass::clearAllCommand);
    EXPECT_FALSE (tab->isDialogOpen());
    EXPECT_EQ (list().getNumRows(), 0);

    // YES: the entries are saved to a chosen file first, then cleared.
    list().addEntry ("One", {});
    list().addEntry ("Two", {});
    tab->runCommand (LibClass::clearAllCommand);
    // The queued file answers the save chooser that YES opens; the entries are written there
    // before the list is cleared.
    dialogs.choose (userFile ("kept.vx7_arrlib"));
    answer (LibClass::okButton);
    EXPECT_EQ (list().getNumRows(), 0);
    EXPECT_EQ (namesInFile (userFile ("kept.vx7_arrlib")), (std::vector<juce::String>{"One", "Two"}));

    // YES, then the save dialog cancelled: nothing is cleared.
    list().addEntry ("Three", {});
    tab->runCommand (LibClass::clearAllCommand);
    // A cancelled save cancels the clear too; allAnswered shows the chooser was still asked.
    dialogs.cancel();
    answer (LibClass::okButton);
    EXPECT_EQ (list().getNumRows(), 1);
    EXPECT_TRUE (dialogs.allAnswered());
    reopen();
    // "Three" survives in the working library after the reopen.
    EXPECT_EQ (namesInFile (libraryFile()), (std::vector<juce::String>{"Three"}));
}

TEST_F (LibClassTest, LoadAndSave)
{
    auto other = userFile ("other.vx7_arrlib");
    // The other file, with two entries, is written before the tab first opens.
    auto otherImage = imageOf ({LibraryEntry::make ("Other A", {}), LibraryEntry::make ("Other B", {})});
    other.replaceWithData (otherImage.getData(), otherImage.getSize());
    open();
    // This first open and close writes the built-in entries to the working library.
    close(); // the working library now holds the built-in entries
    open();

    // SAVE writes the list to a chosen file; the list keeps its own.
    dialogs.choose (userFile ("copy.vx7_arrlib"));
    tab->runCommand (LibClass::saveCommand);
    EXPECT_EQ (namesInFile (userFile ("copy.vx7_arrlib")).size(), 5u);
    EXPECT_EQ (dialogs.asked.back().direction, 99);
    // SAVE writes a copy; the list's own file stays the working library.
    EXPECT_EQ (list().getFile(), libraryFile());

    // An unmodified list loads at once. The loaded entries are the working library's from
    // then on: edited, they are saved to "Library.vx7_arrlib" when the tab goes and come back
    // at the next opening, while the chosen file changes only through SAVE.
    dialogs.choose (other);
    const int before = log.calls;
    // An unmodified list loads at once, without a question, and notifies once.
    tab->runCommand (LibClass::loadCommand);
    EXPECT_FALSE (tab->isDialogOpen());
    EXPECT_EQ (names(), (std::vector<juce::String>{"Other A", "Other B"}));
    EXPECT_EQ (log.calls, before + 1);
    EXPECT_EQ (list().getFile(), libraryFile());
    list().addEntry ("Other C", {});
    close();
    juce::MemoryBlock otherAfter;
    ASSERT_TRUE (other.loadFileAsData (otherAfter));
    // "Other C" goes only to the working library; the loaded file keeps its bytes.
    EXPECT_TRUE (otherAfter == otherImage) << "the chosen file is left as it was";
    const std::vector<juce::String> loadedAndEdited{"Other A", "Other B", "Other C"};
    EXPECT_EQ (namesInFile (libraryFile()), loadedAndEdited);
    open();
    EXPECT_EQ (names(), loadedAndEdited);

    // A modified list asks first. YES, then a cancelled save: the load is cancelled too.
    list().addEntry ("Unsaved", {});
    tab->runCommand (LibClass::loadCommand);
    // A modified list asks first; YES followed by a cancelled save leaves the 4 rows as they are.
    EXPECT_EQ (dialogTexts(), (std::vector<juce::String>{"Save changes?", "CANCEL", "YES", "NO"}));
    dialogs.cancel();
    answer (LibClass::okButton);
    EXPECT_EQ (list().getNumRows(), 4);
    EXPECT_TRUE (dialogs.allAnswered());

    // YES, saved: then the file to load is asked for.
    tab->runCommand (LibClass::loadCommand);
    // Two answers are queued in order: first the save target for YES, then the file to load.
    dialogs.choose (userFile ("saved.vx7_arrlib"));
    dialogs.choose (other);
    answer (LibClass::okButton);
    EXPECT_EQ (namesInFile (userFile ("saved.vx7_arrlib")).back(), "Unsaved");
    EXPECT_EQ (names().size(), 2u);

    // NO: straight to the file to load; CANCEL: nothing.
    list().addEntry ("Dropped", {});
    tab->runCommand (LibClass::loadCommand);
    // CANCEL leaves 3 rows; NO then loads the five-entry copy and drops "Dropped" unsaved.
    answer (LibClass::cancelButton);
    EXPECT_EQ (names().size(), 3u);
    tab->runCommand (LibClass::loadCommand);
    dialogs.choose (userFile ("copy.vx7_arrlib"));
    answer (LibClass::noButton);
    EXPECT_EQ (names().size(), 5u);
    EXPECT_EQ (list().getFile(), libraryFile());
    EXPECT_TRUE (dialogs.allAnswered());

    // CLEAR ALL, then LOAD: the loaded entries, not the cleared ones, are the working library.
    tab->runCommand (LibClass::clearAllCommand);
    answer (LibClass::noButton);
    ASSERT_EQ (list().getNumRows(), 0);
    dialogs.choose (other);
    // No dialog button is pressed here: the load goes straight to the queued chooser answer.
    tab->runCommand (LibClass::loadCommand);
    reopen();
    EXPECT_EQ (names(), (std::vector<juce::String>{"Other A", "Other B"}));
    EXPECT_TRUE (dialogs.allAnswered());
}

TEST_F (LibClassTest, TheNameDialogsTakeOnlyTheCharactersOfTheInstrumentsNames)
{
    open();
    select (0);
    tab->runCommand (LibClass::renameCommand);
    auto& editor = dialog().editor;
    editor.selectAll();
    editor.insertTextAtCaret (nameTypedWithForeignCharacters());
    // The editor drops the characters the instrument's names cannot hold.
    EXPECT_EQ (editor.getText(), nameAsTheEditorsTakeIt);
    answer (LibClass::okButton);
    EXPECT_EQ (names()[0], juce::String (nameAsTheEditorsTakeIt));

    // The add-current dialog's editor filters the same way.
    tab->runCommand (LibClass::addCurrentCommand);
    editor.selectAll();
    editor.insertTextAtCaret (nameTypedWithForeignCharacters());
    EXPECT_EQ (editor.getText(), nameAsTheEditorsTakeIt);
}

TEST_F (LibClassTest, LoadOfAFileThatIsNoLibraryChangesNothingAndNamesTheFile)
{
    const auto entryA = LibraryEntry::make ("A", payload (330, 1));
    const auto good = imageOf ({entryA, LibraryEntry::make ("B", {})});
    // The image is taken by value, so each case spoils its own copy of good.
    const auto withByte = [] (juce::MemoryBlock image, size_t at, int value)
    {
        static_cast<juce::uint8*> (image.getData())[at] = (juce::uint8)value;
        return image;
    };
    juce::MemoryBlock random (1000, false);
    // A fixed seed makes the random image the same on every run.
    juce::Random generator (45);
    generator.fillBitsRandomly (random.getData(), random.getSize());
    juce::MemoryBlock longer (good);
    longer.append ("x", 1);
    juce::MemoryBlock shorter (good.getData(), good.getSize() - 1);

    struct Case
    {
        const char* what;
        juce::MemoryBlock image;
    };
    // Each case spoils the good two-entry image in one way; the byte offsets follow good's layout.
    const Case cases[] = {
        {"empty", {}},
        {"3 bytes", block ({1, 0, 0})},
        {"random", random},
        {"no entries (the count 0 alone)", juce::MemoryBlock (10, true)},
        {"count larger than the entries", withByte (good, 0, 3)},
        {"count smaller than the entries", withByte (good, 0, 1)},
        {"count byte of 128", withByte (good, 0, 0x82)},
        {"count with a byte past its value", withByte (good, 7, 1)},
        {"length past the end", withByte (good, 11, 9)},
        {"length short of the entry", withByte (good, 10, 0)},
        {"length byte of 128", withByte (good, 10, 0xac)},
        {"cut short", shorter},
        {"bytes after the last entry", longer},
    };

    open();
    const auto bad = userFile ("bad.vx7_arrlib");
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Row 1 is selected again in each case, so the check that the selection is kept means
        // something.
        select (1);
        const auto namesBefore = names();
        const bool modifiedBefore = list().isModified();
        bad.deleteFile();
        // The file is created afresh, so the empty case really is zero bytes.
        ASSERT_TRUE (bad.create());
        bad.appendData (c.image.getData(), c.image.getSize());
        dialogs.choose (bad);
        tab->runCommand (LibClass::loadCommand);

        EXPECT_EQ (names(), namesBefore);
        EXPECT_EQ (list().getSelectedEntry(), 1);
        EXPECT_EQ (list().isModified(), modifiedBefore);
        auto* box = tab->getMessageBox();
        ASSERT_NE (box, nullptr);
        EXPECT_TRUE (box->isVisible());
        // The message box is a child of the tab, names the file and offers OK only; pressing OK
        // removes it at once.
        EXPECT_EQ (box->getParentComponent(), tab.get());
        EXPECT_TRUE (box->text.contains ("bad.vx7_arrlib")) << box->text;
        EXPECT_FALSE (box->cancelButton.isVisible());
        press (box->okButton, 10, 10);
        EXPECT_EQ (tab->getMessageBox(), nullptr);
        // Pending messages are run so that deferred work finishes before the next case.
        tab->dispatchPendingMessages();
        juce::MemoryBlock after;
        bad.loadFileAsData (after);
        // A failed load leaves the chosen file's bytes as they were.
        EXPECT_TRUE (after == c.image) << "the chosen file is left as it was";
    }

    // The well-formed image the cases spoil loads.
    bad.replaceWithData (good.getData(), good.getSize());
    dialogs.choose (bad);
    tab->runCommand (LibClass::loadCommand);
    EXPECT_EQ (names(), (std::vector<juce::String>{"A", "B"}));
    EXPECT_EQ (tab->getMessageBox(), nullptr);
    EXPECT_TRUE (dialogs.allAnswered());
}

TEST_F (LibClassTest, LoadRefusesDevicesPipesAndHugeFilesQuietlyWithoutWaiting)
{
    // A reader that opened this pipe and waited would block, since nothing ever writes to it.
    PipeWithoutWriter pipe (userFile ("pipe.vx7_arrlib"));
    // A library whose entries a reader of any length would take, made too large by zeros after.
    const auto huge =
        makeSparseFile (userFile ("huge.vx7_arrlib"), imageOf ({LibraryEntry::make ("Huge", payload (330, 2))}),
                        (juce::int64)LibraryFile::largestFile + 1);
    open();
    for (const auto& f : {emptyDevice(), endlessZeroDevice(), pipe.file(), huge})
    {
        SCOPED_TRACE (f.getFullPathName());
        select (2);
        const auto namesBefore = names();
        dialogs.choose (f);
        tab->runCommand (LibClass::loadCommand);
        EXPECT_EQ (names(), namesBefore);
        EXPECT_EQ (list().getSelectedEntry(), 2);
        // Each special file is refused with no message box, and the names and selection are kept.
        EXPECT_EQ (tab->getMessageBox(), nullptr) << "refused quietly";
    }
    // Shows the load neither opened nor read the pipe in a way that waited.
    EXPECT_FALSE (pipe.readerWaited()) << "the load waited on a pipe nobody writes to";
    EXPECT_TRUE (dialogs.allAnswered());
}

TEST_F (LibClassTest, PreviewShowsTheSelectedArrangement)
{
    open();
    select (0);
    auto& preview = tab->getPreview();
    EXPECT_FALSE (preview.empty);
    EXPECT_EQ (preview.title, "Starters");
    auto& programBank = *processor->state.objectStore.programBank;
    for (int ch = 0; ch < 16; ++ch)
    {
        SCOPED_TRACE (ch);
        const auto& c = preview.channels[(size_t)ch];
        // The number is the program as text, the category is byte 30 of its bank record, and the
        // labels run from "1." to "16.".
        EXPECT_EQ (c.number, LibPreview::numberText (starters[ch]));
        EXPECT_EQ (c.name, programBank.getProgramName (starters[ch]));
        EXPECT_TRUE (c.name.isNotEmpty());
        const auto record = programBank.bankData.getRecord (starters[ch]);
        EXPECT_EQ (c.category, (int)static_cast<const juce::uint8*> (record.getData())[30]);
        EXPECT_EQ (preview.channelLabels[(size_t)ch], juce::String (ch + 1) + ".");
    }
    EXPECT_EQ (preview.channels[0].number, "0030");
    // every built-in arrangement plays programs of the factory bank
    for (int row = 1; row < 5; ++row)
    {
        select (row);
        EXPECT_EQ (preview.title, defaultNames[row]);
        for (auto& c : preview.channels)
            EXPECT_TRUE (c.name.isNotEmpty() && c.number != "0000") << row << " " << c.number;
    }
    select (0);
    EXPECT_EQ (preview.channels[2].number, "1951");
    EXPECT_EQ (LibPreview::numberText (7), "0007");
    EXPECT_EQ (LibPreview::numberText (123), "0123");
    // numberText pads to four digits but never cuts: 10000 keeps five.
    EXPECT_EQ (LibPreview::numberText (10000), "10000");

    // an entry whose payload is no program state shows program 0 everywhere; so does a short one
    list().addEntry ("Not a state", payload (329, 3));
    list().addEntry ("", {});
    select (5);
    EXPECT_EQ (preview.title, "Not a state");
    for (auto& c : preview.channels)
        EXPECT_EQ (c.number, "0000");
    select (6);
    EXPECT_EQ (preview.title, "");
    EXPECT_EQ (preview.channels[15].number, "0000");

    // a state cut short reads as zero-filled: its first programs still show
    juce::MemoryBlock state;
    juce::MemoryBlock record (300, true);
    record[25] = 42;
    // A 300-byte record with byte 25 set to 42, cut to 60 bytes: channel 0 shows 0042, and the
    // missing rest reads as zeros.
    ProgramStateBlob::append (record, state);
    list().addEntry ("Cut", juce::MemoryBlock (state.getData(), 60));
    select (7);
    EXPECT_EQ (preview.channels[0].number, "0042");
    EXPECT_EQ (preview.channels[1].number, "0000");
}

TEST_F (LibClassTest, Snapshots)
{
    open();
    for (int i = 0; i < 20; ++i)
        list().addEntry ("Gig " + juce::String (i + 1), {});
    // Pressed directly rather than through select, so the list stays unscrolled and row 3 is
    // "Synths".
    press (list(), 20, 3 * QelFile::rowHeight + 10); // "Synths", the list not scrolled
    list().dispatchPendingMessages();
    EXPECT_EQ (tab->getPreview().title, "Synths");
    auto image = snapshotOf (*tab);
    saveTestImage (image, "librarian_tab");
    EXPECT_EQ (image.getPixelAt (500, 5), juce::Colour (0xff0a0a0a)); // the line at y 4
    EXPECT_EQ (image.getPixelAt (10, 300), juce::Colour (0xff373535));
    // the preview's rows are outlined
    EXPECT_EQ (image.getPixelAt (364 + 140, 10 + 32), juce::Colour (0xff7b7f94));

    select (1);
    tab->runCommand (LibClass::renameCommand);
    image = snapshotOf (*tab);
    saveTestImage (image, "librarian_tab_rename");
    // Each dialog is cancelled after its snapshot, so the tab ends without an open dialog.
    answer (LibClass::cancelButton);
    tab->runCommand (LibClass::clearAllCommand);
    saveTestImage (snapshotOf (*tab), "librarian_tab_question");
    answer (LibClass::cancelButton);
}
