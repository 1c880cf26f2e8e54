// One edit of a channel strip setting, from the row to the bytes at the output port.
#include "link/MidiPortManager.h"
#include "link/QuessaAudioProcessor.h"
#include "support/sim/LoopbackMidiPorts.h"

#include <benchmark/benchmark.h>

// The processor's state is pointed at a manager whose only output is an opened loopback port, so
// each edit ends in the port's captured list.
static void BM_SetParameterValueStripRowToLoopback (benchmark::State& bench)
{
    LoopbackMidiPorts ports;
    ports.addPort (false, "Bench Out", "bench-out");
    MidiPortManager manager (ports);
    manager.refreshDeviceList (false);
    manager.openDevice (false, 0);

    auto processor = std::make_unique<QuessaAudioProcessor>();
    processor->state.portManager = &manager;

    // Row 73: the tenth row of the fifth group of 16.
    const int panRow = 16 * 4 + 9; // controller 10 and a seven-controller address stream
    int value = -64;
    int64_t sinceClear = 0;
    for (auto _ : bench)
    {
        processor->setParameterValue (panRow, value);
        // Walks -64 to 64 and wraps, so no two calls in a row set the same value.
        value = value == 64 ? -64 : value + 1;
        // Every 4096 edits the captured bytes and queued words are dropped, which keeps them from
        // growing with the iteration count.
        if (++sinceClear == 4096)
        {
            ports.clearCaptured();
            processor->state.takeQueuedWords();
            sinceClear = 0;
        }
    }
    bench.SetItemsProcessed (bench.iterations());
    // Averages over the edits since the last clear. After 5000 iterations that is 904 edits; when
    // the count is an exact multiple of 4096 nothing is left, and jmax keeps the divisor at 1,
    // giving 0.
    bench.counters["messages"] = (double)ports.captured().size() / (double)juce::jmax<int64_t> (1, sinceClear);
    processor->state.portManager = nullptr;
}
BENCHMARK (BM_SetParameterValueStripRowToLoopback);
