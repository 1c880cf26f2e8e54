/*
 * Writes a file by creating an exclusive temporary file beside the target, writing it and syncing
 * it, then renaming it over the target. Every public write goes through writeBytes, which reports
 * a failure to DataFolderFiles. write runs the checks and steps in order, and createTemporaryFile
 * supplies the name and the descriptor. removeLeftovers deletes the temporaries that match the
 * same name pattern.
 */
#include "model/AtomicFileWriter.h"

#include "model/DataFolderFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool writeAll (int fd, const void* data, size_t size)
{
    auto* p = static_cast<const char*> (data);
    // A write may store fewer bytes than asked, so the loop goes on from where it stopped. An
    // interruption by a signal retries; any other error fails.
    while (size > 0)
    {
        const auto n = ::write (fd, p, size);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        size -= (size_t)n;
    }
    return true;
}
} // namespace

namespace
{
const char* const tempInfix = ".tmp";

/** Whether a name is one the writer gives its temporary files: ".<name>.tmp<hex digits>". */
bool isTempName (const juce::String& name)
{
    const auto at = name.lastIndexOf (tempInfix);
    // Example: ".a.dat.tmp1f" has ".tmp" at 6 and the digits "1f", so it counts. "a.tmp1f" lacks
    // the leading dot, and ".x.tmpzz" has digits that are not hex.
    if (! name.startsWithChar ('.') || at < 2)
        return false;
    const auto digits = name.substring (at + (int)strlen (tempInfix));
    return digits.isNotEmpty() && digits.length() <= 8 && digits.containsOnly ("0123456789abcdef");
}
} // namespace

int AtomicFileWriter::createTemporaryFile (const juce::File& target, juce::File& temp)
{
    // A generator of each thread's own: names are made on any thread.
    thread_local std::mt19937 generator{std::random_device{}()};
    int fd = -1;
    // O_EXCL makes an existing name fail with EEXIST, which only draws a new name. After 100 such
    // clashes the loop ends with -1 and errno still EEXIST.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt)
    {
        temp = target.getParentDirectory().getChildFile ("." + target.getFileName() + tempInfix +
                                                         juce::String::toHexString ((int)generator()));
        if (DataFolderFiles::refusesWrite (temp))
        {
            errno = EACCES;
            return -1;
        }
        fd = ::open (temp.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            return -1;
    }
    return fd;
}

bool AtomicFileWriter::writeBytes (const juce::File& target, const void* data, size_t size)
{
    if (write (target, data, size))
        return true;
    DataFolderFiles::noteWriteFailed (target);
    return false;
}

int AtomicFileWriter::removeLeftovers (const juce::File& folder, juce::Time startedBefore)
{
    int removed = 0;
    // Only hidden files are listed and links are not followed. The time bound spares the temporary
    // of a write still in progress.
    for (const auto& entry :
         juce::RangedDirectoryIterator (folder, false, ".*", juce::File::findFiles, juce::File::FollowSymlinks::no))
    {
        const auto& file = entry.getFile();
        if (isTempName (file.getFileName()) && entry.getModificationTime() < startedBefore && file.deleteFile())
            ++removed;
    }
    return removed;
}

bool AtomicFileWriter::write (const juce::File& target, const void* data, size_t size)
{
    if (target == juce::File() || target.isDirectory() || (data == nullptr && size > 0))
        return false;
    const auto folder = target.getParentDirectory();
    if (! folder.isDirectory() && ! folder.createDirectory().wasOk())
        return false;

    // A fresh name next to the target, so the final rename never crosses file systems.
    juce::File temp;
    const int fd = createTemporaryFile (target, temp);
    if (fd < 0)
        return false;

    bool ok = writeAll (fd, data, size);
    // fsync and close each run whatever failed before, so the descriptor is always closed. The
    // data also reaches the disk before the rename shows it under the target's name.
    ok = (::fsync (fd) == 0) && ok;
    ok = (::close (fd) == 0) && ok;

    // A file of the folder that could not be read is kept beside it before its name is written.
    if (ok)
        ok = DataFolderFiles::prepareWrite (target);

    // Keep the old file's permissions when there is one.
    struct stat st;
    // Without this the new file would keep the 0644 mode it was created with.
    if (ok && ::stat (target.getFullPathName().toRawUTF8(), &st) == 0)
        ::chmod (temp.getFullPathName().toRawUTF8(), st.st_mode & 07777);
    if (ok)
        ok = ::rename (temp.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0;
    if (! ok)
    {
        ::unlink (temp.getFullPathName().toRawUTF8());
        return false;
    }
    return true;
}

bool AtomicFileWriter::writeBlock (const juce::File& target, const juce::MemoryBlock& data)
{
    return writeBytes (target, data.getData(), data.getSize());
}

bool AtomicFileWriter::writeText (const juce::File& target, const juce::String& text)
{
    return writeBytes (target, text.toRawUTF8(), text.getNumBytesAsUTF8());
}
