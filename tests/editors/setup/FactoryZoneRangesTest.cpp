// What the factory generator wrote into its multis, against the rows that show it: every zone of
// every factory multi holds, for each cell of the ZONE page and of the zone overview, a value
// inside the cell's range (but the Channel cell, which reads the zone's own number).
#include "editors/setup/Setp_Zone.h"
#include "editors/setup/ZonesArray.h"
#include "model/FactoryBankBlob.h"
#include "model/ObjMultiClass.h"
#include "model/ObjSetupBankClass.h"
#include "model/subObjZone.h"

#include <gtest/gtest.h>

TEST (FactoryZoneRanges, EveryZoneOfEveryFactoryMultiHoldsValuesInsideItsCells)
{
    constexpr int zoneNumberId = 3;
    juce::CriticalSection lock;
    ObjSetupBankClass bank (lock);
    ASSERT_TRUE (bank.bankData.loadBytes (155, unpackFactoryBank (155)));
    ObjMultiClass multi (lock);
    const auto slots = bank.bankData.listSlots (4, 0);
    ASSERT_FALSE (slots.isEmpty());

    auto expectInRange = [&] (const ProgramCellSpec& spec, int slot, int zone)
    {
        const int v = multi.zones[zone]->getParameter (spec.group, spec.controlId);
        EXPECT_TRUE (v >= spec.minimum && v <= spec.maximum)
            << "multi " << slot << ", zone " << zone + 1 << ", " << spec.label << ": " << v << " outside "
            << spec.minimum << ".." << spec.maximum;
    };
    for (const int slot : slots)
    {
        bank.loadSetupInto (slot, multi);
        const int zones = multi.getZoneCount();
        ASSERT_GE (zones, 1);
        for (int z = 0; z < zones; ++z)
        {
            // The zone's byte 3 holds the zone's own number, which the ZONE page's Channel
            // cell (1..16) reads too: the first zone's 0 lies outside that cell's range.
            for (const auto& spec : Setp_Zone::cellSpecs)
                if (spec.group == Setp_Zone::cellSpecs[0].group && spec.controlId != zoneNumberId)
                    expectInRange (spec, slot, z);
            for (const auto& spec : ZonesArray::cellSpecs)
                expectInRange (spec, slot, z);
        }
    }
}
