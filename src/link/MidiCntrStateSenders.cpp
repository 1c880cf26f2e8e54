// The state object's senders: everything it sends to the instrument.
#include "link/InstrumentSysex.h"
#include "link/MidiCntrState.h"
#include "link/MidiPortManager.h"
#include "link/MidiStatusWord.h"
#include "link/ParameterAddressStream.h"
#include "link/ProgramParameterRewrite.h"
#include "model/ObjectMessage.h"
#include "model/SetupImage.h"

namespace
{
constexpr int programObjectType = 138; // ObjectTypeCode of a program
constexpr int multiObjectType = 155;   // ObjectTypeCode of a multi
// The largest value two 7-bit halves can carry: 127 * 128 + 127.
constexpr int largestId = 16383;       // an id as two 7-bit halves
constexpr int tempoByte = 23;          // master object part 0: the tempo, big-endian
constexpr int zoneNumberByte = 3;      // a zone's own number inside its bytes
// sendProgramParameter clamps its edit-object index to this, so any higher channel uses the last
// edit object.
constexpr int lastChannelIndex = 15;

/** Requests of one object that requestObject accepts: message type to ObjectTypeCode. */
struct RequestableObject
{
    int messageType;
    int objectType;
};
// requestObject refuses any message type that is not listed here, and arms the mailbox with the
// matching ObjectTypeCode.
constexpr RequestableObject requestableObjects[] = {
    {InstrumentSysexHeader::programObject, programObjectType},
    {InstrumentSysexHeader::multiObject, multiObjectType},
};

/** The nine controllers of a zone command, sent on MIDI channel 1 in this order. */
enum class ZoneField
{
    constant,
    command,
    zoneHigh, // zone / 128 + 64
    zoneLow   // zone mod 128
};
struct ZoneCommandController
{
    int controller;
    ZoneField field;
    // The controller's fixed value for constant fields, and the offset that is added for zoneHigh;
    // command and zoneLow ignore it.
    int value;
};
// clang-format off
constexpr ZoneCommandController zoneCommandControllers[] = {
    { 115, ZoneField::constant, 4 },
    { 111, ZoneField::constant, 0 },
    { 112, ZoneField::command,  0 },
    { 113, ZoneField::zoneHigh, 64 },
    { 114, ZoneField::zoneLow,  0 },
    { 116, ZoneField::constant, 64 },
    { 117, ZoneField::constant, 0 },
    { 118, ZoneField::constant, 64 },
    { 119, ZoneField::constant, 0 },
};
// clang-format on

/** Status nibbles of the channel messages. */
enum ChannelStatus : std::uint8_t
{
    noteOff = 0x80,
    noteOn = 0x90,
    controller = 0xb0,
    pitchBend = 0xe0
};
// Controller 1 is the modulation wheel controller.
constexpr int modulationController = 1;

/** The status byte of a channel message on a channel 1-16 (0 taken as 1); 0 when the
    channel is outside 0-16. */
std::uint8_t channelStatus (ChannelStatus status, int channel)
{
    if (channel < 0 || channel > 16)
        return 0;
    // Channels 0 and 1 both map to the first MIDI channel. For example, controller on channel 5
    // gives 0xb0 + 4 = 0xb4.
    return static_cast<std::uint8_t> (status + juce::jmax (0, channel - 1));
}

void sendChannelMessage (MidiPortManager* ports, std::uint8_t status, int data1, int data2)
{
    // A status of 0 marks a channel outside 0-16, so such messages are dropped.
    if (ports == nullptr || status == 0)
        return;
    const std::uint8_t message[] = {status, static_cast<std::uint8_t> (data1), static_cast<std::uint8_t> (data2)};
    ports->sendBytes (message, 3);
}

// Builds one address stream and sends it as a single buffer. Nothing is sent without a port
// manager.
void sendStream (MidiPortManager* ports, int channel, const ParameterAddressStream::Address& address, int value)
{
    if (ports == nullptr)
        return;
    juce::MidiBuffer buffer;
    ParameterAddressStream::appendToBuffer (buildParameterStream (channel, address, value), buffer);
    ports->sendBuffer (buffer);
}
} // namespace

void MidiCntrState::requestIdentity()
{
    // The reset and the status post happen even without a port manager; only the request bytes
    // depend on it.
    targetFound = 0;
    postStatusWord (MidiStatusWord::identityRequestSent);
    if (portManager != nullptr)
        portManager->sendBytes (InstrumentSysex::identityRequest.data(),
                                static_cast<int> (InstrumentSysex::identityRequest.size()));
}

void MidiCntrState::sendSysex (const juce::MemoryBlock& payload)
{
    if (portManager == nullptr)
        return;
    // The payload is framed with the port manager's device id; an empty frame means the payload
    // was refused and is not sent.
    const auto message = InstrumentSysex::frame (payload.getData(), payload.getSize(), portManager->deviceId);
    jassert (! message.empty()); // a builder made a broken payload
    if (! message.empty())
        portManager->sendBytes (message.data(), static_cast<int> (message.size()));
}

// A non-zero pack mode lets ProgramParameterRewrite::apply change the value, using the channel's
// edit program bytes and the master tempo. The resulting value is then sent as an address stream,
// as with pack mode 0.
void MidiCntrState::sendProgramParameter (int packMode, int address0, int channel, int address1, int address2,
                                          int address3, int address4, int value)
{
    const ParameterAddressStream::Address address{address0, address1, address2, address3, address4};

    if (packMode != 0)
    {
        // The edit object of the channel the stream goes out on (15 or more: channel 16).
        const int index = juce::jmin (lastChannelIndex, channel & 0xff);
        // The lock is held across apply because the image points into the program's own bytes, and
        // the tempo lambda reads the master under the same lock.
        const juce::ScopedLock sl (objectStore.storeLock);
        auto* program = objectStore.channelPrograms[index];
        ProgramParameterRewrite::Image image;
        // Without an edit program the image stays empty and apply gets no program bytes.
        if (program != nullptr)
            image = {static_cast<std::uint8_t*> (program->image.getData()), program->image.getSize()};

        value = ProgramParameterRewrite::apply (packMode, address, value, image,
                                                [this]
                                                {
                                                    auto* master = objectStore.master.get();
                                                    return master != nullptr
                                                               ? ImageBytes (master->part0Data).u16 (tempoByte)
                                                               : 0;
                                                });
    }

    sendStream (portManager, channel, address, value);
}

void MidiCntrState::sendChannelCommand (int channel, int command, int value)
{
    sendStream (portManager, channel, {1, 0, 0, 0, command}, value);
}

void MidiCntrState::sendObjectName (int messageType, int id, int part, const juce::String& name)
{
    // Ids that do not fit in two 7-bit halves are refused before any message is built.
    if (portManager == nullptr || id > largestId)
        return;
    const auto message = InstrumentSysex::objectName (messageType, id, part, name, portManager->deviceId);
    if (! message.empty())
        portManager->sendBytes (message.data(), static_cast<int> (message.size()));
}

void MidiCntrState::requestObject (int messageType, int id)
{
    // Only ids 1 to 16383 can be requested.
    if (id < 1 || id > largestId)
        return;

    const RequestableObject* requested = nullptr;
    for (const auto& r : requestableObjects)
        if (r.messageType == messageType)
            requested = &r;
    if (requested == nullptr)
        return;

    // The mailbox is armed before the request goes out, with the id as both the first and last of
    // the range. Without a mailbox the request is still sent.
    if (auto* mailbox = objectStore.transferMailbox.get())
        mailbox->armTransfer (TransferState::singleObjectRequest, requested->objectType, id, id);

    const auto payload = InstrumentSysex::objectInfoRequestPayload (requested->objectType, id);
    sendSysex (juce::MemoryBlock (payload.data(), payload.size()));
}

// For example, command 5 for zone 300 sends controller 112 = 5, 113 = 300 / 128 + 64 = 66 and 114
// = 300 % 128 = 44. The other controllers keep their fixed values, and all nine go out in one
// buffer.
void MidiCntrState::sendSetupZoneCommand (int command, int zone)
{
    if (portManager == nullptr || zone < 0 || zone > largestId)
        return;

    juce::MidiBuffer buffer;
    for (const auto& c : zoneCommandControllers)
    {
        int value = c.value;
        switch (c.field)
        {
        case ZoneField::constant:
            break;
        case ZoneField::command:
            value = command;
            break;
        case ZoneField::zoneHigh:
            value = zone / 128 + c.value;
            break;
        case ZoneField::zoneLow:
            value = zone % 128;
            break;
        }
        ParameterAddressStream::appendController (buffer, 0, c.controller, value);
    }
    portManager->sendBuffer (buffer);
}

// First replaces the zone's bytes in the edit multi under storeLock, then sends an object write of
// zoneBytes exactly as passed.
void MidiCntrState::writeSetup (const juce::MemoryBlock& zoneBytes, int zone)
{
    auto* multi = objectStore.editMulti.get();
    if (zoneBytes.isEmpty() || multi == nullptr || zone < 0)
        return;

    {
        const juce::ScopedLock sl (objectStore.storeLock);
        const int zoneCount = multi->common->zoneCount();
        // The zone must be below both the multi's own zone count and the number of stored zones.
        if (zone >= zoneCount || zone >= multi->zones.size())
            return;

        // The zone keeps its own number (byte 3) whatever the new bytes hold.
        auto& stored = multi->zones.getUnchecked (zone)->image;
        // Byte 3 is only kept when the old image is long enough to hold it.
        const bool keepsNumber = stored.getSize() > (size_t)zoneNumberByte;
        const auto number = keepsNumber ? stored[zoneNumberByte] : 0;

        // When setZoneData refuses the bytes, nothing is stored and nothing is sent.
        if (! multi->setZoneData (zoneBytes, zone))
            return;

        auto& replaced = multi->zones.getUnchecked (zone)->image;
        if (keepsNumber && replaced.getSize() > (size_t)zoneNumberByte)
            replaced[zoneNumberByte] = number;
    }

    juce::MemoryBlock write;
    // The write is sent only when buildObjectWrite succeeds.
    if (MR2Class::buildObjectWrite (InstrumentSysexHeader::multiObject, 0, ObjectMessage::multiZonePart, zone,
                                    zoneBytes, ObjectMessage::dataFormat, write))
        sendSysex (write);
}

void MidiCntrState::sendModWheel (int channel, int value)
{
    // The value is masked to 7 bits, so 130 is sent as 2.
    sendChannelMessage (portManager, channelStatus (controller, channel), modulationController, value & 0x7f);
}

void MidiCntrState::sendNoteOn (int channel, int note, int velocity)
{
    if (note < 0 || note > 127)
        return;
    // Velocity is masked to a byte and then capped: 200 is sent as 127, and 300 as 44.
    sendChannelMessage (portManager, channelStatus (noteOn, channel), note, juce::jmin (127, velocity & 0xff));
}

void MidiCntrState::sendNoteOff (int channel, int note)
{
    if (note < 0 || note > 127)
        return;
    // Note off is sent with a velocity of 0.
    sendChannelMessage (portManager, channelStatus (noteOff, channel), note, 0);
}

void MidiCntrState::sendPitchBend (int channel, int value)
{
    // A 14-bit value is split low half first: 8192 is sent as 0 then 64, and 300 as 44 then 2.
    sendChannelMessage (portManager, channelStatus (pitchBend, channel), value & 0x7f, (value / 128) & 0x7f);
}
