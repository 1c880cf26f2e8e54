/*
 * Shows one switch-table entry of the current zone as 24 cells whose visibility depends on Mode.
 * Mode 0 shows the destination group, and mode 1 shows the velocity with its eight keys.
 * modeChanged is the entry point for both user and loaded mode changes. Its request flag chooses
 * between asking the instrument for the zone and a repaint. applyMode only changes visibility and
 * leaves drawing to modeChanged or paint.
 */
#include "editors/setup/Multi_Switch.h"

#include "editors/setup/SetupRowPainting.h"
#include "widgets/TavCont.h"

// The base row locates Mode through modeCell, so Mode must stay first here.
static_assert (Multi_Switch::mode == SetupZoneRow::modeCell);

namespace
{
// Key and velocity cells n = 1..8 come from the switch-row helpers, given the same group (39) as
// tableGroup.
constexpr auto keyCell = [] (int n) { return SetupSwitchRow::keyCellSpec (n, 39, 308, 52, 44); };
constexpr auto velCell = [] (int n) { return SetupSwitchRow::velCellSpec (n, 39, 308, 52, 44); };
} // namespace

// clang-format off
const ProgramCellSpec Multi_Switch::cellSpecs[cellCount] = {
    // label          id  group address          send range       start DT   x    y   w    h   style
    { "Mode",         7,  39,   5, 0, 3, 0, 17,  0,   -1,   0,    -1,   382, 126, 26, 80,  24, 0, CellSource::none, 0, 0 },
    { "Type",         6,  39,   5, 0, 3, 0, 6,   0,   0,    1,    0,    378, 126, 74, 80,  24, 0, CellSource::none, 0, 0 },
    { "Destination",  0,  39,   5, 0, 3, 0, 0,   0,   -1,   181,  -1,   337, 246, 26, 180, 24, 0, CellSource::none, 0, 0 },
    { "ON Value",     2,  39,   5, 0, 3, 0, 2,   0,   -1,   127,  -1,   783, 486, 26, 50,  24, 0, CellSource::none, 0, 0 },
    { "OFF Value",    3,  39,   5, 0, 3, 0, 3,   0,   -1,   127,  -1,   783, 486, 74, 50,  24, 0, CellSource::none, 0, 0 },
    { "Entry State",  4,  39,   5, 0, 3, 0, 4,   0,   -1,   1,    -1,   379, 606, 26, 50,  24, 0, CellSource::none, 0, 0 },
    { "Exit State",   5,  39,   5, 0, 3, 0, 5,   0,   -1,   1,    -1,   379, 606, 74, 50,  24, 0, CellSource::none, 0, 0 },
    { "Velocity",     18, 39,   5, 0, 3, 0, 20,  0,   -1,   127,  -1,   384, 226, 26, 64,  24, 0, CellSource::none, 0, 0 },
    keyCell (1), keyCell (2), keyCell (3), keyCell (4), keyCell (5), keyCell (6), keyCell (7), keyCell (8),
    velCell (1), velCell (2), velCell (3), velCell (4), velCell (5), velCell (6), velCell (7), velCell (8),
};
// clang-format on

Multi_Switch::Multi_Switch (MidiCntrState* s, const juce::String& rowName, int entry)
    : SetupSwitchRow (s, rowName, entry, tableGroup, velocity, firstVel)
{
    addSlotCells (cellSpecs, cellCount);
    // Destination is also sent on its linked parameter.
    cells[destination]->sendLinked = true;
    applyMode (-1);
}

Multi_Switch::~Multi_Switch() = default;

void Multi_Switch::applyMode (int newMode)
{
    if (newMode == modeState)
        return;
    modeState = newMode;
    switch (newMode)
    {
    // No mode: everything after Type is hidden.
    case -1:
        for (int i = destination; i < cellCount; ++i)
            cells[i]->setVisible (false);
        break;
    // Mode 0 shows Destination through Exit State and hides Velocity, the keys and the key
    // velocities.
    case 0:
        for (int i = destination; i < cellCount; ++i)
            cells[i]->setVisible (i <= exitState);
        break;
    // Mode 1 hides Destination through Exit State and shows Velocity and the eight keys. The eight
    // key velocities (firstVel on) are left as they were.
    case 1:
        for (int i = destination; i < firstVel; ++i)
            cells[i]->setVisible (i >= velocity);
        break;
    // Other modes keep the current visibility but are still stored in modeState.
    default:
        break;
    }
}

void Multi_Switch::modeChanged (int newMode, bool request)
{
    // The request or repaint below happens even when the mode is unchanged.
    if (newMode != modeState)
        applyMode (newMode);
    if (request)
        requestZone();
    else
        repaint();
}

void Multi_Switch::paint (juce::Graphics& g)
{
    paintSetupRow (
        g, state, *this, name, xOffset, textScale, 16,
        [this] (int i)
        {
            // Mode and Type always count as shown.
            if (i <= type)
                return true;
            if (modeState == 0)
                return i <= exitState;
            // In mode 1 the key velocities count only while velocityState is -1.
            if (modeState == 1)
                return i < firstVel || velocityState == -1;
            return false;
        },
        juce::Colour (setupRowPanelColour), cells);
}
