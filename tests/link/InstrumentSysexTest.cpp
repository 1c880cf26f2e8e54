/*
 * Checks the helpers behind the senders: framing a payload into an instrument sysex, mapping
 * characters to name codes, and building parameter-stream controller triples and turning them into
 * MIDI messages.
 */
#include "link/InstrumentSysex.h"

#include "link/ParameterAddressStream.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = InstrumentSysex::Bytes;

TEST (InstrumentSysex, FrameReplacesThePlaceholdersAndRefusesBrokenPayloads)
{
    // The four placeholder bytes become F0 07 46 08 00.
    const Bytes request = {1, 2, 3, 4, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf7};
    EXPECT_EQ (InstrumentSysex::frame (request.data(), request.size(), 0),
               (Bytes{0xf0, 0x07, 0x46, 0x08, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf7}));

    const Bytes refused[] = {
        {},                                   // nothing
        {0, 0, 0, 0},                         // placeholders only
        {0, 0, 0, 0, 0x04, 0x00},             // no F7
        {0, 0, 0, 0, 0x02, 0x80, 0xf7},       // a status byte inside
        {0, 0, 0, 0, 0x02, 0xf7, 0x01, 0xf7}, // F7 inside
    };
    for (const auto& payload : refused)
        EXPECT_TRUE (InstrumentSysex::frame (payload.data(), payload.size(), 0).empty());
}

TEST (InstrumentSysex, CharacterCodesStayBelowTheStatusBytes)
{
    struct Case
    {
        juce::juce_wchar character;
        std::uint8_t code;
    };
    // Codes 20 to 127 pass through unchanged. Below 20 and from 128 up, including é and the euro
    // sign, each becomes a space.
    const Case cases[] = {{'A', 'A'}, {' ', 32}, {20, 20},  {19, 32},   {0, 32},
                          {127, 127}, {128, 32}, {159, 32}, {0xe9, 32}, {0x20ac, 32}};
    for (const auto& c : cases)
        EXPECT_EQ (InstrumentSysex::characterCode (c.character), c.code) << (int)c.character;
}

TEST (ParameterAddressStream, CarriesAddressAndOffsetValueInSevenControllers)
{
    // Triples are channel, controller, value, and -20 + 8192 = 8172 gives 63 and 108.
    EXPECT_EQ (
        buildParameterStream (4, {1, 0, 1, 0, 22}, -20),
        (std::vector<std::uint8_t>{4, 110, 1, 4, 111, 0, 4, 112, 1, 4, 113, 0, 4, 114, 22, 4, 118, 63, 4, 119, 108}));
    // 8192 arrives as 0 and 0; address numbers are cut to 7 bits
    EXPECT_EQ (
        buildParameterStream (0, {129, 0, 5, 0, 1}, 8192),
        (std::vector<std::uint8_t>{0, 110, 1, 0, 111, 0, 0, 112, 5, 0, 113, 0, 0, 114, 1, 0, 118, 0, 0, 119, 0}));

    juce::MidiBuffer buffer;
    // Channel 20 still goes out as 0xbf, and 0x85 keeps its low 7 bits, 0x05.
    ParameterAddressStream::appendToBuffer ({15, 110, 1, 20, 111, 0x85, 3, 112}, buffer);
    std::vector<Bytes> messages;
    for (const auto event : buffer)
        messages.emplace_back (event.data, event.data + event.numBytes);
    EXPECT_EQ (messages, (std::vector<Bytes>{{0xbf, 110, 1}, {0xbf, 111, 0x05}})); // the cut triple is dropped
}
} // namespace
