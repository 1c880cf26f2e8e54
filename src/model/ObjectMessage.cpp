#include "model/ObjectMessage.h"

#include "model/SevenBitPacking.h"

int ObjectMessage::keptObjectId (const juce::MemoryBlock& kept) noexcept
{
    if ((int)kept.getSize() <= keptIdLow)
        return 0;

    const auto* bytes = static_cast<const juce::uint8*> (kept.getData());
    return ((bytes[keptIdHigh] & 0x7f) << 7) | (bytes[keptIdLow] & 0x7f);
}

juce::MemoryBlock ObjectMessage::unpackKeptData (const juce::MemoryBlock& kept, int start)
{
    const auto* bytes = static_cast<const juce::uint8*> (kept.getData());
    auto size = (juce::int64)kept.getSize() - start;

    if (start < 0 || size <= 0)
        return {};

    if (bytes[kept.getSize() - 1] == endOfExclusive)
        --size;

    juce::MemoryBlock data (SevenBitPacking::unpackedSize ((size_t)size));

    if (data.getSize() > 0)
        SevenBitPacking::unpack (bytes + start, (size_t)size, static_cast<juce::uint8*> (data.getData()));

    return data;
}
