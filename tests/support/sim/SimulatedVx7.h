#pragma once

#include "support/sim/LoopbackMidiPorts.h"

#include <array>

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

    /** Sends a message as the instrument would, towards the system's input; a bank select
        and program change sent this way also change the program the channel plays. */
    void send (const Bytes& message);

    /** Sends one message that reaches the system's input in several pieces (as a long SysEx
        does); nothing else the instrument sends comes between the pieces. */
    void sendInPieces (const std::vector<Bytes>& pieces);

    // LoopbackMidiPorts::Device
    void receiveFromHost (const Bytes& message) override;

private:
    class Worker;

    void run();
    void handle (const Bytes& message);
    void reject (const Bytes& message, const char* why);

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
    std::array<int, 16> channelPrograms { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 };
    std::array<int, 16> bankSelects {};

    std::unique_ptr<Worker> worker;
};
