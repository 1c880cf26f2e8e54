#pragma once

// Helpers of the setup editor tests: a crafted multi loaded into the multi being edited, and
// the program editor tests' wire helpers (exact parameter streams, clicks, change delivery).

#include "../program/ProgramEditorTestSupport.h"
#include "model/ObjMultiClass.h"
#include "widgets/TavCont.h"

namespace setuptest
{
using namespace programtest;

/** Loads a whole multi image into the multi being edited as a received multi is loaded: the
    common block, the index and a copy of every zone. */
inline void loadMulti (MidiCntrState& state, const ByteImage& setup)
{
    auto& multi = *state.objectStore.editMulti;
    const juce::ScopedLock sl (multi.getStoreLock());
    multi.image = setup.block();
    multi.riffListsConverted.clearQuick();
    multi.common->loaded = true;
    multi.common->image = juce::MemoryBlock (multi.image.getData(), 462);
    multi.indexZones();
    for (int i = 0; i < multi.getZoneCount(); ++i)
    {
        juce::MemoryBlock zone (static_cast<const char*> (multi.image.getData()) + multi.zoneStarts[i],
                                (size_t)multi.zoneLengths[i]);
        multi.zones[i]->loadZone (zone);
    }
}

/** A zone of the big shape, its riff list already in the order that loading keeps (so the
    volume and pan bytes that share its place stay as set), with the given bytes of its own
    set (position, value). */
inline ByteImage zoneWith (int number, std::initializer_list<std::pair<int, int>> bytes, ZoneExpect* expect = nullptr)
{
    auto shape = bigZone (number);
    shape.riffEntries = {{0, 7, 90, 0}, {0, 10, 60, 0}, {0, 1, 0, 0}};
    ZoneExpect where;
    auto zone = makeZone (shape, &where);
    for (auto [at, v] : bytes)
        zone.set ((size_t)at, v & 0xff);
    if (expect != nullptr)
        *expect = where;
    return zone;
}

/** The riff block start of a big zone: where the program field P, volume P + 11 and pan
    P + 15 are counted from (P = riff + 44). */
inline int riffOfBigZone()
{
    ZoneExpect where;
    makeZone (bigZone (0), &where);
    return (int)where.riff;
}

/** The text a cell shows for its value. */
inline juce::String textOf (MidiCntrState& state, const TavCont& cell)
{
    return state.objectStore.getValueText (cell.valueTextId, cell.value);
}
} // namespace setuptest
