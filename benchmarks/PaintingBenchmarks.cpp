// Panel painting that nearly every page does on each repaint.
#include "link/FeelAndLook.h"

#include <benchmark/benchmark.h>

namespace
{
// Both fill benchmarks paint the same 1024 by 704 software image, whose pixels live in memory.
// ClobberMemory stops the writes of one iteration from being dropped as unused.
void fillWholePage (benchmark::State& state, juce::uint32 colour)
{
    FeelAndLook look;
    juce::Image image (juce::Image::ARGB, 1024, 704, true, juce::SoftwareImageType());
    for (auto _ : state)
    {
        juce::Graphics g (image);
        look.fillPanel (g, 0, 0, 1024, 704, juce::Colour (colour), true);
        benchmark::ClobberMemory();
    }
}

void BM_FillPanelTextured (benchmark::State& state)
{
    // The two fill benchmarks pass the same arguments apart from the colour, so any gap between
    // their times comes from how fillPanel handles that colour.
    fillWholePage (state, 0xff202328);
}
BENCHMARK (BM_FillPanelTextured)->Unit (benchmark::kMicrosecond);

void BM_FillPanelFlat (benchmark::State& state)
{
    fillWholePage (state, 0xff2a2a2a);
}
BENCHMARK (BM_FillPanelFlat)->Unit (benchmark::kMicrosecond);

void BM_DrawFrame (benchmark::State& state)
{
    FeelAndLook look;
    juce::Image image (juce::Image::ARGB, 1024, 704, true, juce::SoftwareImageType());
    for (auto _ : state)
    {
        juce::Graphics g (image);
        look.drawFrame (g, 40, 40, 900, 500);
        benchmark::ClobberMemory();
    }
}
BENCHMARK (BM_DrawFrame)->Unit (benchmark::kMicrosecond);
} // namespace
