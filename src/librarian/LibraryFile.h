#pragma once

#include "model/BoundedFileRead.h"

#include <juce_core/juce_core.h>
#include <vector>

/** The arrangement library file: a byte image without header, magic, version or checksum.

      0        10   entry count N (LibraryLengthField)
      10       10   length L1 of entry 1 (LibraryLengthField)
      20       L1   entry 1 (LibraryEntry)
      20 + L1  10   length L2 of entry 2
      ...           and so on for N entries, without padding

    An entry without bytes is written as a length of 0, so it keeps its place in the list. */
struct LibraryFile
{
    static constexpr int countOffset = 0;
    static constexpr int firstEntryOffset = 10;
    /** Images of this many bytes or fewer hold no entries. */
    static constexpr int largestEmptyImage = 11;

    /** Reads an image into entries. An image of 11 bytes or fewer, or one whose count is 0 or
        invalid, holds nothing: the result is false and entries are untouched. Otherwise entries
        are replaced, one per counted entry: an entry whose length field does not fit in the
        image, or whose length is 0 or invalid, is empty; any other entry takes its stated
        length of bytes, as far as the image holds them. The count is bounded by the length
        fields that can begin in the image, so no image makes more entries, or larger ones, than
        its own size allows. */
    static bool read (const void* data, size_t size, std::vector<juce::MemoryBlock>& entries);

    /** The image of a list of entries (with no entries: the count 0 alone). */
    static juce::MemoryBlock write (const std::vector<juce::MemoryBlock>& entries);

    /** Whether an image is exactly what write makes: the count, then for each counted entry a
        length field and that many bytes, ending with the image; every field as the writer
        stores it (bytes 5-9 zero). An image cut short, with bytes left over, or with a count or
        length the writer cannot have stored is not. The count 0 alone is an empty library. */
    static bool isWellFormed (const void* data, size_t size);

    /** The largest library file read (some 200,000 entries of the application's own size). */
    static constexpr size_t largestFile = BoundedFileRead::largestRecordFile;

    /** What reading a library file gave. */
    enum class FileOutcome
    {
        read,       // entries hold the file's entries (none for an empty library)
        missing,    // no file by that name
        refused,    // a folder, device or pipe, or a file larger than largestFile
        unreadable, // there, but it could not be opened or read
        notALibrary // read, but not a well-formed library image
    };

    /** Reads a library file whole, within largestFile and only when it is an ordinary file, and
        takes its entries only when the image is well-formed; entries change only when the
        outcome is read. */
    static FileOutcome readFile (const juce::File& file, std::vector<juce::MemoryBlock>& entries);
};
