/*
 * Turns the packed tail of a kept object message back into plain data bytes.
 */
#include "model/ObjectMessage.h"

#include "model/SevenBitPacking.h"

juce::MemoryBlock ObjectMessage::unpackKeptData (const juce::MemoryBlock& kept, int offset)
{
    const auto* bytes = static_cast<const juce::uint8*> (kept.getData());
    const auto start = Header::keptIndex (offset);
    auto size = (juce::int64)kept.getSize() - start;

    if (start < 0 || size <= 0)
        return {};

    // A closing F7 is not packed data, so it is left out of the bytes handed to unpack.
    if (bytes[kept.getSize() - 1] == Header::sysexEnd)
        --size;

    juce::MemoryBlock data (SevenBitPacking::unpackedSize ((size_t)size));

    if (data.getSize() > 0)
        SevenBitPacking::unpack (bytes + start, (size_t)size, static_cast<juce::uint8*> (data.getData()));

    return data;
}
