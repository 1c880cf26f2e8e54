/*
 * Holds one bank of the object store as the raw bytes of its file, plus an index from slot number
 * to the start of that slot's payload. loadFile or loadBytes finds every opening tag (a fixed
 * ten-byte prefix and four digits) in one pass, and commitLoad turns those hits into slotOffsets
 * under the shared store lock; every query needs a load first, since before it there are no
 * offsets. extentOf then works out how long a payload is, from the next slot's offset or from the
 * slot's closing tag, and the readers, replaceRecord and removeRecordData all go through it. An
 * offset of 0 marks a slot whose tag was not found, and edits shift the offsets of later slots so
 * the index keeps matching the bytes.
 */
#include "model/ObjBankData.h"

#include "model/BankFilePaths.h"
#include "model/BoundedFileStream.h"
#include "model/DataFolderFiles.h"
#include "model/ProgramImage.h"
#include "model/TaggedBankFile.h"

#include <algorithm>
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

// Each reader needs a payload or span of at least some size before it uses a slot: 25 bytes for a
// name, 24 for a record, 21 to be listed, a span of 20 for getRecordBytes and a span of 50 for
// categoryOf.
constexpr int namedPayloadForName = 25;
constexpr int minimumRecord = 24;
constexpr int minimumListed = 21;
constexpr int minimumSpanForBytes = 20;
constexpr int minimumSpanForCategory = 50;
// getRecordName reads at most this many bytes from the start of the payload.
constexpr int nameLength = 20;
// listSlots mode 1 divides the slots here: range 0 covers the slots below it, and ranges 1 and 100
// cover those from it up.
constexpr int splitSlot = 4096;

/** First position in [from, end - length] where the needle lies whole, or -1. */
int findBytes (const juce::uint8* data, int from, int end, const juce::uint8* needle, int length)
{
    if (length <= 0 || from < 0)
        return -1;
    // The last position where the whole needle still fits before end. When end is less than from
    // plus length, the loop never runs and -1 comes back. With end 100 and a 14-byte needle, 86 is
    // the last start tested.
    const int last = end - length;
    int pos = from;
    while (pos <= last)
    {
        // memchr jumps to the next byte equal to the needle's first, limited to starts up to last,
        // so the memcmp below never reads past end.
        auto* hit = static_cast<const juce::uint8*> (std::memchr (data + pos, needle[0], (size_t)(last - pos + 1)));
        if (hit == nullptr)
            return -1;
        const int q = (int)(hit - data);
        if (std::memcmp (data + q, needle, (size_t)length) == 0)
            return q;
        // Resumes one byte past the failed candidate, so overlapping matches are still found.
        pos = q + 1;
    }
    return -1;
}

} // namespace

// A linear search over the eleven rows; an unknown type gives nullptr, which loadBytes and
// loadFile check before commitLoad relies on the row.
const ObjBankData::BankParameters* ObjBankData::parametersOf (int bankType)
{
    for (auto& row : bankTable)
        if (row.type == bankType)
            return &row;
    return nullptr;
}

// storeLock refers to the store's lock, so that lock must outlive this bank; the methods here take
// it before they touch bytes or slotOffsets, and extentOf and categoryOf rely on their callers
// holding it.
ObjBankData::ObjBankData (juce::CriticalSection& lock) : storeLock (lock)
{
}

namespace
{
// loadFile reads at most this much per call and scans each piece before it reads the next.
constexpr int readChunk = 64 * 1024;
} // namespace

namespace
{
/** The number of the four digits at d, or -1 when one of them is no digit. */
int slotNumberAt (const juce::uint8* d)
{
    // For example, the bytes 0042 give 42; the result is always 0 to 9999, which the 10000-entry
    // table in commitLoad relies on.
    for (int i = 0; i < 4; ++i)
        if (d[i] < '0' || d[i] > '9')
            return -1;
    return (d[0] - '0') * 1000 + (d[1] - '0') * 100 + (d[2] - '0') * 10 + (d[3] - '0');
}

/** Sixteen bytes compared at once (vector extension of GCC and Clang, on SSE2 and NEON alike). */
typedef juce::uint8 Bytes16 __attribute__ ((vector_size (16)));
} // namespace

/** Adds the opening tags (the 10-byte prefix and four digits) that start at positions from ..
    lastStart, in rising order. Sixteen start positions at a time are tested for the prefix's last
    two bytes (the ">" and the byte before it, a pair that payloads seldom hold); only where both
    match is the whole tag compared. */
void ObjBankData::collectTags (const juce::uint8* data, int from, int lastStart, const juce::uint8* prefix,
                               std::vector<TagHit>& hits)
{
    // The full check of one candidate start: the whole ten-byte prefix, then four digits. A prefix
    // followed by anything else is not a tag.
    auto testAt = [&] (int q)
    {
        if (std::memcmp (data + q, prefix, 10) == 0)
        {
            const int slot = slotNumberAt (data + q + 10);
            if (slot >= 0)
                hits.push_back ({q, slot});
        }
    };

    // Every lane holds the prefix's last or next-to-last byte, so one comparison tests sixteen
    // start positions.
    Bytes16 last, beforeLast;
    for (int i = 0; i < 16; ++i)
    {
        last[i] = prefix[9];
        beforeLast[i] = prefix[8];
    }
    // Lane k is all ones when data[p + k + 9] and data[p + k + 8] match those bytes, that is, when
    // a tag could start at p + k; it reads bytes p + 8 to p + 24.
    auto matchAt = [&] (int p)
    {
        Bytes16 a, b;
        std::memcpy (&a, data + p + 9, 16);
        std::memcpy (&b, data + p + 8, 16);
        return (Bytes16)((a == last) & (b == beforeLast));
    };
    // True when any lane is set; the mask is read as two 64-bit halves.
    auto anyOf = [] (Bytes16 m)
    {
        juce::uint64 halves[2];
        std::memcpy (halves, &m, 16);
        return (halves[0] | halves[1]) != 0;
    };

    int pos = from;
    // Blocks of 64 starts, four vectors each. The condition keeps the last byte read, pos + 72,
    // within lastStart + 9, which stays inside the data because every caller sets lastStart a
    // whole tag before the end.
    for (; pos + 63 <= lastStart; pos += 64)
    {
        const Bytes16 m0 = matchAt (pos), m1 = matchAt (pos + 16), m2 = matchAt (pos + 32), m3 = matchAt (pos + 48);
        // Most blocks hold no candidate and are skipped after this one test.
        if (! anyOf (m0 | m1 | m2 | m3))
            continue;
        // Parts and lanes are walked in rising order, so hits stay sorted by position.
        const Bytes16 parts[4] = {m0, m1, m2, m3};
        for (int part = 0; part < 4; ++part)
            if (anyOf (parts[part]))
                for (int k = 0; k < 16; ++k)
                    if (parts[part][k] != 0)
                        testAt (pos + part * 16 + k);
    }
    // The remaining starts, fewer than 64, are tested one byte pair at a time.
    for (; pos <= lastStart; ++pos)
        if (data[pos + 9] == prefix[9] && data[pos + 8] == prefix[8])
            testAt (pos);
}

bool ObjBankData::loadBytes (int bankType, juce::MemoryBlock source)
{
    auto* format = TaggedBankFile::formatOf (bankType);
    // Both the parameter row and the tag format must exist; otherwise nothing changes and false
    // comes back.
    if (parametersOf (bankType) == nullptr || format == nullptr)
        return false;
    // An oversized block is emptied rather than refused: the bank still loads, with no tags and so
    // every slot offset 0, and the call returns true.
    if (source.getSize() > largestBank)
        source.reset();

    // The tag for slot 0 is built only for its first ten bytes, the prefix shared by all slots;
    // collectTags never looks at its digits.
    const auto prefix = TaggedBankFile::openingTag (*format, 0);
    std::vector<TagHit> hits;
    hits.reserve ((size_t)parametersOf (bankType)->slotCount + 1);
    const int size = (int)source.getSize();
    // Shorter input cannot hold a tag; commitLoad then runs with no hits.
    if (size >= TaggedBankFile::slotTagLength)
        collectTags (static_cast<const juce::uint8*> (source.getData()), 0, size - TaggedBankFile::slotTagLength,
                     reinterpret_cast<const juce::uint8*> (prefix.toRawUTF8()), hits);
    commitLoad (bankType, std::move (source), hits);
    return true;
}

bool ObjBankData::loadFile (int bankType, const juce::File& file)
{
    auto* format = TaggedBankFile::formatOf (bankType);
    // A default File is refused along with unknown types, leaving the loaded bank as it was.
    if (parametersOf (bankType) == nullptr || format == nullptr || file == juce::File())
        return false;
    // A file that exists but cannot be opened or read whole, that is no ordinary file or that
    // is larger than a bank can be is recorded, so that it is kept aside before the bank is
    // written to its name.
    auto in = DataFolderFiles::open (file, largestBank);
    if (in == nullptr)
        return false;
    const auto size = in->getTotalLength();
    // An empty file returns false before commitLoad, so the bank keeps its earlier bytes and
    // offsets; the same holds for each failure below.
    if (size <= 0)
        return false;
    const auto prefix = TaggedBankFile::openingTag (*format, 0);
    auto* prefixBytes = reinterpret_cast<const juce::uint8*> (prefix.toRawUTF8());
    juce::MemoryBlock block ((size_t)size);
    auto* data = static_cast<juce::uint8*> (block.getData());
    std::vector<TagHit> hits;
    hits.reserve ((size_t)parametersOf (bankType)->slotCount + 1);
    int done = 0, scanned = 0;
    // scanned is the first start not yet tested. Each call tests only starts whose whole tag has
    // already arrived, so a tag split across two reads is found on the next call, and no start is
    // tested twice. After a first read of 65536 bytes, starts up to 65536 minus the tag length are
    // tested.
    auto scanUpTo = [&] (int end)
    {
        const int lastStart = end - TaggedBankFile::slotTagLength;
        if (lastStart >= scanned)
        {
            collectTags (data, scanned, lastStart, prefixBytes, hits);
            scanned = lastStart + 1;
        }
    };

    // Read in chunks and look for the tags in each chunk right after it arrives, while it is still
    // in the cache.
    while (done < (int)size)
    {
        const int n = in->read (data + done, juce::jmin (readChunk, (int)size - done));
        // A read that stops early marks the file and drops everything read so far; the bank is
        // left unchanged.
        if (n <= 0)
        {
            DataFolderFiles::markUnreadable (file);
            return false;
        }
        done += n;
        scanUpTo (done);
    }
    commitLoad (bankType, std::move (block), hits);
    return true;
}

void ObjBankData::commitLoad (int bankType, juce::MemoryBlock source, const std::vector<TagHit>& hits)
{
    // params and format are not checked here; both callers have already made sure they exist.
    auto* params = parametersOf (bankType);
    auto* format = TaggedBankFile::formatOf (bankType);

    // The whole rebuild runs under the lock, so readers never see offsets from one load over bytes
    // from another.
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
    // tag keeps the opening tag text built for slotCount; extentOf copies its first nine bytes to
    // build closing tags.
    const auto tagText = TaggedBankFile::openingTag (*format, slotCount);
    tag.replaceAll (tagText.toRawUTF8(), tagText.getNumBytesAsUTF8());
    tagLength = TaggedBankFile::slotTagLength;
    searchPos = 0;
    fileRejected = false;
    bytes = std::move (source);
    searchEnd = (int)bytes.getSize();

    // Slot s takes the first tag of number s at or after searchPos, and the next search resumes
    // at its payload. In a well-formed bank that is simply the next tag; otherwise the tags are
    // looked up by number (built only when needed), so a damaged or foreign file never costs
    // more than one pass over its bytes.
    std::vector<TagHit> byNumber;
    std::vector<bool> present;
    // The slow path, built on first use. present answers whether a number occurs at all. byNumber
    // is sorted by slot, with positions still rising inside each number through the stable sort,
    // so lower_bound finds the first tag of that number at or after searchPos. Either miss gives
    // -1.
    auto lookUp = [&] (int slot) -> int
    {
        if (present.empty())
        {
            // 10000 entries cover every number slotNumberAt can return.
            present.assign (10000, false);
            for (auto& h : hits)
                present[(size_t)h.slot] = true;
        }
        if (slot < 0 || slot >= 10000 || ! present[(size_t)slot])
            return -1;
        if (byNumber.empty())
        {
            byNumber = hits;
            std::stable_sort (byNumber.begin(), byNumber.end(),
                              [] (const TagHit& a, const TagHit& b) { return a.slot < b.slot; });
        }
        auto it = std::lower_bound (byNumber.begin(), byNumber.end(), TagHit{searchPos, slot},
                                    [] (const TagHit& a, const TagHit& b)
                                    { return a.slot != b.slot ? a.slot < b.slot : a.pos < b.pos; });
        return it != byNumber.end() && it->slot == slot ? it->pos : -1;
    };

    // Index 0 is a placeholder, so slotOffsets[s] belongs to slot s and the vector ends with
    // slotCount + 1 entries.
    slotOffsets.push_back (0);
    size_t next = 0;
    for (int s = 1; s <= slotCount; ++s)
    {
        // Hits that lie before the last payload start can no longer be taken.
        while (next < hits.size() && hits[next].pos < searchPos)
            ++next;
        int found = -1;
        // The fast path: the next hit in file order carries the expected number.
        if (next < hits.size() && hits[next].slot == s)
            found = hits[next++].pos;
        else if (! hits.empty())
            found = lookUp (s);

        // Take a plain bank, payloadSkip 14: tags 0001 at 50 and 0002 at 200 give offsets 64 and
        // 214. If 0003 is absent, lookUp gives -1, slot 3 gets 0 and searchPos stays, so 0004 is
        // still taken by the fast path.
        if (found >= 0)
        {
            slotOffsets.push_back (found + payloadSkip);
            searchPos = found + payloadSkip;
        }
        else
        {
            // 0 means not found; a found slot can never get 0, since payloadSkip is positive in
            // every bankTable row.
            slotOffsets.push_back (0);
        }
    }
}

int ObjBankData::countFoundSlots() const
{
    const juce::ScopedLock sl (storeLock);
    int n = 0;
    // Counts the slots from 1 up whose tag was found, whether or not their payload is long enough
    // to be listed.
    for (size_t s = 1; s < slotOffsets.size(); ++s)
        if (slotOffsets[s] != 0)
            ++n;
    return n;
}

int ObjBankData::getSlotOffset (int slot) const
{
    const juce::ScopedLock sl (storeLock);
    // Out-of-range slots read as 0, the same as a tag not found; this includes slotCount + 1,
    // which the last slot asks for as its successor.
    if (slot < 0 || slot >= (int)slotOffsets.size())
        return 0;
    return slotOffsets[(size_t)slot];
}

ObjBankData::Extent ObjBankData::extentOf (int slot) const
{
    // Takes no lock of its own; its callers here hold storeLock, and the re-lock in getSlotOffset
    // works because JUCE's CriticalSection is re-entrant. An Extent left as constructed is what a
    // slot without a tag gives.
    Extent e;
    const int offset = getSlotOffset (slot);
    if (offset <= 0)
        return e; // the slot's tag does not exist: nothing is held
    e.offset = offset;

    const int size = (int)bytes.getSize();
    const int next = getSlotOffset (slot + 1);
    // Only the very next slot is used here; when it was not found, the closing-tag search below
    // runs instead.
    if (next > 0)
    {
        const int span = next - offset;
        // sizeAdd and sizeSubtract strip the tags between two payloads: in a plain bank, offsets
        // 100 and 228 give span 128 and payload 100; in a wrapped bank, 20 added and 68 taken, the
        // same span gives 80.
        const int payload = span + sizeAdd - sizeSubtract;
        // A negative result leaves known false with only the offset set, and replaceRecord refuses
        // such a slot.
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
    // slot + 1 is known to be absent, so the search starts from slot + 2; the first found slot
    // after it bounds the search.
    for (size_t s = (size_t)slot + 2; s < slotOffsets.size(); ++s)
        if (slotOffsets[s] > 0)
        {
            bound = juce::jmin (size, slotOffsets[s]);
            break;
        }

    // The closing tag is '<', then the first nine bytes of the opening tag, then the slot's own
    // four digits.
    juce::uint8 closing[TaggedBankFile::slotTagLength];
    closing[0] = '<';
    std::memcpy (closing + 1, tag.getData(), 9);
    const auto digits = TaggedBankFile::slotDigits (slot);
    std::memcpy (closing + 10, digits.toRawUTF8(), 4);

    const int found = findBytes (static_cast<const juce::uint8*> (bytes.getData()), offset, bound, closing,
                                 TaggedBankFile::slotTagLength);
    if (found < 0)
        return e;
    // The distance from the payload start to the closing tag, less payloadSkip - tagLength bytes;
    // a closing tag found too close gives a negative value and an unknown extent.
    const int payload = found - offset - (payloadSkip - tagLength);
    if (payload < 0)
        return e;
    e.payload = payload;
    // span inverts the formula of the successor case, so both cases report matching pairs.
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
    // Payloads under minimumRecord bytes count as no record and give an empty block.
    if (e.payload < minimumRecord)
        return {};
    // The block is zero-filled, and available is clamped between 0 and the payload, so bytes
    // beyond the end of the bank read as zeros.
    juce::MemoryBlock out ((size_t)e.payload, true);
    const int available = juce::jlimit (0, e.payload, (int)bytes.getSize() - e.offset);
    if (available > 0)
        std::memcpy (out.getData(), static_cast<const char*> (bytes.getData()) + e.offset, (size_t)available);
    return out;
}

ImageBytes ObjBankData::getRecordView (int slot, juce::MemoryBlock& spare) const
{
    const juce::ScopedLock sl (storeLock);
    const auto e = extentOf (slot);
    if (e.payload < minimumRecord)
        return {};
    // The view points into bytes and stays good only until a load, replaceRecord or
    // removeRecordData changes them. A payload that runs past the end is copied into spare
    // instead, which must then outlive the view.
    if ((juce::int64)e.offset + e.payload <= (juce::int64)bytes.getSize())
        return ImageBytes (static_cast<const juce::uint8*> (bytes.getData()) + e.offset, (size_t)e.payload);
    spare = getRecord (slot);
    return ImageBytes (spare);
}

void ObjBankData::removeRecordData (int slot)
{
    const juce::ScopedLock sl (storeLock);
    const auto e = extentOf (slot);
    // An empty or unknown payload leaves nothing to cut.
    if (e.payload < 1)
        return;
    const int size = (int)bytes.getSize();
    if (e.offset >= size)
        return;
    // Only the payload goes; the tags around it stay, so the slot keeps its offset.
    const int cut = juce::jmin (e.payload, size - e.offset);
    bytes.removeSection ((size_t)e.offset, (size_t)cut);
    // Later offsets move down by cut but never below e.offset, so found slots stay nonzero. Slot 5
    // at 1000 with a 300-byte payload moves slot 6 from 1348 to 1048.
    for (size_t s = (size_t)slot + 1; s < slotOffsets.size(); ++s)
        if (slotOffsets[s] != 0)
            slotOffsets[s] = juce::jmax (e.offset, slotOffsets[s] - cut);
}

void ObjBankData::replaceRecord (int slot, const juce::MemoryBlock& data, const void* prefix, size_t prefixLength)
{
    // A null prefix counts as no prefix, whatever length is passed.
    if (prefix == nullptr)
        prefixLength = 0;
    const juce::ScopedLock sl (storeLock);
    const auto e = extentOf (slot);
    if (e.offset <= 0 || ! e.known)
        return; // no tag, or no way to tell where the old payload ends: store nothing

    const size_t newLength = prefixLength + data.getSize();
    if (newLength + bytes.getSize() > largestBank)
        return; // the bank would grow past what is read back at the next start

    // The old payload goes out first and the new bytes go in at the same offset; removeRecordData
    // takes the lock again, which the re-entrant lock allows.
    removeRecordData (slot);
    // An empty prefix and empty data leave the slot with no payload.
    if (newLength == 0)
        return;

    juce::MemoryBlock payload (newLength);
    if (prefixLength > 0)
        payload.copyFrom (prefix, 0, prefixLength);
    if (data.getSize() > 0)
        payload.copyFrom (data.getData(), (int)prefixLength, data.getSize());

    // at is clamped to the bank's size in case the offset lies past its end.
    const size_t at = juce::jmin ((size_t)e.offset, bytes.getSize());
    bytes.insert (payload.getData(), newLength, at);
    // Continuing the example above, a 208-byte payload then moves slot 6 from 1048 to 1256.
    for (size_t s = (size_t)slot + 1; s < slotOffsets.size(); ++s)
        if (slotOffsets[s] != 0)
            slotOffsets[s] += (int)newLength;
}

juce::MemoryBlock ObjBankData::getRecordBytes (int slot, int offset, int size) const
{
    // A negative offset or a size of 0 or less gives an empty block before the lock is taken.
    if (size <= 0 || offset < 0)
        return {};
    const juce::ScopedLock sl (storeLock);
    const auto e = extentOf (slot);
    if (e.offset <= 0 || e.span < minimumSpanForBytes)
        return {};
    // The range is measured from the payload start and checked against the whole bank, not against
    // the payload.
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
    // Only bytes 1 to 127 are kept, so zero padding and bytes with the top bit set drop out: Pad
    // followed by zeros gives Pad.
    for (int i = 0; i < nameLength; ++i)
        if (p[i] >= 1 && p[i] <= 127)
            name << juce::String::charToString ((juce::juce_wchar)p[i]);
    return name;
}

int ObjBankData::categoryOf (int slot) const
{
    // Takes no lock itself; listSlots calls it while holding storeLock.
    const auto e = extentOf (slot);
    if (e.offset <= 0 || e.span < minimumSpanForCategory)
        return 0;
    const juce::int64 at = (juce::int64)e.offset + categoryOffset;
    if (at < 0 || at >= (juce::int64)bytes.getSize())
        return 0;
    // The category byte is read as signed, so a byte of 255 gives -1.
    return (int)(juce::int8) static_cast<const juce::uint8*> (bytes.getData())[at];
}

juce::Array<int> ObjBankData::listSlots (int mode, int range) const
{
    const juce::ScopedLock sl (storeLock);
    juce::Array<int> list;
    // A slot counts as holding an object when its payload is at least minimumListed bytes long.
    auto holdsObject = [this] (int s) { return extentOf (s).payload >= minimumListed; };

    switch (mode)
    {
    // Mode 0 lists every slot number, found or not.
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
        // Mode 2 matches categoryOf against range; a slot not found or too short reads category 0,
        // so range 0 lists such slots too. This mode runs from slot 0 and stops before slotCount,
        // unlike modes 0 and 4.
        for (int s = 0; s < slotCount; ++s)
            if (categoryOf (s) == range)
                list.add (s);
        break;
    case 4:
        for (int s = 1; s <= slotCount; ++s)
            if (holdsObject (s))
                list.add (s);
        break;
    // Unknown modes, mode 3 among them, give an empty list.
    default:
        break;
    }
    return list;
}

juce::MemoryBlock ObjBankData::getBankBytes() const
{
    const juce::ScopedLock sl (storeLock);
    // A copy taken under the lock, so later edits do not reach it.
    return bytes;
}

juce::MemoryBlock sliceBytes (const juce::MemoryBlock& source, int start, int size)
{
    const auto sourceSize = (juce::int64)source.getSize();
    // Refuses a start outside the source and a size larger than the whole source; the copy is
    // clamped to what remains and the rest stays zero. A 100-byte source with start 90 and size 20
    // gives 10 copied bytes and 10 zeros.
    if (sourceSize == 0 || size < 1 || start < 0 || start >= sourceSize || size > sourceSize)
        return {};
    juce::MemoryBlock out ((size_t)size, true);
    const auto available = juce::jmin ((juce::int64)size, sourceSize - start);
    std::memcpy (out.getData(), static_cast<const char*> (source.getData()) + start, (size_t)available);
    return out;
}

ImageBytes ObjBankData::slotImage (int slot, int minimumSpan) const
{
    const juce::ScopedLock sl (storeLock);
    // A slot whose span is below minimumSpan gives an empty image; otherwise the slice runs from
    // the payload start for the payload's length.
    if (getSpan (slot) < minimumSpan)
        return {};
    return ImageBytes (bytes).slice (getSlotOffset (slot), getPayloadSize (slot));
}

juce::String ObjBankData::getProgramInfoText (int slot) const
{
    const juce::ScopedLock sl (storeLock);
    const auto program = slotImage (slot);
    // A slot without an image reads as a single dash.
    if (program.isEmpty())
        return "-";
    return ProgramImage (program).infoText();
}
