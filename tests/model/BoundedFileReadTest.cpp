/*
 * Tests BoundedFileRead::read with a 100-byte limit across ordinary, empty and missing files,
 * folders, a pipe without a writer, devices, oversized sparse files, a link and an unreadable
 * file. Each call starts from a 4-byte "mark" block, so a size of 4 afterwards shows the block was
 * left alone. readerWaited checks that the pipe was refused without blocking on it.
 */
#include "model/BoundedFileRead.h"

#include "support/AppDataSandbox.h"
#include "support/SpecialFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using BoundedFileOutcome = BoundedFileRead::Outcome;

class BoundedFileReadTest : public AppDataTest
{
protected:
    juce::File file (const juce::String& name) const { return sandbox.home().getChildFile (name); }

    /** Reads with a limit of 100 bytes into a block that holds a mark: the mark stays unless
        the file was read. */
    static BoundedFileOutcome readMarked (const juce::File& f, juce::MemoryBlock& bytes)
    {
        bytes = juce::MemoryBlock ("mark", 4);
        return BoundedFileRead::read (f, 100, bytes);
    }
};

TEST_F (BoundedFileReadTest, ReadsOrdinaryFilesUpToTheLimitAndRefusesAnythingElseWithoutWaiting)
{
    const juce::MemoryBlock hundred (100, true);
    file ("full").replaceWithData (hundred.getData(), 100);
    file ("empty").create();
    file ("folder").createDirectory();
    PipeWithoutWriter pipe (file ("pipe"));
    // 101 bytes is one byte over the limit.
    const auto tooLarge = makeSparseFile (file ("large"), juce::MemoryBlock ("head", 4), 101);
    // A size of 2^32 + 5 has 5 as its low 32 bits, which is below the limit, so tooLarge is
    // expected only if the full 64-bit size is compared.
    const auto huge = makeSparseFile (file ("huge"), {}, ((juce::int64)1 << 32) + 5);

    struct Case
    {
        juce::File f;
        BoundedFileOutcome outcome;
        size_t size; // of what was read
    };
    const Case cases[] = {
        {file ("full"), BoundedFileOutcome::read, 100},
        {file ("empty"), BoundedFileOutcome::read, 0},
        {file ("none"), BoundedFileOutcome::missing, 4},
        {file ("full").getChildFile ("below a file"), BoundedFileOutcome::missing, 4},
        {juce::File(), BoundedFileOutcome::missing, 4},
        {file ("folder"), BoundedFileOutcome::notRegularFile, 4},
        {pipe.file(), BoundedFileOutcome::notRegularFile, 4},
        {emptyDevice(), BoundedFileOutcome::notRegularFile, 4},
        {endlessZeroDevice(), BoundedFileOutcome::notRegularFile, 4},
        {tooLarge, BoundedFileOutcome::tooLarge, 4},
        {huge, BoundedFileOutcome::tooLarge, 4},
    };
    for (const auto& c : cases)
    {
        juce::MemoryBlock bytes;
        EXPECT_EQ (readMarked (c.f, bytes), c.outcome) << c.f.getFullPathName();
        EXPECT_EQ (bytes.getSize(), c.size) << c.f.getFullPathName();
    }
    EXPECT_FALSE (pipe.readerWaited());

    // A link leads to what it names.
    ASSERT_EQ (::symlink ("/dev/zero", file ("link").getFullPathName().toRawUTF8()), 0);
    juce::MemoryBlock bytes;
    EXPECT_EQ (readMarked (file ("link"), bytes), BoundedFileOutcome::notRegularFile);

    // A file that cannot be opened (a mode of 000 holds for everyone but the superuser).
    if (::geteuid() != 0)
    {
        ::chmod (file ("full").getFullPathName().toRawUTF8(), 0);
        EXPECT_EQ (readMarked (file ("full"), bytes), BoundedFileOutcome::unreadable);
    }
}
