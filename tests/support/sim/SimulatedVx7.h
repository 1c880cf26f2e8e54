#pragma once

#include "support/sim/LoopbackMidiPorts.h"

#include <array>
#include <map>
#include <string>
#include <tuple>

/** A VX7 behind the loopback ports, answering on its own thread as the instrument does.

    It adds its own pair of ports to the loopback: an output of the system that leads to
    it and an input of the system on which it answers. It records every message it
    receives, answers the Universal Identity Request with the VX7's identity reply and the
    request for its channel programs (master part 3) from the programs it plays, takes
    the instrument's own one-way messages (object writes and names, program, multi and
    channel select, channel messages), and fails the running test on anything else: a
    request it cannot answer yet (unless the test tolerates those), a malformed SysEx, a
    data byte of 0x80 or more inside a SysEx, a message of another maker. */
class SimulatedVx7 : public LoopbackMidiPorts::Device
{
public:
    using Bytes = LoopbackMidiPorts::Bytes;

    static constexpr const char* defaultName = "VX7 MIDI";
    static constexpr const char* defaultInputId = "sim-vx7-to-host";
    static constexpr const char* defaultOutputId = "sim-vx7-from-host";

    /** The identity reply: family 46 00, model 08 00, device channel 00. */
    static const Bytes identityReply;

    explicit SimulatedVx7 (LoopbackMidiPorts& ports, const juce::String& name = defaultName,
                           const juce::String& inputId = defaultInputId,
                           const juce::String& outputId = defaultOutputId);
    ~SimulatedVx7() override;

    /** The identifier of the system's input on which the instrument sends. */
    const juce::String inputId;
    /** The identifier of the system's output that leads to the instrument. */
    const juce::String outputId;

    /** Everything received so far, in order. */
    std::vector<Bytes> received() const;
    void clearReceived();
    /** Waits until at least count messages have been received and handled. */
    bool waitForReceived (size_t count, int timeoutMs = 5000);
    /** Waits until everything received so far has been handled. */
    bool waitUntilIdle (int timeoutMs = 5000);

    /** The messages that failed the test, in order. */
    std::vector<Bytes> unexpected() const;
    /** Takes requests that the instrument would answer but this simulation cannot answer
        yet without failing the test (they are still recorded). */
    void tolerateUnansweredRequests (bool tolerate);

    /** The program the instrument plays on a 0-based channel, as its channel-programs reply
        (master part 3) tells it; 1 on every channel at start. */
    void setChannelProgram (int channel, int program);
    /** The reply to the master part-3 request: 16 entries of 8 bytes, the channel's program
        big-endian at entry bytes 2-3, packed in seven bits. */
    Bytes channelProgramsReply() const;

    //==============================================================================
    // The object transfer exchange (message type 5A): the instrument answers the info
    // request of an object it holds with its size and name, each chunk request with the
    // packed chunk and its two trailing bytes, and the multi-by-id request of a multi it
    // holds with the multi and its info record. An id it does not hold (or is told to
    // refuse) of a type it holds is refused (negative acknowledge). A transfer request for
    // a type it holds nothing of, a chunk request for an object it has not announced or
    // beyond its end, or of more than 2048 bytes, fails the test.

    /** Holds an object of an ObjectTypeCode under an id, with its name (20 characters at
        most, codes 20-127). */
    void setTransferObject (int type, int id, const Bytes& data, const std::string& name);
    /** Refuses the id of the type (and holds the type). */
    void refuseTransferId (int type, int id);
    /** The information text that the multi-by-id reply of a multi carries ("Info <id>" when
        none is set). */
    void setMultiInfoText (int id, const std::string& text);

    /** A fault of the exchange for the replies to one request. */
    enum class TransferFault
    {
        dropReply,       // no reply at all
        duplicateChunk,  // the data reply twice
        oversizedChunk,  // a data reply with 100 bytes more than asked (junk past the object's end)
        outOfOrderChunk, // the data reply of another chunk (the next one, or the first)
        reportSizeZero   // an info reply that announces size 0
    };
    /** The reply to an info request (offset infoReply), a chunk request (its offset) or a
        multi-by-id request (multiInfoReply) of the type and id; the fault strikes as many times. */
    static constexpr int infoReply = -1;
    static constexpr int multiInfoReply = -2;
    void injectTransferFault (TransferFault fault, int type, int id, int offset, int times = 1);
    /** Keeps back the reply to the request of the type, id and offset (as above) and every
        reply after it until releaseHeldReplies, which sends them in order. */
    void holdRepliesFrom (int type, int id, int offset);
    void releaseHeldReplies();
    /** Keeps back every reply of the exchange and to the multi's part requests from now on
        until releaseHeldReplies. */
    void holdReplies();
    /** The replies kept back so far. */
    size_t heldReplyCount() const;

    /** The replies of the exchange, built as the instrument builds them. */
    static Bytes transferInfoReply (int type, int id, int size, const std::string& name);
    static Bytes transferDataReply (int type, int id, int offset, const Bytes& chunk);
    static Bytes transferRefusal (int type, int id);
    static Bytes multiByIdReply (int id, const std::string& infoText, const Bytes& multi);

    //==============================================================================
    // The edit buffers: the program the instrument holds for each channel (with its virtual
    // parameter block) and the multi being edited. The name message (data format 11) stores
    // the edit buffer of its type (a program: the one of its channel) under its id with the
    // 16 characters of the name, so that the transfer exchange answers the read-back of
    // that id from there; an id it is told to refuse stays refused and stores nothing. The
    // request of a channel's virtual parameter block (program part 4) is answered from the
    // channel's buffer, the request of the current multi (multi by id 0) with the edited
    // multi under its id. Without a buffer set, a name message stores nothing and the
    // requests stay unanswered.

    void setEditProgram (int channel, const Bytes& program, const Bytes& virtualBlock);
    void setEditMulti (int id, const Bytes& multi);
    /** The object held under an id of a type and its name; empty when none. */
    std::pair<Bytes, std::string> transferObject (int type, int id) const;

    // Program parts (message type 02): the instrument answers the request of a part of the
    // program on a channel that it holds with that part (format 01, the data packed). A
    // request of a part it does not hold fails the test (unless requests are tolerated).

    /** Holds the data of a part of the program on a 0-based channel. */
    void setProgramPart (int channel, int part, const Bytes& data);
    /** The reply carrying a program part: F0 07 46 08 00 02 00 00 <channel> <part> <index>
        01, the data packed in seven bits, F7. */
    static Bytes programPartReply (int channel, int part, int index, const Bytes& data);
    // The multi in the instrument's edit buffer. Once one is set, the instrument answers the
    // requests of its parts (name, common block, a zone, a zone's part 5, the whole multi) and
    // of the master object's part 0, keeps the zones it is sent as object writes, and carries
    // out the zone commands (9 duplicate, 10 delete) that arrive as controllers on channel 1:
    // it then sends the data of every zone the command changed (a delete: the zone deleted and
    // each one after it; a duplicate: the new last zone), as it does when its own zones change.

    /** Puts a multi into the edit buffer: the 462-byte common block (zone count at byte 67) and
        its zones (byte 3 of each its own index). Unless a whole multi was set with setEditMulti
        (id, multi), the name message of a multi stores this one: the common block after its
        20-byte name, then the zones. */
    void setEditMulti (const Bytes& common, const std::vector<Bytes>& zones);
    Bytes editMultiCommon() const;
    std::vector<Bytes> editMultiZones() const;
    /** The single-pad byte of a zone's part-5 reply (0 unless set). */
    void setZoneSinglePad (int zone, int value);
    /** The system tempo in hundredths of a bpm that the master part-0 reply carries. */
    void setSystemTempo (int hundredths);

    /** A reply with a multi part: 0B 00 00 00 <part> <zone> 01, the data packed, F7. */
    static Bytes multiPartReply (int part, int zone, const Bytes& data);
    /** The name reply: the 20 name bytes as they are, then common bytes 23-67 packed. */
    static Bytes multiNameReply (const Bytes& common);
    /** The data of a zone's part 5: 19 bytes, 46 records of 13 bytes (each its length first),
        the single-pad byte 8 bytes after the last record, one byte more. */
    static Bytes zonePart5Data (int singlePad);

    /** Sends a message as the instrument would, towards the system's input; a bank select
        and program change sent this way also change the program the channel plays. */
    void send (const Bytes& message);

    /** Sends one message that reaches the system's input in several pieces (as a long SysEx
        does); nothing else the instrument sends comes between the pieces. */
    void sendInPieces (const std::vector<Bytes>& pieces);

    /** The program the instrument plays on a 0-based channel (0 for another channel). */
    int channelProgram (int channel) const;

    // LoopbackMidiPorts::Device
    void receiveFromHost (const Bytes& message) override;

    /** Where the instrument keeps the value of a parameter address in its edit buffers, so
        that a parameter stream (controllers 110-114, 118, 119 in that order on one channel)
        changes what it stores and reads back: kinds 1 and 2 (a program's common values and
        its layers) the byte at byteOffset of the program on the stream's channel, kind 5 (a
        zone, b the zone) the byte at byteOffset of that zone in the multi. The value's low
        byte is kept; a stream of an address not named here changes nothing. */
    void keepParameterAt (std::array<int, 5> address, int byteOffset);

private:
    class Worker;

    void run();
    void handle (const Bytes& message);
    void reject (const Bytes& message, const char* why);
    void handleTransferRequest (const Bytes& message);
    bool answerMultiById (const Bytes& message);
    /** The name message and the requests of the edit buffers; false for any other message. */
    bool handleEditBufferMessage (const Bytes& message, bool isRequest);
    /** Sends a reply of the exchange, or keeps it back while replies are held. */
    void reply (const Bytes& message);
    /** Takes one strike of a fault armed for the reply; false when none is armed. */
    bool takeFault (TransferFault fault, int type, int id, int offset);

    bool answerMultiPart (const Bytes& message);
    void takeMultiWrite (const Bytes& message);
    /** Follows the controllers on channel 1 and runs a zone command when its last one comes. */
    void takeChannelOneController (const Bytes& message);
    void runZoneCommand (int command, int zone);

    bool holdsMulti = false;
    Bytes multiCommon;
    std::vector<Bytes> multiZones;
    std::map<int, int> singlePads;
    int systemTempo = 12000;
    std::array<int, 128> channelOneControllers{};
    bool zoneCommandOpen = false;

    struct TransferObject
    {
        Bytes data;
        std::string name;
        bool refused = false;
        bool announced = false;
    };
    struct FaultKey
    {
        TransferFault fault;
        int type, id, offset;
        bool operator<(const FaultKey& o) const
        {
            return std::tie (fault, type, id, offset) < std::tie (o.fault, o.type, o.id, o.offset);
        }
    };
    std::map<std::pair<int, int>, TransferObject> transferObjects;
    std::map<int, std::string> multiInfoTexts;
    struct EditProgram
    {
        Bytes program, virtualBlock;
    };
    std::map<int, EditProgram> editPrograms;
    Bytes editMulti;
    int editMultiId = 0;

    std::map<std::pair<int, int>, Bytes> programParts;
    std::map<FaultKey, int> faults;
    bool holding = false;
    bool holdArmed = false;
    int holdType = 0, holdId = 0, holdOffset = 0;
    std::vector<Bytes> heldReplies;

    LoopbackMidiPorts& ports;

    mutable std::mutex mutex;
    std::condition_variable changed;
    std::vector<Bytes> inbox;
    std::vector<Bytes> receivedMessages;
    std::vector<Bytes> unexpectedMessages;
    bool busy = false;
    bool quit = false;
    std::atomic<bool> tolerateRequests{false};
    std::mutex outputMutex;
    std::array<int, 16> channelPrograms{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<int, 16> bankSelects{};

    void takeParameterStream (const Bytes& message);
    std::map<std::array<int, 5>, int> parameterBytes;
    std::array<std::vector<int>, 16> streamControllers;
    std::array<std::array<int, 128>, 16> streamValues{};

    std::unique_ptr<Worker> worker;
};
