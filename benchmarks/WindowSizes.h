#pragma once

// The window sizes the repaint benchmarks run at: 1024 x 768 and full screen at 2560 x 1440,
// given to each benchmark as its two arguments (w, h).
#include "app/MainScreenLayout.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

/** The fastest of the repetitions: on a shared machine the least disturbed figure. */
inline double fastestRepetition (const std::vector<double>& v)
{
    return *std::min_element (v.begin(), v.end());
}

/** Runs a repaint benchmark at both window sizes, in milliseconds, with the fastest repetition. */
inline void atWindowSizes (benchmark::internal::Benchmark* b)
{
    b->ArgNames ({"w", "h"})->Args ({1024, 768})->Args ({2560, 1440});
    b->Unit (benchmark::kMillisecond)->ComputeStatistics ("min", fastestRepetition);
}

/** The window's size of a run, and the main screen's layout for it. */
struct WindowSize
{
    explicit WindowSize (const benchmark::State& bench)
        : w ((int)bench.range (0)), h ((int)bench.range (1)), layout (MainScreenLayout::forSize (w, h))
    {
    }
    const int w, h;
    const MainScreenLayout layout;
};
