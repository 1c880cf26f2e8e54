/*
 * Builds the byte messages sent to the instrument. Payload builders put four placeholder bytes
 * first, which frame later swaps for the fixed head and the device id, while objectName builds its
 * framed message in one go. Every builder ends in F7 and keeps its data bytes below 0x80.
 */
#include "link/InstrumentSysex.h"

#include "model/ObjectMessage.h"

// The MIDI Universal Identity Request: non-realtime 7E, device 7F for all devices, sub-IDs 06 01.
const InstrumentSysex::Bytes InstrumentSysex::identityRequest = {0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7};
// clang-format off
const InstrumentSysex::Bytes InstrumentSysex::channelProgramsRequestPayload = {
    0, 0, 0, 0,
    Header::masterObject, 0x00, 0x00, 0x00, ObjectMessage::masterChannelProgramsPart, 0x00, ObjectMessage::requestFormat,
    Header::sysexEnd};
// clang-format on

namespace
{
constexpr int nameLength = 16;
constexpr std::uint8_t nameFormat = 0x11;
constexpr std::uint8_t blank = 32;
constexpr juce::juce_wchar firstNameCode = 20, lastNameCode = 127;

// Values of 128 or more wrap, so callers split larger numbers into 7-bit halves first.
std::uint8_t low7 (int value)
{
    return static_cast<std::uint8_t> (value & 0x7f);
}
} // namespace

InstrumentSysex::Bytes InstrumentSysex::frame (const void* payload, size_t size, std::uint8_t deviceId)
{
    const auto* bytes = static_cast<const std::uint8_t*> (payload);
    // At least one byte must follow the placeholders, and the last byte must be F7.
    if (bytes == nullptr || size <= static_cast<size_t> (Header::placeholderCount) ||
        bytes[size - 1] != Header::sysexEnd)
        return {};
    // The final F7 is left out of the check, being the one byte allowed above 7F.
    for (size_t i = Header::placeholderCount; i + 1 < size; ++i)
        if (bytes[i] >= 0x80)
            return {};

    Bytes message (std::begin (Header::frameHead), std::end (Header::frameHead));
    message.push_back (deviceId & 0x7f);
    // The placeholders are dropped: only the bytes from placeholderCount on follow the head and
    // the device id.
    message.insert (message.end(), bytes + Header::placeholderCount, bytes + size);
    return message;
}

std::uint8_t InstrumentSysex::characterCode (juce::juce_wchar character)
{
    return (character >= firstNameCode && character <= lastNameCode) ? static_cast<std::uint8_t> (character) : blank;
}

juce::String InstrumentSysex::nameCharacters()
{
    juce::String characters;
    for (auto c = firstNameCode; c <= lastNameCode; ++c)
        if (c >= ' ' && c != 0x7f) // the codes below the blank and 127 are control codes
            characters += juce::String::charToString (c);
    return characters;
}

InstrumentSysex::Bytes InstrumentSysex::objectName (int messageType, int id, int part, const juce::String& name,
                                                    std::uint8_t deviceId)
{
    if (id < 1)
        return {};

    Bytes message (std::begin (Header::frameHead), std::end (Header::frameHead));
    message.push_back (deviceId & 0x7f);
    message.push_back (low7 (messageType));
    // The id goes high half first: 300 gives 02 2C. Ids above 16383 lose their top bits.
    message.push_back (low7 (id / 128));
    message.push_back (low7 (id % 128));
    message.push_back (low7 (part));
    message.push_back (0);
    message.push_back (0);
    message.push_back (nameFormat);

    auto character = name.getCharPointer();
    // The name is cut at 16 characters; once its end is reached, blanks fill the remaining places.
    for (int i = 0; i < nameLength; ++i)
        message.push_back (character.isEmpty() ? blank : characterCode (character.getAndAdvance()));

    message.push_back (0);
    message.push_back (0);
    message.push_back (Header::sysexEnd);
    return message;
}

// Unlike objectName, both numbers go low half first: id 300 gives 2C 02.
InstrumentSysex::Bytes InstrumentSysex::objectInfoRequestPayload (int objectTypeCode, int id)
{
    return {0,
            0,
            0,
            0,
            Header::objectTransfer,
            Header::infoRequest,
            0,
            low7 (objectTypeCode % 128),
            low7 (objectTypeCode / 128),
            low7 (id % 128),
            low7 (id / 128),
            Header::sysexEnd};
}
