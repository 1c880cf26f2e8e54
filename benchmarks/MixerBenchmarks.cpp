// The 16-channel mixer: a repaint of the whole page with its 16 strips and header, in the page
// area of each window size, and the construction that composes the page image once.
#include "WindowSizes.h"
#include "link/ParameterTable.h"
#include "link/QuessaAudioProcessor.h"
#include "performance/ChMixerComp.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_MixerPaintFullPage (benchmark::State& state)
{
    const WindowSize size (state);
    QuessaAudioProcessor processor;
    ChMixerComp mixer (&processor);
    mixer.setPageBounds (0, 0, size.w, size.layout.pageArea.getHeight());
    for (int c = 0; c < ChMixerComp::channelCount; ++c)
    {
        const int row = ParameterTable::stripRow (c, ParameterTable::program);
        mixer.showProgram (row, processor.state.parameterTable.value (row));
    }
    juce::Image target (juce::Image::ARGB, mixer.getWidth(), mixer.getHeight(), true);
    for (auto _ : state)
    {
        juce::Graphics g (target);
        mixer.paintEntireComponent (g, false);
        benchmark::ClobberMemory();
    }
}
BENCHMARK (BM_MixerPaintFullPage)->Apply (atWindowSizes);

void BM_MixerBuild (benchmark::State& state)
{
    QuessaAudioProcessor processor;
    for (auto _ : state)
    {
        ChMixerComp mixer (&processor);
        benchmark::DoNotOptimize (mixer.getPageImage());
    }
}
BENCHMARK (BM_MixerBuild)->Unit (benchmark::kMillisecond);
} // namespace
