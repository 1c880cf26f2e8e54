// The run-time state: what a post costs on the MIDI input thread, what the message
// thread's take costs, and what building the arrangement blobs costs.
#include "link/BankStateBlob.h"
#include "link/MidiCntrState.h"
#include "link/MidiStatusWord.h"
#include "link/PlugBank.h"
#include "link/stateListener.h"

#include <benchmark/benchmark.h>

namespace
{
struct NullListener : stateListener
{
    void stateChanged() override { benchmark::ClobberMemory(); }
};
} // namespace

// One status word posted with one listener registered, taken every 256 posts.
static void BM_PostStatusWord (benchmark::State& state)
{
    auto midiState = std::make_unique<MidiCntrState>();
    NullListener listener;
    midiState->addStateListener (&listener);
    juce::uint32 n = 0;
    for (auto _ : state)
    {
        midiState->postStatusWord (MidiStatusWord::noteOn (0, (int)(n & 0x7f), 100));
        if ((++n & 0xff) == 0)
            benchmark::DoNotOptimize (midiState->takeQueuedWords());
    }
    midiState->removeStateListener (&listener);
    state.SetItemsProcessed ((int64_t)state.iterations());
}
BENCHMARK (BM_PostStatusWord);

// Taking 1000 words of each queue.
static void BM_TakeQueuedWords (benchmark::State& state)
{
    auto midiState = std::make_unique<MidiCntrState>();
    for (auto _ : state)
    {
        state.PauseTiming();
        for (int i = 0; i < 1000; ++i)
        {
            midiState->postStatusWord ((juce::uint32)i);
            midiState->postParameterChange (i % 2314, i);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize (midiState->takeQueuedWords());
    }
    state.SetItemsProcessed ((int64_t)state.iterations() * 2000);
}
BENCHMARK (BM_TakeQueuedWords);

// Encoding one arrangement record from the parameter table.
static void BM_EncodeRecord (benchmark::State& state)
{
    auto table = std::make_unique<ParameterTable>();
    PlugBank bank;
    bank.recordBlock.setSize (PlugBank::blockSize, true);
    juce::MemoryBlock out;
    for (auto _ : state)
    {
        bank.encodeRecord (out, *table, "Benchmark Arrangement", 3);
        benchmark::DoNotOptimize (out.getData());
    }
}
BENCHMARK (BM_EncodeRecord);

// Writing and reading the 19227-byte bank blob.
static void BM_BankBlobRoundTrip (benchmark::State& state)
{
    PlugBank bank, other;
    bank.recordBlock.setSize (PlugBank::blockSize, true);
    for (auto _ : state)
    {
        juce::MemoryBlock blob;
        BankStateBlob::append (bank, blob);
        BankStateBlob::read (other, blob.getData(), (int)blob.getSize());
        benchmark::DoNotOptimize (other.recordBlock.getData());
    }
}
BENCHMARK (BM_BankBlobRoundTrip);
