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
    ASSERT_TRUE (getLibraryFilePath().replaceWithText ("the user's library"));
    DataFolderFiles::setAccess ({[] (const juce::File& f) { return DataFolderFiles::isInFolder (f); },
                                 [] (const juce::File& f) { return DataFolderFiles::isInFolder (f); }});

    // As the application starts: the folder is checked, then the session reads its files.
    EXPECT_FALSE (DataFolderFiles::checkFolderWritable());
    start();
    pumpFor (500);
    if (screen().isAboutShown())
        click (*screen().getAboutPanel());
    ASSERT_TRUE (pumpUntil ([this] { return ! screen().isAboutShown(); }, 10000));
    auto& notice = *screen().getDataFolderNotice();
    ASSERT_TRUE (pumpUntil ([&] { return notice.getShownBox() != nullptr; }, 5000));

    // One box, a line for each file and one for the folder.
    auto* box = notice.getShownBox();
    juce::StringArray expected (DataFolderFiles::folderNotWritableNotice());
    for (const auto& name : names)
        expected.add (DataFolderFiles::keptAsideNotice (name, name + ".unreadable"));
    auto told = juce::StringArray::fromLines (box->text);
    EXPECT_EQ (told.size(), expected.size()) << box->text;
    told.sort (false);
    expected.sort (false);
    EXPECT_EQ (told, expected);
    // The words hold whether or not the file is written later in the run (the ports file is
    // written only when its ports change).
    EXPECT_TRUE (told.contains ("\"vx7ports.dat\" could not be read: it is left as it is, and before it is next "
                                "written it is kept as \"vx7ports.dat.unreadable\""));

    // The box covers the window and its text fits it above OK, each notice on a line or more.
    EXPECT_EQ (box->getParentComponent(), &screen());
    EXPECT_EQ (box->getBounds(), screen().getLocalBounds());
    EXPECT_EQ (screen().getLocalBounds(), juce::Rectangle<int> (0, 0, 1024, 768));
    int lines = 0;
    EXPECT_TRUE (textLines (*box, lines)) << "the text runs off the box or over OK";
    EXPECT_GE (lines, expected.size());
    EXPECT_TRUE (box->getLocalBounds().contains (box->okButton.getBounds()));
    saveTestImage (mainWindow().createComponentSnapshot (mainWindow().getLocalBounds()), "data-folder-notices");

    clickTheOnlyButton (mainWindow(), *box);
    pumpFor (100);
    EXPECT_EQ (notice.getShownBox(), nullptr) << "all was told in the one box";

    // The library is read when its window opens: its notice is told over that window.
    auto& manager = openLibrary();
    ASSERT_TRUE (pumpUntil ([&] { return notice.getShownBox() != nullptr; }, 5000));
    box = notice.getShownBox();
    EXPECT_EQ (box->text, DataFolderFiles::keptAsideNotice ("Library.vx7_arrlib", "Library.vx7_arrlib.unreadable"));
    EXPECT_EQ (box->getParentComponent(), &manager);
    EXPECT_EQ (box->getBounds(), manager.getLocalBounds());
    clickTheOnlyButton (*manager.getTopLevelComponent(), *box);
    pumpFor (100);
    EXPECT_EQ (notice.getShownBox(), nullptr);
    closeLibrary (manager);
    EXPECT_EQ (notice.getShownBox(), nullptr) << "nothing more to tell";
}
