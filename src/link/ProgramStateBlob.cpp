/*
 * Writes and reads the program state blob: a 30-byte text header followed by the raw arrangement
 * record.
 */
#include "link/ProgramStateBlob.h"

#include <cstring>

namespace
{
constexpr auto& settingsTitle = ProgramStateBlob::title;
constexpr char version[] = "Version100";
constexpr size_t titleSize = sizeof (settingsTitle) - 1;
// The two header strings, without their terminators, must fill exactly the declared header size.
static_assert (titleSize + sizeof (version) - 1 == ProgramStateBlob::headerSize);
} // namespace

void ProgramStateBlob::append (const juce::MemoryBlock& record, juce::MemoryBlock& dest)
{
    dest.append (settingsTitle, titleSize);
    dest.append (version, sizeof (version) - 1);
    dest.append (record.getData(), record.getSize());
}

bool ProgramStateBlob::read (const void* data, int sizeInBytes, juce::MemoryBlock& record)
{
    if (data == nullptr || sizeInBytes < size || std::memcmp (data, settingsTitle, titleSize) != 0)
        return false;

    // Exactly 300 bytes after the header are copied; any bytes past 330 are ignored.
    record.replaceAll (static_cast<const char*> (data) + headerSize, (size_t)(size - headerSize));
    return true;
}
