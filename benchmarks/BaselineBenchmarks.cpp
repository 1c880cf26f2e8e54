// A reference figure that later benchmarks are read against: copying bytes.
#include <benchmark/benchmark.h>
#include <juce_core/juce_core.h>

static void BM_MemoryBlockCopy (benchmark::State& state)
{
    juce::MemoryBlock source ((size_t)state.range (0), true);
    for (auto _ : state)
    {
        juce::MemoryBlock copy (source);
        benchmark::DoNotOptimize (copy.getData());
    }
    state.SetBytesProcessed ((int64_t)state.iterations() * state.range (0));
}
BENCHMARK (BM_MemoryBlockCopy)->Arg (10 * 1024)->Arg (1 << 20);
