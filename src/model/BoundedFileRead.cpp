/*
 * Reads a file whole by opening a BoundedFileStream, which sorts the path and refuses anything
 * that is not an ordinary file within the limit. readRest then reads the stream to its end.
 */
#include "model/BoundedFileRead.h"

#include "model/BoundedFileStream.h"

#include <limits>

BoundedFileRead::Outcome BoundedFileRead::read (const juce::File& file, size_t maxBytes, juce::MemoryBlock& bytes)
{
    BoundedFileStream in (file, maxBytes);
    if (! in.openedOk())
        return in.getOutcome();
    return readRest (in, maxBytes, bytes);
}

BoundedFileRead::Outcome BoundedFileRead::readRest (BoundedFileStream& in, size_t maxBytes, juce::MemoryBlock& bytes)
{
    if (! in.openedOk())
        return in.getOutcome();

    // One byte past the limit shows a file that grew while it was read.
    const auto expected = (size_t)juce::jmax ((juce::int64)0, in.getTotalLength() - in.getPosition());
    // Example: maxBytes 100 and a 40-byte file give a 41-byte buffer. The 40 bytes arrive, the
    // next read gives 0, and the block is cut to 40. Had the file grown to 200 bytes, the full
    // 41-byte buffer would grow to 101, fill, and give tooLarge.
    juce::MemoryBlock data (juce::jmin (maxBytes, expected) + 1, false);
    size_t done = 0;
    for (;;)
    {
        if (done == data.getSize())
        {
            if (done > maxBytes)
                return Outcome::tooLarge;
            data.setSize (juce::jmin (maxBytes + 1, done * 2 + 4096), false);
        }
        const auto chunk = juce::jmin (data.getSize() - done, (size_t)std::numeric_limits<int>::max());
        const auto n = in.read (static_cast<char*> (data.getData()) + done, (int)chunk);
        if (in.readFailed())
            return Outcome::unreadable;
        if (n <= 0)
            break;
        done += (size_t)n;
    }
    if (done > maxBytes)
        return Outcome::tooLarge;
    data.setSize (done, false);
    bytes = std::move (data);
    return Outcome::read;
}
