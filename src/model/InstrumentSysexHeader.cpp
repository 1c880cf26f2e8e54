/*
 * Pulls the fields of the instrument's SysEx head out of a raw message or out of a kept message
 * (one without its F0). Both entry points feed the same template, readHead, and differ only in the
 * byte accessor and in the length they report. readHead reads the frame bytes, then takes one of
 * two layouts by message type: the object-transfer layout (kind, type code, id) or the object head
 * (id, channel, part, index, format). Every field whose offset lies at or beyond the message
 * length stays -1.
 */
#include "model/InstrumentSysexHeader.h"

namespace
{
/** Reads the head of a message of size bytes whose byte 0 (F0) is not read; byteAt (k)
    gives message byte k for 1 <= k < size. */
template <typename ByteAt> InstrumentSysexHeader readHead (int size, ByteAt byteAt) noexcept
{
    using H = InstrumentSysexHeader;
    H h;
    h.size = juce::jmax (0, size);

    // Bounds every read by the message length, so a short message yields -1 rather than a read
    // past its end; offset 0 is never asked for, so byteAt never touches the F0.
    const auto at = [&] (int offset) { return offset < h.size ? (int)byteAt (offset) : -1; };

    h.manufacturer = at (H::manufacturerOffset);
    h.ownModel = at (H::familyOffset) == H::familyCode && at (H::modelOffset) == H::modelCode;
    h.deviceId = at (H::deviceIdOffset);
    h.messageType = at (H::typeOffset);

    if (h.isObjectTransfer())
    {
        const auto pair = [&] (int lowOffset, int highOffset)
        {
            const int low = at (lowOffset), high = at (highOffset);
            // Transfer fields come low 7 bits first: low 5 and high 2 give 2 * 128 + 5 = 261, and
            // either byte missing gives -1.
            return low < 0 || high < 0 ? -1 : high * 128 + low;
        };
        h.transferKind = at (H::kindOffset);
        h.objectTypeCode = pair (H::typeCodeLowOffset, H::typeCodeHighOffset);
        h.objectId = pair (H::transferIdLowOffset, H::transferIdHighOffset);
        return h;
    }

    // Object messages put the high 7 bits first, at byte 6, so the same high * 128 + low is built
    // with the bytes in the other order.
    const int high = at (H::idHighOffset), low = at (H::idLowOffset);
    h.objectId = high < 0 || low < 0 ? -1 : high * 128 + low;
    h.channel = at (H::channelOffset);
    h.part = at (H::partOffset);
    h.index = at (H::indexOffset);
    h.format = at (H::formatOffset);
    return h;
}
} // namespace

InstrumentSysexHeader InstrumentSysexHeader::read (const void* message, size_t size) noexcept
{
    const auto* bytes = static_cast<const juce::uint8*> (message);
    if (bytes == nullptr)
        return {};
    // A size above INT_MAX is clamped so that the int offsets inside readHead cannot overflow; a
    // null message yields the default head, with size 0 and every field -1.
    return readHead ((int)juce::jmin (size, (size_t)std::numeric_limits<int>::max()),
                     [bytes] (int offset) { return bytes[offset]; });
}

InstrumentSysexHeader InstrumentSysexHeader::readKept (const juce::MemoryBlock& kept) noexcept
{
    const auto* bytes = static_cast<const juce::uint8*> (kept.getData());
    if (bytes == nullptr || kept.isEmpty())
        return {};
    // The limit is INT_MAX - 1 so that adding back the F0 stays in range; the accessor shifts each
    // message offset down by one, so offset 5 reads kept byte 4.
    return readHead (messageSizeOfKept ((int)juce::jmin (kept.getSize(), (size_t)std::numeric_limits<int>::max() - 1)),
                     [bytes] (int offset) { return bytes[keptIndex (offset)]; });
}
