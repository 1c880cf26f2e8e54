// Costs of the widget toolkit: decoding the built-in images and painting the widgets
// that repaint often (meters, wheels, key strips, scroll bars).

#include "skins/SkinImages.h"
#include "skins/SkinPixels.h"
#include "widgets/ControlEvent.h"
#include "widgets/LscrollClass.h"
#include "widgets/Vu_Meter.h"
#include "widgets/WheelCnt.h"
#include "widgets/ZoneKeyClass.h"

#include <benchmark/benchmark.h>

namespace
{
// Each iteration unpacks every entry of skinTable from its blob; DoNotOptimize keeps each result
// so no decode is dropped, and the time covers the whole table in milliseconds.
void BM_DecodeAllSkins (benchmark::State& state)
{
    for (auto _ : state)
    {
        for (const auto& spec : skinTable)
        {
            const auto blob = skinBlob (spec.id);
            benchmark::DoNotOptimize (SkinPixels::unpack (blob.data, (size_t)blob.size));
        }
    }
}
BENCHMARK (BM_DecodeAllSkins)->Unit (benchmark::kMillisecond);

void BM_ControlEventRoundTrip (benchmark::State& state)
{
    int i = 0;
    for (auto _ : state)
    {
        // i changes each iteration, so each word differs: at i = 20 the fields are 17, 20, 3, 4
        // (20 & 15) and -20.
        const auto word = ControlEvent::pack (17, i, 3, i & 15, -i);
        benchmark::DoNotOptimize (ControlEvent::unpack (word));
        ++i;
    }
}
BENCHMARK (BM_ControlEventRoundTrip);

// The target takes the component's size at the call, so each caller sets that size first. Before
// each paint, step gets the counter n (0, 1, 2 ...) to change the widget's state, so no two
// neighbouring paints draw the same state. No paint runs before timing starts, so the first
// iteration's paint is timed too.
template <typename Setup> void paintLoop (benchmark::State& state, juce::Component& c, Setup&& step)
{
    juce::Image target (juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
    int n = 0;
    for (auto _ : state)
    {
        step (n++);
        juce::Graphics g (target);
        c.paintEntireComponent (g, false);
    }
}

void BM_PaintWheel (benchmark::State& state)
{
    WheelCnt wheel (64, true);
    wheel.drawWidth = 44;
    wheel.drawHeight = 200;
    wheel.setSize (44, 200);
    // n % 128 cycles the value through 0 .. 127.
    paintLoop (state, wheel, [&wheel] (int n) { wheel.setValue (n % 128); });
}
BENCHMARK (BM_PaintWheel)->Unit (benchmark::kMicrosecond);

void BM_PaintMeter (benchmark::State& state)
{
    Vu_Meter meter;
    meter.setSize (5, 109);
    paintLoop (state, meter, [&meter] (int n) { meter.level = n % 128; });
}
BENCHMARK (BM_PaintMeter)->Unit (benchmark::kMicrosecond);

void BM_PaintKeyStrip (benchmark::State& state)
{
    ZoneKeyClass strip (505, 2);
    strip.setSize (505, 35);
    paintLoop (state, strip,
               [&strip] (int n)
               {
                   // low cycles through 0 .. 99, so high runs from 24 up to 123.
                   strip.low = n % 100;
                   strip.high = strip.low + 24;
               });
}
BENCHMARK (BM_PaintKeyStrip)->Unit (benchmark::kMicrosecond);

void BM_PaintScrollBar (benchmark::State& state)
{
    LscrollClass bar;
    bar.setBoundsAndStyle (0, 0, 16, 600, 0, false);
    // n % 101 steps the position through 0 .. 100, ends included.
    paintLoop (state, bar, [&bar] (int n) { bar.position = n % 101; });
}
BENCHMARK (BM_PaintScrollBar)->Unit (benchmark::kMicrosecond);
} // namespace
