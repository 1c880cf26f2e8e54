/*
 * Simulates a MIDI instrument on loopback ports for tests. Host messages are queued by
 * receiveFromHost and handled one at a time on a worker thread by handle, which checks framing and
 * then passes each message to the identity reply, the object transfer exchange, the edit buffers,
 * the multi parts or the controller streams. Tests seed state with the setters, inject transfer
 * faults or hold replies, then wait with waitForReceived or waitUntilIdle and inspect received and
 * unexpected. State shared by the test thread and the worker sits under mutex, while outputMutex
 * keeps outgoing messages from interleaving. Any message the instrument would not take is recorded
 * and reported as a non-fatal gtest failure.
 */
#include "support/sim/SimulatedVx7.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{
using Bytes = SimulatedVx7::Bytes;

// SysEx framing: handle requires every SysEx message to start with sysexStart and end with
// sysexEnd.
constexpr std::uint8_t sysexStart = 0xf0, sysexEnd = 0xf7;
constexpr std::uint8_t deviceId = 0x00;
// Byte positions within an instrument SysEx message: typeByte is looked up in messageKinds, and
// formatByte is looked up in objectFormats for object messages.
constexpr size_t typeByte = 5, formatByte = 11;
constexpr size_t channelByte = 8, partByte = 9;
constexpr std::uint8_t masterType = 0x04, channelProgramsPart = 3, dataFormat = 1, programSelectType = 0x20;
// The channel programs part holds 16 entries of 8 bytes each, with the program number big-endian
// at entry bytes 2 and 3 (see channelProgramsReply).
constexpr int part3EntrySize = 8, part3ProgramOffset = 2;
constexpr std::uint8_t programType = 0x02;
constexpr size_t indexByte = 10;

// The object transfer exchange.
constexpr std::uint8_t transferType = 0x5a, multiType = 0x0b, addressedById = 0x20, wholeMultiPart = 0x33;
// Values of message byte 6 in the transfer exchange: the host sends info and chunk requests, and
// the simulator answers with an info reply, a data reply or a refusal.
constexpr std::uint8_t chunkRequestKind = 0x00, dataReplyKind = 0x01, refusalKind = 0x03, infoReplyKind = 0x05,
                       infoRequestKind = 0x20;
// Exact lengths that handleTransferRequest demands. A chunk request is a 12-byte head, a 3-byte
// offset and a 3-byte size plus F7, which makes 19 bytes.
constexpr size_t infoRequestLength = 13, chunkRequestLength = 19, multiByIdRequestLength = 13;
// maxChunk caps a requested chunk, oversizeBy is the extra length of the oversizedChunk fault, and
// nameLength is the fixed, space-padded name field of an info reply.
constexpr int maxChunk = 2048, oversizeBy = 100, nameLength = 20;
// Fills chunk bytes past the object's end; only the oversizedChunk fault reaches them, because
// normal requests must lie inside the object.
constexpr std::uint8_t junkByte = 0x55;
/** The two bytes of a data reply between its chunk and F7 (not read by the system). */
constexpr std::uint8_t trailingBytes[2] = {0x3c, 0x7f};
// Layout of the info record that multiByIdReply places before the multi data.
constexpr size_t multiInfoTextOffset = 10, multiInfoFlagByte = 8;

// The edit buffers: the name message and the requests of a channel's virtual parameter
// block (program part 4) and of the current multi (multi by id 0).
constexpr std::uint8_t programObjectType = 0x02, nameFormat = 0x11, virtualBlockPart = 0x04;
// A name message is 31 bytes long, matching the 0x11 row of objectFormats, and its 16-byte stored
// name starts at byte 12.
constexpr size_t nameMessageLength = 31, nameOffset = 12, storedNameLength = 16, partRequestLength = 13;

// Reads three 7-bit groups, low group first: 0x10 0x02 0x00 gives 16 + 2*128 = 272. Nothing is
// masked, so this relies on handle having checked that every data byte is below 0x80.
int groups3 (const Bytes& m, size_t at)
{
    return m[at] + m[at + 1] * 128 + m[at + 2] * 16384;
}

// The inverse of groups3: 272 gives 0x10 0x02 0x00. Bits above 21 are lost.
void appendGroups3 (Bytes& out, int value)
{
    for (int g = 0; g < 3; ++g)
        out.push_back ((std::uint8_t) ((value >> (7 * g)) & 0x7f));
}

// The 12-byte head of every transfer reply. Type and id are each split low group first, so type
// 155 becomes 27, 1.
Bytes transferHead (std::uint8_t kind, int type, int id)
{
    return {sysexStart,
            0x07,
            0x46,
            0x08,
            deviceId,
            transferType,
            kind,
            0x00,
            (std::uint8_t) (type % 128),
            (std::uint8_t) (type / 128 & 0x7f),
            (std::uint8_t) (id % 128),
            (std::uint8_t) (id / 128 & 0x7f)};
}

// Seven data bytes travel as eight: the group read as one little-endian number, each output
// byte carrying the next seven bits. A short last group of r bytes gives r + 1.
void appendPacked (std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& data)
{
    // Ten data bytes become 8 + 4 = 12 output bytes: one full group, then a tail of 3 data bytes
    // that gives 3 + 1.
    for (size_t at = 0; at < data.size(); at += 7)
    {
        // Only the last group can be shorter than seven bytes.
        const size_t r = std::min<size_t> (7, data.size() - at);
        std::uint64_t number = 0;
        for (size_t i = 0; i < r; ++i)
            number |= (std::uint64_t)data[at + i] << (8 * i);
        for (size_t j = 0; j < r + 1; ++j)
            out.push_back ((std::uint8_t) ((number >> (7 * j)) & 0x7f));
    }
}

/** The inverse of appendPacked: every 8 bytes give 7, a tail of r + 1 bytes gives r. */
Bytes unpackSeven (const Bytes& packed)
{
    Bytes out;
    for (size_t at = 0; at < packed.size(); at += 8)
    {
        const size_t n = std::min<size_t> (8, packed.size() - at);
        // A single leftover byte cannot carry a whole data byte, and appendPacked never produces
        // one.
        if (n < 2)
            break;
        std::uint64_t number = 0;
        for (size_t j = 0; j < n; ++j)
            number |= (std::uint64_t) (packed[at + j] & 0x7f) << (7 * j);
        // n packed bytes carry 7n bits, enough for n - 1 whole bytes: 8 give 7, and a tail of 4
        // gives 3.
        for (size_t i = 0; i + 1 < n; ++i)
            out.push_back ((std::uint8_t) ((number >> (8 * i)) & 0xff));
    }
    return out;
}

// The multi in the edit buffer and its parts.
constexpr size_t zoneIndexByte = 10;
// Part numbers a host puts in byte 9 for the multi edit buffer, plus master part 0, which carries
// the system tempo.
constexpr std::uint8_t namePart = 0, commonPart = 1, zonePart = 2, zoneRecordsPart = 5, masterPart0 = 0;
// setEditMulti sizes the common block to commonSize. Its zoneCountByte holds the zone count, kept
// in step by setEditMulti and runZoneCommand. Byte zoneNumberByte of each zone holds that zone's
// index.
constexpr size_t commonSize = 462, zoneCountByte = 67, zoneNumberByte = 3;
// A name reply packs common bytes 23 to 67 inclusive (45 bytes, ending with the zone count) after
// the name. The common part reply starts at byte 68.
constexpr size_t nameSize = 20, nameReplyCommonFrom = 23, commonReplyFrom = 68;
// zonePart5Data builds a 19-byte head, then 46 records of 13 bytes that each start with their own
// length, then 10 bytes with the single pad at byte 8 of them: 627 bytes in all.
constexpr size_t part5Head = 19, part5Records = 46, part5RecordLength = 13, part5PadAfter = 8;
constexpr size_t masterPart0Size = 64, masterTempoByte = 23;
// Zone commands arrive as channel 1 controllers 112 to 119: value 4 on controller 115 opens a
// command and controller 119 runs it. maxZones caps duplication.
constexpr int zoneCommandKind = 4, duplicateCommand = 9, deleteCommand = 10, maxZones = 16;
constexpr std::uint8_t zoneCommandFirst = 115, zoneCommandLast = 119;

/** How the instrument takes each of its own SysEx message types. */
enum class Handling
{
    oneWay,        // a command or a select: taken, nothing answered
    objectMessage, // data format byte 0: a request; 1 or 3: an object write; 11: a name
    request,       // always asks for an answer
};

// One row of messageKinds. handle rejects any instrument SysEx whose type byte has no row here.
struct MessageKind
{
    std::uint8_t type;
    size_t length; // exact length of the whole message; 0 when it varies
    Handling handling;
};

// clang-format off
constexpr MessageKind messageKinds[] = {
    { 0x02, 0,  Handling::objectMessage }, // program object
    { 0x04, 0,  Handling::request },       // master object parts
    { 0x0b, 0,  Handling::objectMessage }, // multi object
    { 0x0d, 0,  Handling::request },       // type 0D
    { 0x11, 9,  Handling::oneWay },        // select multi: 11 <hi> <lo>
    { 0x20, 10, Handling::oneWay },        // select program on a channel: 20 <ch> <hi> <lo>
    { 0x40, 8,  Handling::oneWay },        // select the current channel: 40 <ch>
    { 0x5a, 0,  Handling::request },       // object transfer
};

/** Data formats of an object message (byte 11) and what they mean to the instrument. */
struct ObjectFormat
{
    std::uint8_t format;
    size_t length; // exact length; 0 when it varies
    bool isRequest;
};

// Consulted only for objectMessage kinds, where the matching row's isRequest replaces the kind's
// handling.
constexpr ObjectFormat objectFormats[] = {
    { 0x00, 0,  true },  // request of a part
    { 0x01, 0,  false }, // object write, packed data
    { 0x03, 0,  false }, // object write, packed data
    { 0x11, 31, false }, // store the edit buffer under an id with this name
};
// clang-format on

const MessageKind* findKind (std::uint8_t type)
{
    // Linear search: the first row with a matching type wins, and nullptr means unknown.
    for (const auto& kind : messageKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

const ObjectFormat* findFormat (std::uint8_t format)
{
    for (const auto& f : objectFormats)
        if (f.format == format)
            return &f;
    return nullptr;
}

// The universal identity request F0 7E <device> 06 01 F7, taken for device 7F (all devices) or for
// deviceId.
bool isIdentityRequest (const Bytes& m)
{
    return m.size() == 6 && m[0] == sysexStart && m[1] == 0x7e && (m[2] == 0x7f || m[2] == deviceId) && m[3] == 0x06 &&
           m[4] == 0x01 && m[5] == sysexEnd;
}

// Checks only the head after F0 and a minimum length of 7 bytes; handle checks the type at byte 5
// and everything after it.
bool isInstrumentSysex (const Bytes& m)
{
    return m.size() >= 7 && m[1] == 0x07 && m[2] == 0x46 && m[3] == 0x08 && m[4] == deviceId;
}

/** Number of data bytes that follow a channel status byte. */
int channelDataBytes (std::uint8_t status)
{
    // Program change (Cx) and channel pressure (Dx) carry one data byte; every other channel
    // status carries two.
    const auto kind = status & 0xf0;
    return (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
}

// Used only for the failure text written by reject.
juce::String hex (const Bytes& m)
{
    return juce::String::toHexString (m.data(), static_cast<int> (m.size()));
}
} // namespace

// The fixed reply sent for every identity request that handle accepts.
const Bytes SimulatedVx7::identityReply = {0xf0, 0x7e, 0x00, 0x06, 0x02, 0x07, 0x46, 0x00,
                                           0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf7};

// Runs SimulatedVx7::run on its own thread. It holds a reference to the simulator, which stops it
// in its destructor.
class SimulatedVx7::Worker : public juce::Thread
{
public:
    explicit Worker (SimulatedVx7& o) : juce::Thread ("Simulated VX7"), owner (o) {}
    void run() override { owner.run(); }

private:
    SimulatedVx7& owner;
};

// Adds an input port and an output port under one name and attaches itself as the device behind
// the output port. The worker starts last, so it never runs on a half-built object.
SimulatedVx7::SimulatedVx7 (LoopbackMidiPorts& p, const juce::String& name, const juce::String& in,
                            const juce::String& out)
    : inputId (in), outputId (out), ports (p)
{
    ports.addPort (true, name, inputId);
    ports.addPort (false, name, outputId);
    ports.attachDevice (outputId, this);
    worker = std::make_unique<Worker> (*this);
    worker->startThread();
}

SimulatedVx7::~SimulatedVx7()
{
    // Detaches first so that nothing new is delivered during shutdown. Then quit is set under the
    // lock and the worker is woken; its wait ends on quit even with messages still queued, and
    // those are dropped.
    ports.detachDevice (outputId);
    {
        const std::lock_guard<std::mutex> guard (mutex);
        quit = true;
        changed.notify_all();
    }
    worker->stopThread (5000);
    ports.removePort (true, inputId);
    ports.removePort (false, outputId);
}

// Only queues the message, so the sender never waits for handling. The notify wakes run and any
// waiter.
void SimulatedVx7::receiveFromHost (const Bytes& message)
{
    const std::lock_guard<std::mutex> guard (mutex);
    inbox.push_back (message);
    changed.notify_all();
}

void SimulatedVx7::run()
{
    for (;;)
    {
        Bytes message;
        {
            std::unique_lock<std::mutex> guard (mutex);
            // quit is tested before the inbox, so messages still pending are abandoned on
            // shutdown.
            changed.wait (guard, [this] { return quit || ! inbox.empty(); });
            if (quit)
                return;
            message = std::move (inbox.front());
            inbox.erase (inbox.begin());
            // busy covers the time between taking a message and recording it, so waitUntilIdle
            // cannot see an empty inbox while a message is still being handled.
            busy = true;
        }

        // Called without the lock: the handlers lock the non-recursive mutex themselves and would
        // deadlock under it.
        handle (message);

        const std::lock_guard<std::mutex> guard (mutex);
        // Recorded only after handling, and rejected messages as well. When the count rises, every
        // reply not caught by a hold has already been sent.
        receivedMessages.push_back (std::move (message));
        busy = false;
        changed.notify_all();
    }
}

// Checks run in this order: empty messages, channel and real-time messages, SysEx framing and data
// bytes, the identity request, then instrument messages through a fixed chain of handlers, where
// the first one that answers ends the call. A rejected message is still recorded by run.
void SimulatedVx7::handle (const Bytes& m)
{
    if (m.empty())
        return reject (m, "an empty message");

    if (m[0] != sysexStart)
    {
        // Channel voice status bytes 80 to EF: the length must match the status, and every data
        // byte must be below 0x80.
        if (m[0] >= 0x80 && m[0] < 0xf0)
        {
            const auto expected = static_cast<size_t> (1 + channelDataBytes (m[0]));
            if (m.size() != expected)
                return reject (m, "a channel message of the wrong length");
            for (size_t i = 1; i < m.size(); ++i)
                if (m[i] >= 0x80)
                    return reject (m, "a channel message with a data byte of 0x80 or more");
            // Controllers on channel 1 feed the zone command, and controllers on every channel,
            // channel 1 included, also feed the parameter stream.
            if (m[0] == 0xb0)
                takeChannelOneController (m);
            if ((m[0] & 0xf0) == 0xb0)
                takeParameterStream (m);
            return;
        }
        // Only a single-byte system real-time message passes silently. A leading data byte or a
        // system common message is rejected.
        if (m[0] >= 0xf8 && m.size() == 1)
            return; // real-time messages: clock, start, stop
        return reject (m, "a message it does not know");
    }

    // The message needs at least F0, one byte and F7.
    if (m.size() < 3 || m.back() != sysexEnd)
        return reject (m, "a SysEx message without its closing F7");
    // Every byte between F0 and F7 must be a data byte.
    for (size_t i = 1; i + 1 < m.size(); ++i)
        if (m[i] >= 0x80)
            return reject (m, "a SysEx message with a data byte of 0x80 or more (a status byte)");

    if (isIdentityRequest (m))
        return send (identityReply);

    // Selecting a program on a channel: 20 <channel> <high> <low>.
    if (isInstrumentSysex (m) && m[typeByte] == programSelectType && m.size() == 10 && m[6] < 16)
    {
        const std::lock_guard<std::mutex> guard (mutex);
        channelPrograms[m[6]] = m[7] * 128 + m[8];
    }

    if (! isInstrumentSysex (m))
        return reject (m, "a SysEx message that is not its own");

    const auto* kind = findKind (m[typeByte]);
    if (kind == nullptr)
        return reject (m, "a message type it does not know");
    // Rows with length 0 accept any length.
    if (kind->length != 0 && m.size() != kind->length)
        return reject (m, "a message of the wrong length for its type");

    bool isRequest = kind->handling == Handling::request;
    if (kind->handling == Handling::objectMessage)
    {
        // The message needs the format byte and at least one byte after it before F7.
        if (m.size() <= formatByte + 1)
            return reject (m, "an object message shorter than its head");
        const auto* format = findFormat (m[formatByte]);
        if (format == nullptr)
            return reject (m, "an object message with a data format it does not know");
        if (format->length != 0 && m.size() != format->length)
            return reject (m, "an object message of the wrong length for its format");
        // Format 0 makes the message a request; formats 1, 3 and 0x11 are writes.
        isRequest = format->isRequest;
    }

    // The channel programs request: master type, part 3 and byte 8 equal to zero. It is matched
    // before answerMultiPart, so that handler never sees master part 3.
    if (isRequest && m[typeByte] == masterType && m[partByte] == channelProgramsPart && m[channelByte] == 0)
        return send (channelProgramsReply());

    // Any transfer message that passed the checks above goes to handleTransferRequest, which makes
    // its own length checks.
    if (m[typeByte] == transferType)
        return handleTransferRequest (m);

    // Name messages are always consumed here, even when nothing is stored. Here the current multi
    // request (id 0, part 0x33) is answered from the whole-multi buffer before answerMultiPart can
    // answer it from the part-by-part multi.
    if (handleEditBufferMessage (m, isRequest))
        return;

    // answerMultiById needs byte 8 to be 0x20 and answerMultiPart needs it to be 0, so the two
    // never compete.
    if (isRequest && answerMultiById (m))
        return;
    if (isRequest && answerMultiPart (m))
        return;
    // Multi writes go to takeMultiWrite, which accepts only format 1 zone parts; other writes are
    // taken silently.
    if (! isRequest && m[typeByte] == multiType)
        takeMultiWrite (m);

    // Answered from setProgramPart data keyed by byte 8 and byte 9, with the index byte echoed.
    // The data is copied under the lock and the reply is built outside it.
    if (isRequest && m[typeByte] == programType)
    {
        Bytes part;
        bool held = false;
        {
            const std::lock_guard<std::mutex> guard (mutex);
            const auto found = programParts.find ({m[channelByte], m[partByte]});
            if (found != programParts.end())
            {
                part = found->second;
                held = true;
            }
        }
        if (held)
            return send (programPartReply (m[channelByte], m[partByte], m[indexByte], part));
    }

    // A request that reaches this point got no answer; with tolerateRequests set, it is taken
    // silently.
    if (isRequest && ! tolerateRequests)
        reject (m, "a request it cannot answer yet");
}

//==============================================================================
void SimulatedVx7::setProgramPart (int channel, int part, const Bytes& data)
{
    const std::lock_guard<std::mutex> guard (mutex);
    programParts[{channel, part}] = data;
}

// Data format 1 with the data packed seven in eight. Channel, part and index are masked to 7 bits.
SimulatedVx7::Bytes SimulatedVx7::programPartReply (int channel, int part, int index, const Bytes& data)
{
    Bytes m = {sysexStart,
               0x07,
               0x46,
               0x08,
               deviceId,
               programType,
               0x00,
               0x00,
               (std::uint8_t) (channel & 0x7f),
               (std::uint8_t) (part & 0x7f),
               (std::uint8_t) (index & 0x7f),
               dataFormat};
    appendPacked (m, data);
    m.push_back (sysexEnd);
    return m;
}

//==============================================================================
SimulatedVx7::Bytes SimulatedVx7::transferInfoReply (int type, int id, int size, const std::string& name)
{
    auto m = transferHead (infoReplyKind, type, id);
    appendGroups3 (m, size);
    m.push_back (0x00); // not read
    for (size_t i = 0; i < (size_t)nameLength; ++i)
        m.push_back (i < name.size() ? (std::uint8_t) (name[i] & 0x7f) : (std::uint8_t)' ');
    m.push_back (sysexEnd);
    return m;
}

// The count is the unpacked chunk length, so an oversized chunk announces its true, larger size.
SimulatedVx7::Bytes SimulatedVx7::transferDataReply (int type, int id, int offset, const Bytes& chunk)
{
    auto m = transferHead (dataReplyKind, type, id);
    appendGroups3 (m, offset);
    appendGroups3 (m, (int)chunk.size());
    appendPacked (m, chunk);
    m.insert (m.end(), std::begin (trailingBytes), std::end (trailingBytes));
    m.push_back (sysexEnd);
    return m;
}

// A bare head closed by F7 tells the host the id is refused.
SimulatedVx7::Bytes SimulatedVx7::transferRefusal (int type, int id)
{
    auto m = transferHead (refusalKind, type, id);
    m.push_back (sysexEnd);
    return m;
}

// A format 1 multi reply addressed by id (0x20) for part 0x33. Unlike transferHead, the id goes
// high group first: id 200 gives 1, 72.
SimulatedVx7::Bytes SimulatedVx7::multiByIdReply (int id, const std::string& infoText, const Bytes& multi)
{
    // The info record: flag byte 8 set, the text from byte 10 closed by a 0, then the multi.
    Bytes data (multiInfoTextOffset, 0);
    data[multiInfoFlagByte] = 1;
    data.insert (data.end(), infoText.begin(), infoText.end());
    data.push_back (0);
    data.insert (data.end(), multi.begin(), multi.end());

    Bytes m{sysexStart,
            0x07,
            0x46,
            0x08,
            deviceId,
            multiType,
            (std::uint8_t) (id / 128 & 0x7f),
            (std::uint8_t) (id % 128),
            addressedById,
            wholeMultiPart,
            0x00,
            dataFormat};
    appendPacked (m, data);
    m.push_back (sysexEnd);
    return m;
}

// Sets data and name and clears refused. The announced flag of an existing entry is left as it
// was.
void SimulatedVx7::setTransferObject (int type, int id, const Bytes& data, const std::string& name)
{
    const std::lock_guard<std::mutex> guard (mutex);
    auto& o = transferObjects[{type, id}];
    o.data = data;
    o.name = name;
    o.refused = false;
}

// Creates an empty entry if none exists. It still counts as holding the type, so info requests get
// a refusal rather than a reject.
void SimulatedVx7::refuseTransferId (int type, int id)
{
    const std::lock_guard<std::mutex> guard (mutex);
    auto& o = transferObjects[{type, id}];
    o.refused = true;
}

// Replaces the "Info <id>" text that answerMultiById uses for this id.
void SimulatedVx7::setMultiInfoText (int id, const std::string& text)
{
    const std::lock_guard<std::mutex> guard (mutex);
    multiInfoTexts[id] = text;
}

// Adds times to the counter for this exact fault, type, id and offset; each matching takeFault
// consumes one. Info requests are keyed by the offset infoReply and multi-by-id requests by
// multiInfoReply.
void SimulatedVx7::injectTransferFault (TransferFault fault, int type, int id, int offset, int times)
{
    const std::lock_guard<std::mutex> guard (mutex);
    faults[{fault, type, id, offset}] += times;
}

// Arms a hold: the first request matching the type, id and offset turns holding on just before its
// reply is sent. That reply and every later one sent through reply are then queued until
// releaseHeldReplies. Replies held earlier are discarded.
void SimulatedVx7::holdRepliesFrom (int type, int id, int offset)
{
    const std::lock_guard<std::mutex> guard (mutex);
    holdType = type;
    holdId = id;
    holdOffset = offset;
    holding = false;
    heldReplies.clear();
    holdArmed = true;
}

// Starts holding at once, whether or not a hold is armed.
void SimulatedVx7::holdReplies()
{
    const std::lock_guard<std::mutex> guard (mutex);
    holding = true;
}

// Turns holding off and disarms under the lock, then sends outside it, so a released reply is not
// queued again and the lock is not kept while sending.
void SimulatedVx7::releaseHeldReplies()
{
    std::vector<Bytes> replies;
    {
        const std::lock_guard<std::mutex> guard (mutex);
        holding = false;
        holdArmed = false;
        replies.swap (heldReplies);
    }
    for (const auto& r : replies)
        send (r);
}

size_t SimulatedVx7::heldReplyCount() const
{
    const std::lock_guard<std::mutex> guard (mutex);
    return heldReplies.size();
}

// Consumes one count; returns false when the fault was never injected or is used up.
bool SimulatedVx7::takeFault (TransferFault fault, int type, int id, int offset)
{
    const std::lock_guard<std::mutex> guard (mutex);
    auto it = faults.find ({fault, type, id, offset});
    if (it == faults.end() || it->second <= 0)
        return false;
    --it->second;
    return true;
}

// Only replies sent through this method can be held. Direct send calls, such as the identity,
// channel programs and edit buffer answers, never are.
void SimulatedVx7::reply (const Bytes& message)
{
    {
        const std::lock_guard<std::mutex> guard (mutex);
        if (holding)
        {
            heldReplies.push_back (message);
            return;
        }
    }
    send (message);
}

// Byte 7 must be zero, and the kind together with the exact length must give an info request or a
// chunk request. Type and id are read low group first, matching transferHead.
void SimulatedVx7::handleTransferRequest (const Bytes& m)
{
    const auto kind = m[6];
    const int type = m[8] + m[9] * 128;
    const int id = m[10] + m[11] * 128;
    const bool isInfo = kind == infoRequestKind && m.size() == infoRequestLength;
    const bool isChunk = kind == chunkRequestKind && m.size() == chunkRequestLength;
    if (m[7] != 0 || (! isInfo && ! isChunk))
        return reject (m, "a transfer message it does not expect");

    // Info requests use the marker infoReply as their offset, so faults and holds can target them
    // separately from any chunk.
    const int offset = isInfo ? infoReply : groups3 (m, 12);
    const int size = isInfo ? 0 : groups3 (m, 15);

    TransferObject object;
    bool holdsType = false, holdsObject = false;
    {
        const std::lock_guard<std::mutex> guard (mutex);
        // Any entry of the type counts, refused ones included: lower_bound from the smallest id
        // finds the first key of the type, if there is one.
        const auto first = transferObjects.lower_bound ({type, std::numeric_limits<int>::min()});
        holdsType = first != transferObjects.end() && first->first.first == type;
        const auto it = transferObjects.find ({type, id});
        if (it != transferObjects.end())
        {
            holdsObject = ! it->second.refused;
            object = it->second;
        }
        // The armed hold triggers before the reply is built, so this reply is the first one held.
        if (holdArmed && ! holding && type == holdType && id == holdId && offset == holdOffset)
            holding = true;
    }
    if (! holdsType)
    {
        if (! tolerateRequests)
            reject (m, "a transfer request for a type it holds nothing of");
        return;
    }

    // An unknown or refused id gets a refusal. dropReply sends nothing at all. reportSizeZero
    // announces size 0 and leaves the object unannounced, so a following chunk request is
    // rejected; an empty object is never announced either.
    if (isInfo)
    {
        if (! holdsObject)
            return reply (transferRefusal (type, id));
        if (takeFault (TransferFault::dropReply, type, id, offset))
            return;
        const bool zero = takeFault (TransferFault::reportSizeZero, type, id, offset);
        {
            const std::lock_guard<std::mutex> guard (mutex);
            // Written to the stored entry, not to the local copy.
            transferObjects[{type, id}].announced = ! zero && ! object.data.empty();
        }
        return reply (transferInfoReply (type, id, zero ? 0 : (int)object.data.size(), object.name));
    }

    const int objectSize = (int)object.data.size();
    // A chunk needs a non-zero info reply for the same object first and must lie wholly inside it,
    // with a size from 1 to 2048. For a 3000-byte object, offset 2048 with size 952 passes, but
    // size 953 does not.
    if (! holdsObject || ! object.announced || size < 1 || size > maxChunk || offset < 0 || offset + size > objectSize)
        return reject (m, "a chunk request it does not expect");
    if (takeFault (TransferFault::dropReply, type, id, offset))
        return;

    // Copies bytes from..from+count-1, padding past the end with junkByte.
    auto chunkAt = [&] (int from, int count)
    {
        Bytes chunk;
        for (int i = from; i < from + count; ++i)
            chunk.push_back (i < objectSize ? object.data[(size_t)i] : junkByte);
        return chunk;
    };

    // Sends the chunk after the one asked for, or the one at 0 when the request reaches the end.
    // For 3000 bytes, a request at 0 for 2048 gets the 952 bytes at 2048, and a request at 2048
    // for 952 gets 2048 bytes at 0.
    if (takeFault (TransferFault::outOfOrderChunk, type, id, offset))
    {
        const int other = offset + size < objectSize ? offset + size : 0;
        const int count = std::min (maxChunk, objectSize - other);
        return reply (transferDataReply (type, id, other, chunkAt (other, count)));
    }
    // Replies with 100 bytes more than asked for, padded with junk past the object's end.
    if (takeFault (TransferFault::oversizedChunk, type, id, offset))
        return reply (transferDataReply (type, id, offset, chunkAt (offset, size + oversizeBy)));

    const auto data = transferDataReply (type, id, offset, chunkAt (offset, size));
    reply (data);
    // Sends the same reply a second time, right after the first.
    if (takeFault (TransferFault::duplicateChunk, type, id, offset))
        reply (data);
}

// Handles a 13-byte multi request addressed by id for part 0x33, with the id in bytes 6 and 7,
// high group first. It answers only ids held under type 155 that are not refused; otherwise it
// returns false and handle carries on.
bool SimulatedVx7::answerMultiById (const Bytes& m)
{
    if (m[typeByte] != multiType || m.size() != multiByIdRequestLength || m[channelByte] != addressedById ||
        m[partByte] != wholeMultiPart)
        return false;
    const int id = m[6] * 128 + m[7];
    Bytes multi;
    std::string text = "Info " + std::to_string (id);
    {
        const std::lock_guard<std::mutex> guard (mutex);
        const auto it = transferObjects.find ({155, id});
        if (it == transferObjects.end() || it->second.refused)
            return false;
        multi = it->second.data;
        const auto t = multiInfoTexts.find (id);
        if (t != multiInfoTexts.end())
            text = t->second;
        if (holdArmed && ! holding && holdType == 155 && holdId == id && holdOffset == multiInfoReply)
            holding = true;
    }
    // A dropped reply still counts as answered, so handle does not reject the request.
    if (takeFault (TransferFault::dropReply, 155, id, multiInfoReply))
        return true;
    reply (multiByIdReply (id, text, multi));
    return true;
}

// The program is what a name message stores for this channel, and the virtual block answers part 4
// requests.
void SimulatedVx7::setEditProgram (int channel, const Bytes& program, const Bytes& virtualBlock)
{
    const std::lock_guard<std::mutex> guard (mutex);
    editPrograms[channel] = {program, virtualBlock};
}

// When set, this buffer answers the current multi request and is what a multi name message stores,
// ahead of the part-by-part multi.
void SimulatedVx7::setEditMulti (int id, const Bytes& multi)
{
    const std::lock_guard<std::mutex> guard (mutex);
    editMultiId = id;
    editMulti = multi;
}

// Returns a copy, or an empty pair when no entry exists.
std::pair<Bytes, std::string> SimulatedVx7::transferObject (int type, int id) const
{
    const std::lock_guard<std::mutex> guard (mutex);
    const auto it = transferObjects.find ({type, id});
    if (it == transferObjects.end())
        return {};
    return {it->second.data, it->second.name};
}

// Returns true when the message is consumed. A name message stores the channel's program (byte 8)
// or the current multi under the id from bytes 6 and 7, high group first. A 13-byte request for id
// 0 gets the virtual block or the whole multi.
bool SimulatedVx7::handleEditBufferMessage (const Bytes& m, bool isRequest)
{
    if (m[typeByte] != programObjectType && m[typeByte] != multiType)
        return false;
    const bool isProgram = m[typeByte] == programObjectType;
    const int id = m[6] * 128 + m[7];

    if (m[formatByte] == nameFormat && m.size() == nameMessageLength)
    {
        const std::lock_guard<std::mutex> guard (mutex);
        const Bytes* buffer = &editMulti;
        Bytes wholeMulti;
        // The part-by-part multi is used only when no whole-multi buffer is set.
        if (! isProgram && editMulti.empty() && holdsMulti)
        {
            // The multi edited part by part, as the transfer exchange carries it: its common
            // block after the name (the info reply carries the name), then its zones.
            wholeMulti.assign (multiCommon.begin() + (long)std::min (nameSize, multiCommon.size()), multiCommon.end());
            for (const auto& z : multiZones)
                wholeMulti.insert (wholeMulti.end(), z.begin(), z.end());
            buffer = &wholeMulti;
        }
        if (isProgram)
        {
            const auto it = editPrograms.find (m[channelByte]);
            buffer = it != editPrograms.end() ? &it->second.program : nullptr;
        }
        const int type = isProgram ? 138 : 155;
        const auto held = transferObjects.find ({type, id});
        // Nothing is stored when there is no buffer, the buffer is empty or the id is refused, but
        // the message is still consumed.
        if (buffer == nullptr || buffer->empty() || (held != transferObjects.end() && held->second.refused))
            return true;
        auto& o = transferObjects[{type, id}];
        o.data = *buffer;
        o.name.assign (m.begin() + nameOffset, m.begin() + nameOffset + storedNameLength);
        // The object is unannounced until the next info request, so chunk requests need a fresh
        // info reply first.
        o.announced = false;
        return true;
    }
    if (! isRequest || m.size() != partRequestLength || id != 0)
        return false;

    Bytes answer;
    // Part 4 for channels 0 to 15 is answered from setEditProgram.
    if (isProgram && m[partByte] == virtualBlockPart && m[channelByte] < 16)
    {
        const std::lock_guard<std::mutex> guard (mutex);
        const auto it = editPrograms.find (m[channelByte]);
        if (it == editPrograms.end())
            return false;
        answer = programPartReply (m[channelByte], virtualBlockPart, 0, it->second.virtualBlock);
    }
    else if (! isProgram && m[channelByte] == 0 && m[partByte] == wholeMultiPart)
    {
        int multiId = 0;
        Bytes multi;
        {
            const std::lock_guard<std::mutex> guard (mutex);
            if (editMulti.empty())
                return false;
            multiId = editMultiId;
            multi = editMulti;
        }
        // Answered only from the whole-multi buffer; returning false when it is empty lets
        // answerMultiPart answer from the part-by-part multi.
        answer = multiByIdReply (multiId, "Info " + std::to_string (multiId), multi);
    }
    else
    {
        return false;
    }
    // Sent directly, so a hold never delays it.
    send (answer);
    return true;
}

// Channels outside 0 to 15 are ignored.
void SimulatedVx7::setChannelProgram (int channel, int program)
{
    const std::lock_guard<std::mutex> guard (mutex);
    if (channel >= 0 && channel < 16)
        channelPrograms[(size_t)channel] = program;
}

SimulatedVx7::Bytes SimulatedVx7::channelProgramsReply() const
{
    std::vector<std::uint8_t> part3 ((size_t)(16 * part3EntrySize), 0);
    {
        const std::lock_guard<std::mutex> guard (mutex);
        for (size_t ch = 0; ch < 16; ++ch)
        {
            // Program 133 is written as 0x00, 0x85; whole bytes are fine here because the part is
            // packed.
            part3[ch * part3EntrySize + part3ProgramOffset] = (std::uint8_t) (channelPrograms[ch] >> 8);
            part3[ch * part3EntrySize + part3ProgramOffset + 1] = (std::uint8_t) (channelPrograms[ch] & 0xff);
        }
    }
    Bytes reply{sysexStart,          0x07, 0x46,      0x08, deviceId, masterType, 0x00, 0x00, 0x00,
                channelProgramsPart, 0x00, dataFormat};
    appendPacked (reply, part3);
    reply.push_back (sysexEnd);
    return reply;
}

// ADD_FAILURE is non-fatal, so the test goes on, and the message is still recorded as received.
void SimulatedVx7::reject (const Bytes& message, const char* why)
{
    {
        const std::lock_guard<std::mutex> guard (mutex);
        unexpectedMessages.push_back (message);
    }
    ADD_FAILURE() << "The simulated VX7 got " << why << ": " << hex (message);
}

void SimulatedVx7::send (const Bytes& message)
{
    // What the player does at the instrument changes what it plays: bank select (controller
    // 32) and program change set the channel's program.
    if (message.size() >= 2)
    {
        // Bank select followed by program change sets the channel's program: B2 20 01 then C2 05
        // give channel 2 the program 1*128 + 5 = 133. SysEx messages match neither test.
        const int channel = message[0] & 0x0f;
        const std::lock_guard<std::mutex> guard (mutex);
        if ((message[0] & 0xf0) == 0xb0 && message.size() >= 3 && message[1] == 32)
            bankSelects[(size_t)channel] = message[2];
        else if ((message[0] & 0xf0) == 0xc0)
            channelPrograms[(size_t)channel] = bankSelects[(size_t)channel] * 128 + message[1];
    }
    // Only one sender writes to the host at a time.
    const std::lock_guard<std::mutex> cable (outputMutex); // one cable: messages never interleave
    ports.sendToHost (inputId, message);
}

// Sends the pieces of one message back to back with no other message between them, and without the
// program tracking that send does.
void SimulatedVx7::sendInPieces (const std::vector<Bytes>& pieces)
{
    const std::lock_guard<std::mutex> cable (outputMutex);
    for (const auto& piece : pieces)
        ports.sendToHost (inputId, piece);
}

std::vector<Bytes> SimulatedVx7::received() const
{
    const std::lock_guard<std::mutex> guard (mutex);
    return receivedMessages;
}

void SimulatedVx7::clearReceived()
{
    const std::lock_guard<std::mutex> guard (mutex);
    receivedMessages.clear();
}

// Counts messages handled since the last clearReceived; returns false on timeout.
bool SimulatedVx7::waitForReceived (size_t count, int timeoutMs)
{
    std::unique_lock<std::mutex> guard (mutex);
    return changed.wait_for (guard, std::chrono::milliseconds (timeoutMs),
                             [&] { return receivedMessages.size() >= count; });
}

// Idle means nothing queued and nothing being handled.
bool SimulatedVx7::waitUntilIdle (int timeoutMs)
{
    std::unique_lock<std::mutex> guard (mutex);
    return changed.wait_for (guard, std::chrono::milliseconds (timeoutMs), [&] { return inbox.empty() && ! busy; });
}

std::vector<Bytes> SimulatedVx7::unexpected() const
{
    const std::lock_guard<std::mutex> guard (mutex);
    return unexpectedMessages;
}

// Affects the final unanswered-request reject in handle and the reject of transfer requests for a
// type with nothing held.
void SimulatedVx7::tolerateUnansweredRequests (bool tolerate)
{
    tolerateRequests = tolerate;
}

//==============================================================================
void SimulatedVx7::setEditMulti (const Bytes& common, const std::vector<Bytes>& zones)
{
    // Sets up the part-by-part multi. The common block is padded or cut to 462 bytes, and byte 67
    // is overwritten with the zone count.
    const std::lock_guard<std::mutex> guard (mutex);
    holdsMulti = true;
    multiCommon = common;
    multiCommon.resize (commonSize, 0);
    multiZones = zones;
    multiCommon[zoneCountByte] = (std::uint8_t)multiZones.size();
}

SimulatedVx7::Bytes SimulatedVx7::editMultiCommon() const
{
    const std::lock_guard<std::mutex> guard (mutex);
    return multiCommon;
}

std::vector<SimulatedVx7::Bytes> SimulatedVx7::editMultiZones() const
{
    const std::lock_guard<std::mutex> guard (mutex);
    return multiZones;
}

void SimulatedVx7::setZoneSinglePad (int zone, int value)
{
    const std::lock_guard<std::mutex> guard (mutex);
    // zonePart5Data writes the low 8 bits of this value into this zone's part 5 reply.
    singlePads[zone] = value;
}

void SimulatedVx7::setSystemTempo (int hundredths)
{
    const std::lock_guard<std::mutex> guard (mutex);
    // Written big-endian at bytes 23 and 24 of master part 0: 12000 gives 0x2E, 0xE0.
    systemTempo = hundredths;
}

// The part byte is not masked, and the zone is masked to 7 bits.
SimulatedVx7::Bytes SimulatedVx7::multiPartReply (int part, int zone, const Bytes& data)
{
    Bytes m{sysexStart,
            0x07,
            0x46,
            0x08,
            deviceId,
            multiType,
            0x00,
            0x00,
            0x00,
            (std::uint8_t)part,
            (std::uint8_t) (zone & 0x7f),
            dataFormat};
    appendPacked (m, data);
    m.push_back (sysexEnd);
    return m;
}

// The name is sent unpacked as 20 characters of 7 bits each, followed by the packed common bytes
// 23 to 67.
SimulatedVx7::Bytes SimulatedVx7::multiNameReply (const Bytes& common)
{
    Bytes m{sysexStart, 0x07, 0x46, 0x08, deviceId, multiType, 0x00, 0x00, 0x00, namePart, 0x00, dataFormat};
    for (size_t i = 0; i < nameSize; ++i)
        m.push_back (i < common.size() ? (std::uint8_t) (common[i] & 0x7f) : (std::uint8_t)' ');
    Bytes settings;
    for (size_t i = nameReplyCommonFrom; i <= zoneCountByte; ++i)
        settings.push_back (i < common.size() ? common[i] : 0);
    appendPacked (m, settings);
    m.push_back (sysexEnd);
    return m;
}

SimulatedVx7::Bytes SimulatedVx7::zonePart5Data (int singlePad)
{
    Bytes data (part5Head, 0);
    for (size_t r = 0; r < part5Records; ++r)
    {
        Bytes record (part5RecordLength, 0);
        record[0] = (std::uint8_t)part5RecordLength;
        data.insert (data.end(), record.begin(), record.end());
    }
    Bytes tail (part5PadAfter + 2, 0);
    tail[part5PadAfter] = (std::uint8_t) (singlePad & 0xff);
    data.insert (data.end(), tail.begin(), tail.end());
    return data;
}

// Answers 13-byte requests with byte 8 equal to zero, but only after setEditMulti with zones. The
// zone comes from byte 10, and zone parts 2 and 5 need that zone to exist. Replies go through
// reply, so holds apply.
bool SimulatedVx7::answerMultiPart (const Bytes& m)
{
    if (m.size() != 13 || m[channelByte] != 0)
        return false;

    Bytes reply;
    {
        const std::lock_guard<std::mutex> guard (mutex);
        if (! holdsMulti)
            return false;
        const int zone = m[zoneIndexByte];
        const bool zoneHeld = zone < (int)multiZones.size();
        if (m[typeByte] == masterType && m[partByte] == masterPart0)
        {
            Bytes part0 (masterPart0Size, 0);
            part0[masterTempoByte] = (std::uint8_t) (systemTempo >> 8);
            part0[masterTempoByte + 1] = (std::uint8_t) (systemTempo & 0xff);
            reply = {sysexStart, 0x07, 0x46, 0x08,        deviceId, masterType,
                     0x00,       0x00, 0x00, masterPart0, 0x00,     dataFormat};
            appendPacked (reply, part0);
            reply.push_back (sysexEnd);
        }
        else if (m[typeByte] != multiType)
            return false;
        else if (m[partByte] == namePart)
            reply = multiNameReply (multiCommon);
        else if (m[partByte] == commonPart)
            reply = multiPartReply (commonPart, 0, Bytes (multiCommon.begin() + commonReplyFrom, multiCommon.end()));
        else if (m[partByte] == zonePart && zoneHeld)
            reply = multiPartReply (zonePart, zone, multiZones[(size_t)zone]);
        else if (m[partByte] == zoneRecordsPart && zoneHeld)
            reply = multiPartReply (zoneRecordsPart, zone, zonePart5Data (singlePads[zone]));
        else if (m[partByte] == wholeMultiPart)
        {
            Bytes whole = multiCommon;
            for (const auto& z : multiZones)
                whole.insert (whole.end(), z.begin(), z.end());
            reply = multiPartReply (wholeMultiPart, 0, whole);
        }
        else
            return false;
    }
    this->reply (reply);
    return true;
}

void SimulatedVx7::takeMultiWrite (const Bytes& m)
{
    // Takes only format 1 zone writes with byte 8 equal to zero. The data unpacked from byte 12 up
    // to F7 replaces that zone if the zone exists.
    if (m.size() <= formatByte + 1 || m[formatByte] != dataFormat || m[channelByte] != 0 || m[partByte] != zonePart)
        return;
    const auto data = unpackSeven (Bytes (m.begin() + (long)formatByte + 1, m.end() - 1));
    const std::lock_guard<std::mutex> guard (mutex);
    const size_t zone = m[zoneIndexByte];
    if (holdsMulti && zone < multiZones.size())
        multiZones[zone] = data;
}

// Keeps the last value of every controller. Controller 115 opens a command with value 4 and closes
// it with any other value. Controller 119, while a command is open, runs command 112 on zone (113
// - 64)*128 + 114, so 113 = 64 and 114 = 2 give zone 2. The command runs after the lock is
// released.
void SimulatedVx7::takeChannelOneController (const Bytes& m)
{
    int command = 0, zone = 0;
    {
        const std::lock_guard<std::mutex> guard (mutex);
        channelOneControllers[m[1]] = m[2];
        if (m[1] == zoneCommandFirst)
            zoneCommandOpen = m[2] == zoneCommandKind;
        if (m[1] != zoneCommandLast || ! zoneCommandOpen)
            return;
        zoneCommandOpen = false;
        command = channelOneControllers[112];
        zone = (channelOneControllers[113] - 64) * 128 + channelOneControllers[114];
    }
    runZoneCommand (command, zone);
}

// Delete needs more than one zone and duplicate appends a copy while there are fewer than 16. Each
// zone is then renumbered, the count is stored, and zone part notifications go out for every zone
// from the first one changed. Deleting zone 1 of 4 sends zones 1 and 2.
void SimulatedVx7::runZoneCommand (int command, int zone)
{
    std::vector<Bytes> notifications;
    {
        const std::lock_guard<std::mutex> guard (mutex);
        const int count = (int)multiZones.size();
        if (! holdsMulti || zone < 0 || zone >= count)
            return;
        int firstChanged = count;
        if (command == deleteCommand && count > 1)
        {
            multiZones.erase (multiZones.begin() + zone);
            firstChanged = zone;
        }
        else if (command == duplicateCommand && count < maxZones)
        {
            multiZones.push_back (multiZones[(size_t)zone]);
            firstChanged = count;
        }
        else
            return;
        for (size_t i = 0; i < multiZones.size(); ++i)
            if (multiZones[i].size() > zoneNumberByte)
                multiZones[i][zoneNumberByte] = (std::uint8_t)i;
        multiCommon[zoneCountByte] = (std::uint8_t)multiZones.size();
        for (size_t i = (size_t)firstChanged; i < multiZones.size(); ++i)
            notifications.push_back (multiPartReply (zonePart, (int)i, multiZones[i]));
    }
    for (const auto& n : notifications)
        send (n);
}

//==============================================================================
void SimulatedVx7::keepParameterAt (std::array<int, 5> address, int byteOffset)
{
    const std::lock_guard<std::mutex> guard (mutex);
    parameterBytes[address] = byteOffset;
}

// Keeps, per channel, the last seven controller numbers and each controller's latest value. A
// write happens only when those seven are exactly 110 to 114, 118, 119 in order. The value is
// centred on 8192, so 118 = 64 and 119 = 5 give 5, and only its low byte is stored.
void SimulatedVx7::takeParameterStream (const Bytes& m)
{
    static constexpr int streamOrder[] = {110, 111, 112, 113, 114, 118, 119};
    const size_t channel = m[0] & 0x0f;
    const std::lock_guard<std::mutex> guard (mutex);
    auto& order = streamControllers[channel];
    auto& values = streamValues[channel];
    values[m[1]] = m[2];
    order.push_back (m[1]);
    if (order.size() > std::size (streamOrder))
        order.erase (order.begin());
    if (m[1] != 119 || ! std::equal (order.begin(), order.end(), std::begin (streamOrder), std::end (streamOrder)))
        return;
    // Cleared so that a lone repeat of 119 does not write again.
    order.clear();

    const std::array<int, 5> address{values[110], values[111], values[112], values[113], values[114]};
    const auto kept = parameterBytes.find (address);
    if (kept == parameterBytes.end())
        return;
    const int value = values[118] * 128 + values[119] - 8192;
    Bytes* buffer = nullptr;
    // Addresses starting with 1 or 2 write the channel's edit program, and addresses starting with
    // 5 write zone address[1] of the part-by-part multi.
    if (address[0] == 1 || address[0] == 2)
    {
        const auto it = editPrograms.find ((int)channel);
        buffer = it != editPrograms.end() ? &it->second.program : nullptr;
    }
    else if (address[0] == 5 && holdsMulti && address[1] < (int)multiZones.size())
    {
        buffer = &multiZones[(size_t)address[1]];
    }
    if (buffer != nullptr && kept->second >= 0 && kept->second < (int)buffer->size())
        (*buffer)[(size_t)kept->second] = (std::uint8_t) (value & 0xff);
}

int SimulatedVx7::channelProgram (int channel) const
{
    const std::lock_guard<std::mutex> guard (mutex);
    // Channels outside 0 to 15 read as 0.
    return channel >= 0 && channel < 16 ? channelPrograms[(size_t)channel] : 0;
}
