#pragma once

#include <juce_core/juce_core.h>

class BoundedFileStream;

/** Reads a file whole, but only an ordinary file of bounded size: a folder, a device, a pipe or
    a socket is refused without waiting on it, and so is a file larger than the limit (also one
    that grows past it while it is read). Used for every file the user chooses to open and for
    the files of the data folder. */
struct BoundedFileRead
{
    enum class Outcome
    {
        read,           // bytes holds the whole file
        missing,        // no file by that name (or an empty path)
        notRegularFile, // a folder, device, pipe or socket
        tooLarge,       // more bytes than the limit
        unreadable      // there, but it could not be opened or read
    };

    /** The largest file of many records read: a library the user chooses (some 200,000 entries
        of the application's own size), and a bank file of the data folder. */
    static constexpr size_t largestRecordFile = (size_t)128 << 20;

    /** Reads the file into bytes; bytes is changed only when the outcome is read. */
    static Outcome read (const juce::File& file, size_t maxBytes, juce::MemoryBlock& bytes);

    /** Reads an opened stream to its end: tooLarge when it holds more than maxBytes (a file
        that grew since it was opened), unreadable when a read fails; bytes is changed only
        when the outcome is read. */
    static Outcome readRest (BoundedFileStream& in, size_t maxBytes, juce::MemoryBlock& bytes);

    /** Whether the file was read whole (the outcome read). */
    static bool readWhole (const juce::File& file, size_t maxBytes, juce::MemoryBlock& bytes)
    {
        return read (file, maxBytes, bytes) == Outcome::read;
    }
};
