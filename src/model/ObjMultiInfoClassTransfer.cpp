// Storing the information text of a multi that arrived by id.
#include "model/ImageBytes.h"
#include "model/ObjMultiInfoClass.h"
#include "model/ObjectMessage.h"

namespace
{
/** The text of an unpacked multi: empty unless byte 8 or 9 is set; else the bytes from 10
    up to the first one below 20 or above 127. */
juce::MemoryBlock multiInfoText (const juce::MemoryBlock& multi)
{
    constexpr int flagBytes[] = {8, 9};
    constexpr int textStart = 10;
    constexpr int lowestTextByte = 20;
    constexpr int highestTextByte = 127;
    const ImageBytes bytes (multi);

    if (bytes.u8 (flagBytes[0]) == 0 && bytes.u8 (flagBytes[1]) == 0)
        return {};

    auto end = (juce::int64)textStart;
    while (end < bytes.size() && bytes.u8 (end) >= lowestTextByte && bytes.u8 (end) <= highestTextByte)
        ++end;

    if (end <= textStart)
        return {};

    return juce::MemoryBlock (bytes.data() + textStart, (size_t)(end - textStart));
}
} // namespace

void ObjMultiInfoClass::storeReceivedObject (const juce::MemoryBlock& kept)
{
    if (! ObjectMessage::holdsHead (kept))
        return;

    const auto id = InstrumentSysexHeader::readKept (kept).objectId;
    const auto text = multiInfoText (ObjectMessage::unpackKeptData (kept));

    const juce::ScopedLock lock (bankData.storeLock);

    if (id >= 0 && id < bankData.slotCount && bankData.getSlotOffset (id) != 0)
        bankData.replaceRecord (id, text, nullptr, 0);
}
