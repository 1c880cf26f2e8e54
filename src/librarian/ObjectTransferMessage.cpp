/*
 * Builds the two object transfer requests and reads the replies out of kept messages through the
 * shared header parser. Each request starts from head, which lays down four placeholder bytes, the
 * transfer kind, a zero and the type and id in two 7-bit groups each. Chunk requests then add the
 * offset and size in three groups, and every request ends with the sysex end byte. The readers
 * check the parsed header with isTransferReply and a minimum length before pulling groups and
 * payload at fixed offsets mapped by keptIndex.
 */
#include "librarian/ObjectTransferMessage.h"

#include "model/ObjectMessage.h"
#include "model/SevenBitPacking.h"

namespace
{
using H = InstrumentSysexHeader;

constexpr int groups = 3;
[[maybe_unused]] constexpr int infoRequestLength = 13;
constexpr int multiByIdRequestLength = 13;
constexpr int baud = 31250;
constexpr int bitsPerByte = 10;
constexpr char blank = ' ';
constexpr int lowestNameCode = 20;

juce::uint8 at (const juce::MemoryBlock& kept, int offset)
{
    return (juce::uint8)kept[(size_t)H::keptIndex (offset)];
}

// Walks the groups from the highest down, so the first byte ends up least significant: bytes 00 10
// 00 at offsets 12 to 14 give (0*128 + 16)*128 + 0 = 2048.
int readGroups (const juce::MemoryBlock& kept, int offset)
{
    int value = 0;
    for (int g = groups; --g >= 0;)
        value = value * 128 + (at (kept, offset + g) & 0x7f);
    return value;
}

void appendGroups (juce::MemoryBlock& out, int value)
{
    for (int g = 0; g < groups; ++g)
    {
        const auto b = (juce::uint8) ((value >> (7 * g)) & 0x7f);
        out.append (&b, 1);
    }
}

juce::MemoryBlock head (int kind, int type, int id)
{
    // Type and id each go out low group first, so type 200 becomes 72 then 1; the kind byte picks
    // the request form.
    const juce::uint8 bytes[] = {0,
                                 0,
                                 0,
                                 0,
                                 H::objectTransfer,
                                 (juce::uint8)kind,
                                 0,
                                 (juce::uint8) (type % 128 & 0x7f),
                                 (juce::uint8) (type / 128 & 0x7f),
                                 (juce::uint8) (id % 128 & 0x7f),
                                 (juce::uint8) (id / 128 & 0x7f)};
    return juce::MemoryBlock (bytes, sizeof (bytes));
}

bool isTransferReply (const H& h, int kind)
{
    return h.isObjectTransfer() && h.transferKind == kind && h.objectTypeCode >= 0 && h.objectId >= 0;
}
} // namespace

juce::MemoryBlock ObjectTransferMessage::infoRequest (int type, int id)
{
    auto out = head (H::infoRequest, type, id);
    const juce::uint8 end = H::sysexEnd;
    out.append (&end, 1);
    jassert ((int)out.getSize() + 1 == infoRequestLength);
    return out;
}

juce::MemoryBlock ObjectTransferMessage::chunkRequest (int type, int id, int offset, int size)
{
    auto out = head (H::chunkRequest, type, id);
    appendGroups (out, offset);
    appendGroups (out, size);
    const juce::uint8 end = H::sysexEnd;
    out.append (&end, 1);
    return out;
}

juce::String ObjectTransferMessage::InfoReply::nameText() const
{
    juce::String text;
    for (char c : name)
        text += juce::String::charToString ((juce::juce_wchar) (juce::uint8)c);
    return text;
}

bool ObjectTransferMessage::readInfoReply (const juce::MemoryBlock& kept, InfoReply& out)
{
    const auto h = H::readKept (kept);
    if (! isTransferReply (h, H::infoReply) || h.size < shortestInfoReply)
        return false;
    out.type = h.objectTypeCode;
    out.id = h.objectId;
    out.size = readGroups (kept, sizeOffset);
    // The name runs to offset 35 or to the byte before the closing F7.
    const int end = juce::jmin (nameOffset + nameLength, h.size - 1);
    for (int i = 0; i < nameLength; ++i)
    {
        const int offset = nameOffset + i;
        const int b = offset < end ? at (kept, offset) : blank;
        out.name[i] = b < lowestNameCode ? blank : (char)b;
    }
    return true;
}

bool ObjectTransferMessage::readDataReply (const juce::MemoryBlock& kept, DataReply& out)
{
    const auto h = H::readKept (kept);
    if (! isTransferReply (h, H::dataReply) || h.size < shortestDataReply)
        return false;
    out.type = h.objectTypeCode;
    out.id = h.objectId;
    // The stated chunk size is kept as read; it is not checked against the number of bytes
    // unpacked into data.
    out.offset = readGroups (kept, chunkOffsetOffset);
    out.size = readGroups (kept, chunkSizeOffset);
    // Everything between offset 18 and the three tail bytes is packed data; a reply of the
    // shortest length, 21, leaves zero packed bytes, so data stays empty and unpack is skipped.
    const int packed = h.size - dataReplyTail - chunkDataOffset;
    out.data.setSize (SevenBitPacking::unpackedSize ((size_t)packed));
    if (out.data.getSize() > 0)
        SevenBitPacking::unpack (static_cast<const juce::uint8*> (kept.getData()) + H::keptIndex (chunkDataOffset),
                                 (size_t)packed, static_cast<juce::uint8*> (out.data.getData()));
    return true;
}

bool ObjectTransferMessage::isMultiByIdReply (const juce::MemoryBlock& kept)
{
    const auto h = H::readKept (kept);
    // Accepts a whole-multi message addressed by id, but not one of the request's own length, so a
    // request is not taken for its answer.
    return h.messageType == H::multiObject && h.channel == H::addressedById &&
           h.part == ObjectMessage::wholeMultiPart && h.format == ObjectMessage::dataFormat &&
           h.size != multiByIdRequestLength;
}

int ObjectTransferMessage::cableMilliseconds (int messageBytes)
{
    // The 64-bit product cannot overflow, and the +1 lifts the truncated time: 19 bytes give
    // 190000 / 31250 = 6, so 7 ms.
    return (int)((juce::int64)messageBytes * bitsPerByte * 1000 / baud) + 1;
}

int ObjectTransferMessage::dataReplyLength (int size)
{
    // Mirrors the packed length that readDataReply derives: 18 bytes before the chunk, the packed
    // chunk, then the three tail bytes; negative sizes count as zero.
    return chunkDataOffset + (int)SevenBitPacking::packedSize ((size_t)juce::jmax (0, size)) + dataReplyTail;
}
