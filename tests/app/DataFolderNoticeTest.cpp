// A data folder restored with the wrong owner: no file of it can be read and the folder cannot be
// written. The real main screen in its window tells all that the start found in one message box
// with OK alone, each file on its own line in words that hold whatever happens later in the run;
// the library, read when its window opens, is told in a box of its own over that window.
#include "app/DataFolderNotice.h"

#include "EndToEndArrangementSteps.h"
#include "app/AboutPanel.h"
#include "link/PortsFile.h"
#include "link/SettingsFile.h"
#include "model/BankFilePaths.h"
#include "model/DataFolderFiles.h"
#include "support/Snapshot.h"

namespace
{
struct DataFolderNoticeTest : EndToEndArrangementSteps
{
    /** The files the start reads. */
    static juce::StringArray filesReadAtStart()
    {
        juce::StringArray names;
        for (const auto& f :
             {programDataFilePath(), multiDataFilePath(), fxChainDataFilePath(), multiInfoDataFilePath(),
              keyMapDataFilePath(), patIntDataFilePath(), patShiftDataFilePath(), patVelDataFilePath(),
              songDataFilePath(), algDataFilePath(), arpDataFilePath()})
            names.add (f.getFileName());
        names.add (SettingsFile::fileName);
        names.add (PortsFile::fileName);
        return names;
    }

    juce::Component& mainWindow() const { return *screen().getTopLevelComponent(); }

    /** The message box shown over a window: its OK button is the only button of the row and
        lies in the middle; a click at its middle goes to it. */
    static void clickTheOnlyButton (juce::Component& window, Message_Box& box)
    {
        EXPECT_FALSE (box.cancelButton.isVisible()) << "the box asks nothing";
        const auto ok = box.okButton.getBounds();
        EXPECT_NEAR (ok.getCentreX(), box.getWidth() / 2, 1) << "OK lies in the middle";
        for (int x = ok.getX() - 200; x < ok.getRight() + 200; x += 2)
        {
            auto* under = window.getComponentAt (window.getLocalPoint (&box, juce::Point<int> (x, ok.getCentreY())));
            const bool onOk = under == &box.okButton || box.okButton.isParentOf (under);
            EXPECT_TRUE (under == &box || onOk) << "another control at x " << x;
            EXPECT_EQ (onOk, ok.contains (x, ok.getCentreY())) << "x " << x;
        }
        clickAt (window, window.getLocalPoint (&box, ok.getCentre()));
    }

    /** The rows of the box's own picture above its buttons that show text, as runs of rows (one
        run a line); false when a lit pixel lies at the box's edge or over the buttons. */
    static bool textLines (Message_Box& box, int& lines)
    {
        const auto picture = box.createComponentSnapshot (box.getLocalBounds());
        lines = 0;
        bool inLine = false, inside = true;
        for (int y = 0; y < picture.getHeight(); ++y)
        {
            bool lit = false;
            for (int x = 0; x < picture.getWidth(); ++x)
                if (picture.getPixelAt (x, y).getBrightness() > 0.5f &&
                    ! box.okButton.getBounds().expanded (2).contains (x, y))
                {
                    lit = true;
                    inside = inside && x > 2 && x < picture.getWidth() - 3 && y > 2 && y < box.okButton.getY();
                }
            lines += lit && ! inLine ? 1 : 0;
            inLine = lit;
        }
        return inside;
    }
};
} // namespace

TEST_F (DataFolderNoticeTest, AFolderWithTheWrongOwnerIsToldInOneBoxAndTheLibraryOverItsWindow)
{
    ASSERT_TRUE (applicationFolder().createDirectory());
    auto names = filesReadAtStart();
    for (const auto& name : names)
        ASSERT_TRUE (applicationFolderFile (name).replaceWithText ("the user's " + name));
    names.add (getLibraryFilePath().getFileName());
    ASSERT_TRUE (getLibraryFilePath().replaceWithText ("the user's " + names[names.size() - 1]));
    DataFolderFiles::setAccess ({[] (const juce::File& f) { return DataFolderFiles::isInFolder (f); },
                                 [] (const juce::File& f) { return DataFolderFiles::isInFolder (f); }});

    // As the application starts: the folder is checked, then the session reads its files.
    EXPECT_FALSE (DataFolderFiles::checkFolderWritable());
    start();
    ASSERT_NE (closeCoverUntilANoticeShows(), nullptr);
    auto& notice = *screen().getDataFolderNotice();

    // One box: a sentence for the folder, one for the files that could not be read, then
    // their names, a line each. Nothing is written in this run, so no file is said to be kept
    // under another name.
    auto* box = notice.getShownBox();
    const auto told = juce::StringArray::fromLines (box->text);
    ASSERT_EQ (told.size(), 3 + names.size() - 1) << box->text;
    EXPECT_EQ (told[0], "The data folder cannot be written: changes will not be kept");
    EXPECT_EQ (told[1], "");
    EXPECT_EQ (told[2], "These files could not be read: they are left as they are, and their changes will "
                        "not be kept:");
    for (const auto& name : names)
    {
        if (name != getLibraryFilePath().getFileName())
        {
            EXPECT_TRUE (told.contains ("\"" + name + "\"")) << name;
        }
    }
    EXPECT_FALSE (box->text.contains ("unreadable")) << box->text;

    // The box covers the window and its text fits it above OK, a name a line.
    EXPECT_EQ (box->getParentComponent(), &screen());
    EXPECT_EQ (box->getBounds(), screen().getLocalBounds());
    EXPECT_EQ (screen().getLocalBounds(), juce::Rectangle<int> (0, 0, 1024, 768));
    int lines = 0;
    EXPECT_TRUE (textLines (*box, lines)) << "the text runs off the box or over OK";
    EXPECT_GE (lines, told.size() - 1);
    EXPECT_TRUE (box->getLocalBounds().contains (box->okButton.getBounds()));
    saveTestImage (mainWindow().createComponentSnapshot (mainWindow().getLocalBounds()), "data-folder-notices");

    clickTheOnlyButton (mainWindow(), *box);
    pumpFor (100);
    EXPECT_EQ (notice.getShownBox(), nullptr) << "all was told in the one box";

    // The library is read when its window opens: its notice is told over that window.
    auto& manager = openLibrary();
    ASSERT_TRUE (pumpUntil ([&] { return notice.getShownBox() != nullptr; }, 5000));
    box = notice.getShownBox();
    EXPECT_EQ (box->text, FolderNotice::leftInPlace ("Library.vx7_arrlib").text());
    EXPECT_EQ (box->getParentComponent(), &manager);
    EXPECT_EQ (box->getBounds(), manager.getLocalBounds());
    clickTheOnlyButton (*manager.getTopLevelComponent(), *box);
    pumpFor (100);
    EXPECT_EQ (notice.getShownBox(), nullptr);
    closeLibrary (manager);
    EXPECT_EQ (notice.getShownBox(), nullptr) << "nothing more to tell";

    // What was told holds: at quit every file is left as it was, and nothing is added.
    quit();
    DataFolderFiles::setAccess ({});
    for (const auto& name : names)
        EXPECT_EQ (applicationFolderFile (name).loadFileAsString(), "the user's " + name) << name;
    EXPECT_EQ (applicationFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), names.size());
}

// A data folder restored with the wrong owner but writable again: the 13 files that could not be
// read in one sentence and their names, over a small window. Where the names do not all fit,
// those that fit are shown and "and N more" tells how many are not; OK stays inside the box.
TEST_F (DataFolderNoticeTest, ManyNoticesInASmallWindowKeepOKInsideTheBox)
{
    ASSERT_TRUE (applicationFolder().createDirectory());
    const auto names = filesReadAtStart();
    for (const auto& name : names)
        ASSERT_TRUE (applicationFolderFile (name).replaceWithText ("the user's " + name));
    DataFolderFiles::setAccess ({[] (const juce::File& f) { return DataFolderFiles::isInFolder (f); }, {}});
    // One more file, of the kind that is never written.
    ASSERT_TRUE (applicationFolderFile ("preset bank.vx7_arrbank").replaceWithText ("the user's preset bank"));

    start();
    mainWindow().setSize (500, 300);
    ASSERT_NE (closeCoverUntilANoticeShows(), nullptr);
    auto& notice = *screen().getDataFolderNotice();
    auto* box = notice.getShownBox();
    ASSERT_EQ (box->getBounds(), juce::Rectangle<int> (0, 0, 500, 300));
    saveTestImage (mainWindow().createComponentSnapshot (mainWindow().getLocalBounds()), "data-folder-notices-500x300");

    // Each kind in a sentence of its own; each file named once.
    const auto told = juce::StringArray::fromLines (box->text);
    EXPECT_TRUE (told.contains (FolderNotice::builtInUsed ("preset bank.vx7_arrbank").text()));
    const auto keptSentence = told.indexOf ("These files could not be read: each is left as it is, and before it is "
                                            "next written it is kept with \".unreadable\" added to its name:");
    ASSERT_GE (keptSentence, 0) << box->text;
    for (const auto& name : names)
        EXPECT_TRUE (told.contains ("\"" + name + "\"")) << name;

    // OK and the text lie inside the box, the text above OK.
    EXPECT_TRUE (box->getLocalBounds().contains (box->okButton.getBounds())) << box->okButton.getBounds().toString();
    int lines = 0;
    EXPECT_TRUE (textLines (*box, lines)) << "the text runs off the box or over OK";
    EXPECT_LE (box->textTop + box->textHeight, box->okButton.getY());
    clickTheOnlyButton (mainWindow(), *box);
    pumpFor (100);
    EXPECT_EQ (notice.getShownBox(), nullptr);
}
