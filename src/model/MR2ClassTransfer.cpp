// The object store's side of the instrument's object messages: building object writes,
// storing the replies that the SysEx dispatcher hands over on the MIDI input thread, and
// cutting a program's virtual parameter block out of the program bank.
#include "model/MR2Class.h"
#include "model/ObjectMessage.h"
#include "model/SevenBitPacking.h"

bool MR2Class::buildObjectWrite (int messageType, int channelByte, int part, int index, const juce::MemoryBlock& data,
                                 int format, juce::MemoryBlock& out)
{
    for (auto headByte : {messageType, channelByte, part, index, format})
    {
        if (! ObjectMessage::isDataByte (headByte))
        {
            out.reset();
            return false;
        }
    }

    const juce::uint8 head[ObjectMessage::headSize] = {
        (juce::uint8)messageType, 0, 0, (juce::uint8)channelByte, (juce::uint8)part, (juce::uint8)index,
        (juce::uint8)format};

    const auto packedSize = SevenBitPacking::packedSize (data.getSize());
    juce::MemoryBlock message (ObjectMessage::placeholderSize + sizeof (head) + packedSize + 1, true);
    auto* bytes = static_cast<juce::uint8*> (message.getData());
    std::copy (std::begin (head), std::end (head), bytes + ObjectMessage::placeholderSize);
    if (packedSize > 0)
        SevenBitPacking::pack (static_cast<const juce::uint8*> (data.getData()), data.getSize(),
                               bytes + ObjectMessage::placeholderSize + sizeof (head));
    bytes[message.getSize() - 1] = ObjectMessage::endOfExclusive;
    out.swapWith (message);
    return true;
}
