// Value texts: what a value menu of a whole parameter range costs to fill.
#include "model/ParDes.h"

#include <benchmark/benchmark.h>

// Every controller destination, the longest name list (its fallback texts sit last).
static void BM_DestinationNameRange (benchmark::State& state)
{
    for (auto _ : state)
        for (int v = -1; v <= 181; ++v)
            benchmark::DoNotOptimize (ParDes::destinationName (v));
    state.SetItemsProcessed ((int64_t)state.iterations() * 183);
}
BENCHMARK (BM_DestinationNameRange);

// A curve printed with decimals (single precision, fixed point).
static void BM_SecondsTextRange (benchmark::State& state)
{
    for (auto _ : state)
        for (int v = 0; v <= 151; ++v)
            benchmark::DoNotOptimize (ParDes::secondsText (v));
    state.SetItemsProcessed ((int64_t)state.iterations() * 152);
}
BENCHMARK (BM_SecondsTextRange);
