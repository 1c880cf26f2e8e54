#pragma once

#include <juce_core/juce_core.h>

/** Safe file writes for every file the application keeps: the bytes go to a temporary file in
    the target's folder, which is flushed to disk and then takes the target's place in one step.
    When anything fails the old file stays as it was, the temporary file is removed and the call
    returns false. The target's folder is created when it does not exist. A file of the
    application's folder that could not be read is kept aside before its name is written, and
    a failed write there is told to the user (DataFolderFiles). */
class AtomicFileWriter
{
public:
    static bool writeBytes (const juce::File& target, const void* data, size_t size);
    static bool writeBlock (const juce::File& target, const juce::MemoryBlock& data);
    static bool writeText (const juce::File& target, const juce::String& text);

    /** Removes the temporary files that writes cut short (the process killed during a write)
        left in a folder, those last modified before the given time; the number removed. */
    static int removeLeftovers (const juce::File& folder, juce::Time startedBefore);

    /** Makes a new temporary file beside the target, open for writing, under a fresh name
        (".<name>.tmp<hex digits>", the form removeLeftovers takes for a write's leftover), never
        one that exists; its descriptor and name, or -1 with errno set when none can be made
        (EACCES where the test seam refuses it). Any thread. */
    static int createTemporaryFile (const juce::File& target, juce::File& temp);

private:
    static bool write (const juce::File& target, const void* data, size_t size);
};
