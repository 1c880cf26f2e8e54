// The single-instance lock of the data folder, with the real application started as a process:
// one application runs on a folder, a second start says that it runs; a lock file restored from a
// backup, a folder that cannot be looked into, a link at the lock's name or a folder that takes
// no locks never keep the application from starting; what does keep it is named.
#include "DataFolderWindowSteps.h"
#include "link/PortsFile.h"
#include "link/SettingsFile.h"
#include "model/BankFilePaths.h"
#include "model/DataFolderFiles.h"

#include <csignal>
#include <functional>
#include <sys/stat.h>

namespace
{
class InstanceLockWindowTest : public DataFolderWindowSteps
{
};
} // namespace

TEST_F (InstanceLockWindowTest, ASecondStartOnTheSameFolderSaysTheApplicationIsRunningAndEnds)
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

TEST_F (InstanceLockWindowTest, TheLockIsHeldInTheDataFolderAndARunThatCrashedLeavesNoneBehind)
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

TEST_F (InstanceLockWindowTest, ADataFolderThatCannotBeWrittenRunsWithoutTheLockAndSaysSo)
{
    const auto folder = sandbox.vx7Folder();
    ASSERT_TRUE (folder.createDirectory());
    ASSERT_TRUE (folder.getChildFile ("Favorites.dat").replaceWithData (juce::MemoryBlock (96, true).getData(), 96));
    const ShimInChild readOnly ("VX7_SHIM_READONLY_FOLDER", folder.getFullPathName());

    startApplication (VX7_APP_PATH);
    juce::Thread::sleep (500);
    ASSERT_TRUE (probe.click (window, 512, 650)); // the start-up cover goes
    const auto text = FolderNotice::folderNotWritable().text();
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

// Something at the lock's name that is no file keeps the lock from being used: the start says
// which file and why, so that the user can mend it, and ends without writing.
TEST_F (InstanceLockWindowTest, AStartThatCannotUseTheLockSaysWhichFileAndWhyAndEnds)
{
    const auto lockFile = DataFolderLock::lockFileOf (sandbox.vx7Folder());
    struct Case
    {
        const char* what;
        std::function<bool()> make;
        const char* cause;
    };
    const Case cases[] = {
        {"a folder", [&] { return lockFile.createDirectory().wasOk(); }, "is a folder"},
        {"a pipe", [&] { return ::mkfifo (lockFile.getFullPathName().toRawUTF8(), 0644) == 0; }, "is not a file"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ASSERT_TRUE (sandbox.vx7Folder().createDirectory());
        ASSERT_TRUE (c.make());

        startApplication (VX7_APP_PATH);
        const auto problem = "the lock file \"" + lockFile.getFullPathName() + "\" " + c.cause;
        juce::Point<int> ok;
        ASSERT_TRUE (showsAlreadyRunningBox (window, AlreadyRunningWindow::unsureMessageFor (windowTitle, problem), ok,
                                             (juce::String ("lock-file-") + (c.what + 2)).toRawUTF8()));
        ASSERT_TRUE (probe.click (window, ok.x, ok.y));
        const auto code = app.waitForExit (ChildApp::quitTimeoutMs);
        ASSERT_TRUE (code.has_value()) << "the start did not end";
        EXPECT_EQ (*code, 0);
        EXPECT_EQ (namesInFolder(), juce::StringArray (lockFile.getFileName())) << "nothing is written";
        ASSERT_TRUE (sandbox.vx7Folder().deleteRecursively());
    }
}

// A lock file restored from a backup as another user's file, which the user cannot open, in a
// folder the user can write: it holds no data, so it is replaced, and the lock is held on the new
// file; a second start is still refused while the first runs.
TEST_F (InstanceLockWindowTest, ALockFileOfAnotherUserIsReplacedAndTheLockStillHolds)
{
    const auto folder = sandbox.vx7Folder();
    const auto lockFile = DataFolderLock::lockFileOf (folder);
    ASSERT_TRUE (folder.createDirectory());
    becomeOrdinaryUser();
    ASSERT_TRUE (lockFile.replaceWithText ("from the backup"));
    user->keepOut (lockFile);

    startAsOrdinaryUser();
    const auto shot = grabUntil ([] (const juce::Image&) { return true; });
    saveTestImage (shot, "restored-lock-file");
    ASSERT_EQ (shot.getWidth(), 1024) << "the main window, not a message that it cannot start";
    EXPECT_TRUE (lockedElsewhere (lockFile));
    struct stat st = {};
    ASSERT_EQ (::lstat (lockFile.getFullPathName().toRawUTF8(), &st), 0);
    EXPECT_TRUE (S_ISREG (st.st_mode));
    EXPECT_EQ (st.st_uid, user->userId()) << "a new file of the user's";
    EXPECT_EQ (st.st_mode & 0777, 0644u);

    ChildApp second;
    const auto w = startCopyAsOrdinaryUser (second);
    ASSERT_TRUE (w.has_value()) << "the second start shows no window";
    juce::Point<int> ok;
    ASSERT_TRUE (showsAlreadyRunningBox (*w, AlreadyRunningWindow::messageFor (windowTitle), ok, "restored-second"));
    ASSERT_TRUE (probe.click (*w, ok.x, ok.y));
    const auto secondCode = second.waitForExit (ChildApp::quitTimeoutMs);
    ASSERT_TRUE (secondCode.has_value());
    EXPECT_EQ (*secondCode, 0);
    EXPECT_TRUE (app.isRunning()) << "the first one runs on";

    probe.requestClose (window);
    const auto code = app.waitForExit (ChildApp::quitTimeoutMs);
    ASSERT_TRUE (code.has_value());
    EXPECT_EQ (*code, 0);
    for (const auto& name : namesInFolder())
        EXPECT_FALSE (name.contains (".tmp")) << name << " is left behind";
}

// Starts at the same moment on a restored lock file of another user: each replaces it, or takes
// the file another has put in its place, and one of them runs; the others say that it runs.
TEST_F (InstanceLockWindowTest, StartsAtTheSameMomentOnALockFileOfAnotherUserLeaveOneRunning)
{
    const auto folder = sandbox.vx7Folder();
    const auto lockFile = DataFolderLock::lockFileOf (folder);
    ASSERT_TRUE (folder.createDirectory());
    becomeOrdinaryUser();
    constexpr int copies = 3;
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE ("round " + juce::String (round));
        ASSERT_TRUE (lockFile.replaceWithText ("from the backup"));
        user->keepOut (lockFile);

        std::vector<std::unique_ptr<ChildApp>> starts;
        for (int i = 0; i < copies; ++i)
        {
            starts.push_back (std::make_unique<ChildApp>());
            user->prepare (*starts.back());
            ASSERT_TRUE (starts.back()->start (user->appFile()));
        }
        std::vector<unsigned long> shown;
        for (auto& start : starts)
        {
            const auto w = probe.findWindow (windowTitle, 15000, start->pid());
            ASSERT_TRUE (w.has_value()) << "a start shows no window";
            shown.push_back (*w);
        }
        // The windows of those refused lie at one place, one over the other: each is told by
        // what it shows once it is on top, and closed as the window manager would.
        int running = 0, refused = 0;
        const auto refusal = AlreadyRunningWindow::messageFor (windowTitle);
        for (int pass = 0; pass < 200 && ! shown.empty(); ++pass)
        {
            for (auto w = shown.begin(); w != shown.end();)
            {
                const auto shot = probe.grab (*w);
                const bool main = shot.isValid() && shot.getWidth() == 1024;
                const bool box =
                    shot.isValid() && shot.getWidth() == AlreadyRunningWindow::width &&
                    showsMessage (shot, {}, AlreadyRunningWindow::width, AlreadyRunningWindow::height, refusal);
                if (! main && ! box)
                {
                    ++w;
                    continue;
                }
                saveTestImage (shot, main ? "same-moment-running" : "same-moment-refused");
                (main ? running : refused) += 1;
                probe.requestClose (*w);
                w = shown.erase (w);
            }
            juce::Thread::sleep (50);
        }
        EXPECT_TRUE (shown.empty()) << shown.size() << " windows show neither";
        EXPECT_EQ (running, 1);
        EXPECT_EQ (refused, copies - 1);
        for (auto& start : starts)
        {
            const auto code = start->waitForExit (ChildApp::quitTimeoutMs);
            ASSERT_TRUE (code.has_value());
            EXPECT_EQ (*code, 0);
        }
    }
}

// A data folder restored with the wrong owner, which the user cannot look into: nothing can be
// written there, so the application starts without the lock, says so, and writes nothing.
TEST_F (InstanceLockWindowTest, AFolderThatCannotBeLookedIntoStartsWithoutTheLockAndWritesNothing)
{
    const auto folder = sandbox.vx7Folder();
    ASSERT_TRUE (folder.createDirectory());
    for (auto* name : {"VX7_Program Data.dat", ".instance.lock"})
        ASSERT_TRUE (folder.getChildFile (name).replaceWithText ("the user's " + juce::String (name)));
    const auto before = namesInFolder();
    becomeOrdinaryUser();
    user->keepOut (folder);

    startAsOrdinaryUser();
    ASSERT_TRUE (closeStartupCover());
    // Every file the start reads is told as one that could not be read (the folder does not say
    // which exist), after the folder.
    std::vector<FolderNotice> notices{FolderNotice::folderNotWritable(),
                                      FolderNotice::builtInUsed ("preset bank.vx7_arrbank")};
    for (const auto& f : {programDataFilePath(), multiDataFilePath(), fxChainDataFilePath(), multiInfoDataFilePath(),
                          keyMapDataFilePath(), patIntDataFilePath(), patShiftDataFilePath(), patVelDataFilePath(),
                          songDataFilePath(), algDataFilePath(), arpDataFilePath()})
        notices.push_back (FolderNotice::leftInPlace (f.getFileName()));
    for (auto* name : {SettingsFile::fileName, PortsFile::fileName})
        notices.push_back (FolderNotice::leftInPlace (name));
    const auto text = FolderNotice::describe (notices);
    juce::Point<int> ok;
    const auto shot = grabUntil ([&] (const juce::Image& s) { return showsMessage (s, {}, 1024, 768, text, &ok); });
    saveTestImage (shot, "folder-not-looked-into");
    ASSERT_TRUE (showsMessage (shot, {}, 1024, 768, text)) << "the message box does not show:\n" << text;
    ASSERT_TRUE (probe.click (window, ok.x, ok.y));

    probe.requestClose (window);
    const auto code = app.waitForExit (ChildApp::quitTimeoutMs);
    ASSERT_TRUE (code.has_value());
    EXPECT_EQ (*code, 0);
    user = nullptr; // the folder opens again
    EXPECT_EQ (namesInFolder(), before) << "nothing is written";
    EXPECT_EQ (folder.getChildFile ("VX7_Program Data.dat").loadFileAsString(), "the user's VX7_Program Data.dat");
}

// A symbolic link at the lock's name, dangling or to a file of the user's elsewhere, is never
// followed: nothing is made or locked outside the data folder; the link is replaced by a lock
// file of the folder's own.
TEST_F (InstanceLockWindowTest, ALinkAtTheLocksNameIsNeverFollowed)
{
    const auto folder = sandbox.vx7Folder();
    const auto lockFile = DataFolderLock::lockFileOf (folder);
    const auto outside = sandbox.home().getChildFile ("outside");
    struct Case
    {
        const char* what;
        bool targetExists;
    };
    for (const auto& c : {Case{"a dangling link", false}, Case{"a link to a file of the user's", true}})
    {
        SCOPED_TRACE (c.what);
        ASSERT_TRUE (folder.createDirectory());
        ASSERT_TRUE (outside.createDirectory());
        const auto target = outside.getChildFile ("target");
        if (c.targetExists)
        {
            ASSERT_TRUE (target.replaceWithText ("the user's own file"));
        }
        ASSERT_EQ (::symlink (target.getFullPathName().toRawUTF8(), lockFile.getFullPathName().toRawUTF8()), 0);
        becomeOrdinaryUser();

        startAsOrdinaryUser();
        const auto shot = grabUntil ([] (const juce::Image&) { return true; });
        ASSERT_EQ (shot.getWidth(), 1024) << "the main window";
        EXPECT_FALSE (lockFile.isSymbolicLink()) << "the link is replaced";
        EXPECT_TRUE (lockFile.existsAsFile());
        EXPECT_TRUE (lockedElsewhere (lockFile));
        EXPECT_EQ (target.exists(), c.targetExists) << "nothing is made outside the folder";
        if (c.targetExists)
        {
            EXPECT_FALSE (lockedElsewhere (target)) << "nothing outside the folder is locked";
            EXPECT_EQ (target.loadFileAsString(), "the user's own file");
        }

        probe.requestClose (window);
        const auto code = app.waitForExit (ChildApp::quitTimeoutMs);
        ASSERT_TRUE (code.has_value());
        EXPECT_EQ (*code, 0);
        EXPECT_EQ (target.exists(), c.targetExists);
        user = nullptr;
        ASSERT_TRUE (folder.deleteRecursively());
        ASSERT_TRUE (outside.deleteRecursively());
    }
}

// A data folder whose file system takes no locks (some network home folders): the application
// starts, and says once that it cannot tell whether another copy runs on the folder, naming it;
// a second copy starts too and says the same, so two copies never run in silence.
TEST_F (InstanceLockWindowTest, AFolderThatTakesNoLocksStartsAndEachCopySaysSo)
{
    const auto text = FolderNotice::locksUnsupported (sandbox.vx7Folder().getFullPathName()).text();
    EXPECT_TRUE (text.contains (sandbox.vx7Folder().getFullPathName()));
    for (auto* error : {"ENOLCK", "EOPNOTSUPP", "ENOSYS"})
    {
        SCOPED_TRACE (error);
        const ShimInChild noLocks ("VX7_SHIM_FLOCK_ERROR", error);
        startApplication (VX7_APP_PATH);
        ASSERT_TRUE (closeStartupCover());
        juce::Point<int> ok;
        auto shot = grabUntil ([&] (const juce::Image& s) { return showsMessage (s, {}, 1024, 768, text, &ok); });
        saveTestImage (shot, juce::String ("no-locks-") + error);
        ASSERT_TRUE (showsMessage (shot, {}, 1024, 768, text)) << "the message box does not show: " << text;
        ASSERT_TRUE (probe.click (window, ok.x, ok.y));

        ChildApp second;
        if (juce::String (error) == "ENOLCK")
        {
            ASSERT_TRUE (second.start (VX7_APP_PATH));
            const auto w = probe.findWindow (windowTitle, 15000, second.pid());
            ASSERT_TRUE (w.has_value());
            juce::Image secondShot;
            for (int i = 0; i < 100; ++i)
            {
                secondShot = probe.grab (*w);
                if (secondShot.isValid() && secondShot.getWidth() == 1024)
                    break;
                juce::Thread::sleep (50);
            }
            ASSERT_EQ (secondShot.getWidth(), 1024) << "the second copy starts too";
            juce::Thread::sleep (300);
            ASSERT_TRUE (probe.click (*w, 512, 650)); // its start-up cover
            for (int i = 0; i < 100 && ! showsMessage (secondShot, {}, 1024, 768, text); ++i)
            {
                juce::Thread::sleep (50);
                secondShot = probe.grab (*w);
            }
            EXPECT_TRUE (showsMessage (secondShot, {}, 1024, 768, text)) << "the second copy says so too";
            probe.requestClose (*w);
            EXPECT_TRUE (second.waitForExit (ChildApp::quitTimeoutMs).has_value());
        }

        probe.requestClose (window);
        const auto code = app.waitForExit (ChildApp::quitTimeoutMs);
        ASSERT_TRUE (code.has_value());
        EXPECT_EQ (*code, 0);
    }
}
