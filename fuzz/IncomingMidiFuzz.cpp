// The incoming MIDI path as a port delivers it: the input is a byte stream cut into chunks of
// any size and handed to the framework's MIDI byte assembler, which passes channel messages,
// SysEx (whole or in pieces, interleaved with real-time bytes) and stray bytes to
// MidiCntrState::handleIncomingMidiMessage, the way an open input port does.
#include "link/MidiCntrState.h"
#include "support/FuzzSupport.h"
#include "support/ObjectMessageSeeds.h"
#include "support/SimulatedInstrumentSeeds.h"
#include "support/StateObjectReset.h"

#include <juce_audio_basics/juce_audio_basics.h>

// The framework's assembler of a port's bytes (a header of its own, not part of the module's API).
#include <juce_audio_basics/midi/juce_MidiDataConcatenator.h>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& s = StateObjectTarget::get().state;
    // Each input starts in the state the port's first bytes find: nothing assembled, no transfer.
    // One assembler serves every input: a fresh one per input would grow its buffer anew, a copy
    // of the whole SysEx so far for each port read of a long one.
    static juce::MidiDataConcatenator concatenator (2048);
    concatenator.reset();
    fuzzsupport::Input in (data, size);
    // The first byte: the receive mode (transfer messages to the mailbox, or dispatched), and the
    // largest chunk a port read hands over at once.
    const int first = in.byte();
    s.receiveMode.store (first & 1);
    const size_t largestChunk = (size_t)(first >> 1) + 1;
    while (! in.empty())
    {
        size_t count = 0;
        const auto* chunk = in.skip ((size_t)in.inRange (1, (int)largestChunk), count);
        concatenator.pushMidiData (chunk, (int)count, 0.0, (juce::MidiInput*)nullptr, s);
    }
    // Also hand the whole input to the dispatcher as one message, as a host's MIDI buffer may.
    if (size > 1)
        s.handleIncomingMidiMessage (nullptr, juce::MidiMessage (data + 1, (int)size - 1, 0.0));
    juce::ignoreUnused (s.takeQueuedWords());
    fuzzsupport::drainMessages();
    StateObjectTarget::get().reset.restore();
    return 0;
}

void writeFuzzSeeds()
{
    const juce::uint8 channel[] = {0xff, 0x90, 60, 100, 0x80, 60,  0, 0xb0, 32, 1, 0xc0,
                                   5,    0xe0, 0,  64,  0xb0, 123, 0, 0xb0, 1,  90};
    fuzzsupport::addSeed ("channel", juce::MemoryBlock (channel, sizeof (channel)));
    // A session of the simulated instrument, in whole messages and in port reads of 16 bytes.
    const auto session = simulatedInstrumentSession();
    for (auto [name, first] : {std::pair{"sim-session", '\xff'}, {"sim-session-16", '\x1e'}})
    {
        juce::MemoryBlock seed (&first, 1);
        seed.append (session.getData(), session.getSize());
        fuzzsupport::addSeed (name, seed);
    }
    for (auto& [name, message] : objectMessageSeeds())
    {
        juce::MemoryBlock whole ("\xff", 1); // large chunks, dispatched
        whole.append (message.getData(), message.getSize());
        fuzzsupport::addSeed (name, whole);
        // In small chunks with a clock byte in the middle, in transfer mode.
        juce::MemoryBlock split ("\x0f", 1);
        const auto half = message.getSize() / 2;
        split.append (message.getData(), half);
        split.append ("\xf8", 1);
        split.append (static_cast<const char*> (message.getData()) + half, message.getSize() - half);
        fuzzsupport::addSeed (name + "-split", split);
    }
}
