#include "librarian/QelFile.h"

#include "LibraryTestSupport.h"
#include "support/AppDataSandbox.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

using namespace libtest;

namespace
{
struct QelFileTest : AppDataTest
{
    juce::File folder() const { return sandbox.home().getChildFile ("libs"); }
    juce::File own() const { return folder().getChildFile ("own.vx7_arrlib"); }

    std::unique_ptr<QelFile> makeList (int rows = 10)
    {
        folder().createDirectory();
        auto l = std::make_unique<QelFile> (own());
        l->setRowWidth (302);
        l->setBounds (0, 0, 334, QelFile::rowHeight * rows);
        return l;
    }

    static void fill (QelFile& l, int n)
    {
        for (int i = 0; i < n; ++i)
            l.addEntry ("Entry " + juce::String (i + 1), payload (330, i));
    }

    static std::vector<juce::String> names (const QelFile& l)
    {
        std::vector<juce::String> v;
        for (auto& e : l.getEntries())
            v.push_back (getLibraryEntryName (e));
        return v;
    }

    static std::vector<ControlEvent> drain (QelFile& l)
    {
        std::vector<ControlEvent> v;
        for (auto w : l.events)
            v.push_back (ControlEvent::unpack (w));
        l.events.clear();
        return v;
    }
};
} // namespace

TEST_F (QelFileTest, AddRemoveAndResetKeepRowsSelectionAndModifiedFlag)
{
    auto l = makeList();
    EXPECT_EQ (l->getRowWidth(), 302);
    EXPECT_EQ (QelFile (own()).getRowWidth(), 242);
    fill (*l, 3);
    EXPECT_EQ (l->getNumRows(), 3);
    EXPECT_TRUE (l->isModified());
    EXPECT_EQ (l->getSelectedEntry(), -1);

    press (*l, 10, 34 + 5); // second row
    EXPECT_EQ (l->getSelectedRow(), 1);
    EXPECT_EQ (l->getSelectedEntry(), 1);
    l->addEntry ("Added", {}); // the selection stays
    EXPECT_EQ (l->getSelectedEntry(), 1);

    l->setModified (false);
    EXPECT_TRUE (l->renameSelected ("Renamed"));
    EXPECT_TRUE (l->isModified());
    l->setModified (false);
    l->removeSelected();
    EXPECT_TRUE (l->isModified());
    EXPECT_EQ (names (*l), (std::vector<juce::String>{"Entry 1", "Entry 3", "Added"}));
    EXPECT_EQ (l->getSelectedEntry(), -1);
    EXPECT_EQ (l->getSelectedRow(), -1);

    // without a selection, the operations on the selected entry do nothing
    l->setModified (false);
    l->removeSelected();
    EXPECT_FALSE (l->renameSelected ("X"));
    EXPECT_EQ (l->getNumRows(), 3);
    EXPECT_FALSE (l->isModified());

    l->removeAll();
    EXPECT_EQ (l->getNumRows(), 0);
    EXPECT_TRUE (l->isModified());
}

TEST_F (QelFileTest, LoadingReplacesTheListAndAnswersForPathsThatNameNothing)
{
    auto l = makeList();
    fill (*l, 2);
    EXPECT_FALSE (l->loadFile (juce::File()));
    EXPECT_FALSE (l->loadFile (folder().getChildFile ("missing.vx7_arrlib")));
    EXPECT_FALSE (l->loadFile (folder()));
    EXPECT_EQ (l->getNumRows(), 2);
    EXPECT_TRUE (l->isModified());

    auto other = folder().getChildFile ("other.vx7_arrlib");
    other.replaceWithData (imageOf ({LibraryEntry::make ("A", {}), {}, LibraryEntry::make ("C", {})}).getData(),
                           10 + 10 + 300 + 10 + 10 + 300);
    press (*l, 10, 5);
    ASSERT_TRUE (l->loadFile (other));
    EXPECT_EQ (names (*l), (std::vector<juce::String>{"A", "", "C"}));
    EXPECT_FALSE (l->isModified());
    EXPECT_EQ (l->getSelectedEntry(), -1);
    EXPECT_EQ (l->getFile(), own()); // loading never moves the list's own file

    // An empty library (11 bytes or fewer, or a count of 0) loads as an empty list: the
    // previous file's entries do not stay on show as if they were this file's.
    for (auto image : {juce::MemoryBlock (10, true), juce::MemoryBlock (11, true), juce::MemoryBlock (40, true)})
    {
        fill (*l, 2);
        other.replaceWithData (image.getData(), image.getSize());
        ASSERT_TRUE (l->loadFile (other));
        EXPECT_EQ (l->getNumRows(), 0);
        EXPECT_FALSE (l->isModified());
    }
}

TEST_F (QelFileTest, SavingKeepsEmptyEntriesInTheirPlace)
{
    auto l = makeList();
    l->addEntry ("First", payload (330, 1));
    l->parseLibraryData (imageOf (
        {LibraryEntry::make ("First", payload (330, 1)), {}, LibraryEntry::make ("Third", payload (330, 3)), {}}));
    l->resetView();
    ASSERT_EQ (l->getNumRows(), 4);
    ASSERT_TRUE (l->saveFile (own()));
    EXPECT_FALSE (l->isModified());

    juce::MemoryBlock image;
    ASSERT_TRUE (own().loadFileAsData (image));
    EXPECT_EQ (image.getSize(), 10u + 4u * 10u + 2u * 630u);
    EXPECT_EQ (bytesOf (image, 20 + 630, 10), std::vector<int> (10, 0)); // the empty entry, a length of 0

    auto again = makeList();
    ASSERT_TRUE (again->loadFile (own()));
    EXPECT_EQ (names (*again), (std::vector<juce::String>{"First", "", "Third", ""}));
    EXPECT_TRUE (again->getEntries()[3].isEmpty());
}

TEST_F (QelFileTest, AnEmptyListIsWrittenOnlyWhenItWasCleared)
{
    auto l = makeList();
    own().replaceWithData (imageOf ({LibraryEntry::make ("Kept", {})}).getData(), 320);

    // A list that was never filled leaves the file alone.
    EXPECT_TRUE (l->saveFile (own()));
    EXPECT_EQ (own().getSize(), 320);

    // A list that was cleared (or lost its last entry) is saved as an empty library, and
    // loads back empty.
    fill (*l, 1);
    press (*l, 10, 5);
    l->removeSelected();
    ASSERT_TRUE (l->saveFile (own()));
    juce::MemoryBlock image;
    own().loadFileAsData (image);
    EXPECT_EQ (bytesOf (image), std::vector<int> (10, 0));
    EXPECT_FALSE (l->isModified());
    auto again = makeList();
    fill (*again, 1);
    ASSERT_TRUE (again->loadFile (own()));
    EXPECT_EQ (again->getNumRows(), 0);
}

TEST_F (QelFileTest, AFailedWriteKeepsTheOldFileAndTheModifiedFlag)
{
    auto l = makeList();
    fill (*l, 1);
    ASSERT_TRUE (l->saveFile (own()));
    juce::MemoryBlock before;
    own().loadFileAsData (before);

    fill (*l, 3);
    EXPECT_FALSE (withFullDisk ([&] { return l->saveFile (own()); }));
    EXPECT_TRUE (l->isModified());
    juce::MemoryBlock after;
    own().loadFileAsData (after);
    EXPECT_TRUE (after == before);
    juce::Array<juce::File> files;
    folder().findChildFiles (files, juce::File::findFiles, false, "*");
    EXPECT_EQ (files.size(), 1); // no temporary file left behind

    EXPECT_FALSE (l->saveFile (folder())); // a folder in the file's place
    EXPECT_TRUE (l->isModified());
    EXPECT_TRUE (l->saveFile (own()));
    EXPECT_FALSE (l->isModified());
}

TEST_F (QelFileTest, FileDialogs)
{
    auto l = makeList();
    fill (*l, 2);
    FileDialogAnswers dialogs;

    auto saved = folder().getChildFile ("saved");
    dialogs.choose (saved); // the extension is added as the dialog adds it
    ASSERT_TRUE (l->saveAs());
    auto savedFile = folder().getChildFile ("saved.vx7_arrlib");
    ASSERT_TRUE (savedFile.existsAsFile());
    EXPECT_EQ (l->getFile(), own());
    ASSERT_EQ (dialogs.asked.size(), 1u);
    EXPECT_EQ (dialogs.asked[0].direction, 99);
    EXPECT_EQ (dialogs.asked[0].mode, 109);
    EXPECT_EQ (dialogs.asked[0].defaultName, "Untitled");

    dialogs.cancel();
    EXPECT_FALSE (l->saveAs());

    l->addEntry ("Third", {});
    dialogs.cancel();
    EXPECT_EQ (l->browseAndLoad(), QelFile::LoadOutcome::cancelled);
    EXPECT_EQ (l->getNumRows(), 3);

    // A loaded file gives the list its entries; the list's own file stays.
    dialogs.choose (savedFile);
    juce::File chosen;
    ASSERT_EQ (l->browseAndLoad (&chosen), QelFile::LoadOutcome::loaded);
    EXPECT_EQ (chosen, savedFile);
    EXPECT_EQ (l->getNumRows(), 2);
    EXPECT_EQ (l->getFile(), own());
    EXPECT_EQ (dialogs.asked.back().direction, 98);
    EXPECT_EQ (dialogs.asked.back().mode, 9);
    EXPECT_EQ (dialogs.asked.back().defaultName, "");
    EXPECT_TRUE (dialogs.allAnswered());
}

//==============================================================================
TEST_F (QelFileTest, PressesQueueTheirWords)
{
    auto l = makeList (4);
    // Popup presses queue their word with or without rows.
    press (*l, 50, 5, rightButton);
    auto words = drain (*l);
    ASSERT_EQ (words.size(), 1u);
    EXPECT_EQ (words[0].kind, 91);

    fill (*l, 3);
    press (*l, 20, 34 * 2 + 10);
    words = drain (*l);
    ASSERT_EQ (words.size(), 1u);
    EXPECT_EQ (words[0].kind, 7);
    EXPECT_EQ (words[0].value, 2);

    // below the last row: the last row
    press (*l, 20, 34 * 3 + 10);
    EXPECT_EQ (drain (*l)[0].value, 2);

    press (*l, 200, 10, rightButton);
    words = drain (*l);
    ASSERT_EQ (words.size(), 2u);
    EXPECT_EQ (words[0].kind, 7);
    EXPECT_EQ (words[0].value, 0);
    EXPECT_EQ (words[1].kind, 88);
    press (*l, 100, 10, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier));
    EXPECT_EQ (drain (*l)[1].kind, 91);

    l->mouseDoubleClick (mouseAt (*l, 20, 10, leftButton));
    words = drain (*l);
    ASSERT_EQ (words.size(), 1u);
    EXPECT_EQ (words[0].kind, 13);

    // x = 0 and the scroll zone select nothing
    press (*l, 0, 40);
    press (*l, 290, 40);
    EXPECT_TRUE (drain (*l).empty());
    EXPECT_EQ (l->getSelectedEntry(), 0);

    {
        struct Counter : juce::ChangeListener
        {
            int n = 0;
            void changeListenerCallback (juce::ChangeBroadcaster*) override { ++n; }
        } counter;
        l->addChangeListener (&counter);
        press (*l, 20, 5);
        l->dispatchPendingMessages();
        EXPECT_EQ (counter.n, 1);
        l->removeChangeListener (&counter);
    }
}

TEST_F (QelFileTest, ScrollZoneWheelAndThumb)
{
    auto l = makeList (10); // 10 rows fit, 340 pixels
    fill (*l, 30);
    EXPECT_EQ (l->getVisibleRows(), 10);

    // A press in the scroll zone below the thumb steps down and repeats every 200 ms until
    // the release; it selects nothing.
    press (*l, 302 - 20, 300);
    EXPECT_EQ (l->getFirstVisibleRow(), 1);
    EXPECT_EQ (l->getSelectedEntry(), -1);
    EXPECT_TRUE (l->isTimerRunning());
    EXPECT_EQ (l->getTimerInterval(), 200);
    l->timerCallback();
    l->timerCallback();
    EXPECT_EQ (l->getFirstVisibleRow(), 3);
    release (*l, 282, 300);
    EXPECT_FALSE (l->isTimerRunning());

    // above the thumb: up
    press (*l, 320, 0);
    EXPECT_EQ (l->getFirstVisibleRow(), 2);
    release (*l, 320, 0);

    // The wheel, within the rows at both ends: a step back after overshooting moves at once.
    for (int i = 0; i < 50; ++i)
        wheel (*l, -1.0f);
    EXPECT_EQ (l->getFirstVisibleRow(), 20);
    EXPECT_EQ (l->getScrollPosition(), 20);
    wheel (*l, 1.0f);
    EXPECT_EQ (l->getFirstVisibleRow(), 19);
    for (int i = 0; i < 50; ++i)
        wheel (*l, 1.0f);
    EXPECT_EQ (l->getScrollPosition(), 0);
    wheel (*l, -1.0f);
    EXPECT_EQ (l->getFirstVisibleRow(), 1);

    // The thumb: a press on it drags; the list follows the pointer.
    l->scrollTo (0);
    press (*l, 320, 20);
    EXPECT_EQ (l->getFirstVisibleRow(), 0);
    dragTo (*l, 320, 23 + 297 / 2);
    EXPECT_EQ (l->getFirstVisibleRow(), (int)(20.0f / 297.0f * 148.0f));
    dragTo (*l, 320, 1000);
    EXPECT_EQ (l->getFirstVisibleRow(), 20);
    dragTo (*l, 320, -50);
    EXPECT_EQ (l->getFirstVisibleRow(), 0);
    release (*l, 320, 0);

    // A row drag past the bottom edge scrolls down, past the top edge up.
    press (*l, 20, 10);
    dragTo (*l, 20, 400);
    dragTo (*l, 20, 400);
    EXPECT_EQ (l->getFirstVisibleRow(), 2);
    dragTo (*l, 20, -3);
    EXPECT_EQ (l->getFirstVisibleRow(), 1);
    EXPECT_EQ (l->getSelectedEntry(), 0);
    // a press lands on the row shown there
    press (*l, 20, 34 * 3 + 1);
    EXPECT_EQ (l->getSelectedEntry(), 4);

    // With every row on show there is no scroll zone and the wheel does nothing.
    auto few = makeList (10);
    fill (*few, 10);
    wheel (*few, -1.0f);
    press (*few, 320, 300);
    EXPECT_EQ (few->getFirstVisibleRow(), 0);
    EXPECT_FALSE (few->isTimerRunning());
}

TEST_F (QelFileTest, ATallerListScrollsBackWithinItsRows)
{
    auto l = makeList (5);
    fill (*l, 12);
    l->scrollTo (7);
    EXPECT_EQ (l->getFirstVisibleRow(), 7);
    l->setSize (334, 34 * 10);
    EXPECT_EQ (l->getFirstVisibleRow(), 2);
    snapshotOf (*l); // paints only rows that exist
}

TEST_F (QelFileTest, Snapshot)
{
    auto l = makeList (8);
    fill (*l, 14);
    l->addEntry (juce::String::repeatedString ("A very long arrangement name ", 4), {});
    l->scrollTo (3);
    press (*l, 20, 34 * 2 + 10); // selects row 6
    const auto image = snapshotOf (*l);
    saveTestImage (image, "librarian_list");

    // background, a row box, the selected row box
    EXPECT_EQ (image.getPixelAt (300 - 1, 2), juce::Colour (0xff373535));
    EXPECT_EQ (image.getPixelAt (150, 34 + 17), juce::Colour (0xff3b3b43));
    EXPECT_EQ (image.getPixelAt (150, 68 + 17), juce::Colour (0xff7b7f95));
    // the thumb sits on its track below the top, after three of fifteen rows
    EXPECT_NE (image.getPixelAt (302 + 14, 272 * 3 / 7 + 21), image.getPixelAt (302 + 14, 2));
}
