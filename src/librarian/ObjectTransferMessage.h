#pragma once

#include "model/InstrumentSysexHeader.h"

#include <juce_core/juce_core.h>

/** The instrument's object transfer exchange (message type 5A; 5B is read alike): the two
    requests the system sends and the replies it reads. Offsets count from the F0 of the
    whole message; replies are read from the kept message (the message without its F0).
    Numbers travel in 7-bit groups, least significant first.

    Info request: 5A 20 00 <type> <id> F7 (13 bytes). Chunk request: 5A 00 00 <type> <id>,
    the chunk offset and size in three groups each, F7 (19 bytes). Info reply (kind 05): the
    object size in three groups at 12-14, byte 15 not read, the name from 16. Data reply
    (kind 01): the chunk offset at 12-14, the chunk size at 15-17, the chunk's bytes packed
    in seven bits from 18 up to the two unread bytes before the closing F7. */
struct ObjectTransferMessage
{
    using Header = InstrumentSysexHeader;

    /** The largest chunk the system asks for. */
    static constexpr int maxChunkSize = 2048;
    static constexpr int nameLength = 20;
    static constexpr int shortestInfoReply = 16;
    static constexpr int shortestDataReply = 21;
    static constexpr int sizeOffset = 12;
    static constexpr int nameOffset = 16;
    static constexpr int chunkOffsetOffset = 12;
    static constexpr int chunkSizeOffset = 15;
    static constexpr int chunkDataOffset = 18;
    /** The bytes after a data reply's packed chunk: two unread bytes and F7. */
    static constexpr int dataReplyTail = 3;

    /** Payloads with four placeholder bytes for MidiCntrState::sendSysex. */
    static juce::MemoryBlock infoRequest (int objectType, int id);
    static juce::MemoryBlock chunkRequest (int objectType, int id, int offset, int size);

    struct InfoReply
    {
        int type = -1, id = -1, size = 0;
        /** The name: bytes below 20 as blanks, padded with blanks to 20 characters. */
        char name[nameLength]{};
        juce::String nameText() const;
    };
    /** False for a message that is not an info reply or too short for its fields. */
    static bool readInfoReply (const juce::MemoryBlock& kept, InfoReply& out);

    struct DataReply
    {
        int type = -1, id = -1, offset = 0, size = 0;
        /** The unpacked chunk, all of it (it may hold more or fewer bytes than size). */
        juce::MemoryBlock data;
    };
    static bool readDataReply (const juce::MemoryBlock& kept, DataReply& out);

    /** The instrument's answer to a multi-by-id request: message type 0B, 20 at offset 8,
        33 at 9, 1 at 11, and a length other than 13. */
    static bool isMultiByIdReply (const juce::MemoryBlock& kept);

    /** The time in milliseconds that a message of this many bytes takes on the 31,250-baud
        cable (ten bits a byte). */
    static int cableMilliseconds (int messageBytes);
    /** The length of a data reply that carries a chunk of size bytes. */
    static int dataReplyLength (int size);
};
