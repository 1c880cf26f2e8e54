/*
 * Keeps an arpeggiator's bytes without their header, reads its mode and step offsets, and builds
 * the request that loads it.
 */
#include "editors/program/ArpDataBlock.h"

#include "model/RequestBodies.h"
#include "model/SetupImage.h"

ArpDataBlock::ArpDataBlock (const juce::MemoryBlock& block)
{
    if (block.getSize() > (size_t)headerSize)
        settings.append (static_cast<const char*> (block.getData()) + headerSize, block.getSize() - headerSize);
}

int ArpDataBlock::mode() const
{
    const int b = u8 (modeByte);
    // 0x81 reads -1 (off), while 0x01 reads 1 (step sequencer).
    return (b & 0x80) != 0 ? -1 : b;
}

int ArpDataBlock::stepArrayOffset (int row, int steps)
{
    // The length fields of the zone's block count the header; the values follow each field.
    return SetupImage::arpLongLengthFields[row] - headerSize + 1 + row * steps;
}

juce::MemoryBlock ArpDataBlock::buildRequest (int context, int target)
{
    juce::MemoryBlock out;
    if (context == programContext)
    {
        // The target is masked to 7 bits, so 130 goes out as 2.
        const juce::uint8 body[] = {0, 0, 0, 0, 0x02, 0, 0, (juce::uint8) (target & 0x7f), 0x06, 0, 0, 0xf7};
        out.append (body, sizeof (body));
    }
    else if (context == setupContext)
    {
        buildMultiZoneRequest (out, target);
    }
    // Any context other than the two known ones returns an empty block.
    return out;
}
