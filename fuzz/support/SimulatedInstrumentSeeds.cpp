/*
 * Records, byte for byte, what a simulated VX7 sends in a short session over loopback ports.
 * `Recorder` appends every byte that reaches the opened input, while `sendToInstrument` delivers
 * the system's two start-up requests. The simulator then plays a player's messages and sends a
 * long object message split by a clock byte. The session waits for delivery before the input is
 * stopped and the bytes are taken.
 */
#include "support/SimulatedInstrumentSeeds.h"

#include "link/InstrumentSysex.h"
#include "support/ObjectMessageSeeds.h"
#include "support/sim/SimulatedVx7.h"

#include <mutex>

namespace
{
/** An input that keeps every byte it is handed, in order. */
class Recorder : public juce::MidiInputCallback
{
public:
    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message) override
    {
        // Both callbacks and `take` share one mutex, so appends and the final copy never overlap.
        const std::lock_guard<std::mutex> guard (mutex);
        bytes.append (message.getRawData(), (size_t)message.getRawDataSize());
    }

    void handlePartialSysexMessage (juce::MidiInput*, const juce::uint8* data, int size, double) override
    {
        const std::lock_guard<std::mutex> guard (mutex);
        // SysEx pieces are appended as they arrive, so a message in pieces is recorded as its
        // pieces joined.
        bytes.append (data, (size_t)size);
    }

    juce::MemoryBlock take()
    {
        const std::lock_guard<std::mutex> guard (mutex);
        return bytes;
    }

private:
    std::mutex mutex;
    juce::MemoryBlock bytes;
};

void sendToInstrument (MidiPortSeam::OutputPort& out, const InstrumentSysex::Bytes& message)
{
    juce::MidiBuffer buffer;
    buffer.addEvent (message.data(), (int)message.size(), 0);
    out.sendTimed (buffer, 0.0);
}
} // namespace

juce::MemoryBlock simulatedInstrumentSession()
{
    LoopbackMidiPorts ports;
    SimulatedVx7 vx7 (ports);
    Recorder recorder;
    auto input = ports.openInput (vx7.inputId, recorder);
    auto output = ports.openOutput (vx7.outputId);
    // If either port does not open, the session is empty.
    if (input == nullptr || output == nullptr)
        return {};
    input->start();

    // The system's two requests at start-up: who is there, and what each channel plays.
    vx7.setChannelProgram (0, 12);
    // Channel programs are set before the request, so the reply reports them.
    vx7.setChannelProgram (9, 300);
    sendToInstrument (*output, InstrumentSysex::identityRequest);
    const auto& channelPrograms = InstrumentSysex::channelProgramsRequestPayload;
    sendToInstrument (*output, InstrumentSysex::frame (channelPrograms.data(), channelPrograms.size(), 0));
    // Waiting for both requests and for idle puts the replies ahead of the player's messages in
    // the recording.
    vx7.waitForReceived (2);
    vx7.waitUntilIdle();

    // A player at the instrument.
    for (const SimulatedVx7::Bytes& m : {SimulatedVx7::Bytes{0xb0, 0, 1}, {0xb0, 32, 2}, {0xc0, 5}, {0x90, 60, 100},
                                         {0xe0, 0, 80}, {0xb0, 1, 90}, {0x80, 60, 0}, {0xb9, 32, 0}, {0xc9, 127}})
        vx7.send (m);

    // A long object message in pieces, a clock byte in the middle.
    const auto seeds = objectMessageSeeds();
    if (! seeds.empty())
    {
        const auto& message = seeds.front().second;
        const auto* b = static_cast<const std::uint8_t*> (message.getData());
        // For a 101-byte message, half is 50, giving pieces of 50 and 51 bytes with 0xf8 between
        // them.
        const size_t half = message.getSize() / 2;
        vx7.sendInPieces ({SimulatedVx7::Bytes (b, b + half), SimulatedVx7::Bytes{0xf8},
                           SimulatedVx7::Bytes (b + half, b + message.getSize())});
    }

    // The input is stopped only after every byte is delivered, so nothing sent is lost.
    ports.waitUntilDelivered();
    input->stop();
    return recorder.take();
}
