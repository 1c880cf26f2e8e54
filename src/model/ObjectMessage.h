#pragma once

#include <juce_core/juce_core.h>

/** The layout of the instrument's object messages: F0 07 46 08 <device id>, then a
    seven-byte head (message type, object id high and low 7 bits, channel or 20 hex when
    addressed by id, part, layer or zone index, data format), the packed data and F7.

    Outgoing payloads carry four placeholder bytes in place of F0 07 46 08 <device id>.
    The kept message (what the receive operations and the mailbox handle) is the message
    without its F0, so its byte k is message byte k + 1. */
struct ObjectMessage
{
    static constexpr juce::uint8 programType = 0x02;
    static constexpr juce::uint8 masterType = 0x04;
    static constexpr juce::uint8 multiType = 0x0b;
    static constexpr juce::uint8 type0D = 0x0d;

    static constexpr juce::uint8 addressedById = 0x20;
    static constexpr juce::uint8 requestFormat = 0x00;
    static constexpr juce::uint8 endOfExclusive = 0xf7;

    static constexpr size_t placeholderSize = 4;
    static constexpr size_t headSize = 7;

    /** Kept-message positions of the head fields and of the packed data. */
    static constexpr int keptType = 4;
    static constexpr int keptIdHigh = 5;
    static constexpr int keptIdLow = 6;
    static constexpr int keptChannel = 7;
    static constexpr int keptPart = 8;
    static constexpr int keptIndex = 9;
    static constexpr int keptFormat = 10;
    static constexpr int keptDataStart = 11;

    static constexpr int largestObjectId = 0x3fff;

    static constexpr bool isDataByte (int value) noexcept { return value >= 0 && value <= 0x7f; }
    static constexpr bool isObjectId (int id) noexcept { return id >= 0 && id <= largestObjectId; }
    static constexpr juce::uint8 idHigh (int id) noexcept { return (juce::uint8) ((id >> 7) & 0x7f); }
    static constexpr juce::uint8 idLow (int id) noexcept { return (juce::uint8) (id & 0x7f); }

    /** The smallest kept object message: the head and the closing F7. Every receive
        operation ignores a shorter one, so none of them reads past a short message. */
    static constexpr int minimumKeptSize = keptDataStart + 1;

    static bool holdsHead (const juce::MemoryBlock& kept) noexcept { return (int)kept.getSize() >= minimumKeptSize; }

    /** The object id of a kept message (bytes 5 and 6 as high and low 7 bits); 0 when the
        message is too short to hold it. */
    static int keptObjectId (const juce::MemoryBlock& kept) noexcept;

    /** Decodes the packed bytes of a kept message from position start to its end (a closing
        F7 left out); empty when the message ends before start. */
    static juce::MemoryBlock unpackKeptData (const juce::MemoryBlock& kept, int start = keptDataStart);
};
