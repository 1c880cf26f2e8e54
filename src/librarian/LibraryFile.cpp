#include "librarian/LibraryFile.h"

#include "librarian/LibraryLengthField.h"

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
    const size_t entryCount = juce::jmin ((size_t)count, (afterCount + field - 1) / field);

    entries.clear();
    entries.reserve (entryCount);
    size_t p = (size_t)firstEntryOffset;
    for (size_t i = 0; i < entryCount; ++i)
    {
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
