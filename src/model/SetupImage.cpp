/*
 * Measures the variable-length sections of a setup image so callers can find the parts of each
 * zone. walkZone steps through a zone in a fixed order: controller list, gap and switch count,
 * switch list, typed blocks, arpeggiator block and riff block. Each size is read from bytes
 * already passed, so that order is required. Entry lists are skipped with skipEntries, where an
 * entry is short when its mode byte holds the empty mode. Recorded starts are clipped to the
 * image, and convertRiffList reorders riff entries in place.
 */
#include "model/SetupImage.h"

namespace
{
// Indexed by the type word of a typed block; types 0..4 have these sizes and any other type uses
// otherTypedBlockSize. For example, type 3 is 39 bytes and type 9 is 6.
constexpr int typedBlockSizes[] = {10, 12, 21, 39, 9};
constexpr int otherTypedBlockSize = 6;

juce::int64 clipped (const ImageBytes& image, juce::int64 position)
{
    return juce::jlimit ((juce::int64)0, image.size(), position);
}

struct EntryForm
{
    int fullSize;
    int emptySize;
    int modeByte;
};

constexpr EntryForm controllerForm{SetupImage::controllerEntrySize, SetupImage::emptyControllerEntrySize,
                                   SetupImage::controllerModeByte};
constexpr EntryForm switchForm{SetupImage::switchEntrySize, SetupImage::emptySwitchEntrySize,
                               SetupImage::switchModeByte};

int entryLengthAt (const ImageBytes& image, juce::int64 position, const EntryForm& form)
{
    // Only the mode byte decides an entry's length, and it is read at the same offset whichever
    // form the entry has.
    return image.u8 (position + form.modeByte) == SetupImage::emptyEntryMode ? form.emptySize : form.fullSize;
}

/** Skips count entries from position; stops at the image's end, so a count from bad data
    costs no more steps than the image has bytes. */
juce::int64 skipEntries (const ImageBytes& image, juce::int64 position, juce::int64 count, const EntryForm& form)
{
    for (juce::int64 i = 0; i < count && position < image.size(); ++i)
        position += entryLengthAt (image, position, form);
    return clipped (image, position);
}
} // namespace

int SetupImage::typedBlockSize (juce::uint32 type)
{
    // The comparison is unsigned, so a type that would be negative as a signed value cannot index
    // the table.
    return type < std::size (typedBlockSizes) ? typedBlockSizes[type] : otherTypedBlockSize;
}

juce::int64 SetupImage::arpBlockLength (const ImageBytes& image, juce::int64 position)
{
    juce::int64 extra = 0;
    // A long-form block has a chain of length fields. Each field is read after the extra bytes
    // already added, so a first field of 5 moves where the second is read by 5 bytes.
    if (image.contains (position + arpFormByte) && image.u8 (position + arpFormByte) == arpLongForm)
    {
        for (int field : arpLongLengthFields)
            extra += image.u8 (position + field + extra);
    }
    else
    {
        for (int part = 0; part < 4; ++part)
        {
            // In the short form the four flags sit a fixed stride apart, shifted by any data that
            // earlier flags added. A flag of 1..127 adds the 16-bit length stored two bytes after
            // it.
            const auto flag = position + arpShortFirstFlag + arpShortFlagStride * part + extra;
            const int flagValue = image.s8 (flag);
            if (flagValue >= 1 && flagValue <= 127)
                extra += image.u16 (flag + 2);
        }
    }
    return arpFixedSize + extra;
}

ZoneLayout SetupImage::walkZone (const ImageBytes& image, juce::int64 position)
{
    ZoneLayout zone;
    zone.start = position;

    zone.controllerCount = image.u32 (position + controllerCountOffset);
    zone.controllerListStart = position + controllerListOffset;
    auto q = skipEntries (image, zone.controllerListStart, zone.controllerCount, controllerForm);

    q += gapAfterControllers;
    zone.switchCount = image.u32 (q);
    q += 4;
    zone.switchListStart = clipped (image, q);
    q = skipEntries (image, q, zone.switchCount, switchForm);

    for (int block = 0; block < typedBlockCount; ++block)
        q += image.size() < q + 2 ? missingTypedBlockSize : typedBlockSize (image.u32 (q + 2));

    zone.arpBlockStart = clipped (image, q);
    q += arpBlockLength (image, q);

    zone.riffBlockStart = clipped (image, q);
    // The riff block is its fixed part plus riffEntrySize times the 16-bit count, so a count of 3
    // adds 3 × riffEntrySize.
    q += riffFixedSize + (juce::int64)riffEntrySize * image.u16 (q + riffCountOffset);

    // end is clipped, so a count read from bad data cannot place the end past the image.
    zone.end = clipped (image, q);
    return zone;
}

juce::int64 SetupImage::entryStart (const ImageBytes& image, juce::int64 listStart, juce::int64 count,
                                    juce::int64 index, bool switchEntry, int& entryLength)
{
    entryLength = 0;
    // An out-of-range index gives -1 and a length of 0 before any walk.
    if (index < 0 || index >= count)
        return -1;

    const auto& form = switchEntry ? switchForm : controllerForm;
    const auto position = skipEntries (image, listStart, index, form);
    // An entry that would start at the image end is refused, even though the walk stopped there.
    if (! image.contains (position))
        return -1;

    entryLength = entryLengthAt (image, position, form);
    return position;
}

bool SetupImage::convertRiffList (juce::MemoryBlock& block, juce::int64 riffStart)
{
    const ImageBytes image (block);
    const auto list = riffStart + riffListOffset;
    const int span = riffEntrySize * riffConvertedEntries;

    // The conversion is refused unless the whole span is inside the image, the list has at least
    // riffConvertedEntries entries, and the first entry's second byte is
    // riffLeadingControllerToMove.
    if (! image.contains (list, span) || image.u16 (riffStart + riffCountOffset) < riffConvertedEntries ||
        image.u8 (list + 1) != riffLeadingControllerToMove)
        return false;

    // Entries that are all alike come out of the rotation as they were: no change to report.
    auto* bytes = static_cast<juce::uint8*> (block.getData()) + list;
    // The span is all alike exactly when it equals itself shifted by one entry, so this is checked
    // before the rotation changes the bytes.
    const bool alike = std::equal (bytes, bytes + span - riffEntrySize, bytes + riffEntrySize);
    // The first entry moves to the end of the span, and each other entry moves forward by one
    // entry.
    std::rotate (bytes, bytes + riffEntrySize, bytes + span);
    return ! alike;
}
