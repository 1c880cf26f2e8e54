#pragma once

#include <juce_core/juce_core.h>

/** The lock that one running application holds on its data folder, so that a second one never
    writes the same files: an advisory lock (flock) on the file ".instance.lock" in the folder,
    held on an open descriptor for as long as the object lives. The system lets it go when the
    process ends in any way, so a lock file left by a run that crashed never blocks the next
    start. The file stays in the folder, and the folder is created first when it is missing.

    The lock file holds no data: one that cannot be opened (another user's file restored from a
    backup) or a symbolic link at its name (never followed) is replaced by a new file when the
    folder can be written; replacements are made one at a time under a lock on the folder, and a
    lock taken counts only while the file locked still lies at the lock's name, so two starts at
    the same moment still leave one holding it. */
class DataFolderLock
{
public:
    enum class Outcome
    {
        held,              ///< this process holds the lock
        heldElsewhere,     ///< another process holds it: an application runs on the folder
        folderNotWritable, ///< no lock file can be opened or made: nothing can be written there
        locksUnsupported,  ///< the folder's file system takes no locks: whether another runs cannot be told
        unsure             ///< something at the lock's name keeps it from being used: getProblem says what
    };

    explicit DataFolderLock (const juce::File& folder);
    ~DataFolderLock();

    Outcome getOutcome() const noexcept { return outcome; }

    /** With unsure, what keeps the lock from being taken, naming the lock file and the cause
        (for example: the lock file "<path>" is a folder); empty otherwise. */
    juce::String getProblem() const { return problem; }

    /** The lock file of a data folder. */
    static juce::File lockFileOf (const juce::File& folder);

private:
    /** One try at the lock file; false to try again (it was replaced meanwhile). */
    bool tryLock (const juce::File& folder, const juce::File& file);
    /** Puts a new lock file in the place of one that cannot be used; false when the outcome is
        decided (the folder cannot be written, or the file cannot be replaced). */
    bool replace (const juce::File& folder, const juce::File& file);
    void fail (Outcome why, const juce::File& file, const juce::String& cause);

    int fd = -1;
    Outcome outcome = Outcome::unsure;
    juce::String problem;

    JUCE_DECLARE_NON_COPYABLE (DataFolderLock)
};
