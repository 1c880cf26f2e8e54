// A whole repaint of every screen at the window sizes users run: 1024 x 768, and full screen at
// 2560 x 1440 (the benchmark's two arguments). Each screen is opened the way the main screen
// opens it, at the main screen's layout for that size, and painted with its children into an
// image of the window's size. Each screen must repaint well inside a frame: 4 ms at most at
// 1024 x 768, and within one frame at 60 Hz (16 ms) at 2560 x 1440.
#include "WindowSizes.h"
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

#include <benchmark/benchmark.h>

namespace
{
/** Repaints the component with its children into a window-sized image, once per iteration. */
void paintScreen (benchmark::State& bench, juce::Component& screen)
{
    const WindowSize size (bench);
    juce::Image target (juce::Image::ARGB, size.w, size.h, true);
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
    const WindowSize size (bench);
    QuessaAudioProcessor processor;
    MainComp screen (&processor);
    screen.setSize (size.w, size.h);
    paintScreen (bench, screen);
}
BENCHMARK (BM_PaintMainScreen)->Apply (atWindowSizes);

void BM_PaintControlsPage (benchmark::State& bench)
{
    const WindowSize size (bench);
    QuessaAudioProcessor processor;
    kontrols page (&processor);
    const auto area = size.layout.pageArea;
    page.setPageBounds (area.getX(), area.getY(), area.getWidth(), area.getHeight());
    page.selectChannel (0);
    paintScreen (bench, page);
}
BENCHMARK (BM_PaintControlsPage)->Apply (atWindowSizes);

void BM_PaintProgramSelector (benchmark::State& bench)
{
    const WindowSize size (bench);
    QuessaAudioProcessor processor;
    iPrgSelClass selector (&processor.state);
    selector.open (0, 1, size.w, size.h);
    paintScreen (bench, selector);
}
BENCHMARK (BM_PaintProgramSelector)->Apply (atWindowSizes);

template <typename Selector> void BM_PaintSimpleSelector (benchmark::State& bench)
{
    const WindowSize size (bench);
    QuessaAudioProcessor processor;
    Selector selector (&processor.state);
    selector.open (0, 1, size.w, size.h);
    paintScreen (bench, selector);
}
BENCHMARK_TEMPLATE (BM_PaintSimpleSelector, AlgSelClass)->Apply (atWindowSizes);
BENCHMARK_TEMPLATE (BM_PaintSimpleSelector, KmpSelClass)->Apply (atWindowSizes);
BENCHMARK_TEMPLATE (BM_PaintSimpleSelector, SngSelClass)->Apply (atWindowSizes);

void BM_PaintProgramEditor (benchmark::State& bench)
{
    const WindowSize size (bench);
    QuessaAudioProcessor processor;
    ProgramEdit editor (&processor);
    const auto area = size.layout.editorArea;
    if (! editor.openForChannel (0, {area.getX(), area.getY(), area.getWidth(), area.getHeight()}))
        return bench.SkipWithError ("the program editor did not open");
    paintScreen (bench, editor);
}
BENCHMARK (BM_PaintProgramEditor)->Apply (atWindowSizes);

void BM_PaintOrganEditor (benchmark::State& bench)
{
    const WindowSize size (bench);
    QuessaAudioProcessor processor;
    // The channel's program made an organ program: the editor opens only on one.
    auto& program = *processor.state.objectStore.channelPrograms[0];
    auto image = program.image;
    if (image.getSize() <= (size_t)ProgramQB8Edit::organTypeByte)
        image.setSize ((size_t)ProgramQB8Edit::organTypeByte + 1, true);
    image[ProgramQB8Edit::organTypeByte] = (char)ProgramQB8Edit::organType;
    program.loadProgram (image);
    ProgramQB8Edit editor (&processor);
    const auto area = size.layout.editorArea;
    editor.openForChannel (0, {area.getX(), area.getY(), area.getWidth(), area.getHeight()});
    if (! editor.isOpen)
        return bench.SkipWithError ("the organ editor did not open");
    paintScreen (bench, editor);
}
BENCHMARK (BM_PaintOrganEditor)->Apply (atWindowSizes);

void BM_PaintSetupEditor (benchmark::State& bench)
{
    const WindowSize size (bench);
    QuessaAudioProcessor processor;
    SetupEdit editor (&processor.state);
    const auto area = size.layout.editorArea;
    editor.showAt (1, area.getX(), area.getY(), area.getWidth(), area.getHeight());
    paintScreen (bench, editor);
}
BENCHMARK (BM_PaintSetupEditor)->Apply (atWindowSizes);

void BM_PaintLibrarian (benchmark::State& bench)
{
    const WindowSize size (bench);
    QuessaAudioProcessor processor;
    Lib_Manager_Comp librarian (processor);
    librarian.setSize (size.w, size.h);
    paintScreen (bench, librarian);
}
BENCHMARK (BM_PaintLibrarian)->Apply (atWindowSizes);

void BM_PaintTransferDialog (benchmark::State& bench)
{
    const WindowSize size (bench);
    QuessaAudioProcessor processor;
    ProgBar bar (processor.state, size.w, size.layout.pageArea.getHeight());
    bar.prepare (138, ProgBar::receiveMode, 0);
    paintScreen (bench, bar);
}
BENCHMARK (BM_PaintTransferDialog)->Apply (atWindowSizes);

void BM_PaintAboutPanel (benchmark::State& bench)
{
    const WindowSize size (bench);
    QuessaAudioProcessor processor;
    AboutPanel panel (&processor.state, 0);
    panel.setBounds (size.layout.aboutCover);
    paintScreen (bench, panel);
}
BENCHMARK (BM_PaintAboutPanel)->Apply (atWindowSizes);

/** The whole window with a screen opened by the main screen's own opener: the top bar, the
    screen, the footer and what lies over them (the raised keyboard panel), as the window
    repaints it. The whole window is held to one frame at 60 Hz (16 ms) at both sizes. */
struct WindowScreen
{
    const char* name;
    void (*open) (MainComp&);
};

const WindowScreen windowScreens[] = {
    {"MixerWithKeyboard",
     [] (MainComp& s)
     {
         s.showMixer (true);
         s.showKeyboard (true);
     }},
    {"ProgramSelectorUnderTheMixerBand", [] (MainComp& s) { s.selectMode (1); }},
    {"SetupSelector", [] (MainComp& s) { s.selectMode (2); }},
    {"FxChainSelector", [] (MainComp& s) { s.showFxChainSelector (true, 0, 0, 1); }},
    {"ProgramStrip", [] (MainComp& s) { s.showProgramStrip (true, 0, 1); }},
    {"ParameterInfo", [] (MainComp& s) { s.showParameterInfo (true, 0); }},
};

void paintWindowScreen (benchmark::State& bench, const WindowScreen& shown)
{
    const WindowSize size (bench);
    QuessaAudioProcessor processor;
    processor.state.startupCoverShown = true; // the start-up cover is not over the screen
    MainComp screen (&processor);
    screen.setSize (size.w, size.h);
    shown.open (screen);
    paintScreen (bench, screen);
}

const bool windowScreensRegistered = []
{
    for (const auto& shown : windowScreens)
        benchmark::RegisterBenchmark ((juce::String ("BM_PaintWindow/") + shown.name).toRawUTF8(),
                                      [&shown] (benchmark::State& bench) { paintWindowScreen (bench, shown); })
            ->Apply (atWindowSizes);
    return true;
}();
} // namespace
