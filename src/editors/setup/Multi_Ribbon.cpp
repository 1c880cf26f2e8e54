/*
 * Shows one ribbon sector as nine cells built from the sector-0 table and shifted per sector at
 * construction. After construction the row only reads zone 0 of the multi being edited on reload
 * and paints itself. Edits never pass through the row.
 */
#include "editors/setup/Multi_Ribbon.h"

#include "editors/setup/SetupRowPainting.h"
#include "widgets/TavCont.h"

// clang-format off
const ProgramCellSpec Multi_Ribbon::cellSpecs[cellCount] = {
    // label           id   group address           send range       start DT   x    y   w    h   style
    { "Configuration", 26,  3,    4, 0, 1, 0,  0,   0,   0,    1,    0,    339, 95,  32, 130, 24, 0, CellSource::none, 0, 0 },
    { "Spring",        27,  3,    4, 0, 1, 0,  1,   0,   0,    1,    0,    379, 240, 32, 60,  24, 0, CellSource::none, 0, 0 },
    { "Center",        28,  3,    4, 0, 1, 0,  2,   0,   0,    127,  0,    783, 315, 32, 60,  24, 0, CellSource::none, 0, 0 },
    { "Destination",   110, 37,   5, 0, 2, 11, 0,   0,   0,    181,  0,    337, 95,  92, 130, 24, 0, CellSource::none, 0, 0 },
    { "Scale",         112, 37,   5, 0, 2, 11, 1,   0,   -300, 300,  -300, 782, 250, 92, 50,  24, 0, CellSource::none, 0, 0 },
    { "Add",           113, 37,   5, 0, 2, 11, 2,   0,   -1,   127,  -1,   783, 325, 92, 50,  24, 0, CellSource::none, 0, 0 },
    { "Curve",         116, 37,   5, 0, 2, 11, 7,   0,   1,    9,    1,    377, 400, 92, 80,  24, 0, CellSource::none, 0, 0 },
    { "Entry",         114, 37,   5, 0, 2, 11, 5,   0,   -1,   127,  -1,   783, 515, 92, 50,  24, 0, CellSource::none, 0, 0 },
    { "Exit",          115, 37,   5, 0, 2, 11, 6,   0,   -1,   127,  -1,   783, 600, 92, 50,  24, 0, CellSource::none, 0, 0 },
};
// clang-format on

Multi_Ribbon::Multi_Ribbon (MidiCntrState* s, const juce::String& rowName, int sectorIndex)
    : SetupCellRow (s, rowName), sector (sectorIndex)
{
    addCells (cellSpecs, cellCount);
    // Cells before Destination (Configuration, Spring, Center) step their control id by 4 per
    // sector, and the controller-entry cells step by 10. Every cell's addr2 steps by the sector.
    // For example, in sector 2 Spring gets id 27 + 8 = 35 and Destination gets id 110 + 20 = 130.
    for (int i = 0; i < cellCount; ++i)
    {
        auto& c = *cells[i];
        const bool common = i < destination;
        c.controlId += (common ? 4 : 10) * sector;
        c.addr2 += sector;
    }
}

Multi_Ribbon::~Multi_Ribbon() = default;

void Multi_Ribbon::reload()
{
    // Every cell reads zone 0, whichever zone the page has selected.
    for (auto* c : cells)
        c->readFromMulti (0);
}

void Multi_Ribbon::paint (juce::Graphics& g)
{
    // The predicate accepts every index, so every cell takes part in the painted row.
    paintSetupRow (
        g, state, *this, name, xOffset, textScale, 17, [] (int) { return true; }, juce::Colour (0xff10181e), cells);
}
