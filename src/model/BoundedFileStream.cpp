/*
 * Opens a file for reading only when it is an ordinary file no larger than the limit, and records
 * the outcome that BoundedFileRead reports. read and setPosition keep track of the position and do
 * nothing once the descriptor is closed or a read has failed.
 */
#include "model/BoundedFileStream.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

BoundedFileStream::BoundedFileStream (const juce::File& file, size_t maxBytes)
{
    if (file == juce::File())
        return;
    const auto* path = file.getFullPathName().toRawUTF8();
    // O_NONBLOCK keeps the open from waiting on a pipe or device. The type is then checked with
    // fstat on this descriptor, so the check and the reads see the same file.
    fd = ::open (path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st = {};
    if (fd < 0)
    {
        if (errno == ENOENT || errno == ENOTDIR)
            return; // missing
        // A folder that cannot be opened is still a folder; looking at it never waits.
        folder = ::stat (path, &st) == 0 && S_ISDIR (st.st_mode);
        outcome = folder ? BoundedFileRead::Outcome::notRegularFile : BoundedFileRead::Outcome::unreadable;
        return;
    }
    if (::fstat (fd, &st) != 0)
        outcome = BoundedFileRead::Outcome::unreadable;
    else if (! S_ISREG (st.st_mode))
    {
        folder = S_ISDIR (st.st_mode);
        outcome = BoundedFileRead::Outcome::notRegularFile;
    }
    else if (st.st_size < 0 || (juce::uint64)st.st_size > (juce::uint64)maxBytes)
        outcome = BoundedFileRead::Outcome::tooLarge;
    else
    {
        size = (juce::int64)st.st_size;
        outcome = BoundedFileRead::Outcome::read;
        return;
    }
    ::close (fd);
    fd = -1;
}

BoundedFileStream::~BoundedFileStream()
{
    if (fd >= 0)
        ::close (fd);
}

int BoundedFileStream::read (void* destBuffer, int maxBytesToRead)
{
    if (fd < 0 || failed || maxBytesToRead <= 0)
        return 0;
    for (;;)
    {
        const auto n = ::read (fd, destBuffer, (size_t)maxBytesToRead);
        if (n >= 0)
        {
            position += n;
            return (int)n;
        }
        if (errno != EINTR)
        {
            // The failure stays set, so every later read returns 0 at once.
            failed = true;
            return 0;
        }
    }
}

bool BoundedFileStream::setPosition (juce::int64 newPosition)
{
    if (fd < 0 || newPosition < 0 || ::lseek (fd, (off_t)newPosition, SEEK_SET) < 0)
        return false;
    position = newPosition;
    return true;
}
