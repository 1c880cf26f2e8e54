#pragma once

#include <juce_core/juce_core.h>

/** The lock that one running application holds on its data folder, so that a second one never
    writes the same files: an advisory lock (flock) on the file ".instance.lock" in the folder,
    held on an open descriptor for as long as the object lives. The system lets it go when the
    process ends in any way, so a lock file left by a run that crashed never blocks the next
    start. The file stays in the folder, and the folder is created first when it is missing. */
class DataFolderLock
{
public:
    enum class Outcome
    {
        held,              ///< this process holds the lock
        heldElsewhere,     ///< another process holds it: an application runs on the folder
        folderNotWritable, ///< the folder or the lock file cannot be created: nothing can be written there
        unsure             ///< whether another process holds it cannot be told
    };

    explicit DataFolderLock (const juce::File& folder);
    ~DataFolderLock();

    Outcome getOutcome() const noexcept { return outcome; }

    /** The lock file of a data folder. */
    static juce::File lockFileOf (const juce::File& folder);

private:
    int fd = -1;
    Outcome outcome = Outcome::unsure;

    JUCE_DECLARE_NON_COPYABLE (DataFolderLock)
};
