/*
 * Both are defaulted; each prebuilt message comes from its member initialiser.
 */
#include "link/MidiSyncMessages.h"

MidiSyncMessages::MidiSyncMessages() = default;
MidiSyncMessages::~MidiSyncMessages() = default;
