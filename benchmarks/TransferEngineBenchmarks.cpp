// The bulk receive against the speed of the MIDI cable: 200 programs of 10 KB received by
// the transfer engine from the simulated instrument with no delay on the wire. The same
// exchange (requests one way, replies the other, one outstanding at a time) takes its bytes'
// time on a 31,250-baud cable, ten bits a byte; the engine must cost a small fraction of it.
#include "librarian/ProgBar.h"
#include "link/MidiPortManager.h"
#include "link/QuessaAudioProcessor.h"
#include "support/sim/SimulatedVx7.h"

#include <benchmark/benchmark.h>

namespace juce
{
// The message loop's own wait (the framework's Linux message loop): blocks until a message
// comes, as the application's loop does. runDispatchLoopUntil would sleep a millisecond
// whenever the queue is empty, which is the harness's time, not the engine's.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace
{
constexpr int objectCount = 200;
constexpr int objectSize = 10 * 1024;
constexpr int firstId = 4096;
constexpr int programType = 138;
constexpr double cableBytesPerSecond = 31250.0 / 10.0;
/** An info reply: head, size, one unread byte, the 20-byte name, F7. */
constexpr int infoReplyBytes = 37;

struct EndListener : public qelbutListener
{
    void buttonClicked (QelBut*, int) override { ended = true; }
    bool ended = false;
};

size_t bytesOf (const std::vector<SimulatedVx7::Bytes>& messages)
{
    size_t n = 0;
    for (const auto& m : messages)
        n += m.size();
    return n;
}
} // namespace

static void BM_ReceiveTwoHundredPrograms10K (benchmark::State& bench)
{
    LoopbackMidiPorts ports;
    SimulatedVx7 sim{ports};
    QuessaAudioProcessor processor;
    auto& state = processor.state;
    MidiPortManager manager{ports};
    manager.refreshDeviceList (true);
    manager.refreshDeviceList (false);
    manager.openDevice (false, 0);
    manager.openDevice (true, 0, &state);
    state.portManager = &manager;

    juce::Random random (7);
    for (int i = 0; i < objectCount; ++i)
    {
        SimulatedVx7::Bytes data ((size_t)objectSize);
        for (auto& b : data)
            b = (std::uint8_t)random.nextInt (256);
        sim.setTransferObject (programType, firstId + i, data, "Bench " + std::to_string (i));
    }

    double cableSeconds = 0;
    bool allStored = true;
    {
        ProgBar bar (state, 1024, 684);
        EndListener end;
        bar.cancelButton.addListener (&end);
        for (auto _ : bench)
        {
            sim.clearReceived();
            end.ended = false;
            bar.prepare (programType, ProgBar::receiveMode, 0);
            bar.fromEditor.setText (juce::String (firstId), false);
            bar.toEditor.setText (juce::String (firstId + objectCount - 1), false);
            bar.startTransfer();
            while (! end.ended)
                juce::dispatchNextMessageOnSystemQueue (false);
            bench.PauseTiming();
            sim.waitUntilIdle();
            size_t replyBytes = 0;
            for (const auto& r : sim.received())
                if (r.size() > 6 && r[5] == 0x5a)
                    replyBytes +=
                        (size_t)(r[6] == 0x20
                                     ? infoReplyBytes
                                     : ObjectTransferMessage::dataReplyLength (r[15] + r[16] * 128 + r[17] * 16384));
            cableSeconds = (double)(bytesOf (sim.received()) + replyBytes) / cableBytesPerSecond;
            allStored =
                allStored && bar.getFailedIds().isEmpty() &&
                state.objectStore.programBank->bankData.getPayloadSize (firstId + objectCount - 1) == objectSize + 20;
            bench.ResumeTiming();
        }
        bar.cancelButton.removeListener (&end);
    }
    if (! allStored)
        bench.SkipWithError ("not every program was stored");

    bench.counters["objects"] = objectCount;
    bench.counters["cableSeconds"] = cableSeconds;
    bench.counters["cablePerEngine"] =
        benchmark::Counter (cableSeconds * (double)bench.iterations(), benchmark::Counter::kIsRate);
    bench.SetBytesProcessed ((int64_t)bench.iterations() * objectCount * objectSize);

    manager.closeDevice (true, manager.inputIndex);
    state.portManager = nullptr;
}
BENCHMARK (BM_ReceiveTwoHundredPrograms10K)->Unit (benchmark::kMillisecond)->UseRealTime();
