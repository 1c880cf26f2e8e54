// The object store's side of the instrument's object messages: building object writes,
// storing the replies that the SysEx dispatcher hands over on the MIDI input thread, and
// cutting a program's virtual parameter block out of the program bank.
#include "model/ImageBytes.h"
#include "model/MR2Class.h"
#include "model/ObjectMessage.h"
#include "model/ProgramImage.h"
#include "model/SetupImage.h"
#include "model/SevenBitPacking.h"

namespace
{
using Header = InstrumentSysexHeader;

/** The data of a kept message from message byte offset on, unpacked. */
juce::MemoryBlock unpackFrom (const juce::MemoryBlock& kept, int offset)
{
    // Unpacks the 7-bit data of a kept message, starting at the given message offset and not at a
    // kept index.
    return ObjectMessage::unpackKeptData (kept, offset);
}

bool isShort (const juce::MemoryBlock& kept)
{
    // Whether the kept message is long enough for an object head is left to
    // ObjectMessage::holdsHead; every receive operation checks this first.
    return ! ObjectMessage::holdsHead (kept);
}

// A rule's length of -1 accepts any kept length that holds the head.
constexpr int anyLength = -1;
// Marks a part whose reply records no change code, so that nothing is stored and no change message
// is sent.
constexpr int noChangeCode = -1;

/** What a reply for a part of the program on a channel does to the channel's edit object. */
struct ProgramPartRule
{
    int part;
    int keptLength;                                 // anyLength, or the only accepted length
    bool isLayer;                                   // the data becomes the layer of the index byte
    // A pointer to a member block of the edit object, so that one code path can swap the unpacked
    // data into part4Data, part6Data or padSettings.
    juce::MemoryBlock ObjProgramEditClass::*target; // the block the data replaces, or nullptr
    int changeCode;                                 // appended before the change message
};

// Lengths are kept-message lengths (the message without its F0).
const ProgramPartRule programPartRules[] = {
    {ObjectMessage::programCommonPart, 184, false, nullptr, noChangeCode},
    {ObjectMessage::programLayerPart, 376, true, nullptr, noChangeCode}, // setLayerData appends the layer index
    {ObjectMessage::programPart2, 118, false, nullptr, 35},
    {ObjectMessage::programVirtualPart, anyLength, false, &ObjProgramEditClass::part4Data, 33},
    {ObjectMessage::programPart6, anyLength, false, &ObjProgramEditClass::part6Data, 36},
    {ObjectMessage::programPadPart, anyLength, false, &ObjProgramEditClass::padSettings, 37},
};

// Linear lookup over the six rules; a part with no rule yields nullptr and the reply is dropped.
const ProgramPartRule* programPartRule (int part)
{
    for (const auto& rule : programPartRules)
        if (rule.part == part)
            return &rule;
    return nullptr;
}

/** The multi's parts as the instrument sends them. */
struct MultiLayout
{
    static constexpr int namePart = ObjectMessage::multiNamePart;
    static constexpr int commonPart = ObjectMessage::multiCommonPart;
    static constexpr int zonePart = ObjectMessage::multiZonePart;
    static constexpr int zoneRecordsPart = ObjectMessage::multiZoneRecordsPart;
    static constexpr int wholeMultiPart = ObjectMessage::wholeMultiPart;

    // The name reply (kept length 84): 20 name bytes as they are from message byte 12,
    // then packed common bytes 23-67.
    static constexpr int nameReplyLength = 84;
    static constexpr int nameSize = 20;
    // The packed common bytes begin right after the 20 raw name bytes, at message byte 32.
    static constexpr int nameReplyPackedOffset = Header::dataOffset + nameSize;
    static constexpr int nameReplyCommonStart = 23;
    static constexpr int nameReplyCommonSize = 45;

    // The common reply (kept length 463): common bytes 68-461.
    static constexpr int commonReplyLength = 463;
    static constexpr int commonReplyStart = 68;
    static constexpr int commonReplySize = 394;

    static constexpr int nameChangeCode = 16;
    static constexpr int commonChangeCode = 17;
    static constexpr int zoneRecordsChangeBase = 100;
    static constexpr int wholeMultiChangeCode = 200;

    // A zone's part-5 records.
    static constexpr int firstRecord = 19;
    // Forty-six records are walked so that the position ends past the 46th, where the zone byte
    // lies; only the first 45 become entries.
    static constexpr int recordsWalked = 46;
    static constexpr int entryCount = 45;
    static constexpr int entrySize = 8;
    static constexpr int entryFirstRecordByte = 5;
    // An entry takes record bytes 5 to 12, so a record needs at least 5 + 8 = 13 bytes to hold it;
    // shorter records give an all-zero entry.
    static constexpr int entryMinimumRecordLength = 13;
    static constexpr int zoneByteAfterRecords = 8;
    static constexpr int entriesMinimumSize = 400;
    static constexpr int entriesMadeSize = 500;
};

/** Copies data into block at position, stopping at the block's end. */
void writeInto (juce::MemoryBlock& block, int position, const void* data, int size)
{
    // Clips the copy to the block: a 40-byte block with position 23 and size 45 takes 17 bytes; a
    // position at or past the end copies nothing.
    const auto room = juce::jmin (size, (int)block.getSize() - position);
    if (room > 0)
        block.copyFrom (data, position, (size_t)room);
}

/** Stores a zone's part-5 records into the multi's part-5 blocks. The caller holds the lock. */
void storeZoneRecords (ObjMultiClass& multi, const juce::MemoryBlock& data, int zone)
{
    using L = MultiLayout;

    // The last unpacked byte is read as 0.
    const ImageBytes records (data.getData(), data.getSize() > 0 ? data.getSize() - 1 : 0);

    // Each record starts with its own length byte, so record r + 1 starts at record r's start plus
    // that length; a first record of length 20 at 19 puts the second at 39.
    juce::int64 starts[L::entryCount]{};
    int lengths[L::entryCount]{};
    juce::int64 position = L::firstRecord;

    for (int r = 0; r < L::recordsWalked; ++r)
    {
        const auto length = records.u8 (position);
        if (r < L::entryCount)
        {
            starts[r] = position;
            lengths[r] = length;
        }
        // A length byte of 0 leaves the position where it is, so every later record reads the same
        // length and start.
        position += length;
    }

    // A block smaller than one byte per zone is replaced by a zeroed one, which discards what it
    // held; the caller has checked that zone lies in 0..maxZones - 1.
    if (multi.part5ZoneBytes.getSize() < (size_t)SetupImage::maxZones)
        multi.part5ZoneBytes = juce::MemoryBlock ((size_t)SetupImage::maxZones, true);
    multi.part5ZoneBytes[zone] = (char)records.u8 (position + L::zoneByteAfterRecords);

    // The 45 entries of 8 bytes fill 360 bytes; a block under 400 bytes is replaced by a zeroed
    // 500-byte one.
    if (multi.part5Entries.getSize() < (size_t)L::entriesMinimumSize)
        multi.part5Entries = juce::MemoryBlock ((size_t)L::entriesMadeSize, true);

    auto* entries = static_cast<juce::uint8*> (multi.part5Entries.getData());
    for (int k = 0; k < L::entryCount; ++k)
        for (int b = 0; b < L::entrySize; ++b)
            entries[k * L::entrySize + b] = lengths[k] >= L::entryMinimumRecordLength
                                                ? (juce::uint8)records.u8 (starts[k] + L::entryFirstRecordByte + b)
                                                : 0;
}

} // namespace

bool MR2Class::buildObjectWrite (int messageType, int channelByte, int part, int index, const juce::MemoryBlock& data,
                                 int format, juce::MemoryBlock& out)
{
    // Each head byte must pass ObjectMessage::isDataByte; on refusal out is emptied, so a caller
    // never sends a stale message.
    for (auto headByte : {messageType, channelByte, part, index, format})
    {
        if (! ObjectMessage::isDataByte (headByte))
        {
            out.reset();
            return false;
        }
    }

    // The two zeros are the id bytes; an object write addresses its object through the channel
    // byte and the part.
    const juce::uint8 head[ObjectMessage::headSize] = {
        (juce::uint8)messageType, 0, 0, (juce::uint8)channelByte, (juce::uint8)part, (juce::uint8)index,
        (juce::uint8)format};

    const auto packedSize = SevenBitPacking::packedSize (data.getSize());
    // The block is zero-filled, so the placeholder bytes stay 0; the total is placeholders + head
    // + packed data + the closing F7.
    juce::MemoryBlock message (Header::placeholderCount + sizeof (head) + packedSize + 1, true);
    auto* bytes = static_cast<juce::uint8*> (message.getData());
    // The head starts at payload byte 4, which is message byte 5 (the type), because payload byte
    // k is message byte k + 1.
    std::copy (std::begin (head), std::end (head), bytes + Header::placeholderCount);
    if (packedSize > 0)
        SevenBitPacking::pack (static_cast<const juce::uint8*> (data.getData()), data.getSize(),
                               bytes + Header::placeholderCount + sizeof (head));
    bytes[message.getSize() - 1] = Header::sysexEnd;
    // Swapping hands over the finished message without a copy and leaves out untouched until the
    // build has succeeded.
    out.swapWith (message);
    return true;
}

void MR2Class::receiveProgramById (const juce::MemoryBlock& kept, int id)
{
    constexpr int programReceivedById = 33;
    constexpr int smallestProgram = 21;

    if (isShort (kept))
        return;

    // Unpacking happens before the lock is taken, so that the lock is held only for the check and
    // the swap.
    auto data = unpackFrom (kept, Header::dataOffset);

    {
        const juce::ScopedLock lock (storeLock);
        // A reply is stored only when the bank's slot for id already holds at least 21 bytes;
        // otherwise it is dropped without notice.
        if (programBank->bankData.getPayloadSize (id) < smallestProgram)
            return;

        programBank->receivedObject.swapWith (data);
        programBank->changeCode = programReceivedById;
        programBank->receivedId = id;
    }

    // Sent after the lock is released, as every receive operation does; listeners find the data in
    // receivedObject and receivedId.
    programBank->sendChangeMessage();
}

void MR2Class::receiveSetupById (const juce::MemoryBlock& kept, int id)
{
    if (isShort (kept))
        return;

    auto data = unpackFrom (kept, Header::dataOffset);

    {
        const juce::ScopedLock lock (storeLock);
        setupBank->receivedObject.swapWith (data);
        setupBank->receivedId = id;
    }

    setupBank->sendChangeMessage();
}

void MR2Class::receiveProgramPart (const juce::MemoryBlock& kept, int channel, int part, int layer)
{
    const auto* rule = programPartRule (part);

    // The channel is 0-based and must index one of the channel programs, 0..15.
    if (rule == nullptr || isShort (kept) || channel < 0 || channel >= channelPrograms.size())
        return;

    // Fixed-length parts accept only their exact kept length, for example 184 for the common part
    // and 376 for a layer.
    if (rule->keptLength != anyLength && (int)kept.getSize() != rule->keptLength)
        return;

    auto* program = channelPrograms[channel];

    if (rule->isLayer)
    {
        // Layer replies go to setLayerData, with no length beyond 376, no lock and no change
        // message taken here.
        program->setLayerData (unpackFrom (kept, Header::dataOffset), layer);
        return;
    }

    // The common part has no target and no change code, so it passes every check and still changes
    // nothing.
    if (rule->changeCode == noChangeCode)
        return;

    // Part 2 has a change code but no target, so only code 35 is recorded; nothing is unpacked for
    // it.
    auto data = rule->target != nullptr ? unpackFrom (kept, Header::dataOffset) : juce::MemoryBlock();

    {
        const juce::ScopedLock lock (storeLock);
        if (rule->target != nullptr)
            (program->*(rule->target)).swapWith (data);
        program->recordChangeCode (rule->changeCode);
    }

    program->sendChangeMessage();
}

void MR2Class::receiveMasterPart (const juce::MemoryBlock& kept, int part)
{
    // ObjMasterClass::changeCodeForPart returns 0 for a part the master does not accept, and such
    // a reply is dropped.
    if (isShort (kept) || ObjMasterClass::changeCodeForPart (part) == 0)
        return;

    master->storePart (part, unpackFrom (kept, Header::dataOffset));
}

void MR2Class::receiveMultiPart (const juce::MemoryBlock& kept, int part, int zone)
{
    using L = MultiLayout;

    if (isShort (kept))
        return;

    auto& multi = *editMulti;
    const auto keptSize = (int)kept.getSize();
    int changeCode = noChangeCode;

    switch (part)
    {
    case L::namePart:
    {
        // The name reply must be exactly 84 bytes kept; any other length leaves the common image
        // alone.
        if (keptSize != L::nameReplyLength)
            return;

        const auto packedCommon = unpackFrom (kept, L::nameReplyPackedOffset);
        const juce::ScopedLock lock (storeLock);
        auto& common = multi.common->image;
        // The 20 name bytes are copied raw (not unpacked) from kept index 11, message byte 12,
        // into common bytes 0-19; common bytes 20-22 are not written.
        writeInto (common, 0, static_cast<const char*> (kept.getData()) + Header::keptIndex (Header::dataOffset),
                   L::nameSize);
        // At most 45 unpacked bytes land in common bytes 23-67; a shorter unpack writes fewer.
        writeInto (common, L::nameReplyCommonStart, packedCommon.getData(),
                   juce::jmin ((int)packedCommon.getSize(), L::nameReplyCommonSize));
        multi.recordChangeCode (changeCode = L::nameChangeCode);
        break;
    }

    case L::commonPart:
    {
        if (keptSize != L::commonReplyLength)
            return;

        const auto data = unpackFrom (kept, Header::dataOffset);
        const juce::ScopedLock lock (storeLock);
        // An unpacked size other than 394 stores nothing, yet change code 17 is still recorded and
        // sent.
        if ((int)data.getSize() == L::commonReplySize)
            writeInto (multi.common->image, L::commonReplyStart, data.getData(), L::commonReplySize);
        multi.recordChangeCode (changeCode = L::commonChangeCode);
        break;
    }

    case L::zonePart:
        // Zone data goes straight to setZoneData; this path sends no change message here.
        multi.setZoneData (unpackFrom (kept, Header::dataOffset), zone);
        return;

    case L::zoneRecordsPart:
    {
        // Rejects a zone outside 0..maxZones - 1 before it can index part5ZoneBytes.
        if (zone < 0 || zone >= SetupImage::maxZones)
            return;

        const auto data = unpackFrom (kept, Header::dataOffset);
        const juce::ScopedLock lock (storeLock);
        storeZoneRecords (multi, data, zone);
        // Each zone has its own code: zone 3 records 100 + 3 = 103.
        multi.recordChangeCode (changeCode = L::zoneRecordsChangeBase + zone);
        break;
    }

    case L::wholeMultiPart:
    {
        auto data = unpackFrom (kept, Header::dataOffset);
        const juce::ScopedLock lock (storeLock);
        // The whole multi is kept as it arrived, in receivedMulti, under change code 200.
        multi.receivedMulti.swapWith (data);
        multi.recordChangeCode (changeCode = L::wholeMultiChangeCode);
        break;
    }

    default:
        return;
    }

    // Reached only from the name, common, zone-records and whole-multi cases, once the lock is
    // released.
    multi.sendChangeMessage();
}

void MR2Class::receiveType13Reply (const juce::MemoryBlock& kept, int part)
{
    // The instrument's type-0D objects are accepted and decoded, but the application keeps
    // nothing of them.
    if (! isShort (kept))
        unpackFrom (kept, Header::dataOffset);
}

void MR2Class::extractVirtualParameterBlock (int slot, juce::MemoryBlock& out)
{
    constexpr int smallestProgram = 21;
    constexpr int blockHeadSize = 4;

    // Emptied first, so each early return leaves out empty.
    out.reset();
    juce::MemoryBlock program;

    {
        const juce::ScopedLock lock (storeLock);
        const auto& bank = programBank->bankData;
        // Bytes are copied out under the lock and parsed after releasing it; a slot under 21 bytes
        // counts as holding no program.
        const auto size = bank.getPayloadSize (slot);

        if (size < smallestProgram)
            return;

        // Only the slot's own payload is read; a program that claims more reads 0 there.
        const auto bytes = ImageBytes (bank.bytes).slice (bank.getSlotOffset (slot), size);
        program = juce::MemoryBlock (bytes.data(), (size_t)bytes.size());
    }

    const ProgramImage image{ImageBytes (program)};
    const auto start = image.virtualBlockStart();

    // A negative start means the program has no virtual parameter block.
    if (start < 0)
        return;

    // The block is at least its 4-byte head: start 100 with recordsEnd 140 gives 40 bytes, and
    // with recordsEnd 102 it gives 104 - 100 = 4.
    const auto end =
        image.recordCount() == 0 ? start + blockHeadSize : juce::jmax (start + blockHeadSize, image.recordsEnd());
    juce::MemoryBlock block ((size_t)(end - start), true);
    // Only bytes inside the image are copied; the rest stays zero. An image of 120 bytes with
    // start 100 and end 140 copies 20 bytes and leaves 20 at 0.
    const auto available = juce::jlimit ((juce::int64)0, end - start, image.image().size() - start);
    if (available > 0)
        block.copyFrom (image.image().data() + start, 0, (size_t)available);
    out.swapWith (block);
}
