/*
 * Ties a row's cells to one table entry of a zone: every cell carries the slot, loadZone rebinds
 * each cell to a zone and fills it, and requestZone asks for the zone the Mode cell is bound to.
 */
#include "editors/setup/SetupZoneRow.h"

#include "editors/setup/SetupRowPainting.h"
#include "link/MidiCntrState.h"
#include "model/RequestBodies.h"
#include "widgets/TavCont.h"

SetupZoneRow::SetupZoneRow (MidiCntrState* s, const juce::String& rowName, int entry, int tableGroup, int stride)
    : SetupCellRow (s, rowName), slot (entry), readGroup (tableGroup), slotStride (stride)
{
}

void SetupZoneRow::addSlotCells (const ProgramCellSpec* specs, int count)
{
    addCells (specs, count);
    for (auto* c : cells)
        c->addr2 = slot;
}

void SetupZoneRow::requestZone()
{
    juce::MemoryBlock request;
    if (state != nullptr && buildMultiZoneRequest (request, cells[modeCell]->addrSub))
        state->sendSysex (request);
}

void SetupZoneRow::loadZone (int zone)
{
    for (int i = 0; i < cells.size(); ++i)
    {
        auto& c = *cells[i];
        c.addrSub = zone;
        // With stride 100, slot 2 and control id 21 read field 221 of the table group.
        c.setValueSilently (readZoneTableValue (state, zone, readGroup, slot * slotStride + c.controlId));
        // Cells are handled in order, each after its value is set, so the Mode cell (0) reaches
        // cellLoaded first.
        cellLoaded (i);
    }
}
