// Loading a factory multi of 16 zones into the multi being edited, and loading and reading the
// 32-layer factory program in a channel's edit object: the work behind a program or multi change.
#include "model/FactoryBankBlob.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramBankClass.h"
#include "model/ObjProgramEditClass.h"
#include "model/ObjSetupBankClass.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_LoadSixteenZoneMulti (benchmark::State& state)
{
    juce::CriticalSection lock;
    ObjSetupBankClass setups (lock);
    setups.bankData.loadBytes (155, unpackFactoryBank (155));
    ObjMultiClass multi (lock);
    int slot = 1;
    for (int s : setups.bankData.listSlots (4, 0))
    {
        setups.loadSetupInto (s, multi);
        if (multi.getZoneCount() == 16)
        {
            slot = s;
            break;
        }
    }
    for (auto _ : state)
    {
        setups.loadSetupInto (slot, multi);
        benchmark::DoNotOptimize (multi.zones[15]->getEntryValue (40));
    }
    state.SetBytesProcessed ((int64_t)state.iterations() * (int64_t)multi.image.getSize());
}
BENCHMARK (BM_LoadSixteenZoneMulti);

void BM_LoadAndReadThirtyTwoLayerProgram (benchmark::State& state)
{
    juce::CriticalSection lock;
    ObjProgramBankClass programs (lock);
    programs.bankData.loadBytes (138, unpackFactoryBank (138));
    ObjProgramEditClass edit (lock);
    for (auto _ : state)
    {
        edit.loadProgram (programs.bankData.getRecord (1));
        benchmark::DoNotOptimize (edit.getAssignmentCount());
        benchmark::DoNotOptimize (edit.getVirtualParameterName (3));
        benchmark::DoNotOptimize (programs.bankData.getProgramInfoText (1));
    }
}
BENCHMARK (BM_LoadAndReadThirtyTwoLayerProgram);
} // namespace
