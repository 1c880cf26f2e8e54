#pragma once

#include "model/BoundedFileRead.h"

#include <juce_core/juce_core.h>

/** An ordinary file of bounded size, opened for reading without waiting on it. The file is
    opened without blocking (a pipe with no writer would otherwise hold the open for ever), then
    judged by what was opened, so nothing can take its place between the look and the read: a
    folder, device, pipe or socket is refused, and so is a file larger than the limit. Only a
    stream whose outcome is read can be read. */
class BoundedFileStream : public juce::InputStream
{
public:
    BoundedFileStream (const juce::File& file, size_t maxBytes);
    ~BoundedFileStream() override;

    /** What the open found: read when the stream holds an ordinary file within the limit. */
    BoundedFileRead::Outcome getOutcome() const noexcept { return outcome; }
    bool openedOk() const noexcept { return outcome == BoundedFileRead::Outcome::read; }
    /** Whether a folder lies at the file's path (the outcome is then notRegularFile). */
    bool isFolder() const noexcept { return folder; }
    /** Whether a read has failed (read then gave 0 before the end). */
    bool readFailed() const noexcept { return failed; }

    /** The size of the file when it was opened. */
    juce::int64 getTotalLength() override { return size; }
    bool isExhausted() override { return position >= size; }
    /** Reads up to the given number of bytes (past the size at the open, when the file grew). */
    int read (void* destBuffer, int maxBytesToRead) override;
    juce::int64 getPosition() override { return position; }
    bool setPosition (juce::int64 newPosition) override;

private:
    int fd = -1;
    juce::int64 size = 0, position = 0;
    BoundedFileRead::Outcome outcome = BoundedFileRead::Outcome::missing;
    bool folder = false, failed = false;

    JUCE_DECLARE_NON_COPYABLE (BoundedFileStream)
};
