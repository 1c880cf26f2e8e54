#pragma once

#include "model/InstrumentSysexHeader.h"

#include <juce_core/juce_core.h>

/** The object messages of the instrument as the object store builds and reads them: the
    head and offsets are those of InstrumentSysexHeader (F0 07 46 08 <device id>, then
    message type, object id high and low 7 bits, channel or 20 hex when addressed by id,
    part, layer or zone index, data format), followed by the packed data and F7.

    Outgoing payloads carry four placeholder bytes in place of F0 07 46 08 <device id>,
    then the seven head bytes from the message type on. The kept message (what the receive
    operations and the mailbox handle) is the message without its F0. */
struct ObjectMessage
{
    using Header = InstrumentSysexHeader;

    static constexpr juce::uint8 requestFormat = 0x00;
    /** The data format of replies and of most writes. */
    static constexpr juce::uint8 dataFormat = 0x01;

    /** The program object's parts (byte 9). */
    enum ProgramPart
    {
        programCommonPart = 0,
        programLayerPart = 1,
        programPart2 = 2,
        programVirtualPart = 4,
        programPart6 = 6,
        programPadPart = 11,
        /** A whole program sent by id (byte 8 = 20). */
        programByIdPart = 0x04
    };

    /** The multi object's parts. */
    enum MultiPart
    {
        multiNamePart = 0,
        multiCommonPart = 1,
        multiZonePart = 2,
        multiZoneRecordsPart = 5,
        wholeMultiPart = 0x33
    };

    /** The master object's part that holds the program of every channel (parts 0-3). */
    static constexpr int masterChannelProgramsPart = 3;

    /** The part of a type-0D object that its request asks for. */
    static constexpr int type0DRequestPart = 0x10;

    /** The head bytes from the message type to the data format. */
    static constexpr size_t headSize = (size_t)(Header::dataOffset - Header::typeOffset);

    static constexpr int largestObjectId = 0x3fff;

    static constexpr bool isDataByte (int value) noexcept { return value >= 0 && value <= 0x7f; }
    static constexpr bool isObjectId (int id) noexcept { return id >= 0 && id <= largestObjectId; }
    static constexpr juce::uint8 idHigh (int id) noexcept { return (juce::uint8) ((id >> 7) & 0x7f); }
    static constexpr juce::uint8 idLow (int id) noexcept { return (juce::uint8) (id & 0x7f); }

    /** The length of the shortest kept object message: its head and F7, without the F0.
        Every receive operation ignores a shorter one, so none of them reads past it. */
    static constexpr int minimumKeptSize = Header::objectHeadSize - 1;

    static bool holdsHead (const juce::MemoryBlock& kept) noexcept { return (int)kept.getSize() >= minimumKeptSize; }

    /** Decodes the packed bytes of a kept message from message byte offset to its end (a
        closing F7 left out); empty when the message ends before offset. */
    static juce::MemoryBlock unpackKeptData (const juce::MemoryBlock& kept, int offset = Header::dataOffset);
};
