#include "model/BoundedFileRead.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
/** Closes a descriptor when it goes. */
struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close (fd);
    }
};
} // namespace

BoundedFileRead::Outcome BoundedFileRead::read (const juce::File& file, size_t maxBytes, juce::MemoryBlock& bytes)
{
    if (file == juce::File())
        return Outcome::missing;

    // Opened without waiting (a pipe with no writer would otherwise block the open), then judged
    // by what was opened, so nothing can take the file's place between the look and the read.
    const Descriptor d{::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (d.fd < 0)
        return (errno == ENOENT || errno == ENOTDIR) ? Outcome::missing : Outcome::unreadable;
    struct stat st;
    if (::fstat (d.fd, &st) != 0)
        return Outcome::unreadable;
    if (! S_ISREG (st.st_mode))
        return Outcome::notRegularFile;
    if (st.st_size < 0 || (juce::uint64)st.st_size > (juce::uint64)maxBytes)
        return Outcome::tooLarge;

    // One byte past the limit shows a file that grew while it was read.
    juce::MemoryBlock data ((size_t)st.st_size + 1, false);
    size_t done = 0;
    for (;;)
    {
        if (done == data.getSize())
        {
            if (done > maxBytes)
                return Outcome::tooLarge;
            data.setSize (juce::jmin (maxBytes + 1, done * 2 + 4096), false);
        }
        const auto n = ::read (d.fd, static_cast<char*> (data.getData()) + done, data.getSize() - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return Outcome::unreadable;
        }
        if (n == 0)
            break;
        done += (size_t)n;
    }
    if (done > maxBytes)
        return Outcome::tooLarge;
    data.setSize (done, false);
    bytes = std::move (data);
    return Outcome::read;
}
