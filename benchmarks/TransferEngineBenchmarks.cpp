// The bulk receive against the speed of the MIDI cable: 200 programs of 10 KB received by
// the transfer engine from the simulated instrument with no delay on the wire. The same
// exchange (requests one way, replies the other, one outstanding at a time) takes its bytes'
// time on a 31,250-baud cable, ten bits a byte; the engine must cost a small fraction of it.
#include "RangeReceiveBench.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int objectCount = 200;
constexpr int objectSize = 10 * 1024;
constexpr int firstId = 4096;
constexpr int programType = 138;
} // namespace

static void BM_ReceiveTwoHundredPrograms10K (benchmark::State& bench)
{
    RangeReceiveBench r;
    juce::Random random (7);
    for (int i = 0; i < objectCount; ++i)
    {
        SimulatedVx7::Bytes data ((size_t)objectSize);
        for (auto& b : data)
            b = (std::uint8_t)random.nextInt (256);
        r.sim.setTransferObject (programType, firstId + i, data, "Bench " + std::to_string (i));
    }

    double cableSeconds = 0;
    bool allStored = true;
    for (auto _ : bench)
    {
        r.receive (programType, firstId, firstId + objectCount - 1);
        bench.PauseTiming();
        cableSeconds = r.cableSeconds();
        allStored =
            allStored && r.bar.getFailedIds().isEmpty() &&
            r.state.objectStore.programBank->bankData.getPayloadSize (firstId + objectCount - 1) == objectSize + 20;
        bench.ResumeTiming();
    }
    if (! allStored)
        bench.SkipWithError ("not every program was stored");

    bench.counters["objects"] = objectCount;
    bench.counters["cableSeconds"] = cableSeconds;
    bench.counters["cablePerEngine"] =
        benchmark::Counter (cableSeconds * (double)bench.iterations(), benchmark::Counter::kIsRate);
    bench.SetBytesProcessed ((int64_t)bench.iterations() * objectCount * objectSize);
}
BENCHMARK (BM_ReceiveTwoHundredPrograms10K)->Unit (benchmark::kMillisecond)->UseRealTime();
