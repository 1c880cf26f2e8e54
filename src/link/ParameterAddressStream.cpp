/*
 * Builds a parameter edit as (channel, controller, data) byte triples and turns any such triple
 * stream into controller messages at position 0 of a MIDI buffer.
 */
#include "link/ParameterAddressStream.h"

namespace
{
constexpr int lastChannel = 15;
}

std::vector<std::uint8_t> buildParameterStream (int channel, const ParameterAddressStream::Address& address, int value)
{
    // The offset moves -8192..8191 to 0..16383, which splits into two 7-bit bytes; e.g. value 100
    // gives 8292, sent as 64 then 100.
    const int carried = value + ParameterAddressStream::valueOffset;
    const std::array<int, 7> data = {address[0], address[1],    address[2],   address[3],
                                     address[4], carried / 128, carried % 128};

    std::vector<std::uint8_t> stream;
    stream.reserve (3 * data.size());
    for (size_t i = 0; i < data.size(); ++i)
    {
        // The channel byte is stored as given; appendController clamps it into 0..15 when the
        // stream is turned into messages.
        stream.push_back (static_cast<std::uint8_t> (channel));
        stream.push_back (static_cast<std::uint8_t> (ParameterAddressStream::controllers[i]));
        stream.push_back (static_cast<std::uint8_t> (data[i] & 0x7f));
    }
    return stream;
}

void ParameterAddressStream::appendController (juce::MidiBuffer& buffer, int channel, int controller, int data)
{
    const std::uint8_t message[] = {static_cast<std::uint8_t> (0xb0 + juce::jlimit (0, lastChannel, channel)),
                                    static_cast<std::uint8_t> (controller & 0x7f),
                                    static_cast<std::uint8_t> (data & 0x7f)};
    buffer.addEvent (message, 3, 0);
}

void ParameterAddressStream::appendToBuffer (const std::vector<std::uint8_t>& stream, juce::MidiBuffer& buffer)
{
    // The loop stops before a trailing incomplete triple, so a stream of 8 bytes gives two
    // messages.
    for (size_t i = 0; i + 3 <= stream.size(); i += 3)
        appendController (buffer, stream[i], stream[i + 1], stream[i + 2]);
}
