#pragma once

#include "editors/setup/SetupZoneRow.h"

/** A row of the current zone's switch table (switches, pedal switches, pads, key triggers):
    a Mode that shows or hides the cells and a Velocity whose per-key value (-1) in mode 1
    shows the eight Vel cells, read from the multi's key velocity table. Message thread
    only. */
class SetupSwitchRow : public SetupZoneRow
{
public:
    static constexpr const char* keyLabels[8] = {"Key 1", "Key 2", "Key 3", "Key 4",
                                                 "Key 5", "Key 6", "Key 7", "Key 8"};
    static constexpr const char* velLabels[8] = {"Vel 1", "Vel 2", "Vel 3", "Vel 4",
                                                 "Vel 5", "Vel 6", "Vel 7", "Vel 8"};

    /** Key cell n (1 to 8) of a row of the table group: id 9 + n, field 20 + n, -1 to 127,
        at x = firstX + pitch (n - 1), y 26, w wide. */
    static constexpr ProgramCellSpec keyCellSpec (int n, int group, int firstX, int pitch, int w)
    {
        // clang-format off
        return { keyLabels[n - 1], 9 + n, group, 5, 0, 3, 0, 20 + n, 0, -1, 127, -1, 363, firstX + pitch * (n - 1), 26, w, 24, 0,
                 CellSource::none, 0, 0 };
        // clang-format on
    }
    /** Vel cell n (1 to 8), below Key cell n: id 19 + n, field 30 + n, 0 to 127. */
    static constexpr ProgramCellSpec velCellSpec (int n, int group, int firstX, int pitch, int w)
    {
        // clang-format off
        return { velLabels[n - 1], 19 + n, group, 5, 0, 3, 0, 30 + n, 0, 0, 127, 0, 301, firstX + pitch * (n - 1), 74, w, 24, 0,
                 CellSource::none, 0, 0 };
        // clang-format on
    }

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
