// Resident memory of the process before and after a receive of the whole program bank: the
// transfer dialog receives programs 1 .. 8191 (its largest range) of about the factory
// programs' size from the simulated instrument with no delay on the wire. The time of the
// same exchange on a 31,250-baud cable (ten bits a byte) is given against the time it took
// here.
#include "RangeReceiveBench.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <string>

namespace
{
/** The dialog's program range ends at 8191: the receive of the whole bank as the user can ask it. */
constexpr int wholeBankCount = 8191;
constexpr int wholeBankProgramSize = 480; // with its 20-byte name, the factory programs' mean size
constexpr int wholeBankProgramType = 138;

/** VmRSS of this process in MB. */
double ownResidentMegabytes()
{
    std::ifstream status ("/proc/self/status");
    for (std::string line; std::getline (status, line);)
        if (line.rfind ("VmRSS:", 0) == 0)
            return std::stod (line.substr (6)) / 1024.0; // kB
    return 0;
}
} // namespace

static void BM_ReceiveWholeProgramBank (benchmark::State& bench)
{
    const double beforeStart = ownResidentMegabytes();
    RangeReceiveBench r;
    const double afterStart = ownResidentMegabytes();

    juce::Random random (11);
    double simHeldMB = 0;
    for (int id = 1; id <= wholeBankCount; ++id)
    {
        SimulatedVx7::Bytes data ((size_t)wholeBankProgramSize);
        for (auto& b : data)
            b = (std::uint8_t)random.nextInt (128);
        r.sim.setTransferObject (wholeBankProgramType, id, data, "Whole " + std::to_string (id));
        simHeldMB += (double)data.size() / (1024.0 * 1024.0);
    }
    const double simLoaded = ownResidentMegabytes();

    double seconds = 0, cableSeconds = 0, afterReceive = 0;
    bool allStored = true;
    for (auto _ : bench)
    {
        const auto started = std::chrono::steady_clock::now();
        r.receive (wholeBankProgramType, 1, wholeBankCount);
        seconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - started).count();
        bench.SetIterationTime (seconds);

        cableSeconds = r.cableSeconds();
        for (int id : {1, wholeBankCount / 2, wholeBankCount})
            allStored =
                allStored && r.state.objectStore.programBank->bankData.getPayloadSize (id) == wholeBankProgramSize + 20;
        allStored = allStored && r.bar.getFailedIds().isEmpty();
        afterReceive = ownResidentMegabytes();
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
}
BENCHMARK (BM_ReceiveWholeProgramBank)
    ->Unit (benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations (1)
    ->Repetitions (1);
