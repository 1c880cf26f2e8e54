#pragma once

// The steps of the whole-window tests on a data folder: the real application started as a
// process on a folder made for the test, what its window shows, and what it leaves in the folder.
// A test file that includes this names VX7_APP_PATH and VX7_UNREADABLE_SHIM, which the build
// defines for the files that use them.
#include "WholeWindowTest.h"
#include "app/AlreadyRunningWindow.h"
#include "model/AppLookAndFeel.h"
#include "model/DataFolderLock.h"
#include "support/Snapshot.h"
#include "widgets/Message_Box.h"

#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

class DataFolderWindowSteps : public WholeWindowTest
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

    /** The application started from here runs with the test library preloaded, which makes
        the opens or locks that the variable names fail, whoever runs the test, root included
        (tests/support/UnreadableShim.c): VX7_SHIM_UNREADABLE (files that cannot be opened for
        reading), VX7_SHIM_READONLY_FOLDER (a folder where nothing can be created or written),
        VX7_SHIM_FLOCK_ERROR (the error of every lock). */
    struct ShimInChild
    {
        ShimInChild (const char* variableIn, const juce::String& value) : variable (variableIn)
        {
            setenv ("LD_PRELOAD", VX7_UNREADABLE_SHIM, 1);
            setenv (variable, value.toRawUTF8(), 1);
        }
        ~ShimInChild()
        {
            unsetenv ("LD_PRELOAD");
            unsetenv (variable);
        }
        const char* variable;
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

    /** An ordinary user's rights for the application the test starts, so that the modes of the
        data folder's files hold for it (root reads and writes every file). Where the tests run
        as root it runs as the user "nobody", to whom the sandbox's home is given, and it reaches
        the application and the test library through a folder of its own (the build's folder may
        lie where that user cannot go); otherwise it runs as the test's own user. */
    class OrdinaryUser
    {
    public:
        explicit OrdinaryUser (const juce::File& home)
            : uid (::geteuid()), gid (::getegid()), appPath (VX7_APP_PATH), shimPath (VX7_UNREADABLE_SHIM)
        {
            const auto* nobody = ::getpwnam ("nobody");
            if (uid != 0 || nobody == nullptr)
                return;
            other = true;
            uid = nobody->pw_uid;
            gid = nobody->pw_gid;
            programs = juce::File::createTempFile ("vx7programs");
            programs.createDirectory();
            ::chmod (programs.getFullPathName().toRawUTF8(), 0755);
            appPath = reachable (VX7_APP_PATH);
            shimPath = reachable (VX7_UNREADABLE_SHIM);
            give (home);
        }

        ~OrdinaryUser()
        {
            // A folder the test's own user was kept out of is opened again, so that it can go.
            for (auto it = keptOut.rbegin(); it != keptOut.rend(); ++it)
                ::chmod (it->getFullPathName().toRawUTF8(), it->isDirectory() ? 0755 : 0644);
            if (other)
                programs.deleteRecursively();
        }

        /** Whether the user is another than the test's. */
        bool isOther() const noexcept { return other; }
        uid_t userId() const noexcept { return uid; }

        /** Makes the file, or the folder and all in it, the user's. */
        void give (const juce::File& f) const
        {
            if (! other)
                return;
            ::lchown (f.getFullPathName().toRawUTF8(), uid, gid);
            if (f.isDirectory() && ! f.isSymbolicLink())
                for (const auto& child : f.findChildFiles (juce::File::findFilesAndDirectories, false))
                    give (child);
        }

        /** Makes a file one the user cannot open, or a folder one the user cannot look into, as
            one restored from a backup with the wrong owner: another user's (root's) of mode 0600
            or 0700 where the user is another; the user's own of mode 000 or 0600 otherwise. */
        void keepOut (const juce::File& f)
        {
            const auto* path = f.getFullPathName().toRawUTF8();
            const bool folder = f.isDirectory();
            if (other)
            {
                ASSERT_EQ (::lchown (path, 0, 0), 0);
                ASSERT_EQ (::chmod (path, folder ? 0700 : 0600), 0);
            }
            else
            {
                ASSERT_EQ (::chmod (path, folder ? 0600 : 0000), 0);
                keptOut.push_back (f);
            }
        }

        /** The child's next start runs as the user. */
        void prepare (ChildApp& child) const
        {
            if (other)
                child.runAs (uid, gid);
        }
        const char* appFile() const { return appPath.toRawUTF8(); }
        const char* shimFile() const { return shimPath.toRawUTF8(); }

    private:
        /** The file, linked (or copied) into the user's folder of programs. */
        juce::String reachable (const char* path) const
        {
            const juce::File from (path);
            const auto to = programs.getChildFile (from.getFileName());
            if (::link (path, to.getFullPathName().toRawUTF8()) != 0)
                from.copyFileTo (to);
            ::chmod (to.getFullPathName().toRawUTF8(), 0755);
            return to.getFullPathName();
        }

        bool other = false;
        uid_t uid;
        gid_t gid;
        juce::String appPath, shimPath;
        juce::File programs;
        std::vector<juce::File> keptOut;
    };

    /** Starts the application as the ordinary user and waits for its window. */
    void startAsOrdinaryUser()
    {
        ASSERT_NE (user, nullptr);
        user->prepare (app);
        startApplication (user->appFile());
    }

    /** Starts another copy as the ordinary user; its window, or nothing. */
    std::optional<unsigned long> startCopyAsOrdinaryUser (ChildApp& copy)
    {
        if (user == nullptr)
            return std::nullopt;
        user->prepare (copy);
        if (! copy.start (user->appFile()))
            return std::nullopt;
        return probe.findWindow (windowTitle, 15000, copy.pid());
    }

    /** The user the application runs as; made by the test once the folder is set up. */
    std::unique_ptr<OrdinaryUser> user;

    /** Makes the sandbox's home the ordinary user's: the files there so far become the user's. */
    void becomeOrdinaryUser() { user = std::make_unique<OrdinaryUser> (sandbox.home()); }
};
