#pragma once

#include "editors/setup/SetupZoneRow.h"

/** A row of the current zone's switch table (switches, pedal switches, pads, key triggers):
    a Mode that shows or hides the cells and a Velocity whose per-key value (-1) in mode 1
    shows the eight Vel cells, read from the multi's key velocity table. Message thread
    only. */
class SetupSwitchRow : public SetupZoneRow
{
public:
    /** A new mode shows or hides the cells; then with request asks the instrument for the
        zone, without it repaints. */
    virtual void modeChanged (int newMode, bool request) = 0;
    /** Sets the eight Vel cells from the key velocity table when they are shown. */
    void refreshKeyCells();
    /** Takes a Velocity value: the Vel cells show only for per-key velocities (-1) in mode 1. */
    void applyVelocity (int newVelocity);

    int velocityState = 0;

protected:
    /** The Vel cells are the eight from firstVelCell, the last cells of the row. */
    SetupSwitchRow (MidiCntrState* state, const juce::String& name, int slot, int tableGroup, int velocityCell,
                    int firstVelCell);

    void cellLoaded (int cell) override;

private:
    int velocityCell, firstVelCell;
};
