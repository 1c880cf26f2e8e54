/*
 * Reads, writes and checks the library file image. write lays down the count, then each entry's
 * length and bytes. isWellFormed accepts only that exact layout. read recovers entries from any
 * image, filling gaps with empty entries. readFile loads a bounded file, checks it with
 * isWellFormed, and only then parses it with read.
 */
#include "librarian/LibraryFile.h"

#include "librarian/LibraryLengthField.h"
#include "model/BoundedFileRead.h"

static_assert (LibraryFile::firstEntryOffset == LibraryFile::countOffset + LibraryLengthField::size);

bool LibraryFile::read (const void* data, size_t size, std::vector<juce::MemoryBlock>& entries)
{
    if (data == nullptr || size <= (size_t)largestEmptyImage)
        return false;
    const auto* image = static_cast<const juce::uint8*> (data);
    const int count = LibraryLengthField::read (image + countOffset);
    if (count <= 0)
        return false;

    // At most one entry for every place a length field can begin in the image: further
    // entries could only be empty ones, which a damaged count would otherwise make by the
    // billion.
    constexpr size_t field = LibraryLengthField::size;
    const size_t afterCount = size - (size_t)firstEntryOffset;
    // Example: a 40-byte image has afterCount 30, so the bound is (30 + 9) / 10 = 3, and a stored
    // count of 1,000,000 yields three entries.
    const size_t entryCount = juce::jmin ((size_t)count, (afterCount + field - 1) / field);

    entries.clear();
    entries.reserve (entryCount);
    size_t p = (size_t)firstEntryOffset;
    for (size_t i = 0; i < entryCount; ++i)
    {
        // A length field that would run past the end gives an empty entry. p still advances, so
        // every later entry is empty too.
        if (p + field > size)
        {
            entries.emplace_back();
            p += field;
            continue;
        }
        const int length = LibraryLengthField::read (image + p);
        p += field;
        if (length <= 0)
        {
            entries.emplace_back();
            continue;
        }
        // An entry cut off by the end of the image keeps only the bytes that are present.
        const size_t held = juce::jmin ((size_t)length, size - p);
        entries.emplace_back (image + p, held);
        p += held;
    }
    return true;
}

juce::MemoryBlock LibraryFile::write (const std::vector<juce::MemoryBlock>& entries)
{
    constexpr size_t field = LibraryLengthField::size;
    size_t total = (size_t)firstEntryOffset;
    for (auto& e : entries)
        total += field + e.getSize();

    juce::MemoryBlock image (total, true);
    auto* b = static_cast<juce::uint8*> (image.getData());
    // The count is the number of entries, including empty ones, so each keeps its place.
    LibraryLengthField::write ((juce::int64)entries.size(), b + countOffset);
    size_t p = (size_t)firstEntryOffset;
    for (auto& e : entries)
    {
        jassert (e.getSize() <= (size_t)LibraryLengthField::maxValue);
        LibraryLengthField::write ((juce::int64)e.getSize(), b + p);
        p += field;
        if (e.getSize() > 0)
            std::memcpy (b + p, e.getData(), e.getSize());
        p += e.getSize();
    }
    return image;
}

bool LibraryFile::isWellFormed (const void* data, size_t size)
{
    constexpr size_t field = LibraryLengthField::size;
    const auto* image = static_cast<const juce::uint8*> (data);
    // A field as the writer stores it: a valid value, and zeros after it.
    const auto fieldAt = [image, size] (size_t p) -> int
    {
        // p never exceeds size here, because each length is checked against the bytes left, so
        // this subtraction cannot wrap.
        if (size - p < field)
            return LibraryLengthField::invalid;
        // Bytes 0-4 are left to LibraryLengthField::read, and any nonzero byte in 5-9 rejects the
        // field.
        for (size_t i = 5; i < field; ++i)
            if (image[p + i] != 0)
                return LibraryLengthField::invalid;
        return LibraryLengthField::read (image + p);
    };
    if (data == nullptr || size < field)
        return false;
    const int count = fieldAt ((size_t)countOffset);
    if (count < 0)
        return false;
    size_t p = (size_t)firstEntryOffset;
    for (int i = 0; i < count; ++i) // each entry takes at least one field, so p passes the end soon
    {
        const int length = fieldAt (p);
        // size - p - field cannot wrap, because fieldAt has already confirmed that a full field
        // fits.
        if (length < 0 || (size_t)length > size - p - field)
            return false;
        p += field + (size_t)length;
    }
    // Bytes left over after the last counted entry make the image ill-formed.
    return p == size;
}

LibraryFile::FileOutcome LibraryFile::readFile (const juce::File& file, std::vector<juce::MemoryBlock>& entries)
{
    juce::MemoryBlock image;
    switch (BoundedFileRead::read (file, largestFile, image))
    {
    case BoundedFileRead::Outcome::read:
        break;
    case BoundedFileRead::Outcome::missing:
        return FileOutcome::missing;
    case BoundedFileRead::Outcome::notRegularFile:
    case BoundedFileRead::Outcome::tooLarge:
        return FileOutcome::refused;
    case BoundedFileRead::Outcome::unreadable:
        return FileOutcome::unreadable;
    }
    if (! isWellFormed (image.getData(), image.getSize()))
        return FileOutcome::notALibrary;
    std::vector<juce::MemoryBlock> read;
    // read's result is ignored. A well-formed image holding only count 0 makes read return false
    // and leave the vector empty, which is an empty library.
    LibraryFile::read (image.getData(), image.getSize(), read);
    // The caller's entries change only here, after the image has passed the check.
    entries = std::move (read);
    return FileOutcome::read;
}
