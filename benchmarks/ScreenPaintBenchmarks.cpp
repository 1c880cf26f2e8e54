// A whole repaint of every screen at the window's size of 1024 x 768, each screen opened the way
// the main screen opens it and painted with its children into an image of the window's size.
// Each screen must repaint well inside a frame: 4 ms at most.
#include "app/AboutPanel.h"
#include "app/MainComp.h"
#include "editors/program/ProgramEdit.h"
#include "editors/program/ProgramQB8Edit.h"
#include "editors/setup/SetupEdit.h"
#include "librarian/Lib_Manager_Comp.h"
#include "librarian/ProgBar.h"
#include "link/QuessaAudioProcessor.h"
#include "performance/kontrols.h"
#include "selectors/AlgSelClass.h"
#include "selectors/KmpSelClass.h"
#include "selectors/SngSelClass.h"
#include "selectors/iPrgSelClass.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace
{
constexpr int screenWidth = 1024;
constexpr int screenHeight = 768;

/** The fastest of the repetitions: on a shared machine the least disturbed figure. */
double fastestRepetition (const std::vector<double>& v)
{
    return *std::min_element (v.begin(), v.end());
}

/** Repaints the component with its children into a window-sized image, once per iteration. */
void paintScreen (benchmark::State& bench, juce::Component& screen)
{
    juce::Image target (juce::Image::ARGB, screenWidth, screenHeight, true);
    {
        juce::Graphics g (target);
        screen.paintEntireComponent (g, false); // the first paint builds what paints keep
    }
    for (auto _ : bench)
    {
        juce::Graphics g (target);
        screen.paintEntireComponent (g, false);
        benchmark::ClobberMemory();
    }
    bench.counters["width"] = screen.getWidth();
    bench.counters["height"] = screen.getHeight();
}

void BM_PaintMainScreen (benchmark::State& bench)
{
    QuessaAudioProcessor processor;
    MainComp screen (&processor);
    screen.setSize (screenWidth, screenHeight);
    paintScreen (bench, screen);
}
BENCHMARK (BM_PaintMainScreen)->Unit (benchmark::kMillisecond)->ComputeStatistics ("min", fastestRepetition);

void BM_PaintControlsPage (benchmark::State& bench)
{
    QuessaAudioProcessor processor;
    kontrols page (&processor);
    page.setPageBounds (0, 64, screenWidth, 684);
    page.selectChannel (0);
    paintScreen (bench, page);
}
BENCHMARK (BM_PaintControlsPage)->Unit (benchmark::kMillisecond)->ComputeStatistics ("min", fastestRepetition);

void BM_PaintProgramSelector (benchmark::State& bench)
{
    QuessaAudioProcessor processor;
    iPrgSelClass selector (&processor.state);
    selector.open (0, 1, screenWidth, screenHeight);
    paintScreen (bench, selector);
}
BENCHMARK (BM_PaintProgramSelector)->Unit (benchmark::kMillisecond)->ComputeStatistics ("min", fastestRepetition);

template <typename Selector> void BM_PaintSimpleSelector (benchmark::State& bench)
{
    QuessaAudioProcessor processor;
    Selector selector (&processor.state);
    selector.open (0, 1, screenWidth, screenHeight);
    paintScreen (bench, selector);
}
BENCHMARK_TEMPLATE (BM_PaintSimpleSelector, AlgSelClass)
    ->Unit (benchmark::kMillisecond)
    ->ComputeStatistics ("min", fastestRepetition);
BENCHMARK_TEMPLATE (BM_PaintSimpleSelector, KmpSelClass)
    ->Unit (benchmark::kMillisecond)
    ->ComputeStatistics ("min", fastestRepetition);
BENCHMARK_TEMPLATE (BM_PaintSimpleSelector, SngSelClass)
    ->Unit (benchmark::kMillisecond)
    ->ComputeStatistics ("min", fastestRepetition);

void BM_PaintProgramEditor (benchmark::State& bench)
{
    QuessaAudioProcessor processor;
    ProgramEdit editor (&processor);
    if (! editor.openForChannel (0, {0, 64, screenWidth, 704}))
        return bench.SkipWithError ("the program editor did not open");
    paintScreen (bench, editor);
}
BENCHMARK (BM_PaintProgramEditor)->Unit (benchmark::kMillisecond)->ComputeStatistics ("min", fastestRepetition);

void BM_PaintOrganEditor (benchmark::State& bench)
{
    QuessaAudioProcessor processor;
    // The channel's program made an organ program: the editor opens only on one.
    auto& program = *processor.state.objectStore.channelPrograms[0];
    auto image = program.image;
    if (image.getSize() <= (size_t)ProgramQB8Edit::organTypeByte)
        image.setSize ((size_t)ProgramQB8Edit::organTypeByte + 1, true);
    image[ProgramQB8Edit::organTypeByte] = (char)ProgramQB8Edit::organType;
    program.loadProgram (image);
    ProgramQB8Edit editor (&processor);
    editor.openForChannel (0, {0, 64, screenWidth, 704});
    if (! editor.isOpen)
        return bench.SkipWithError ("the organ editor did not open");
    paintScreen (bench, editor);
}
BENCHMARK (BM_PaintOrganEditor)->Unit (benchmark::kMillisecond)->ComputeStatistics ("min", fastestRepetition);

void BM_PaintSetupEditor (benchmark::State& bench)
{
    QuessaAudioProcessor processor;
    SetupEdit editor (&processor.state);
    editor.showAt (1, 0, 64, screenWidth, 704);
    paintScreen (bench, editor);
}
BENCHMARK (BM_PaintSetupEditor)->Unit (benchmark::kMillisecond)->ComputeStatistics ("min", fastestRepetition);

void BM_PaintLibrarian (benchmark::State& bench)
{
    QuessaAudioProcessor processor;
    Lib_Manager_Comp librarian (processor);
    librarian.setSize (screenWidth, screenHeight);
    paintScreen (bench, librarian);
}
BENCHMARK (BM_PaintLibrarian)->Unit (benchmark::kMillisecond)->ComputeStatistics ("min", fastestRepetition);

void BM_PaintTransferDialog (benchmark::State& bench)
{
    QuessaAudioProcessor processor;
    ProgBar bar (processor.state, screenWidth, 684);
    bar.prepare (138, ProgBar::receiveMode, 0);
    paintScreen (bench, bar);
}
BENCHMARK (BM_PaintTransferDialog)->Unit (benchmark::kMillisecond)->ComputeStatistics ("min", fastestRepetition);

void BM_PaintAboutPanel (benchmark::State& bench)
{
    QuessaAudioProcessor processor;
    AboutPanel panel (&processor.state, 0);
    panel.setBounds (0, 0, screenWidth, screenHeight);
    paintScreen (bench, panel);
}
BENCHMARK (BM_PaintAboutPanel)->Unit (benchmark::kMillisecond)->ComputeStatistics ("min", fastestRepetition);
} // namespace
