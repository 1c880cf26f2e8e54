#pragma once

#include <juce_core/juce_core.h>

/** The head of the instrument's own SysEx messages and the protocol's one set of
    constants: the frame bytes, the message types, the kinds of the object transfer
    messages and the byte offsets. The dispatcher, the object store's receive operations,
    the transfer mailbox's reader and the senders all read and name the head through it.

    The frame: F0 07 46 08 <device id>, the message type, the body, F7. Every offset here
    counts the whole message with F0 as byte 0. The kept message (what the receive
    operations and the mailbox handle) is the message without its F0: readKept reads it
    with the same offsets, and keptIndex turns an offset into a position in it.

    Object messages (program, master, 05, multi, 0D) share a 12-byte head: bytes 6 and 7
    the object id as high and low 7 bits, byte 8 the 0-based channel or 20 hex when the
    message addresses the object by id, byte 9 the part, byte 10 a layer or zone index,
    byte 11 the data format; packed data from byte 12. Object transfer messages (5A, and
    5B, which is read alike) carry the ObjectTransferKind at byte 6, 00 at byte 7, then the
    ObjectTypeCode at bytes 8-9 and the object id at bytes 10-11, each low 7 bits first.

    A field whose byte lies beyond the message reads -1. Bytes are taken as they stand:
    a malformed byte of 80 hex or more in the head gives a value that no bank, channel or
    part accepts. */
struct InstrumentSysexHeader
{
    //==============================================================================
    // The frame.
    static constexpr juce::uint8 sysexStart = 0xf0;
    static constexpr juce::uint8 manufacturerId = 0x07;
    static constexpr juce::uint8 familyCode = 0x46;
    static constexpr juce::uint8 modelCode = 0x08;
    static constexpr juce::uint8 sysexEnd = 0xf7;
    /** Bytes 0-3 of every frame; byte 4 is the device id. */
    static constexpr juce::uint8 frameHead[4] = {sysexStart, manufacturerId, familyCode, modelCode};
    /** Outgoing payloads begin with this many placeholder bytes in place of F0 07 46 08
        <device id>; payload byte k is message byte k + 1. */
    static constexpr int placeholderCount = 4;

    /** Message types (byte 5). */
    enum MessageType : juce::uint8
    {
        programObject = 0x02,
        masterObject = 0x04,
        type05 = 0x05,
        multiObject = 0x0b,
        type0D = 0x0d,
        selectMulti = 0x11,   // body 11 <multi high 7 bits> <multi low 7 bits>
        selectProgram = 0x20, // body 20 <channel> <program high 7 bits> <program low 7 bits>
        channelSelect = 0x40, // the ChannelSelectMessage: body 40 <channel - 1>
        objectTransfer = 0x5a,
        type5B = 0x5b
    };

    /** The kinds of the ObjectTransferMessage (byte 6 of message type 5A). */
    enum ObjectTransferKind : juce::uint8
    {
        chunkRequest = 0x00,
        dataReply = 0x01,
        acknowledge = 0x02,
        negativeAcknowledge = 0x03,
        infoReply = 0x05,
        infoRequest = 0x20
    };

    /** Byte 8 of an object message that addresses its object by id. */
    static constexpr juce::uint8 addressedById = 0x20;

    //==============================================================================
    // Offsets, F0 being byte 0.
    static constexpr int manufacturerOffset = 1;
    static constexpr int familyOffset = 2;
    static constexpr int modelOffset = 3;
    static constexpr int deviceIdOffset = 4;
    static constexpr int typeOffset = 5;

    static constexpr int idHighOffset = 6;
    static constexpr int idLowOffset = 7;
    static constexpr int channelOffset = 8;
    static constexpr int partOffset = 9;
    static constexpr int indexOffset = 10;
    static constexpr int formatOffset = 11;
    static constexpr int dataOffset = 12;
    /** The shortest object message: its head and the closing F7. */
    static constexpr int objectHeadSize = dataOffset + 1;

    static constexpr int kindOffset = 6;
    static constexpr int typeCodeLowOffset = 8;
    static constexpr int typeCodeHighOffset = 9;
    static constexpr int transferIdLowOffset = 10;
    static constexpr int transferIdHighOffset = 11;
    static constexpr int transferBodyOffset = 12;

    /** The position of message byte offset in the kept message. */
    static constexpr int keptIndex (int offset) noexcept { return offset - 1; }
    /** The message length of a kept message of keptSize bytes. */
    static constexpr int messageSizeOfKept (int keptSize) noexcept { return keptSize + 1; }

    //==============================================================================
    /** The message length, F0 included. */
    int size = 0;
    /** Bytes 2 and 3 are the family and model codes (46 08): the instrument's own SysEx.
        The manufacturer byte and the device id are read but not required. */
    bool ownModel = false;
    int manufacturer = -1;
    int deviceId = -1;
    int messageType = -1;

    /** Bytes 6-11 as the object head: the id (byte 6 x 128 + byte 7), channel, part,
        index and format. Read for every message type but 5A and 5B; they mean something
        only for the object messages. */
    int objectId = -1;
    int channel = -1;
    int part = -1;
    int index = -1;
    int format = -1;

    /** Object transfer messages: the kind, the ObjectTypeCode and the id (also in objectId). */
    int transferKind = -1;
    int objectTypeCode = -1;

    bool isObjectTransfer() const noexcept { return messageType == objectTransfer || messageType == type5B; }
    bool holdsObjectHead() const noexcept { return size >= objectHeadSize; }
    bool isAddressedById() const noexcept { return channel == addressedById; }
    bool hasOwnManufacturer() const noexcept { return manufacturer == manufacturerId; }

    /** Reads the head of a whole message, F0 first. */
    static InstrumentSysexHeader read (const void* message, size_t size) noexcept;

    /** Reads the head of a kept message (the message without its F0). */
    static InstrumentSysexHeader readKept (const juce::MemoryBlock& kept) noexcept;
};
