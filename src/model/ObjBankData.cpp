#include "model/ObjBankData.h"

#include "model/BankFilePaths.h"
#include "model/TaggedBankFile.h"

#include <cstring>
#include <limits>

namespace
{
// Plain banks: 28 tag bytes lie between two payloads, the payload begins 14 bytes after its tag.
// Wrapped banks: 48 tag bytes between two payloads, the payload begins 24 bytes after its tag.
const ObjBankData::BankParameters bankTable[] = {
    // type, slots, category, second category, sizeAdd, sizeSubtract, payloadSkip, file
    {103, 128, 50, 50, 0, 28, 14, patIntDataFilePath},    {112, 8192, 50, 50, 0, 28, 14, songDataFilePath},
    {133, 8193, 50, 50, 0, 28, 14, keyMapDataFilePath},   {138, 8192, 30, 31, 20, 68, 24, programDataFilePath},
    {149, 2561, 50, 50, 0, 28, 14, algDataFilePath},      {155, 8192, 26, 26, 20, 68, 24, multiDataFilePath},
    {156, 8193, 26, 26, 20, 68, 24, fxChainDataFilePath}, {160, 8193, 50, 50, 0, 28, 14, multiInfoDataFilePath},
    {163, 8192, 50, 50, 0, 28, 14, patShiftDataFilePath}, {164, 8192, 50, 50, 0, 28, 14, patVelDataFilePath},
    {168, 8192, 50, 50, 0, 28, 14, arpDataFilePath},
};

constexpr int namedPayloadForName = 25;
constexpr int minimumRecord = 24;
constexpr int minimumListed = 21;
constexpr int minimumSpanForBytes = 20;
constexpr int minimumSpanForCategory = 50;
constexpr int nameLength = 20;
constexpr int splitSlot = 4096;

/** First position in [from, end - length] where the needle lies whole, or -1. */
int findBytes (const juce::uint8* data, int from, int end, const juce::uint8* needle, int length)
{
    if (length <= 0 || from < 0)
        return -1;
    const int last = end - length;
    int pos = from;
    while (pos <= last)
    {
        auto* hit = static_cast<const juce::uint8*> (std::memchr (data + pos, needle[0], (size_t)(last - pos + 1)));
        if (hit == nullptr)
            return -1;
        const int q = (int)(hit - data);
        if (std::memcmp (data + q, needle, (size_t)length) == 0)
            return q;
        pos = q + 1;
    }
    return -1;
}
} // namespace

const ObjBankData::BankParameters* ObjBankData::parametersOf (int bankType)
{
    for (auto& row : bankTable)
        if (row.type == bankType)
            return &row;
    return nullptr;
}

ObjBankData::ObjBankData (juce::CriticalSection& lock) : storeLock (lock)
{
}

bool ObjBankData::loadBytes (int bankType, juce::MemoryBlock source)
{
    auto* params = parametersOf (bankType);
    auto* format = TaggedBankFile::formatOf (bankType);
    if (params == nullptr || format == nullptr)
        return false;
    if (source.getSize() >= (size_t)std::numeric_limits<int>::max() / 2)
        source.reset();

    const juce::ScopedLock sl (storeLock);
    slotOffsets.clear();
    bytes.reset();
    slotCount = params->slotCount;
    slotOffsets.reserve ((size_t)slotCount + 1);
    type = (juce::uint32)bankType;
    categoryOffset = params->categoryOffset;
    secondCategoryOffset = params->secondCategoryOffset;
    sizeAdd = params->sizeAdd;
    sizeSubtract = params->sizeSubtract;
    payloadSkip = params->payloadSkip;
    const auto tagText = TaggedBankFile::openingTag (*format, 0);
    tag.replaceAll (tagText.toRawUTF8(), tagText.getNumBytesAsUTF8());
    tagLength = TaggedBankFile::slotTagLength;
    searchPos = 0;
    fileRejected = false;

    bytes = std::move (source);
    searchEnd = (int)bytes.getSize();

    auto* data = static_cast<const juce::uint8*> (bytes.getData());
    auto* tagBytes = static_cast<char*> (tag.getData());
    slotOffsets.push_back (0);
    for (int s = 1; s <= slotCount; ++s)
    {
        tagBytes[10] = (char)('0' + (s / 1000) % 10);
        tagBytes[11] = (char)('0' + (s / 100) % 10);
        tagBytes[12] = (char)('0' + (s / 10) % 10);
        tagBytes[13] = (char)('0' + s % 10);
        int found = data != nullptr ? findBytes (data, searchPos, searchEnd,
                                                 reinterpret_cast<const juce::uint8*> (tagBytes), tagLength)
                                    : -1;
        if (found >= 0)
        {
            slotOffsets.push_back (found + payloadSkip);
            searchPos = found + payloadSkip;
        }
        else
        {
            slotOffsets.push_back (0);
        }
    }
    return true;
}

int ObjBankData::countFoundSlots() const
{
    const juce::ScopedLock sl (storeLock);
    int n = 0;
    for (size_t s = 1; s < slotOffsets.size(); ++s)
        if (slotOffsets[s] != 0)
            ++n;
    return n;
}

int ObjBankData::getSlotOffset (int slot) const
{
    const juce::ScopedLock sl (storeLock);
    if (slot < 0 || slot >= (int)slotOffsets.size())
        return 0;
    return slotOffsets[(size_t)slot];
}

ObjBankData::Extent ObjBankData::extentOf (int slot) const
{
    Extent e;
    const int offset = getSlotOffset (slot);
    if (offset <= 0)
        return e; // the slot's tag does not exist: nothing is held
    e.offset = offset;

    const int size = (int)bytes.getSize();
    const int next = getSlotOffset (slot + 1);
    if (next > 0)
    {
        const int span = next - offset;
        const int payload = span + sizeAdd - sizeSubtract;
        if (payload >= 0)
        {
            e.span = span;
            e.payload = payload;
            e.known = true;
        }
        return e;
    }

    // No successor: the payload ends at the slot's own closing tag, searched no further than the
    // next slot found after it (or the end of the bank).
    if (tag.getSize() < (size_t)TaggedBankFile::slotTagLength || offset >= size)
        return e;
    int bound = size;
    for (size_t s = (size_t)slot + 2; s < slotOffsets.size(); ++s)
        if (slotOffsets[s] > 0)
        {
            bound = juce::jmin (size, slotOffsets[s]);
            break;
        }

    juce::uint8 closing[TaggedBankFile::slotTagLength];
    closing[0] = '<';
    std::memcpy (closing + 1, tag.getData(), 9);
    const auto digits = TaggedBankFile::slotDigits (slot);
    std::memcpy (closing + 10, digits.toRawUTF8(), 4);

    const int found = findBytes (static_cast<const juce::uint8*> (bytes.getData()), offset, bound, closing,
                                 TaggedBankFile::slotTagLength);
    if (found < 0)
        return e;
    const int payload = found - offset - (payloadSkip - tagLength);
    if (payload < 0)
        return e;
    e.payload = payload;
    e.span = payload - sizeAdd + sizeSubtract;
    e.known = true;
    return e;
}

int ObjBankData::getPayloadSize (int slot) const
{
    const juce::ScopedLock sl (storeLock);
    return extentOf (slot).payload;
}

int ObjBankData::getSpan (int slot) const
{
    const juce::ScopedLock sl (storeLock);
    return extentOf (slot).span;
}

juce::MemoryBlock ObjBankData::getRecord (int slot) const
{
    const juce::ScopedLock sl (storeLock);
    const auto e = extentOf (slot);
    if (e.payload < minimumRecord)
        return {};
    juce::MemoryBlock out ((size_t)e.payload, true);
    const int available = juce::jlimit (0, e.payload, (int)bytes.getSize() - e.offset);
    if (available > 0)
        std::memcpy (out.getData(), static_cast<const char*> (bytes.getData()) + e.offset, (size_t)available);
    return out;
}

void ObjBankData::removeRecordData (int slot)
{
    const juce::ScopedLock sl (storeLock);
    const auto e = extentOf (slot);
    if (e.payload < 1)
        return;
    const int size = (int)bytes.getSize();
    if (e.offset >= size)
        return;
    const int cut = juce::jmin (e.payload, size - e.offset);
    bytes.removeSection ((size_t)e.offset, (size_t)cut);
    for (size_t s = (size_t)slot + 1; s < slotOffsets.size(); ++s)
        if (slotOffsets[s] != 0)
            slotOffsets[s] = juce::jmax (e.offset, slotOffsets[s] - cut);
}

void ObjBankData::replaceRecord (int slot, const juce::MemoryBlock& data, const void* prefix, size_t prefixLength)
{
    if (prefix == nullptr)
        prefixLength = 0;
    const juce::ScopedLock sl (storeLock);
    const auto e = extentOf (slot);
    if (e.offset <= 0 || ! e.known)
        return; // no tag, or no way to tell where the old payload ends: store nothing

    const size_t newLength = prefixLength + data.getSize();
    if (newLength + bytes.getSize() >= (size_t)std::numeric_limits<int>::max() / 2)
        return;

    removeRecordData (slot);
    if (newLength == 0)
        return;

    juce::MemoryBlock payload (newLength);
    if (prefixLength > 0)
        payload.copyFrom (prefix, 0, prefixLength);
    if (data.getSize() > 0)
        payload.copyFrom (data.getData(), (int)prefixLength, data.getSize());

    const size_t at = juce::jmin ((size_t)e.offset, bytes.getSize());
    bytes.insert (payload.getData(), newLength, at);
    for (size_t s = (size_t)slot + 1; s < slotOffsets.size(); ++s)
        if (slotOffsets[s] != 0)
            slotOffsets[s] += (int)newLength;
}

juce::MemoryBlock ObjBankData::getRecordBytes (int slot, int offset, int size) const
{
    if (size <= 0 || offset < 0)
        return {};
    const juce::ScopedLock sl (storeLock);
    const auto e = extentOf (slot);
    if (e.offset <= 0 || e.span < minimumSpanForBytes)
        return {};
    const juce::int64 start = (juce::int64)e.offset + offset;
    if (start + size > (juce::int64)bytes.getSize())
        return {};
    return juce::MemoryBlock (static_cast<const char*> (bytes.getData()) + start, (size_t)size);
}

juce::String ObjBankData::getRecordName (int slot) const
{
    const juce::ScopedLock sl (storeLock);
    const auto e = extentOf (slot);
    if (e.payload < namedPayloadForName || (juce::int64)e.offset + nameLength > (juce::int64)bytes.getSize())
        return {};
    juce::String name;
    auto* p = static_cast<const juce::uint8*> (bytes.getData()) + e.offset;
    for (int i = 0; i < nameLength; ++i)
        if (p[i] >= 1 && p[i] <= 127)
            name << juce::String::charToString ((juce::juce_wchar)p[i]);
    return name;
}

int ObjBankData::categoryOf (int slot) const
{
    const auto e = extentOf (slot);
    if (e.offset <= 0 || e.span < minimumSpanForCategory)
        return 0;
    const juce::int64 at = (juce::int64)e.offset + categoryOffset;
    if (at < 0 || at >= (juce::int64)bytes.getSize())
        return 0;
    return (int)(juce::int8) static_cast<const juce::uint8*> (bytes.getData())[at];
}

juce::Array<int> ObjBankData::listSlots (int mode, int range) const
{
    const juce::ScopedLock sl (storeLock);
    juce::Array<int> list;
    auto holdsObject = [this] (int s) { return extentOf (s).payload >= minimumListed; };

    switch (mode)
    {
    case 0:
        for (int s = 1; s <= slotCount; ++s)
            list.add (s);
        break;
    case 1:
        if (range == 0)
        {
            for (int s = 0; s < splitSlot && s <= slotCount; ++s)
                if (holdsObject (s))
                    list.add (s);
        }
        else if ((range == 1 || range == 100) && slotCount >= splitSlot)
        {
            for (int s = splitSlot; s <= slotCount; ++s)
                if (range == 100 || holdsObject (s))
                    list.add (s);
        }
        break;
    case 2:
        for (int s = 0; s < slotCount; ++s)
            if (categoryOf (s) == range)
                list.add (s);
        break;
    case 4:
        for (int s = 1; s <= slotCount; ++s)
            if (holdsObject (s))
                list.add (s);
        break;
    default:
        break;
    }
    return list;
}

juce::MemoryBlock ObjBankData::getBankBytes() const
{
    const juce::ScopedLock sl (storeLock);
    return bytes;
}

juce::MemoryBlock sliceBytes (const juce::MemoryBlock& source, int start, int size)
{
    const auto sourceSize = (juce::int64)source.getSize();
    if (sourceSize == 0 || size < 1 || start < 0 || start >= sourceSize || size > sourceSize)
        return {};
    juce::MemoryBlock out ((size_t)size, true);
    const auto available = juce::jmin ((juce::int64)size, sourceSize - start);
    std::memcpy (out.getData(), static_cast<const char*> (source.getData()) + start, (size_t)available);
    return out;
}
