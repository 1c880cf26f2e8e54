/*
 * Builds and reads the file that carries one arrangement as a preset program file. build wraps a
 * record in a program state and lays that state into the program layout together with the record.
 * read first tests whether the image has exactly the layout build writes, with the magic at the
 * chunk offset, and otherwise searches the image for the magic. Either way it copies the record
 * from just past the state's header.
 */
#include "librarian/ArrangementFxpFile.h"

#include "librarian/PresetFileLayout.h"
#include "link/ProgramStateBlob.h"
#include "model/findTextInData.h"

#include <cstring>

namespace
{
const char* const programMagic = ProgramStateBlob::title;
} // namespace

juce::MemoryBlock ArrangementFxpFile::build (const juce::MemoryBlock& record)
{
    juce::MemoryBlock state;
    ProgramStateBlob::append (record, state);
    return PresetFileLayout::build (PresetFileLayout::programHeader, PresetFileLayout::programChunkOffset, state,
                                    record);
}

bool ArrangementFxpFile::read (const juce::MemoryBlock& image, juce::MemoryBlock& record)
{
    if (image.getSize() < (size_t)PresetFileLayout::smallestProgramFile)
        return false;
    // A file of our own form carries the state at its chunk offset; the name field before it
    // may hold any text, the magic too, so the search is only for files of other layouts.
    const auto* bytes = static_cast<const juce::uint8*> (image.getData());
    // Reads four bytes at the given offset as one big-endian 32-bit word; the size test before the
    // two calls must already have passed.
    const auto bigEndianWord = [bytes] (int at)
    { return (juce::uint32) ((bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3]); };
    const auto magicLength = (size_t)juce::String (programMagic).length();
    // The size test comes first so that the && skips the word reads and the memcmp on an image too
    // short to hold them.
    const bool ownForm = image.getSize() >= (size_t)(PresetFileLayout::programChunkOffset + ProgramStateBlob::size) &&
                         bigEndianWord (0) == PresetFileLayout::chunkMagic &&
                         bigEndianWord (8) == PresetFileLayout::programKind &&
                         std::memcmp (bytes + PresetFileLayout::programChunkOffset, programMagic, magicLength) == 0;
    const int at = ownForm ? PresetFileLayout::programChunkOffset
                           : findTextInData (programMagic, image, PresetFileLayout::programMagicSearch);
    // at is negative when the search finds no magic; otherwise the bytes from at to the end must
    // hold a whole state. On failure record is left as it was.
    if (at < 0 || image.getSize() - (size_t)at < (size_t)ProgramStateBlob::size)
        return false;
    // The record is the state without its header: the bytes headerSize past the magic, up to the
    // end of the state.
    record = juce::MemoryBlock (static_cast<const char*> (image.getData()) + at + ProgramStateBlob::headerSize,
                                (size_t)(ProgramStateBlob::size - ProgramStateBlob::headerSize));
    return true;
}
