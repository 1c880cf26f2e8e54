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

    /** A fresh name for a temporary file beside the target (".<name>.tmp<hex digits>"), of the
        form removeLeftovers takes for a write's leftover; any thread. */
    static juce::File temporaryNameFor (const juce::File& target);

private:
    static bool write (const juce::File& target, const void* data, size_t size);
};
