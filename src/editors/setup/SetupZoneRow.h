#pragma once

#include "editors/setup/SetupCellRow.h"

/** A setup row bound to one entry (slot) of the current zone's controller or switch table:
    its first cell is the entry's Mode. Every cell is addressed at the slot and reads field
    slot x slotStride + control id of the table. Message thread only. */
class SetupZoneRow : public SetupCellRow
{
public:
    static constexpr int modeCell = 0;

    /** Binds every cell to the zone and sets it silently from the zone's table entry. */
    void loadZone (int zone);

    int slot;
    int modeState = -2;

protected:
    SetupZoneRow (MidiCntrState* state, const juce::String& name, int slot, int tableGroup, int slotStride);

    /** Adds the cells of the table (as addCells), each addressed at the slot. */
    void addSlotCells (const ProgramCellSpec* specs, int count);
    /** Asks the instrument for the whole zone the cells are bound to. */
    void requestZone();
    /** Called by loadZone once cell has its value. */
    virtual void cellLoaded (int cell) = 0;

private:
    int readGroup, slotStride;
};
