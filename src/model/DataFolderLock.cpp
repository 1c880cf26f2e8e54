#include "model/DataFolderLock.h"

#include "model/AtomicFileWriter.h"

#include <cerrno>
#include <cstring>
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

/** Whether a failed lock means that the file system takes no locks. */
bool meansNoLocks (int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS;
}

/** Never waits on what lies at the name, and never follows a link. */
constexpr int openFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW;

/** The system's words for an error, starting in lower case. */
juce::String errorText (int error)
{
    const juce::String text (std::strerror (error));
    return text.substring (0, 1).toLowerCase() + text.substring (1);
}

/** Opens the lock file for writing, creating it when it is missing; an existing one that cannot
    be written is opened for reading (a lock needs no more). -1 with errno set when neither
    opens; errno tells why the file could not be made when there is none. */
int openLockFile (const char* path)
{
    int fd = ::open (path, O_RDWR | O_CREAT | openFlags, 0644);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
    {
        const int whyNotWritten = errno;
        fd = ::open (path, O_RDONLY | openFlags);
        if (fd < 0 && errno == ENOENT)
            errno = whyNotWritten;
    }
    return fd;
}

/** A lock on the folder itself for as long as it lives, so that lock files are replaced one
    at a time. Where the folder cannot be locked the replacement goes on without it: locks do
    not work there anyway. */
class FolderMutex
{
public:
    explicit FolderMutex (const juce::File& folder)
        : fd (::open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd >= 0)
            while (::flock (fd, LOCK_EX) != 0 && errno == EINTR)
            {
            }
    }
    ~FolderMutex()
    {
        if (fd >= 0)
            ::close (fd); // lets the lock go
    }

private:
    const int fd;
    JUCE_DECLARE_NON_COPYABLE (FolderMutex)
};
} // namespace

juce::File DataFolderLock::lockFileOf (const juce::File& folder)
{
    return folder.getChildFile (".instance.lock");
}

DataFolderLock::DataFolderLock (const juce::File& folder)
{
    // A folder that cannot be made (a file in its place, a folder above it that cannot be
    // written) takes no file.
    const auto file = lockFileOf (folder);
    if (! folder.isDirectory() && ! folder.createDirectory().wasOk())
    {
        fail (Outcome::folderNotWritable, file, "cannot be made: its folder cannot be made");
        return;
    }
    for (int attempt = 0; attempt < 20; ++attempt)
        if (tryLock (folder, file))
            return;
    fail (Outcome::unsure, file, "keeps being replaced");
}

DataFolderLock::~DataFolderLock()
{
    if (fd >= 0)
        ::close (fd); // lets the lock go
}

void DataFolderLock::fail (Outcome why, const juce::File& file, const juce::String& cause)
{
    if (fd >= 0)
        ::close (fd);
    fd = -1;
    outcome = why;
    problem = cause.isEmpty() ? juce::String() : "the lock file \"" + file.getFullPathName() + "\" " + cause;
}

bool DataFolderLock::tryLock (const juce::File& folder, const juce::File& file)
{
    const auto pathName = file.getFullPathName();
    const auto* path = pathName.toRawUTF8();

    // What lies at the name is looked at first: a folder, device or pipe is never opened, and a
    // link is never followed.
    struct stat st = {};
    if (::lstat (path, &st) == 0)
    {
        if (S_ISLNK (st.st_mode))
            return replace (folder, file);
        if (! S_ISREG (st.st_mode))
        {
            fail (Outcome::unsure, file, S_ISDIR (st.st_mode) ? "is a folder" : "is not a file");
            return true;
        }
    }

    fd = openLockFile (path);
    if (fd < 0)
    {
        const int error = errno;
        // Another user's file, or a link put there since: replaced where the folder can be
        // written (a folder that cannot be looked into is found out there).
        if (error == EACCES || error == EPERM || error == ELOOP)
            return replace (folder, file);
        if (meansNotWritable (error) || error == ENOENT)
            fail (Outcome::folderNotWritable, file, "cannot be made (" + errorText (error) + ")");
        else
            fail (Outcome::unsure, file,
                  error == EISDIR ? juce::String ("is a folder") : "cannot be opened (" + errorText (error) + ")");
        return true;
    }
    if (::fstat (fd, &st) != 0 || ! S_ISREG (st.st_mode))
    {
        fail (Outcome::unsure, file, "is not a file");
        return true;
    }
    // A lock file of this user is readable by all, so that another user's start on a shared
    // folder takes it for reading rather than replacing it.
    if (st.st_uid == ::geteuid() && (st.st_mode & 07777) != 0644)
        ::fchmod (fd, 0644);

    int locked;
    while ((locked = ::flock (fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR)
    {
    }
    if (locked != 0)
    {
        const int error = errno;
        if (error == EWOULDBLOCK)
            fail (Outcome::heldElsewhere, file, {});
        else if (meansNoLocks (error))
            fail (Outcome::locksUnsupported, file, "cannot be locked (" + errorText (error) + ")");
        else
            fail (Outcome::unsure, file, "cannot be locked (" + errorText (error) + ")");
        return true;
    }

    // The lock counts only while the file locked still lies at the lock's name: one replaced
    // meanwhile is tried again.
    struct stat atName = {};
    if (::lstat (path, &atName) != 0 || atName.st_dev != st.st_dev || atName.st_ino != st.st_ino)
    {
        ::close (fd);
        fd = -1;
        return false;
    }
    outcome = Outcome::held;
    problem = {};
    return true;
}

bool DataFolderLock::replace (const juce::File& folder, const juce::File& file)
{
    // The new file is made first, beside the old one: where none can be made, the folder cannot
    // be written. A start that ends before it takes the old one's place leaves a temporary file
    // that the next start removes.
    juce::File temp;
    const int made = AtomicFileWriter::createTemporaryFile (file, temp);
    const auto tempName = temp.getFullPathName();
    if (made < 0)
    {
        const int error = errno;
        fail (meansNotWritable (error) || error == ENOENT ? Outcome::folderNotWritable : Outcome::unsure, file,
              "cannot be opened, and no new one can be made (" + errorText (error) + ")");
        return true;
    }
    ::fchmod (made, 0644);
    ::close (made);

    const auto pathName = file.getFullPathName();
    const auto* path = pathName.toRawUTF8();
    const FolderMutex oneAtATime (folder);
    // Another start may have replaced it meanwhile: a lock file that opens now is kept.
    struct stat st = {};
    const bool present = ::lstat (path, &st) == 0;
    if (present && ! S_ISREG (st.st_mode) && ! S_ISLNK (st.st_mode))
    {
        ::unlink (tempName.toRawUTF8());
        fail (Outcome::unsure, file, S_ISDIR (st.st_mode) ? "is a folder" : "is not a file");
        return true;
    }
    if (! present || S_ISREG (st.st_mode))
    {
        const int opened = openLockFile (path);
        if (opened >= 0)
        {
            ::close (opened);
            ::unlink (tempName.toRawUTF8());
            return false;
        }
    }
    if (::rename (tempName.toRawUTF8(), path) != 0)
    {
        const int error = errno;
        ::unlink (tempName.toRawUTF8());
        fail (Outcome::unsure, file, "cannot be opened, and cannot be replaced (" + errorText (error) + ")");
        return true;
    }
    return false; // the new file is taken on the next try
}
