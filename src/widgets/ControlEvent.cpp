/*
 * Packs the five fields of an event into one 64-bit word and reads them back, each field cut to
 * its bit width.
 */
#include "widgets/ControlEvent.h"

ControlEvent::Word ControlEvent::pack (int kind, int controlId, int group, int channel, int value)
{
    // Example: group 2 and channel 3 give 35 (0x23), so the group lands in bits 20-31 and the
    // channel in bits 16-19.
    const auto groupAndChannel = static_cast<Word> (static_cast<juce::uint32> (group * 16 + channel) & 0xffffu);
    return (static_cast<Word> (static_cast<juce::uint32> (kind) & 0xffffu) << 48) |
           (static_cast<Word> (static_cast<juce::uint32> (controlId) & 0xffffu) << 32) | (groupAndChannel << 16) |
           static_cast<Word> (static_cast<juce::uint32> (value) & 0xffffu);
}

ControlEvent ControlEvent::unpack (Word word)
{
    ControlEvent e;
    e.kind = static_cast<int> ((word >> 48) & 0xffffu);
    e.controlId = static_cast<int> ((word >> 32) & 0xffffu);
    e.group = static_cast<int> ((word >> 20) & 0xfffu);
    e.channel = static_cast<int> ((word >> 16) & 0xfu);
    // The low 16 bits are read as int16, so a packed -1 (0xffff) comes back as -1.
    e.value = static_cast<int> (static_cast<juce::int16> (static_cast<juce::uint16> (word & 0xffffu)));
    return e;
}
