// Resident memory of the process before and after a receive of the whole program bank: the
// transfer dialog receives programs 1 .. 8191 (its largest range) of about the factory programs' size from the
// simulated instrument with no delay on the wire. The time of the same exchange on a
// 31,250-baud cable (ten bits a byte) is given against the time it took here.
#include "librarian/ObjectTransferMessage.h"
#include "librarian/ProgBar.h"
#include "link/MidiPortManager.h"
#include "link/QuessaAudioProcessor.h"
#include "support/sim/SimulatedVx7.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <string>

namespace juce
{
// The message loop's own wait (the framework's Linux message loop): blocks until a message
// comes, as the application's loop does. runDispatchLoopUntil would sleep a millisecond
// whenever the queue is empty, which is the harness's time, not the engine's.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace
{
/** The dialog's program range ends at 8191: the receive of the whole bank as the user can ask it. */
constexpr int wholeBankCount = 8191;
constexpr int wholeBankProgramSize = 480; // with its 20-byte name, the factory programs' mean size
constexpr int wholeBankProgramType = 138;
constexpr double wholeBankCableBytesPerSecond = 31250.0 / 10.0;
/** An info reply: head, size, one unread byte, the 20-byte name, F7. */
constexpr int wholeBankInfoReplyBytes = 37;

/** VmRSS of this process in MB. */
double ownResidentMegabytes()
{
    std::ifstream status ("/proc/self/status");
    for (std::string line; std::getline (status, line);)
        if (line.rfind ("VmRSS:", 0) == 0)
            return std::stod (line.substr (6)) / 1024.0; // kB
    return 0;
}

struct WholeBankEnd : public qelbutListener
{
    void buttonClicked (QelBut*, int) override { ended = true; }
    bool ended = false;
};
} // namespace

static void BM_ReceiveWholeProgramBank (benchmark::State& bench)
{
    const double beforeStart = ownResidentMegabytes();
    LoopbackMidiPorts ports;
    SimulatedVx7 sim{ports};
    auto processor = std::make_unique<QuessaAudioProcessor>();
    auto& state = processor->state;
    MidiPortManager manager{ports};
    manager.refreshDeviceList (true);
    manager.refreshDeviceList (false);
    manager.openDevice (false, 0);
    manager.openDevice (true, 0, &state);
    state.portManager = &manager;
    const double afterStart = ownResidentMegabytes();

    juce::Random random (11);
    double simHeldMB = 0;
    for (int id = 1; id <= wholeBankCount; ++id)
    {
        SimulatedVx7::Bytes data ((size_t)wholeBankProgramSize);
        for (auto& b : data)
            b = (std::uint8_t)random.nextInt (128);
        sim.setTransferObject (wholeBankProgramType, id, data, "Whole " + std::to_string (id));
        simHeldMB += (double)data.size() / (1024.0 * 1024.0);
    }
    const double simLoaded = ownResidentMegabytes();

    double seconds = 0, cableSeconds = 0, afterReceive = 0;
    bool allStored = true;
    {
        ProgBar bar (state, 1024, 684);
        WholeBankEnd end;
        bar.cancelButton.addListener (&end);
        for (auto _ : bench)
        {
            sim.clearReceived();
            end.ended = false;
            const auto started = std::chrono::steady_clock::now();
            bar.prepare (wholeBankProgramType, ProgBar::receiveMode, 0);
            bar.fromEditor.setText ("1", false);
            bar.toEditor.setText (juce::String (wholeBankCount), false);
            bar.startTransfer();
            while (! end.ended)
                juce::dispatchNextMessageOnSystemQueue (false);
            seconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - started).count();
            bench.SetIterationTime (seconds);

            sim.waitUntilIdle();
            size_t cableBytes = 0;
            for (const auto& r : sim.received())
            {
                cableBytes += r.size();
                if (r.size() > 6 && r[5] == 0x5a && r[6] == 0x20)
                    cableBytes += (size_t)wholeBankInfoReplyBytes;
                else if (r.size() > 17 && r[5] == 0x5a)
                    cableBytes += (size_t)ObjectTransferMessage::dataReplyLength (r[15] + r[16] * 128 + r[17] * 16384);
            }
            cableSeconds = (double)cableBytes / wholeBankCableBytesPerSecond;
            for (int id : {1, wholeBankCount / 2, wholeBankCount})
                allStored = allStored &&
                            state.objectStore.programBank->bankData.getPayloadSize (id) == wholeBankProgramSize + 20;
            allStored = allStored && bar.getFailedIds().isEmpty();

            afterReceive = ownResidentMegabytes();
        }
        bar.cancelButton.removeListener (&end);
    }
    if (! allStored)
        bench.SkipWithError ("not every program was stored");

    // The simulated instrument's own copy of the programs is not the application's: it is
    // taken off the growth.
    bench.counters["rssBeforeMB"] = beforeStart;
    bench.counters["rssAfterStartMB"] = afterStart;
    bench.counters["rssAfterReceiveMB"] = afterReceive;
    bench.counters["receiveGrowthMB"] = afterReceive - simLoaded;
    bench.counters["simHeldMB"] = simHeldMB;
    bench.counters["cableSeconds"] = cableSeconds;
    bench.counters["cablePerEngine"] = seconds > 0 ? cableSeconds / seconds : 0;

    manager.closeDevice (true, manager.inputIndex);
    state.portManager = nullptr;
}
BENCHMARK (BM_ReceiveWholeProgramBank)
    ->Unit (benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations (1)
    ->Repetitions (1);
