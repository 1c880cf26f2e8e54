#pragma once

class MidiCntrState;

/** The zone count byte of the common block before the first multi is loaded. */
constexpr int olderZoneCountByte = 49;

/** The zone count of the multi being edited: its common block's byte 67 (49 before a multi is
    loaded), 0 when the block does not reach that byte. Read under the object store's lock. */
int setupZoneCount (const MidiCntrState* state);

/** Whether the common block reaches its zone count byte. */
bool setupZoneCountReadable (const MidiCntrState* state);
