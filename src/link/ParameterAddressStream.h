#pragma once

#include <array>
#include <cstdint>
#include <juce_audio_basics/juce_audio_basics.h>
#include <vector>

/** One parameter edit of the instrument as seven controller messages on one MIDI channel:
    controllers 110 to 114 carry the five address numbers, 118 and 119 the value + 8192 as
    a 14-bit number, high 7 bits first (the value runs from -8192 to 8191). */
class ParameterAddressStream
{
public:
    using Address = std::array<int, 5>;

    /** The controllers of the stream, in sending order. */
    static constexpr std::array<int, 7> controllers = {110, 111, 112, 113, 114, 118, 119};
    static constexpr int valueOffset = 8192;

    /** Appends one controller message per complete (channel, controller, data) triple of
        the stream: status B0 + channel (a channel of 15 or more gives BF), controller and
        data cut to 7 bits, all at position 0. A trailing incomplete triple is dropped. */
    static void appendToBuffer (const std::vector<std::uint8_t>& stream, juce::MidiBuffer& buffer);

    /** One controller message at position 0: status B0 + channel (15 or more gives BF),
        controller and data cut to 7 bits. */
    static void appendController (juce::MidiBuffer& buffer, int channel, int controller, int data);
};

/** The stream as byte triples (channel, controller, data), in the order of
    `ParameterAddressStream::controllers`; every data byte cut to 7 bits. */
std::vector<std::uint8_t> buildParameterStream (int channel, const ParameterAddressStream::Address& address, int value);
