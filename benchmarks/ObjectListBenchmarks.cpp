// Painting the object lists over a full program bank: every one of the 8192 slots holds a
// program, and each run selects another row so the rows on view are read afresh.

#include "model/ObjBankData.h"
#include "model/TaggedBankFile.h"
#include "widgets/LCD_Comp.h"
#include "widgets/QelGrid.h"
#include "widgets/QelGrid_Prg.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace
{
constexpr int programBank = 138;
constexpr int listHeight = 596; // a selector's list, from below its head to the footer

// Each payload is 1200 zeroed bytes whose first 20 hold the name padded with spaces, for example
// slot 12 gives "Program 12" and ten spaces; bytes 30 and 31 take slot % 11 and slot % 4, so
// neighbouring rows differ.
juce::MemoryBlock programPayload (int slot)
{
    juce::MemoryBlock b (1200, true);
    auto* p = static_cast<char*> (b.getData());
    const auto name = ("Program " + juce::String (slot)).paddedRight (' ', 20);
    for (int i = 0; i < 20; ++i)
        p[i] = (char)name[i];
    p[30] = (char)(slot % 11);
    p[31] = (char)(slot % 4);
    p[60] = 2; // two layers
    return b;
}

struct FullBank
{
    // Tags all 8192 slots with a payload each and indexes the whole built file into the bank.
    FullBank()
    {
        std::vector<int> slots;
        for (int s = 1; s <= 8192; ++s)
            slots.push_back (s);
        bank.loadBytes (programBank, TaggedBankFile::build (programBank, slots, programPayload));
    }
    juce::CriticalSection lock;
    // The lock is declared before the bank so it is constructed first; the bank is handed a
    // reference to it.
    ObjBankData bank{lock};
};

FullBank& fullBank()
{
    // Built once, on first use, and shared by every benchmark in this file.
    static FullBank b;
    return b;
}

void paintList (benchmark::State& state, QelGridBase& grid)
{
    // The rows are filled before the timed loop, so only selecting and painting are measured.
    grid.fillFromBank (4, 0);
    juce::Image target (juce::Image::ARGB, grid.getWidth(), grid.getHeight(), true);
    int n = 0;
    for (auto _ : state)
    {
        // Steps of 997 through the rows: with 8192 rows the picks run 0, 997, 1994 and so on, and
        // because 997 is odd they reach every row before any repeats.
        grid.selectIndex ((n++ * 997) % grid.rowCount);
        grid.events.clear();
        juce::Graphics g (target);
        grid.paintEntireComponent (g, false);
    }
    state.counters["rows"] = grid.rowCount;
}

void BM_PaintProgramListFullBank (benchmark::State& state)
{
    QelGrid_Prg grid (&fullBank().bank);
    grid.listWidth = 290;
    grid.setColumnWidths ({40, 232});
    grid.rowHeight = 58;
    grid.setSize (326, listHeight);
    paintList (state, grid);
}
BENCHMARK (BM_PaintProgramListFullBank)->Unit (benchmark::kMillisecond);

void BM_PaintPlainListFullBank (benchmark::State& state)
{
    QelGrid grid (&fullBank().bank, 0);
    grid.setColumnWidths ({50, 180, 0, 0});
    grid.rowHeight = 34;
    grid.setSize (278, listHeight);
    paintList (state, grid);
}
BENCHMARK (BM_PaintPlainListFullBank)->Unit (benchmark::kMillisecond);

void BM_FillProgramListFullBank (benchmark::State& state)
{
    QelGrid_Prg grid (&fullBank().bank);
    for (auto _ : state)
    {
        grid.fillFromBank (4, 0);
        benchmark::DoNotOptimize (grid.rowCount);
    }
}
BENCHMARK (BM_FillProgramListFullBank)->Unit (benchmark::kMillisecond);

void BM_PaintProgramDisplay (benchmark::State& state)
{
    LCD_Comp lcd (0, 212, 104);
    juce::Image target (juce::Image::ARGB, 212, 104, true);
    int n = 0;
    for (auto _ : state)
    {
        // The numbered fields vary with n the way the payloads vary with the slot.
        lcd.setContent (n, n % 11, n % 4, "Concert Grand", {}, "bank A", "ZALT");
        ++n;
        juce::Graphics g (target);
        lcd.paintEntireComponent (g, false);
    }
}
BENCHMARK (BM_PaintProgramDisplay)->Unit (benchmark::kMicrosecond);
} // namespace
