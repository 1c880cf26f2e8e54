// The lock one running application holds on its data folder: one holder at a time, whatever
// lies at the lock's name; a link there is never followed, and starts at one moment leave one
// holder.
#include "model/DataFolderLock.h"

#include "support/AppDataSandbox.h"

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
// outside is a sibling of the data folder under the sandbox home. Links at the lock's name point
// into it, so the tests can see whether anything is written beyond the folder.
class DataFolderLockTest : public AppDataTest
{
protected:
    juce::File folder() const { return sandbox.vx7Folder(); }
    juce::File lockFile() const { return DataFolderLock::lockFileOf (folder()); }
    juce::File outside() const { return sandbox.home().getChildFile ("outside"); }

    // lstat looks at the link itself rather than its target, and a path that does not exist gives
    // false.
    static bool isLink (const juce::File& f)
    {
        struct stat st = {};
        return ::lstat (f.getFullPathName().toRawUTF8(), &st) == 0 && S_ISLNK (st.st_mode);
    }
};
} // namespace

TEST_F (DataFolderLockTest, OneHolderAtATimeAndTheLockGoesWithItsHolder)
{
    // The folder is not made beforehand, so the constructor must make it. The holder is kept in a
    // unique_ptr so it can be destroyed partway through the test.
    auto first = std::make_unique<DataFolderLock> (folder());
    EXPECT_EQ (first->getOutcome(), DataFolderLock::Outcome::held);
    EXPECT_TRUE (folder().isDirectory()) << "the folder is made";
    {
        // A second lock in the same process is refused as heldElsewhere with no problem text.
        const DataFolderLock second (folder());
        EXPECT_EQ (second.getOutcome(), DataFolderLock::Outcome::heldElsewhere);
        EXPECT_TRUE (second.getProblem().isEmpty());
    }
    // Destroying the first holder releases the lock, so the third lock gets held.
    first = nullptr;
    const DataFolderLock third (folder());
    EXPECT_EQ (third.getOutcome(), DataFolderLock::Outcome::held);
}

TEST_F (DataFolderLockTest, WhatLiesAtTheLocksName)
{
    using Outcome = DataFolderLock::Outcome;
    // Each case builds something at the lock's name, with target inside outside, and gives the
    // expected outcome. For outcomes that cannot be used it also gives the text that ends
    // getProblem.
    struct Case
    {
        const char* what;
        std::function<void (const juce::File& name, const juce::File& target)> make;
        Outcome outcome;
        const char* cause; // of a lock that cannot be used
    };
    const Case cases[] = {
        {"nothing", [] (const juce::File&, const juce::File&) {}, Outcome::held, nullptr},
        {"an earlier lock file of mode 0600",
         [] (const juce::File& name, const juce::File&)
         {
             ASSERT_TRUE (name.create().wasOk());
             ASSERT_EQ (::chmod (name.getFullPathName().toRawUTF8(), 0600), 0);
         },
         Outcome::held, nullptr},
        {"a dangling link",
         [] (const juce::File& name, const juce::File& target)
         { ASSERT_EQ (::symlink (target.getFullPathName().toRawUTF8(), name.getFullPathName().toRawUTF8()), 0); },
         Outcome::held, nullptr},
        {"a link to a file of the user's",
         [] (const juce::File& name, const juce::File& target)
         {
             // The target is given user content, so the test can check afterwards that the lock
             // neither wrote through the link nor replaced that file.
             ASSERT_TRUE (target.replaceWithText ("the user's own file"));
             ASSERT_EQ (::symlink (target.getFullPathName().toRawUTF8(), name.getFullPathName().toRawUTF8()), 0);
         },
         Outcome::held, nullptr},
        {"a folder", [] (const juce::File& name, const juce::File&) { ASSERT_TRUE (name.createDirectory()); },
         Outcome::unsure, "is a folder"},
        {"a pipe",
         [] (const juce::File& name, const juce::File&)
         { ASSERT_EQ (::mkfifo (name.getFullPathName().toRawUTF8(), 0644), 0); },
         Outcome::unsure, "is not a file"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The folder and outside are made fresh for each case and deleted at its end, so one
        // case's leftovers cannot affect the next.
        ASSERT_TRUE (folder().createDirectory());
        ASSERT_TRUE (outside().createDirectory());
        const auto target = outside().getChildFile ("target");
        c.make (lockFile(), target);
        // This is recorded before locking, so a dangling link's target that the lock might create
        // would show up as a change.
        const bool targetExisted = target.exists();

        {
            const DataFolderLock lock (folder());
            EXPECT_EQ (lock.getOutcome(), c.outcome);
            if (c.cause != nullptr)
            {
                // The problem text is 'the lock file "<full path>" ' followed by the case's cause.
                EXPECT_EQ (lock.getProblem(),
                           "the lock file \"" + lockFile().getFullPathName() + "\" " + juce::String (c.cause));
            }
            else
            {
                // In every held case, including the two link cases, the name ends up as a regular
                // file and no longer a link.
                EXPECT_TRUE (lockFile().existsAsFile() && ! isLink (lockFile())) << "a file of the folder's own";
                struct stat st = {};
                ASSERT_EQ (::stat (lockFile().getFullPathName().toRawUTF8(), &st), 0);
                EXPECT_EQ (st.st_mode & 0777, 0644u) << "readable by another user's start";
                // While the first lock is alive, a second lock on the same folder is refused.
                const DataFolderLock again (folder());
                EXPECT_EQ (again.getOutcome(), Outcome::heldElsewhere);
            }
        }
        EXPECT_EQ (target.exists(), targetExisted) << "nothing is made outside the folder";
        if (targetExisted)
        {
            EXPECT_EQ (target.loadFileAsString(), "the user's own file");
        }
        juce::Array<juce::File> left;
        folder().findChildFiles (left, juce::File::findFilesAndDirectories, false, "*");
        // Exactly one entry may remain: whatever now sits at the lock's name.
        EXPECT_EQ (left.size(), 1) << "no temporary file is left";
        ASSERT_TRUE (folder().deleteRecursively());
        ASSERT_TRUE (outside().deleteRecursively());
    }
}

// Starts at one moment that each find a link at the lock's name: each replaces it, or takes the
// file another one put in its place, and one of them holds the lock.
TEST_F (DataFolderLockTest, StartsAtOneMomentOnALinkLeaveOneHolder)
{
    constexpr int starts = 6, rounds = 150;
    ASSERT_TRUE (folder().createDirectory());
    for (int round = 0; round < rounds; ++round)
    {
        // deleteFile also returns true when nothing exists, which covers round 0. In later rounds
        // it removes the file left after the previous round's locks were destroyed.
        ASSERT_TRUE (lockFile().deleteFile());
        // A relative link named "nowhere" that dangles, so each start finds a link at the lock's
        // name.
        ASSERT_EQ (::symlink ("nowhere", lockFile().getFullPathName().toRawUTF8()), 0);
        std::atomic<int> ready{0}, held{0}, elsewhere{0};
        std::vector<std::unique_ptr<DataFolderLock>> locks (starts);
        std::vector<std::thread> threads;
        for (int i = 0; i < starts; ++i)
            threads.emplace_back (
                [&, i]
                {
                    // Each thread counts itself in and spins until all six have arrived, so the
                    // constructors run as close together as possible.
                    ++ready;
                    while (ready.load() < starts)
                        std::this_thread::yield();
                    // Each thread writes only its own element, and the vector is sized before any
                    // thread starts, so it never reallocates.
                    locks[(size_t)i] = std::make_unique<DataFolderLock> (folder());
                    const auto outcome = locks[(size_t)i]->getOutcome();
                    ++(outcome == DataFolderLock::Outcome::held ? held : elsewhere);
                });
        for (auto& t : threads)
            t.join();
        ASSERT_EQ (held.load(), 1) << "round " << round;
        ASSERT_EQ (elsewhere.load(), starts - 1) << "round " << round;
    }
    // This test never makes outside, so its absence shows that no start created anything there.
    EXPECT_FALSE (juce::File (outside()).exists());
}
