/*
 * Shows one controller-table entry of the current zone as seven cells, where Mode decides whether
 * the six cells after it are shown. A user change of Mode goes through modeChanged, which applies
 * the new visibility and asks the instrument for the zone. A Mode value loaded from the multi
 * arrives through cellLoaded and only applies visibility. Both routes share modeState, which paint
 * also uses to decide which cells count as shown.
 */
#include "editors/setup/Multi_Slider.h"

#include "editors/setup/SetupRowPainting.h"
#include "widgets/TavCont.h"

// The base row finds Mode by its own index, so this enum must keep Mode at the same position.
static_assert (Multi_Slider::mode == SetupZoneRow::modeCell);

// clang-format off
const ProgramCellSpec Multi_Slider::cellSpecs[cellCount] = {
    // label             id  group address            send range       start DT   x    y   w    h   style
    { "Mode",            7,  37,   5, 0, 2, 0, 14,    0,   -1,   0,    -1,   382, 96,  32, 60,  24, 0, CellSource::none, 0, 0 },
    { "Destination",     0,  37,   5, 0, 2, 0, 0,     0,   -1,   181,  -1,   337, 176, 32, 180, 24, 0, CellSource::none, 0, 0 },
    { "Scale",           2,  37,   5, 0, 2, 0, 1,     0,   -300, 300,  -300, 782, 376, 32, 50,  24, 0, CellSource::none, 0, 0 },
    { "Add",             3,  37,   5, 0, 2, 0, 2,     0,   -1,   127,  -1,   783, 446, 32, 50,  24, 0, CellSource::none, 0, 0 },
    { "Curve",           6,  37,   5, 0, 2, 0, 7,     0,   1,    9,    1,    377, 516, 32, 80,  24, 0, CellSource::none, 0, 0 },
    { "Entry Position",  4,  37,   5, 0, 2, 0, 5,     0,   -1,   127,  -1,   783, 626, 32, 50,  24, 0, CellSource::none, 0, 0 },
    { "Exit Value",      5,  37,   5, 0, 2, 0, 6,     0,   -1,   127,  -1,   783, 706, 32, 50,  24, 0, CellSource::none, 0, 0 },
};
// clang-format on

Multi_Slider::Multi_Slider (MidiCntrState* s, const juce::String& rowName, int entry)
    : SetupZoneRow (s, rowName, entry, tableGroup, 10)
{
    addSlotCells (cellSpecs, cellCount);
    // These two cells send the user's change to every channel instead of only the current zone.
    for (int i : {entryPosition, exitValue})
        cells[i]->sendToAllChannels = true;
    // Starts in mode -1. Unless modeState already holds -1, this hides every cell after Mode.
    applyMode (-1);
}

Multi_Slider::~Multi_Slider() = default;

void Multi_Slider::applyMode (int newMode)
{
    if (newMode == modeState)
        return;
    modeState = newMode;
    // Only modes -1 and 0 change visibility: -1 hides the cells after Mode and 0 shows them. Any
    // other mode is stored and repainted but keeps the visibility it had.
    if (newMode == -1 || newMode == 0)
        for (int i = destination; i < cellCount; ++i)
            cells[i]->setVisible (newMode == 0);
    repaint();
}

void Multi_Slider::modeChanged (int newMode)
{
    if (newMode == modeState)
        return;
    applyMode (newMode);
    // A zone request follows only a real change of mode, because an unchanged mode has already
    // returned above.
    requestZone();
}

void Multi_Slider::cellLoaded (int cell)
{
    // A Mode value read from the multi applies visibility without asking for the zone again.
    if (cell == mode && cells[cell]->value != modeState)
        applyMode (cells[cell]->value);
}

void Multi_Slider::paint (juce::Graphics& g)
{
    // Mode always counts as shown, and the other cells count as shown only while modeState is 0.
    paintSetupRow (
        g, state, *this, name, xOffset, textScale, 17, [this] (int i) { return i == mode || modeState == 0; },
        juce::Colour (setupRowPanelColour), cells);
}
