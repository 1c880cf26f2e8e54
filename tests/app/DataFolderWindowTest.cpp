// The real application on a damaged data folder: it says what it found in its message box and
// keeps the user's file; a second start on the same folder says the application is running.
#include "WholeWindowTest.h"
#include "app/AlreadyRunningWindow.h"
#include "model/AppLookAndFeel.h"
#include "model/DataFolderFiles.h"
#include "model/DataFolderLock.h"
#include "support/Snapshot.h"
#include "widgets/Message_Box.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
class DataFolderWindowTest : public WholeWindowTest
{
protected:
    /** Where the window's message box of this size shows its OK button, and whether the window's
        pixels show the box's text and OK alone: from the top of its text to the bottom of OK,
        every pixel that the box's own painting lights is light on screen, and every pixel it
        leaves dark is dark (the box darkens the screen beneath to at most an eighth of its
        brightness). */
    static bool showsMessage (const juce::Image& shot, juce::Point<int> boxOrigin, int width, int height,
                              const juce::String& text, juce::Point<int>* okCentre = nullptr)
    {
        AppLookAndFeel look; // the application's fonts, as in its window
        juce::LookAndFeel::setDefaultLookAndFeel (&look);
        Message_Box box (text, 0, width, height, Message_Box::Buttons::okAlone);
        juce::Image own (juce::Image::ARGB, width, height, true);
        {
            juce::Graphics g (own);
            g.fillAll (juce::Colours::black);
            box.paintEntireComponent (g, false);
        }
        if (okCentre != nullptr)
            *okCentre = box.okButton.getBounds().getCentre() + boxOrigin;
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);

        int lit = 0, wrong = 0;
        for (int y = box.textTop; y < box.okButton.getBottom(); ++y)
            for (int x = 0; x < width; ++x)
            {
                const float mine = own.getPixelAt (x, y).getBrightness();
                const float onScreen = shot.getPixelAt (boxOrigin.x + x, boxOrigin.y + y).getBrightness();
                if (mine > 0.8f)
                {
                    ++lit;
                    wrong += onScreen < 0.6f ? 1 : 0;
                }
                else if (mine < 0.05f)
                    wrong += onScreen > 0.3f ? 1 : 0;
            }
        return lit > 100 && wrong < lit / 50;
    }

    /** The application started from here cannot open these files for reading, whoever runs the
        test, root included: it starts with the library that refuses them preloaded. */
    struct UnreadableInChild
    {
        explicit UnreadableInChild (const char* names)
        {
            setenv ("LD_PRELOAD", VX7_UNREADABLE_SHIM, 1);
            setenv ("VX7_SHIM_UNREADABLE", names, 1);
        }
        ~UnreadableInChild()
        {
            unsetenv ("LD_PRELOAD");
            unsetenv ("VX7_SHIM_UNREADABLE");
        }
    };

    /** The application started from here can create and write no file in the folder, whoever
        runs the test, root included. */
    struct ReadOnlyInChild
    {
        explicit ReadOnlyInChild (const juce::File& folder)
        {
            setenv ("LD_PRELOAD", VX7_UNREADABLE_SHIM, 1);
            setenv ("VX7_SHIM_READONLY_FOLDER", folder.getFullPathName().toRawUTF8(), 1);
        }
        ~ReadOnlyInChild()
        {
            unsetenv ("LD_PRELOAD");
            unsetenv ("VX7_SHIM_READONLY_FOLDER");
        }
    };

    /** Whether another process holds the lock on the file: the lock cannot be taken here. A
        lock taken is let go at once. */
    static bool lockedElsewhere (const juce::File& lockFile)
    {
        const int fd = ::open (lockFile.getFullPathName().toRawUTF8(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool held = ::flock (fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close (fd);
        return held;
    }

    /** The files of the system's temporary folders that bear this data folder's mark. */
    juce::StringArray lockFilesInTemporaryFolders() const
    {
        const auto mark = juce::String::toHexString (sandbox.vx7Folder().getFullPathName().hashCode64());
        juce::StringArray found;
        for (auto* folder : {"/tmp", "/var/tmp"})
            for (const auto& f : juce::File (folder).findChildFiles (juce::File::findFilesAndDirectories, false))
                if (f.getFileName().contains (mark))
                    found.add (f.getFullPathName());
        return found;
    }

    /** The names in the data folder. */
    juce::StringArray namesInFolder() const
    {
        juce::StringArray names;
        for (const auto& f : sandbox.vx7Folder().findChildFiles (juce::File::findFilesAndDirectories, false))
            names.add (f.getFileName());
        names.sort (false);
        return names;
    }

    /** Grabs the window of a process until it shows the message box of the already-running
        window with the text; where its OK button lies. */
    bool showsAlreadyRunningBox (unsigned long w, const juce::String& text, juce::Point<int>& ok, const char* imageName)
    {
        juce::Image shot;
        for (int i = 0; i < 100; ++i)
        {
            shot = probe.grab (w);
            if (shot.isValid() && shot.getWidth() >= AlreadyRunningWindow::width &&
                showsMessage (shot, {}, AlreadyRunningWindow::width, AlreadyRunningWindow::height, text, &ok))
                break;
            juce::Thread::sleep (50);
        }
        saveTestImage (shot, imageName);
        return shot.isValid() && shot.getWidth() == AlreadyRunningWindow::width &&
               showsMessage (shot, {}, AlreadyRunningWindow::width, AlreadyRunningWindow::height, text);
    }
};
} // namespace

TEST_F (DataFolderWindowTest, AnUnreadableBankFileIsToldOnceAndKeptAsideAtQuitAndLeftoversGo)
{
    const auto folder = sandbox.vx7Folder();
    ASSERT_TRUE (folder.createDirectory());
    const auto bankFile = folder.getChildFile ("VX7_Program Data.dat");
    const juce::String userBytes = "the user's programs, which this run cannot read";
    ASSERT_TRUE (bankFile.replaceWithText (userBytes));
    const UnreadableInChild unreadable ("VX7_Program Data.dat");
    // A write cut short by an earlier run left its temporary file; this start removes it.
    const auto leftover = folder.getChildFile (".VX7_Multi Data.dat.tmp1a2b3c4d");
    ASSERT_TRUE (leftover.replaceWithText ("part of a bank"));
    ASSERT_TRUE (leftover.setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::hours (1)));

    startApplication (VX7_APP_PATH);
    juce::Thread::sleep (500);
    // The start-up cover (no instrument answers here) goes with a click; then the box says it.
    ASSERT_TRUE (probe.click (window, 512, 650));
    const auto text = DataFolderFiles::keptAsideNotice ("VX7_Program Data.dat", "VX7_Program Data.dat.unreadable");
    juce::Point<int> ok;
    const auto shot = grabUntil ([&] (const juce::Image& s) { return showsMessage (s, {}, 1024, 768, text, &ok); });
    saveTestImage (shot, "unreadable-bank-file-notice");
    ASSERT_TRUE (showsMessage (shot, {}, 1024, 768, text)) << "the message box does not show: " << text;

    EXPECT_FALSE (leftover.exists());

    // OK closes it; nothing more is said.
    ASSERT_TRUE (probe.click (window, ok.x, ok.y));
    const auto after =
        grabUntil ([&] (const juce::Image& s) { return s.getPixelAt (900, 62).getARGB() == 0xff191919u; });
    EXPECT_EQ (after.getPixelAt (900, 62).getARGB(), 0xff191919u) << "the box stays";

    probe.requestClose (window);
    const auto code = app.waitForExit (ChildApp::quitTimeoutMs);
    ASSERT_TRUE (code.has_value());
    EXPECT_EQ (*code, 0);

    // The user's file is kept beside the new bank file, untouched.
    EXPECT_EQ (folder.getChildFile ("VX7_Program Data.dat.unreadable").loadFileAsString(), userBytes);
    ASSERT_TRUE (bankFile.existsAsFile());
    EXPECT_TRUE (bankFile.loadFileAsString().startsWith ("Prog*Bank>")) << "the factory bank is written";
}

TEST_F (DataFolderWindowTest, ASecondStartOnTheSameFolderSaysTheApplicationIsRunningAndEnds)
{
    startApplication (VX7_APP_PATH);
    const auto before = sandbox.vx7Folder().findChildFiles (juce::File::findFilesAndDirectories, false).size();

    ChildApp second;
    ASSERT_TRUE (second.start (VX7_APP_PATH));
    const auto w = probe.findWindow (windowTitle, 15000, second.pid());
    ASSERT_TRUE (w.has_value()) << "the second start shows no window";
    const auto text = AlreadyRunningWindow::messageFor (windowTitle);
    juce::Point<int> ok;
    juce::Image shot;
    for (int i = 0; i < 100; ++i)
    {
        shot = probe.grab (*w);
        if (shot.isValid() && shot.getWidth() >= AlreadyRunningWindow::width &&
            showsMessage (shot, {}, AlreadyRunningWindow::width, AlreadyRunningWindow::height, text, &ok))
            break;
        juce::Thread::sleep (50);
    }
    saveTestImage (shot, "already-running");
    ASSERT_TRUE (showsMessage (shot, {}, AlreadyRunningWindow::width, AlreadyRunningWindow::height, text));

    ASSERT_TRUE (probe.click (*w, ok.x, ok.y));
    const auto code = second.waitForExit (ChildApp::quitTimeoutMs);
    ASSERT_TRUE (code.has_value()) << "the second start did not end";
    EXPECT_EQ (*code, 0);
    EXPECT_TRUE (app.isRunning()) << "the first one runs on";
    EXPECT_EQ (sandbox.vx7Folder().findChildFiles (juce::File::findFilesAndDirectories, false).size(), before);

    probe.requestClose (window);
    EXPECT_TRUE (app.waitForExit (ChildApp::quitTimeoutMs).has_value());
}

TEST_F (DataFolderWindowTest, TheLockIsHeldInTheDataFolderAndARunThatCrashedLeavesNoneBehind)
{
    ASSERT_FALSE (sandbox.vx7Folder().exists()) << "the first start makes the folder";
    const auto lockFile = DataFolderLock::lockFileOf (sandbox.vx7Folder());

    startApplication (VX7_APP_PATH);
    EXPECT_TRUE (lockedElsewhere (lockFile)) << "the running application holds the lock in its data folder";
    EXPECT_TRUE (lockFilesInTemporaryFolders().isEmpty()) << lockFilesInTemporaryFolders().joinIntoString (", ");

    // A crash: the lock goes with the process, and the next start runs.
    app.sendSignal (SIGKILL);
    ASSERT_TRUE (app.waitForExit (ChildApp::quitTimeoutMs).has_value());
    EXPECT_FALSE (lockedElsewhere (lockFile));
    startApplication (VX7_APP_PATH);
    const auto shot = grabUntil ([] (const juce::Image&) { return true; });
    EXPECT_EQ (shot.getWidth(), 1024) << "the main window, not the already-running box";
    EXPECT_TRUE (lockedElsewhere (lockFile));

    probe.requestClose (window);
    const auto code = app.waitForExit (ChildApp::quitTimeoutMs);
    ASSERT_TRUE (code.has_value());
    EXPECT_EQ (*code, 0);
    EXPECT_FALSE (lockedElsewhere (lockFile));
    EXPECT_TRUE (lockFilesInTemporaryFolders().isEmpty()) << lockFilesInTemporaryFolders().joinIntoString (", ");
}

TEST_F (DataFolderWindowTest, ADataFolderThatCannotBeWrittenRunsWithoutTheLockAndSaysSo)
{
    const auto folder = sandbox.vx7Folder();
    ASSERT_TRUE (folder.createDirectory());
    ASSERT_TRUE (folder.getChildFile ("Favorites.dat").replaceWithData (juce::MemoryBlock (96, true).getData(), 96));
    const ReadOnlyInChild readOnly (folder);

    startApplication (VX7_APP_PATH);
    juce::Thread::sleep (500);
    ASSERT_TRUE (probe.click (window, 512, 650)); // the start-up cover goes
    const auto text = DataFolderFiles::folderNotWritableNotice();
    const auto shot = grabUntil ([&] (const juce::Image& s) { return showsMessage (s, {}, 1024, 768, text); });
    saveTestImage (shot, "read-only-data-folder");
    EXPECT_TRUE (showsMessage (shot, {}, 1024, 768, text)) << "the message box does not show: " << text;
    EXPECT_TRUE (lockFilesInTemporaryFolders().isEmpty()) << lockFilesInTemporaryFolders().joinIntoString (", ");

    probe.requestClose (window);
    const auto code = app.waitForExit (ChildApp::quitTimeoutMs);
    ASSERT_TRUE (code.has_value());
    EXPECT_EQ (*code, 0);
    EXPECT_EQ (namesInFolder(), juce::StringArray ("Favorites.dat")) << "nothing is written";
    EXPECT_TRUE (lockFilesInTemporaryFolders().isEmpty()) << lockFilesInTemporaryFolders().joinIntoString (", ");
}

TEST_F (DataFolderWindowTest, AStartThatCannotTellWhetherAnotherRunsSaysSoAndEnds)
{
    // A folder in the lock file's place: the lock cannot be taken, and it cannot be told
    // whether another application holds the folder.
    const auto lockFile = DataFolderLock::lockFileOf (sandbox.vx7Folder());
    ASSERT_TRUE (lockFile.createDirectory());

    startApplication (VX7_APP_PATH);
    juce::Point<int> ok;
    ASSERT_TRUE (showsAlreadyRunningBox (window, AlreadyRunningWindow::unsureMessageFor (windowTitle), ok,
                                         "unsure-whether-running"));
    ASSERT_TRUE (probe.click (window, ok.x, ok.y));
    const auto code = app.waitForExit (ChildApp::quitTimeoutMs);
    ASSERT_TRUE (code.has_value()) << "the start did not end";
    EXPECT_EQ (*code, 0);
    EXPECT_EQ (namesInFolder(), juce::StringArray (lockFile.getFileName())) << "nothing is written";
}
