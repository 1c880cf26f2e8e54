// Costs of the parameter cell and the value entry panel: painting the value list, whose cost
// must not grow with the number of entries, and a knob cell's repaint.

#include "link/QuessaAudioProcessor.h"
#include "widgets/TavCont.h"
#include "widgets/i_Control.h"
#include "widgets/i_Grid.h"

#include <benchmark/benchmark.h>

namespace
{
// Fills the list with count entries (value i, text "i ms") inside a fixed 240 x 480 area, so the
// runs at 128 and at 16384 entries paint the same area and differ only in how many entries the
// list holds; matching times show the paint cost does not grow with the count.
void BM_ValueListPaint (benchmark::State& state)
{
    i_Grid list;
    list.setBounds (0, 0, 240, 480);
    const int count = (int)state.range (0);
    for (int i = 0; i < count; ++i)
    {
        list.values.add (i);
        list.texts.add (juce::String (i) + " ms");
    }
    list.entryCount = count;
    // Row count / 2 is selected: row 64 of 128, row 8192 of 16384.
    list.selectRow (count / 2, false);
    juce::Image image (juce::Image::ARGB, 240, 480, true);
    for (auto _ : state)
    {
        // A new Graphics each iteration; every paint draws over the same image.
        juce::Graphics g (image);
        list.paint (g);
    }
}
BENCHMARK (BM_ValueListPaint)->Arg (128)->Arg (16384)->Unit (benchmark::kMicrosecond);

// The cell's range -8192 .. 8191 holds 16384 values, 2 to the 14th, and the panel is opened for
// that cell on each iteration.
void BM_ValueEntryOpenFullRange (benchmark::State& state)
{
    QuessaAudioProcessor processor;
    TavCont cell (&processor.state);
    cell.minimum = -8192;
    cell.maximum = 8191;
    cell.setBoundsAndStyle (0, 0, 60, 40, 0);
    i_Control panel (&processor.state);
    panel.setBounds (0, 0, 1024, 768);
    for (auto _ : state)
        panel.openFor (&cell);
}
BENCHMARK (BM_ValueEntryOpenFullRange)->Unit (benchmark::kMillisecond);

void BM_KnobCellPaint (benchmark::State& state)
{
    QuessaAudioProcessor processor;
    TavCont cell (&processor.state);
    cell.minimum = 0;
    cell.maximum = 127;
    cell.hideName = false;
    cell.name = "Cutoff";
    cell.setBoundsAndStyle (0, 0, 70, 90, 3);
    // The value is set once before the loop, so each iteration repaints the same knob state.
    cell.setValueSilently (64);
    juce::Image image (juce::Image::ARGB, 70, 90, true);
    for (auto _ : state)
    {
        juce::Graphics g (image);
        cell.paint (g);
    }
}
BENCHMARK (BM_KnobCellPaint)->Unit (benchmark::kMicrosecond);
} // namespace
