// Loading the eleven banks at full size from their files, against reading the same files, and
// replacing one payload of a full program bank.
#include "model/AtomicFileWriter.h"
#include "model/MR2Class.h"
#include "model/TaggedBankFile.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <vector>

namespace
{
struct FullBank
{
    int type;
    std::vector<std::pair<int, int>> slots;
    int payloadSize; // every slot but the last holds an object of this size
};

// Object sizes of a bank filled to the size of the instrument's own banks (about 20 MB in all).
const FullBank fullBanks[] = {
    {138, {{1, 8192}}, 457}, {155, {{1, 8192}}, 717}, {156, {{1, 8192}}, 242},          {160, {{1, 8192}}, 40},
    {133, {{1, 8192}}, 65},  {103, {{1, 132}}, 44},   {163, {{1, 8192}}, 32},           {164, {{1, 8192}}, 148},
    {168, {{1, 8192}}, 52},  {112, {{1, 8192}}, 523}, {149, {{1, 28}, {101, 176}}, 24},
};

juce::MemoryBlock randomObject (juce::Random& random, int size)
{
    juce::MemoryBlock b ((size_t)size);
    auto* p = static_cast<juce::uint8*> (b.getData());
    for (int i = 0; i < size; ++i)
        p[i] = (juce::uint8) (i < 20 ? 'A' + random.nextInt (26) : random.nextInt (256));
    return b;
}

/** A private application-data folder holding the eleven full banks, made once per run. */
class FullBankFolder
{
public:
    static FullBankFolder& get()
    {
        static FullBankFolder folder;
        return folder;
    }

    std::vector<juce::File> files;
    size_t totalBytes = 0;

private:
    FullBankFolder()
    {
        home = juce::File::createTempFile ("vx7bench");
        home.createDirectory();
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
        unsetenv ("XDG_CONFIG_HOME");

        juce::Random random (7);
        for (auto& bank : fullBanks)
        {
            std::vector<int> slots;
            for (auto [first, last] : bank.slots)
                for (int s = first; s <= last; ++s)
                    slots.push_back (s);
            const int lastSlot = slots.back();
            auto bytes = TaggedBankFile::build (
                bank.type, slots,
                [&] (int s) { return s == lastSlot ? juce::MemoryBlock() : randomObject (random, bank.payloadSize); });
            auto file = ObjBankData::parametersOf (bank.type)->filePath();
            AtomicFileWriter::writeBlock (file, bytes);
            files.push_back (file);
            totalBytes += bytes.getSize();
        }
    }
    ~FullBankFolder() { home.deleteRecursively(); }

    juce::File home;
};
} // namespace

static void BM_ReadElevenBankFiles (benchmark::State& state)
{
    // The plainest whole-file read, held the way the store holds its banks: each iteration reads
    // every file into a fresh block of its size that replaces the block read before.
    auto& folder = FullBankFolder::get();
    std::vector<juce::MemoryBlock> held (folder.files.size());
    for (auto _ : state)
        for (size_t i = 0; i < folder.files.size(); ++i)
        {
            juce::FileInputStream in (folder.files[i]);
            juce::MemoryBlock data ((size_t)folder.files[i].getSize());
            benchmark::DoNotOptimize (in.read (data.getData(), (int)data.getSize()));
            held[i] = std::move (data);
        }
    state.SetBytesProcessed ((int64_t)state.iterations() * (int64_t)folder.totalBytes);
}
BENCHMARK (BM_ReadElevenBankFiles)->Unit (benchmark::kMillisecond);

static void BM_LoadElevenBanks (benchmark::State& state)
{
    auto& folder = FullBankFolder::get();
    MR2Class store;
    for (auto _ : state)
        for (auto& bank : fullBanks)
            store.loadBank (bank.type);
    if (store.programBank->bankData.countFoundSlots() != 8192)
        state.SkipWithError ("program bank not indexed");
    state.SetBytesProcessed ((int64_t)state.iterations() * (int64_t)folder.totalBytes);
}
BENCHMARK (BM_LoadElevenBanks)->Unit (benchmark::kMillisecond);

static void BM_IndexElevenBanksInMemory (benchmark::State& state)
{
    // The loader's own share: indexing the slot tags of bytes already in memory.
    auto& folder = FullBankFolder::get();
    std::vector<juce::MemoryBlock> contents;
    for (auto& file : folder.files)
    {
        contents.emplace_back();
        file.loadFileAsData (contents.back());
    }
    juce::CriticalSection lock;
    ObjBankData bank (lock);
    for (auto _ : state)
        for (size_t i = 0; i < contents.size(); ++i)
        {
            state.PauseTiming();
            juce::MemoryBlock copy (contents[i]);
            state.ResumeTiming();
            bank.loadBytes (fullBanks[i].type, std::move (copy));
        }
    state.SetBytesProcessed ((int64_t)state.iterations() * (int64_t)folder.totalBytes);
}
BENCHMARK (BM_IndexElevenBanksInMemory)->Unit (benchmark::kMillisecond);

static void BM_ReplaceRecordFullProgramBank (benchmark::State& state)
{
    FullBankFolder::get();
    MR2Class store;
    store.loadBank (138);
    juce::Random random (3);
    auto shorter = randomObject (random, 400);
    auto longer = randomObject (random, 500);
    bool flip = false;
    for (auto _ : state)
    {
        // a different size each time, so the tail of the bank moves
        store.programBank->bankData.replaceRecord ((int)state.range (0), flip ? shorter : longer, nullptr, 0);
        flip = ! flip;
    }
}
BENCHMARK (BM_ReplaceRecordFullProgramBank)->Arg (1)->Arg (4096)->Arg (8191)->Unit (benchmark::kMicrosecond);
