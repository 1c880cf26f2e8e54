/*
 * Tests that AtomicFileWriter's three entry points (text, MemoryBlock, raw bytes) write into a
 * sandboxed home folder. They check that missing parent folders are made, content is replaced, and
 * only the target is left behind. They also check that a failed write leaves the old file as it
 * was, and that a replaced file keeps its permission bits. The failure cases are a directory at
 * the target's name, a write cut off by the process file-size limit, and a default-constructed
 * File.
 */
#include "model/AtomicFileWriter.h"

#include "support/AppDataSandbox.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

class AtomicFileWriterTest : public AppDataTest
{
protected:
    // The "out" folder is not made beforehand, so the first write must also make "out/a".
    juce::File folder() const { return sandbox.home().getChildFile ("out"); }
};

TEST_F (AtomicFileWriterTest, WritesAndReplacesInFreshFolders)
{
    auto target = folder().getChildFile ("a/b.dat");
    ASSERT_TRUE (AtomicFileWriter::writeText (target, "first"));
    EXPECT_EQ (target.loadFileAsString(), "first");
    ASSERT_TRUE (AtomicFileWriter::writeBlock (target, juce::MemoryBlock ("xy", 2)));
    EXPECT_EQ (target.loadFileAsString(), "xy");
    // A null pointer with a length of zero is accepted and leaves an empty file.
    ASSERT_TRUE (AtomicFileWriter::writeBytes (target, nullptr, 0));
    EXPECT_EQ (target.getSize(), 0);
    juce::Array<juce::File> all;
    target.getParentDirectory().findChildFiles (all, juce::File::findFilesAndDirectories, false, "*");
    EXPECT_EQ (all.size(), 1); // no temporary file is left behind
}

TEST_F (AtomicFileWriterTest, FailureKeepsTheOldFile)
{
    // A directory in the target's place cannot be replaced.
    auto dirTarget = folder().getChildFile ("dir.dat");
    dirTarget.createDirectory();
    EXPECT_FALSE (AtomicFileWriter::writeText (dirTarget, "data"));
    EXPECT_TRUE (dirTarget.isDirectory());

    // A write that runs out of room (the file-size limit stands in for a full disk): the old
    // file stays and no temporary file is left behind.
    auto target = folder().getChildFile ("keep.dat");
    ASSERT_TRUE (AtomicFileWriter::writeText (target, "old"));
    // SIGXFSZ is ignored so that passing RLIMIT_FSIZE makes the write fail with an error instead
    // of ending the test process. Both the limit and the handler are put back before any
    // expectation is checked.
    auto oldHandler = std::signal (SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    ::getrlimit (RLIMIT_FSIZE, &oldLimit);
    rlimit small = oldLimit;
    // A soft limit of 1000 bytes against a 5000-byte block means the temporary copy can never be
    // completed.
    small.rlim_cur = 1000;
    ::setrlimit (RLIMIT_FSIZE, &small);
    juce::MemoryBlock big (5000, true);
    const bool written = AtomicFileWriter::writeBlock (target, big);
    ::setrlimit (RLIMIT_FSIZE, &oldLimit);
    std::signal (SIGXFSZ, oldHandler);
    EXPECT_FALSE (written);
    EXPECT_EQ (target.loadFileAsString(), "old");
    juce::Array<juce::File> all;
    folder().findChildFiles (all, juce::File::findFiles, false, "*");
    // findFiles skips directories, so dir.dat is not counted and the one file is keep.dat.
    EXPECT_EQ (all.size(), 1);

    // A default juce::File has an empty path, so there is nothing to write to.
    EXPECT_FALSE (AtomicFileWriter::writeText (juce::File(), "x"));
}

TEST_F (AtomicFileWriterTest, KeepsTheOldFilesPermissions)
{
    auto target = folder().getChildFile ("mode.dat");
    ASSERT_TRUE (AtomicFileWriter::writeText (target, "a"));
    ::chmod (target.getFullPathName().toRawUTF8(), 0600);
    ASSERT_TRUE (AtomicFileWriter::writeText (target, "b"));
    struct stat st;
    ASSERT_EQ (::stat (target.getFullPathName().toRawUTF8(), &st), 0);
    // Masking with 0777 drops the file-type bits, leaving only the permissions set by chmod before
    // the second write.
    EXPECT_EQ (st.st_mode & 0777, 0600u);
}
