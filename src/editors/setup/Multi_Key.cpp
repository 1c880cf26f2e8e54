/*
 * Builds a setup row of switch cells whose visible set follows a mode value. The cells before
 * doWhat are always shown, and modes 0 and 1 each show a different group of the remaining cells.
 * applyMode sets the cells' visibility, and modeChanged applies it and then either requests the
 * zone or repaints. paint uses its own test of which cells to draw, and in mode 1 that test also
 * depends on velocityState.
 */
#include "editors/setup/Multi_Key.h"

#include "editors/setup/SetupRowPainting.h"
#include "widgets/TavCont.h"

static_assert (Multi_Key::mode == SetupZoneRow::modeCell);

namespace
{
// Both helpers build the spec of numbered slot n; eight of each are appended after the fixed
// cells.
constexpr auto keyCell = [] (int n) { return SetupSwitchRow::keyCellSpec (n, 111, 338, 50, 40); };
constexpr auto velCell = [] (int n) { return SetupSwitchRow::velCellSpec (n, 111, 338, 50, 40); };
} // namespace

// clang-format off
const ProgramCellSpec Multi_Key::cellSpecs[cellCount] = {
    // label          id  group address           send range       start DT   x    y   w    h   style
    { "Mode",         7,  111,  5, 0, 3, 0, 17,   0,   -1,   1,    -1,   382, 76,  26, 80,  24, 0, CellSource::none, 0, 0 },
    { "Type",         6,  111,  5, 0, 3, 0, 6,    0,   0,    1,    0,    378, 76,  74, 80,  24, 0, CellSource::none, 0, 0 },
    { "Do",           9,  111,  5, 0, 3, 0, 18,   0,   0,    1,    0,    383, 166, 26, 70,  24, 0, CellSource::none, 0, 0 },
    { "Key",          8,  111,  5, 0, 3, 0, 19,   0,   -1,   127,  -1,   363, 166, 74, 70,  24, 0, CellSource::none, 0, 0 },
    { "Destination",  0,  111,  5, 0, 3, 0, 0,    0,   -1,   181,  -1,   337, 266, 26, 180, 24, 0, CellSource::none, 0, 0 },
    { "ON Value",     2,  111,  5, 0, 3, 0, 2,    0,   -1,   127,  -1,   783, 491, 26, 50,  24, 0, CellSource::none, 0, 0 },
    { "OFF Value",    3,  111,  5, 0, 3, 0, 3,    0,   -1,   127,  -1,   783, 491, 74, 50,  24, 0, CellSource::none, 0, 0 },
    { "Entry State",  4,  111,  5, 0, 3, 0, 4,    0,   -1,   1,    -1,   379, 591, 26, 50,  24, 0, CellSource::none, 0, 0 },
    { "Exit State",   5,  111,  5, 0, 3, 0, 5,    0,   -1,   1,    -1,   379, 591, 74, 50,  24, 0, CellSource::none, 0, 0 },
    { "Velocity",     18, 111,  5, 0, 3, 0, 20,   0,   -1,   127,  -1,   384, 251, 26, 70,  24, 0, CellSource::none, 0, 0 },
    keyCell (1), keyCell (2), keyCell (3), keyCell (4), keyCell (5), keyCell (6), keyCell (7), keyCell (8),
    velCell (1), velCell (2), velCell (3), velCell (4), velCell (5), velCell (6), velCell (7), velCell (8),
};
// clang-format on

Multi_Key::Multi_Key (MidiCntrState* s, const juce::String& rowName, int entry)
    : SetupSwitchRow (s, rowName, entry, tableGroup, velocity, firstVel)
{
    addSlotCells (cellSpecs, cellCount);
    // Starts with every cell from doWhat on hidden, leaving only the cells before it.
    applyMode (-1);
}

Multi_Key::~Multi_Key() = default;

void Multi_Key::applyMode (int newMode)
{
    // A repeat of the current mode changes nothing.
    if (newMode == modeState)
        return;
    modeState = newMode;
    switch (newMode)
    {
    case -1:
        for (int i = doWhat; i < cellCount; ++i)
            cells[i]->setVisible (false);
        break;
    case 0:
        // Mode 0 shows the cells from doWhat through exitState and hides the velocity cell and
        // every slot cell.
        for (int i = doWhat; i < cellCount; ++i)
            cells[i]->setVisible (i <= exitState);
        break;
    case 1:
        // the Vel cells are left as they are
        for (int i = doWhat; i < firstVel; ++i)
            cells[i]->setVisible (i <= key || i >= velocity);
        break;
    // Any other mode only records the new value and leaves visibility as it was.
    default:
        break;
    }
}

void Multi_Key::modeChanged (int newMode, bool request)
{
    if (newMode == modeState)
        return;
    applyMode (newMode);
    // With request set, the zone is asked for instead of repainting at once.
    if (request)
        requestZone();
    else
        repaint();
}

void Multi_Key::paint (juce::Graphics& g)
{
    paintSetupRow (
        g, state, *this, name, xOffset, textScale, 16,
        [this] (int i)
        {
            if (i <= type)
                return true;
            if (modeState == 0)
                return i <= exitState;
            // In mode 1, cells from firstVel are drawn only while velocityState is -1.
            if (modeState == 1)
                return i <= key || (i >= velocity && i < firstVel) || (i >= firstVel && velocityState == -1);
            // Other modes draw only the cells up to type.
            return false;
        },
        juce::Colour (0xff10181e), cells);
}
