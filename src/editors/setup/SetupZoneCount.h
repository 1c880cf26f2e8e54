#pragma once

class MidiCntrState;

/** The zone count of the multi being edited (subObjMltCommon::zoneCount), 0 without one. */
int setupZoneCount (const MidiCntrState* state);

/** Whether the common block of the multi being edited reaches its zone count byte. */
bool setupZoneCountReadable (const MidiCntrState* state);
