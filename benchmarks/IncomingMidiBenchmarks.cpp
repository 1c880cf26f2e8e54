// The cost of taking in what the instrument sends, on the MIDI input thread.
#include "link/MidiCntrState.h"
#include "model/SevenBitPacking.h"

#include <benchmark/benchmark.h>

namespace
{
MidiCntrState& sharedState()
{
    static MidiCntrState state;
    return state;
}
} // namespace

// A controller message: the row is updated and its change queued.
static void BM_IncomingControllerMessage (benchmark::State& bench)
{
    auto& state = sharedState();
    int i = 0;
    for (auto _ : bench)
    {
        state.handleIncomingMidiMessage (nullptr, juce::MidiMessage::controllerEvent (1, 7, (i++ & 1) ? 100 : 90));
        if ((i & 1023) == 0)
            state.takeQueuedWords();
    }
    bench.SetItemsProcessed (bench.iterations());
}
BENCHMARK (BM_IncomingControllerMessage);

// A program received by id: 10,240 bytes of data packed seven to eight, assembled, dispatched,
// unpacked and stored into the program bank.
static void BM_IncomingProgramReply10KB (benchmark::State& bench)
{
    auto& state = sharedState();
    juce::MemoryBlock data (10240, true);
    for (size_t i = 0; i < data.getSize(); ++i)
        data[i] = (char)(i * 7);
    juce::MemoryBlock message;
    const juce::uint8 head[] = {0xf0, 0x07, 0x46, 0x08, 0x00, 0x02, 0x00, 0x05, 0x20, 0x04, 0x00, 0x01};
    message.append (head, sizeof (head));
    SevenBitPacking::appendPacked (message, data.getData(), data.getSize());
    const juce::uint8 end = 0xf7;
    message.append (&end, 1);
    const juce::MidiMessage sysex (message.getData(), (int)message.getSize());

    for (auto _ : bench)
        state.handleIncomingMidiMessage (nullptr, sysex);
    bench.SetBytesProcessed (bench.iterations() * (int64_t)message.getSize());
    bench.counters["wire_bytes"] = (double)message.getSize();
}
BENCHMARK (BM_IncomingProgramReply10KB)->Unit (benchmark::kMicrosecond);

// A program change from the instrument: the channel takes the program, whose texts and chain
// blocks are read from the program bank for display.
static void BM_IncomingProgramChange (benchmark::State& bench)
{
    auto& state = sharedState();
    int i = 0;
    for (auto _ : bench)
        state.handleIncomingMidiMessage (nullptr, juce::MidiMessage::programChange (1, 5 + (i++ & 1)));
    state.takeQueuedWords();
    bench.SetItemsProcessed (bench.iterations());
}
BENCHMARK (BM_IncomingProgramChange)->Unit (benchmark::kMicrosecond);

// A run of program changes on one channel, as a port delivers a program-change status byte
// followed by data bytes (running status): every program of the first bank in turn, those the
// bank holds and those it does not, each loaded, its strip rows set and its parameters parsed.
static void BM_IncomingProgramChangeRun (benchmark::State& bench)
{
    auto& state = sharedState();
    int program = 0;
    for (auto _ : bench)
    {
        state.handleIncomingMidiMessage (nullptr, juce::MidiMessage::programChange (2, program));
        program = (program + 37) & 127;
        if ((program & 63) == 0)
            state.takeQueuedWords();
    }
    state.takeQueuedWords();
    bench.SetItemsProcessed (bench.iterations());
}
BENCHMARK (BM_IncomingProgramChangeRun)->Unit (benchmark::kMicrosecond);
