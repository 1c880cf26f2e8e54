/*
 * Shares record texts through a fixed table of 1024 slots. A text's hash picks a first slot, and
 * up to 8 slots from there are tried for an equal text or an empty one. Bytes that textBytesOf
 * cannot hand back as one span go straight to textFromBytes. When all 8 slots hold other texts,
 * the first slot is overwritten, so a text can drop out and be built again later; clear only walks
 * the table when something was stored.
 */
#include "link/RecordNamePool.h"

#include "model/ProgramTexts.h"

#include <cstring>

namespace
{
/** FNV-1a over the bytes, eight at a time. */
size_t hashOf (const juce::uint8* bytes, size_t n)
{
    juce::uint64 h = 0xcbf29ce484222325ull;
    size_t i = 0;
    for (; i + 8 <= n; i += 8)
    {
        juce::uint64 w;
        std::memcpy (&w, bytes + i, 8);
        h = (h ^ w) * 0x100000001b3ull;
    }
    for (; i < n; ++i)
        h = (h ^ bytes[i]) * 0x100000001b3ull;
    // The slot index keeps only the low bits of the hash, so the high bits are folded into them
    // first.
    return (size_t)(h ^ (h >> 29));
}
} // namespace

juce::String RecordNamePool::textOf (const ImageBytes& bytes, juce::int64 position, int length)
{
    const auto text = textBytesOf (bytes, position, length);
    if (text.data == nullptr)
        return textFromBytes (bytes, position, length); // bytes that are not all text: built as always
    if (text.size == 0)
        return {};

    const auto first = hashOf (text.data, text.size);
    for (size_t p = 0; p < probes; ++p)
    {
        auto& slot = slots[(first + p) & (capacity - 1)];
        if (slot.isEmpty())
        {
            slot = juce::String::fromUTF8 (reinterpret_cast<const char*> (text.data), (int)text.size);
            holdsAny = true;
            return slot;
        }
        const char* held = slot.toRawUTF8();
        if (std::strlen (held) == text.size && std::memcmp (held, text.data, text.size) == 0)
            return slot;
    }
    auto& taken = slots[first & (capacity - 1)];
    taken = juce::String::fromUTF8 (reinterpret_cast<const char*> (text.data), (int)text.size);
    return taken;
}

void RecordNamePool::clear()
{
    if (! holdsAny)
        return;
    for (auto& s : slots)
        s = {};
    holdsAny = false;
}
