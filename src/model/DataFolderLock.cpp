#include "model/DataFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
/** Whether a failed creation means that nothing can be created there. */
bool meansNotWritable (int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT;
}
} // namespace

juce::File DataFolderLock::lockFileOf (const juce::File& folder)
{
    return folder.getChildFile (".instance.lock");
}

DataFolderLock::DataFolderLock (const juce::File& folder)
{
    // A folder that cannot be made (a file in its place, a folder above it that cannot be
    // written) takes no file.
    if (! folder.isDirectory() && ! folder.createDirectory().wasOk())
    {
        outcome = Outcome::folderNotWritable;
        return;
    }

    // Opened without waiting on whatever lies at its name; a file that cannot be written is
    // locked through a descriptor for reading.
    const auto path = lockFileOf (folder).getFullPathName();
    const int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    fd = ::open (path.toRawUTF8(), O_RDWR | O_CREAT | flags, 0644);
    if (fd < 0 && meansNotWritable (errno))
    {
        fd = ::open (path.toRawUTF8(), O_RDONLY | flags);
        if (fd < 0 && errno == ENOENT)
        {
            outcome = Outcome::folderNotWritable; // there is no lock file, and none can be made
            return;
        }
    }
    struct stat st = {};
    if (fd < 0 || ::fstat (fd, &st) != 0 || ! S_ISREG (st.st_mode))
    {
        outcome = Outcome::unsure;
        return;
    }

    for (;;)
    {
        if (::flock (fd, LOCK_EX | LOCK_NB) == 0)
        {
            outcome = Outcome::held;
            return;
        }
        if (errno != EINTR)
            break;
    }
    outcome = errno == EWOULDBLOCK ? Outcome::heldElsewhere : Outcome::unsure;
}

DataFolderLock::~DataFolderLock()
{
    if (fd >= 0)
        ::close (fd); // lets the lock go
}
