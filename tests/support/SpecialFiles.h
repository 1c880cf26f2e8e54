#pragma once

// Files that are not ordinary files, for the tests of what reads the files a user chooses: a
// named pipe nobody writes to, the system's endless and empty devices, and a sparse file of any
// size that takes no room on disk.
#include <condition_variable>
#include <juce_core/juce_core.h>
#include <mutex>
#include <thread>

/** A named pipe that no program writes to. Opening it for reading in the ordinary way waits for
    a writer, for ever. While the pipe lives, a watchdog lets such a reader go after a second (it
    opens the pipe for writing and closes it, so the reader sees an empty pipe) and notes that it
    had to: a test of code that must not wait on a pipe then fails instead of hanging. */
class PipeWithoutWriter
{
public:
    explicit PipeWithoutWriter (const juce::File& path);
    ~PipeWithoutWriter();

    const juce::File& file() const noexcept { return pipe; }
    /** Stops the watchdog: true when a reader had waited on the pipe until it let it go. */
    bool readerWaited();

private:
    juce::File pipe;
    std::mutex lock;
    std::condition_variable wake;
    bool stopped = false;
    bool waited = false;
    std::thread watchdog;
};

/** A file of the given size whose bytes are the given ones, then zeros (a sparse file: the
    zeros take no room on disk). */
juce::File makeSparseFile (const juce::File& file, const juce::MemoryBlock& head, juce::int64 size);

/** The endless device every read of which gives zeros, and the empty one. */
inline juce::File endlessZeroDevice()
{
    return juce::File ("/dev/zero");
}
inline juce::File emptyDevice()
{
    return juce::File ("/dev/null");
}
