#pragma once

#include "model/InstrumentSysexHeader.h"

#include <cstdint>
#include <juce_core/juce_core.h>
#include <vector>

/** The builders of the messages that the state object sends in the instrument's own SysEx
    frame: F0 07 46 08, the device id, the message type, the body, F7. The frame bytes, the
    message types and the offsets are those of InstrumentSysexHeader.

    Every byte between F0 and F7 is a data byte below 0x80: a byte of 0x80 or more inside
    a SysEx message would be read by the instrument as a status byte and break the
    message, so builders mask or refuse such bytes. */
class InstrumentSysex
{
public:
    using Bytes = std::vector<std::uint8_t>;

    using Header = InstrumentSysexHeader;

    /** The Universal Identity Request to all devices. */
    static const Bytes identityRequest;

    /** The payload (with placeholders) of the request for the channel programs, the master
        object's part 3, which the system sends after an identity reply. */
    static const Bytes channelProgramsRequestPayload;

    /** The frame of a payload whose first four bytes are placeholders: F0 07 46 08, the
        device id, then payload bytes 4 to the end. Empty (nothing to send) when the payload
        does not end in F7 after its placeholders, or holds a byte of 0x80 or more between
        them and its F7. */
    static Bytes frame (const void* payload, size_t size, std::uint8_t deviceId);

    /** The instrument's code of one name character: the code point for 20-127, 32 (a
        blank) for any other character, so that a name never carries a status byte. */
    static std::uint8_t characterCode (juce::juce_wchar character);

    /** The characters a name can be typed with: those whose code characterCode keeps and that
        print (blank to '~'). Every name editor accepts these and no others. */
    static juce::String nameCharacters();

    /** The 31-byte object-name message: type 02 (program, part = its channel) or 0B
        (multi, part 0), the id as two 7-bit halves, data format 11, the name as 16
        character codes padded with blanks, two zero bytes. Empty for an id below 1. */
    static Bytes objectName (int messageType, int id, int part, const juce::String& name, std::uint8_t deviceId);

    /** The payload (with placeholders) of the object info request of the transfer
        exchange: 5A 20 00 <type mod 128> <type / 128> <id mod 128> <id / 128> F7. */
    static Bytes objectInfoRequestPayload (int objectTypeCode, int id);
};
