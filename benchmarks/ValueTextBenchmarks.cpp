// Value texts: what a value menu of a whole parameter range costs to fill.
#include "model/MR2Class.h"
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

// A display type near the end of the store's table, over its whole menu range.
static void BM_ValueTextLateDisplayType (benchmark::State& state)
{
    MR2Class store;
    for (auto _ : state)
        for (int v = -2; v <= 10; ++v)
            benchmark::DoNotOptimize (store.getValueText (389, v));
    state.SetItemsProcessed ((int64_t)state.iterations() * 13);
}
BENCHMARK (BM_ValueTextLateDisplayType);

// Names of a menu of 128 programs from the factory program bank.
static void BM_ProgramNameTexts (benchmark::State& state)
{
    MR2Class store;
    store.loadBank (138);
    for (auto _ : state)
        for (int v = 1; v <= 128; ++v)
            benchmark::DoNotOptimize (store.getValueText (2100, v));
    state.SetItemsProcessed ((int64_t)state.iterations() * 128);
}
BENCHMARK (BM_ProgramNameTexts);
