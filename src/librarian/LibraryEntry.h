#pragma once

#include <juce_core/juce_core.h>

/** One entry of an arrangement library: a 300-byte header with the entry's name, followed by
    the payload, the processor's program state (330 bytes when the application made it).

      0    256      name: one byte per character, the rest 0
      256  44       0
      300  L - 300  payload

    A name byte is a character code from 14 to 127; the reader skips every other byte, and the
    writer stores only the characters it can read back (others are left out, never stored as
    the low 8 bits of their code, which could read back as a different letter). */
struct LibraryEntry
{
    static constexpr int nameOffset = 0;
    static constexpr int nameSize = 256;
    static constexpr int reservedOffset = 256;
    static constexpr int reservedSize = 44;
    static constexpr int headerSize = 300;
    static constexpr int payloadOffset = headerSize;
    static constexpr int firstNameCharacter = 14;
    static constexpr int lastNameCharacter = 127;

    /** A new entry: the header with the name (its first 256 characters), then the payload. */
    static juce::MemoryBlock make (const juce::String& name, const juce::MemoryBlock& payload);

    /** Writes the name into the header of an entry of at least headerSize bytes (the name's
        bytes 0-255 anew, the rest of the entry untouched); false for a shorter entry. */
    static bool writeName (juce::MemoryBlock& entry, const juce::String& name);

    /** Whether a character is stored in a name. */
    static bool isNameCharacter (juce::juce_wchar c) noexcept
    {
        return c >= firstNameCharacter && c <= lastNameCharacter;
    }
};

/** The entry's name: empty for an entry shorter than 300 bytes; otherwise bytes 0-255 with
    every byte from 14 to 127 taken as a character and the others skipped, trailing white space
    removed. */
juce::String getLibraryEntryName (const juce::MemoryBlock& entry);

/** The bytes from offset 300 to the end; empty for an entry of 300 bytes or fewer. */
juce::MemoryBlock getLibraryEntryPayload (const juce::MemoryBlock& entry);
