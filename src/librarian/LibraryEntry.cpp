/*
 * Builds, renames and reads library entries. make starts from a zeroed 300-byte header, writes the
 * name into it and appends the payload. The two readers take the name bytes and the bytes after
 * the header back out.
 */
#include "librarian/LibraryEntry.h"

juce::MemoryBlock LibraryEntry::make (const juce::String& name, const juce::MemoryBlock& payload)
{
    // The header starts as zeros, so the reserved bytes 256-299 stay 0.
    juce::MemoryBlock entry ((size_t)headerSize, true);
    writeName (entry, name);
    entry.append (payload.getData(), payload.getSize());
    return entry;
}

bool LibraryEntry::writeName (juce::MemoryBlock& entry, const juce::String& name)
{
    if (entry.getSize() < (size_t)headerSize)
        return false;
    auto* dest = static_cast<juce::uint8*> (entry.getData()) + nameOffset;
    int n = 0;
    auto text = name.getCharPointer();
    // i counts characters read and n counts bytes stored. A left-out character still uses one of
    // the 256 turns, so at most the name's first 256 characters are looked at.
    for (int i = 0; i < nameSize && ! text.isEmpty(); ++i)
    {
        const auto c = text.getAndAdvance();
        if (isNameCharacter (c))
            dest[n++] = (juce::uint8)c;
    }
    // Clearing the rest of the field removes the tail of a longer name written earlier.
    while (n < nameSize)
        dest[n++] = 0;
    return true;
}

juce::String getLibraryEntryName (const juce::MemoryBlock& entry)
{
    if (entry.getSize() < (size_t)LibraryEntry::headerSize)
        return {};
    const auto* b = static_cast<const juce::uint8*> (entry.getData()) + LibraryEntry::nameOffset;
    char text[LibraryEntry::nameSize + 1];
    int n = 0;
    for (int i = 0; i < LibraryEntry::nameSize; ++i)
        if (LibraryEntry::isNameCharacter (b[i]))
            text[n++] = (char)b[i];
    // No terminator is needed: the String is built from exactly n bytes.
    return juce::String (text, (size_t)n).trimEnd();
}

juce::MemoryBlock getLibraryEntryPayload (const juce::MemoryBlock& entry)
{
    if (entry.getSize() <= (size_t)LibraryEntry::payloadOffset)
        return {};
    return juce::MemoryBlock (static_cast<const char*> (entry.getData()) + LibraryEntry::payloadOffset,
                              entry.getSize() - (size_t)LibraryEntry::payloadOffset);
}
