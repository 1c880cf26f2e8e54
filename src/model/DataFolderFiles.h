#pragma once

#include "model/FolderNotice.h"

#include <functional>
#include <juce_core/juce_core.h>
#include <map>
#include <memory>
#include <vector>

class BoundedFileStream;

/** The one place where the files of the application's folder are opened for reading, and the
    rule that no file there that exists but could not be read or parsed is ever written over.

    A reader takes a file's bytes with `read`, or opens it with `open`, within a limit of size
    that suits the file. Either opens the file without waiting on it and judges what it opened:
    a file that exists but cannot be opened or read whole, that is no ordinary file (a pipe, a
    device) or that is larger than the limit is recorded; a file that reads but does not parse
    is recorded by its reader with `markUnreadable`. Before the first write to a recorded name
    (`AtomicFileWriter` asks `prepareWrite`), the old file is moved beside it as
    "<name>.unreadable" (or "<name>.unreadable-2" and so on, never replacing an earlier one),
    so the user's bytes survive while the application goes on with factory or empty data. A
    file that is never written (`Keep::inPlace`) stays where it is.

    Each such file, each file of the folder whose write fails (a folder in its place) and a
    folder that cannot be written give one notice each for the user per run (once the folder is
    told, the failed writes of its files are not told again); the main screen takes them with
    `takeNotices` and is told of new ones through the notice callback. A notice holds whatever
    happens later in the run: a file to be kept aside may never be written, and once the folder
    is found not writable nothing of it is written for the rest of the run (a file that could
    not be read is then left as it is).

    Tests put a seam in front of the opening of the folder's files with `setAccess`, so that a
    file reads as unreadable (or a folder as read-only) whoever runs the test, root included.
    Thread-safe. */
class DataFolderFiles
{
public:
    enum class Result
    {
        missing,    ///< no such file: the caller uses its defaults
        folder,     ///< a folder in the file's place: the caller uses its defaults
        unreadable, ///< exists but cannot be opened or read whole, is no ordinary file or is
                    ///< larger than the limit: recorded
        read        ///< bytes holds the whole file (at most maxBytes)
    };

    /** What becomes of a file that could not be read or parsed. */
    enum class Keep
    {
        asideBeforeWrite, ///< moved to "<name>.unreadable" before its name is first written
        inPlace,          ///< not written in this run: left where it is, its changes not kept
        inPlaceForBuiltIn ///< never written: left where it is, the built-in arrangements stand in
    };

    /** Reads a whole file of the application's folder of at most maxBytes. A folder in the
        place of a file that is written gives the notice that its changes cannot be kept; one in
        the place of a file that is never written (Keep::inPlace) is recorded as unreadable. */
    static Result read (const juce::File& file, juce::MemoryBlock& bytes, size_t maxBytes,
                        Keep keep = Keep::asideBeforeWrite);

    /** Opens a file of the application's folder of at most maxBytes for reading; nullptr when
        there is none, or when it cannot be read (recorded and told as by read). */
    static std::unique_ptr<BoundedFileStream> open (const juce::File& file, size_t maxBytes,
                                                    Keep keep = Keep::asideBeforeWrite);

    /** Records a file that exists but that its reader could not read whole or cannot use. */
    static void markUnreadable (const juce::File& file, Keep keep = Keep::asideBeforeWrite);

    /** Called before a file is written: a recorded file is moved aside first. False when it
        could not be moved; the caller then must not write. */
    static bool prepareWrite (const juce::File& target);

    /** Called when a write to a file of the application's folder failed. */
    static void noteWriteFailed (const juce::File& target);

    /** Tries to create (and removes) a file in the application's folder, creating the folder
        when it is missing; a folder that cannot be written gives the notice that changes will
        not be kept, and nothing of it is written for the rest of the run. */
    static bool checkFolderWritable();

    /** Records, once per run, that whether another copy runs on the folder cannot be told
        (its file system takes no locks). */
    static void noteLocksUnsupported();

    /** The notices not yet taken, oldest first; each is given once per run. */
    static std::vector<FolderNotice> takeNotices();

    /** Called (on the thread that recorded it) after a new notice is recorded. */
    static void setNoticeCallback (std::function<void()> callback);

    /** Whether the file lies in the application's folder. */
    static bool isInFolder (const juce::File& file);

    /** The seam in front of the folder's files: a file for which refuseRead gives true cannot
        be opened for reading; a file for which refuseWrite gives true cannot be created. */
    struct Access
    {
        std::function<bool (const juce::File&)> refuseRead;
        std::function<bool (const juce::File&)> refuseWrite;
    };
    static void setAccess (Access access);
    /** Whether the file may not be created: the seam refuses it, or it lies in the folder after
        the folder was found not writable. */
    static bool refusesWrite (const juce::File& file);

    /** Forgets every record and notice and removes the seam (a new run, for tests). */
    static void reset();

    /** The suffix of a kept file's name. */
    static const char* const asideSuffix; // ".unreadable"

private:
    /** Opens the file as open does, with what was found. */
    static std::unique_ptr<BoundedFileStream> openJudged (const juce::File& file, size_t maxBytes, Keep keep,
                                                          Result& result);
    /** A free name beside the file for its kept copy. */
    static juce::File freeAsideName (const juce::File& file);
    static void addNotice (const FolderNotice& notice);
};
