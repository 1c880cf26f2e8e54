#include "model/DataFolderFiles.h"

#include "model/BankFilePaths.h"
#include "model/BoundedFileRead.h"
#include "model/BoundedFileStream.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

const char* const DataFolderFiles::asideSuffix = ".unreadable";

namespace
{
/** The state of the run: the files recorded, the notices and the seam. */
struct DataFolderRecords
{
    juce::CriticalSection lock;
    std::map<juce::String, juce::File> pendingAside; // full path -> the name it is kept under
    juce::StringArray told;                          // full paths already in a notice
    juce::StringArray toldNotWritable;               // full paths already named as not writable
    std::vector<FolderNotice> notices;
    bool toldFolderNotWritable = false;
    bool toldLocksUnsupported = false;
    bool folderReadOnly = false; // found not writable: nothing of it is written in this run
    std::function<void()> callback;
    DataFolderFiles::Access access;
};

DataFolderRecords& records()
{
    static DataFolderRecords r;
    return r;
}

bool refusesRead (const juce::File& file)
{
    const juce::ScopedLock sl (records().lock);
    return records().access.refuseRead && records().access.refuseRead (file);
}

/** Renames without replacing an existing file; false with errno EEXIST when the name is taken. */
bool renameNoReplace (const juce::File& from, const juce::File& to)
{
    const auto* a = from.getFullPathName().toRawUTF8();
    const auto* b = to.getFullPathName().toRawUTF8();
    if (::renameat2 (AT_FDCWD, a, AT_FDCWD, b, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the no-replace flag: test first.
    if (to.exists())
    {
        errno = EEXIST;
        return false;
    }
    return ::rename (a, b) == 0;
}
} // namespace

bool DataFolderFiles::isInFolder (const juce::File& file)
{
    return file.isAChildOf (applicationFolder());
}

DataFolderFiles::Result DataFolderFiles::read (const juce::File& file, juce::MemoryBlock& bytes, size_t maxBytes,
                                               Keep keep)
{
    bytes.reset();
    Result result;
    auto in = openJudged (file, maxBytes, keep, result);
    if (in == nullptr)
        return result;
    if (BoundedFileRead::readRest (*in, maxBytes, bytes) != BoundedFileRead::Outcome::read)
    {
        bytes.reset();
        markUnreadable (file, keep);
        return Result::unreadable;
    }
    return Result::read;
}

std::unique_ptr<BoundedFileStream> DataFolderFiles::open (const juce::File& file, size_t maxBytes, Keep keep)
{
    Result result;
    return openJudged (file, maxBytes, keep, result);
}

std::unique_ptr<BoundedFileStream> DataFolderFiles::openJudged (const juce::File& file, size_t maxBytes, Keep keep,
                                                                Result& result)
{
    result = Result::missing;
    if (file == juce::File())
        return nullptr;
    // Opened without waiting (a pipe, socket or device is never read), then judged by what
    // was opened.
    auto in = std::make_unique<BoundedFileStream> (file, maxBytes);
    if (in->getOutcome() == BoundedFileRead::Outcome::missing)
        return nullptr;
    if (in->isFolder())
    {
        // A folder in the file's place: the changes of a file that is written cannot be kept.
        result = Result::folder;
        if (keep != Keep::asideBeforeWrite)
            markUnreadable (file, keep);
        else
            noteWriteFailed (file);
        return nullptr;
    }
    if (! in->openedOk() || refusesRead (file))
    {
        result = Result::unreadable;
        markUnreadable (file, keep);
        return nullptr;
    }
    result = Result::read;
    return in;
}

juce::File DataFolderFiles::freeAsideName (const juce::File& file)
{
    const auto folder = file.getParentDirectory();
    const auto base = file.getFileName() + asideSuffix;
    auto candidate = folder.getChildFile (base);
    for (int n = 2; candidate.exists() || candidate.isSymbolicLink(); ++n)
        candidate = folder.getChildFile (base + "-" + juce::String (n));
    return candidate;
}

void DataFolderFiles::markUnreadable (const juce::File& file, Keep keep)
{
    FolderNotice notice;
    {
        const juce::ScopedLock sl (records().lock);
        auto& r = records();
        const auto path = file.getFullPathName();
        // In a folder that cannot be written nothing is written in this run: the file stays.
        if (keep == Keep::asideBeforeWrite && r.folderReadOnly)
            keep = Keep::inPlace;
        if (keep == Keep::asideBeforeWrite && r.pendingAside.count (path) == 0)
            r.pendingAside[path] = freeAsideName (file);
        if (r.told.contains (path))
            return;
        r.told.add (path);
        const auto name = file.getFileName();
        switch (keep)
        {
        case Keep::asideBeforeWrite:
            notice = FolderNotice::keptAside (name, r.pendingAside[path].getFileName());
            break;
        case Keep::inPlace:
            notice = FolderNotice::leftInPlace (name);
            break;
        case Keep::inPlaceForBuiltIn:
            notice = FolderNotice::builtInUsed (name);
            break;
        }
    }
    addNotice (notice);
}

bool DataFolderFiles::prepareWrite (const juce::File& target)
{
    const juce::ScopedLock sl (records().lock);
    auto& r = records();
    const auto it = r.pendingAside.find (target.getFullPathName());
    if (it == r.pendingAside.end())
        return true;
    if (! target.exists() && ! target.isSymbolicLink())
    {
        r.pendingAside.erase (it);
        return true;
    }
    // The name told to the user, or the next free one when it has been taken since.
    auto aside = it->second;
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        if (renameNoReplace (target, aside))
        {
            r.pendingAside.erase (it);
            return true;
        }
        if (errno != EEXIST)
            return false;
        aside = freeAsideName (target);
    }
    return false;
}

void DataFolderFiles::noteWriteFailed (const juce::File& target)
{
    if (! isInFolder (target))
        return;
    {
        // Each file is named once; a folder that cannot be written already covers its files.
        const juce::ScopedLock sl (records().lock);
        auto& r = records();
        if (r.toldFolderNotWritable || ! r.toldNotWritable.addIfNotAlreadyThere (target.getFullPathName()))
            return;
    }
    addNotice (FolderNotice::notWritable (target.getFileName()));
}

bool DataFolderFiles::checkFolderWritable()
{
    const auto folder = applicationFolder();
    bool ok = folder.isDirectory() || folder.createDirectory().wasOk();
    if (ok)
    {
        const auto probe = folder.getChildFile (".write-check.tmp" + juce::String::toHexString ((int)::getpid()));
        int fd = -1;
        if (! refusesWrite (probe))
            fd = ::open (probe.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ok = fd >= 0;
        if (ok)
        {
            ::close (fd);
            ::unlink (probe.getFullPathName().toRawUTF8());
        }
    }
    if (! ok)
    {
        {
            const juce::ScopedLock sl (records().lock);
            records().folderReadOnly = true;
            if (records().toldFolderNotWritable)
                return false;
            records().toldFolderNotWritable = true;
        }
        addNotice (FolderNotice::folderNotWritable());
    }
    return ok;
}

void DataFolderFiles::noteLocksUnsupported()
{
    {
        const juce::ScopedLock sl (records().lock);
        if (records().toldLocksUnsupported)
            return;
        records().toldLocksUnsupported = true;
    }
    addNotice (FolderNotice::locksUnsupported (applicationFolder().getFullPathName()));
}

void DataFolderFiles::addNotice (const FolderNotice& notice)
{
    // Called under the lock, so a callback cleared by its owner's destructor is never called
    // after it (the callback only posts a message).
    const juce::ScopedLock sl (records().lock);
    records().notices.push_back (notice);
    if (records().callback)
        records().callback();
}

std::vector<FolderNotice> DataFolderFiles::takeNotices()
{
    const juce::ScopedLock sl (records().lock);
    std::vector<FolderNotice> taken;
    taken.swap (records().notices);
    return taken;
}

void DataFolderFiles::setNoticeCallback (std::function<void()> callback)
{
    const juce::ScopedLock sl (records().lock);
    records().callback = std::move (callback);
}

void DataFolderFiles::setAccess (Access access)
{
    const juce::ScopedLock sl (records().lock);
    records().access = std::move (access);
}

bool DataFolderFiles::refusesWrite (const juce::File& file)
{
    const juce::ScopedLock sl (records().lock);
    if (records().folderReadOnly && isInFolder (file))
        return true;
    return records().access.refuseWrite && records().access.refuseWrite (file);
}

void DataFolderFiles::reset()
{
    const juce::ScopedLock sl (records().lock);
    auto& r = records();
    r.pendingAside.clear();
    r.told.clear();
    r.toldNotWritable.clear();
    r.notices.clear();
    r.toldFolderNotWritable = false;
    r.toldLocksUnsupported = false;
    r.folderReadOnly = false;
    r.callback = nullptr;
    r.access = {};
}
