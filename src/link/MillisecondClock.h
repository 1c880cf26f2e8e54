#pragma once

/** The system's monotonic clock in milliseconds, the time base of outgoing MIDI time
    stamps. Its origin is arbitrary; only differences and ordering mean anything. */
double millisecondClock();
