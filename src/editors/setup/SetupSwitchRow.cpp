/*
 * Switch-table rows: as loadZone sets each cell, cellLoaded hands the Mode value to the subclass's
 * modeChanged without a request and the Velocity value to applyVelocity, which shows the trailing
 * Vel cells only for per-key velocity (-1) in mode 1.
 */
#include "editors/setup/SetupSwitchRow.h"

#include "editors/setup/SetupRowPainting.h"
#include "widgets/TavCont.h"

SetupSwitchRow::SetupSwitchRow (MidiCntrState* s, const juce::String& rowName, int entry, int tableGroup, int velocity,
                                int firstVel)
    : SetupZoneRow (s, rowName, entry, tableGroup, 100), velocityCell (velocity), firstVelCell (firstVel)
{
}

void SetupSwitchRow::applyVelocity (int newVelocity)
{
    velocityState = newVelocity;
    const bool shown = velocityState == -1 && modeState == 1;
    for (int i = firstVelCell; i < cells.size(); ++i)
        cells[i]->setVisible (shown);
    repaint();
}

void SetupSwitchRow::cellLoaded (int cell)
{
    if (cell == modeCell)
        modeChanged (cells[cell]->value, false);
    else if (cell == velocityCell)
        applyVelocity (cells[cell]->value);
}

void SetupSwitchRow::refreshKeyCells()
{
    if (! cells[firstVelCell]->isVisible())
        return;
    for (int k = 0; k < 8; ++k)
        cells[firstVelCell + k]->setValueSilently (readKeyVelocity (state, slot * 8 + k));
}
