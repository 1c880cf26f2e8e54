#pragma once

#include "model/ImageBytes.h"

/** Where the parts of one zone lie, found by walking it from its first byte. Every position
    is clipped to the image, so a count or length from bad data never leads past it. */
struct ZoneLayout
{
    juce::int64 start = 0;
    juce::int64 controllerCount = 0;
    juce::int64 controllerListStart = 0;
    juce::int64 switchCount = 0;
    juce::int64 switchListStart = 0;
    juce::int64 arpBlockStart = 0;
    juce::int64 riffBlockStart = 0;
    juce::int64 end = 0;
};

/** The byte image of a multi: a 462-byte common block (name, zone count at byte 67, common
    settings) followed by its zones, each a run of variable length:
    main block (40 bytes), controller list (32-bit count, entries of 53 bytes or 3 when off),
    4 bytes, switch list (32-bit count, entries of 157 bytes or 4 when off), eight typed
    blocks, the arpeggiator block and the riff block. */
class SetupImage
{
public:
    static constexpr int nameLength = 20;
    static constexpr int commonSize = 462;
    static constexpr int zoneCountByte = 67;
    static constexpr int firstZoneByte = commonSize;
    static constexpr int maxZones = 16;
    /** Images (and zone copies) shorter than this are kept but not indexed. */
    static constexpr int minimumIndexedSize = 1000;

    static constexpr int mainBlockSize = 40;
    static constexpr int controllerCountOffset = 40;
    static constexpr int controllerListOffset = 44;
    static constexpr int controllerEntrySize = 53;
    static constexpr int emptyControllerEntrySize = 3;
    static constexpr int controllerModeByte = 2;
    static constexpr int gapAfterControllers = 4;
    static constexpr int switchEntrySize = 157;
    static constexpr int emptySwitchEntrySize = 4;
    static constexpr int switchModeByte = 3;
    static constexpr int emptyEntryMode = 0xff;
    static constexpr int typedBlockCount = 8;
    static constexpr int missingTypedBlockSize = 10;

    /** Arpeggiator block: 74 bytes plus four variable lengths; byte 45 selects the form. */
    static constexpr int arpFixedSize = 74;
    static constexpr int arpFormByte = 45;
    static constexpr int arpLongForm = 1;
    /** Length fields of the long form. Each length is followed by its bytes and five more
        bytes before the next length field, so the fourth field lies at 73 + L1 + L2 + L3; with
        the block's total of 74 + L1 + L2 + L3 + L4 it is the block's last fixed byte. */
    static constexpr int arpLongLengthFields[4] = {55, 61, 67, 73};
    /** Short form: the flag of part j at 52 + 6 j plus the lengths before it, its 16-bit
        length two bytes after the flag. */
    static constexpr int arpShortFirstFlag = 52;
    static constexpr int arpShortFlagStride = 6;

    /** Riff block: 51 bytes of settings, a 16-bit count n at 51, n entries of 4 bytes from 53
        (the controller value list), then 2 bytes. */
    static constexpr int riffCountOffset = 51;
    static constexpr int riffListOffset = 53;
    static constexpr int riffEntrySize = 4;
    static constexpr int riffFixedSize = 55;
    /** The conversion: when the list's first entry carries this controller and the list holds
        at least three entries, its first three entries are rotated left by one entry. */
    static constexpr int riffLeadingControllerToMove = 1;
    static constexpr int riffConvertedEntries = 3;

    /** Size of a typed block by its 32-bit type: 10, 12, 21, 39, 9 for types 0-4, else 6. */
    static int typedBlockSize (juce::uint32 type);

    /** Length of the arpeggiator block that starts at position. */
    static juce::int64 arpBlockLength (const ImageBytes& image, juce::int64 position);

    /** Walks the zone that starts at position. */
    static ZoneLayout walkZone (const ImageBytes& image, juce::int64 position);

    /** Start of entry index of a list of count entries from listStart (controllers: entry
        size 53, empty 3, mode at 2; switches: 157, 4, mode at 3); -1 when index is outside
        the list or the walk leaves the image. entryLength receives the entry's length. */
    static juce::int64 entryStart (const ImageBytes& image, juce::int64 listStart, juce::int64 count, juce::int64 index,
                                   bool switchEntry, int& entryLength);

    /** Applies the riff conversion to the riff block at riffStart of block; true when it
        changed the list's bytes (three alike entries come out as they were). */
    static bool convertRiffList (juce::MemoryBlock& block, juce::int64 riffStart);
};
