/*
 * Read the zone count of the multi being edited, and whether its common block can be read for it,
 * giving 0 or false when there is no state or no multi.
 */
#include "editors/setup/SetupZoneCount.h"

#include "link/MidiCntrState.h"
#include "model/ObjMultiClass.h"

int setupZoneCount (const MidiCntrState* state)
{
    if (state == nullptr || state->objectStore.editMulti == nullptr)
        return 0;
    return state->objectStore.editMulti->common->zoneCount();
}

bool setupZoneCountReadable (const MidiCntrState* state)
{
    if (state == nullptr || state->objectStore.editMulti == nullptr)
        return false;
    return state->objectStore.editMulti->common->zoneCountReadable();
}
