/*
 * Implements the row-based setup pages from one table that maps a page id to its row captions and
 * slots, row geometry, scroll bar settings and paint style. The template constructor makes one row
 * per entry and listens to each row's cells and to the scroll bar. loadZone and refreshKeyCells
 * pass the zone to every row. A cell change comes back through takeCellChange into cellChanged,
 * which applies the mode and velocity rules. Only the three row types instantiated at the end
 * exist.
 */
#include "editors/setup/Setp_RowPage.h"

#include "link/MidiCntrState.h"
#include "model/RequestBodies.h"
#include "widgets/LscrollClass.h"
#include "widgets/TavCont.h"

#include <type_traits>

namespace
{
// clang-format off
constexpr SetupRowEntry wheelRows[] = { {"Pitch Up", 0}, {"Pitch Down", 1}, {"Mod Wheel", 2} };
// Each entry is a caption and the slot its row addresses; slots repeat across pages, so Knob 6 and
// Slider 1 both use slot 4.
constexpr SetupRowEntry ccPedalRows[] = { {"CC Pedal", 8} };
constexpr SetupRowEntry pressureRows[] = { {"Pressure", 3} };
constexpr SetupRowEntry sliderRows[] = {
    {"Slider 1", 4}, {"Slider 2", 5}, {"Slider 3", 6}, {"Slider 4", 7}, {"Slider 5", 14},
    {"Slider 6", 15}, {"Slider 7", 16}, {"Slider 8", 17}, {"Slider 9", 18},
};
constexpr SetupRowEntry knobRows[] = {
    {"Knob 1", 19}, {"Knob 2", 20}, {"Knob 3", 21}, {"Knob 4", 22}, {"Knob 5", 23},
    {"Knob 6", 4}, {"Knob 7", 5}, {"Knob 8", 6}, {"Knob 9", 7}, {"Knob 10", 14},
    {"Knob 11", 15}, {"Knob 12", 16}, {"Knob 13", 17}, {"Knob 14", 18}, {"Knob 15", 24},
};
constexpr SetupRowEntry pedalSwitchRows[] = {
    {"Pedal SW 1a", 5}, {"Pedal SW 1b", 17}, {"Pedal SW 2a", 6}, {"Pedal SW 2b", 7},
};
// slot 35 has no row
constexpr SetupRowEntry switchRows[] = {
    {"CC Sequencer", 1}, {"Variation Sw", 4}, {"Arp Sw.", 3}, {"Arp Latch", 2},
    {"Switch 1", 31}, {"Switch 2", 32}, {"Switch 3", 33}, {"Switch 4", 34}, {"Switch 5", 36},
    {"Switch 6", 8}, {"Switch 7", 9}, {"Switch 8", 10}, {"Switch 9", 11}, {"Switch 10", 12},
    {"Switch 11", 13}, {"Switch 12", 14}, {"Switch 13", 15}, {"Switch 14", 16}, {"Switch 15", 37},
};
constexpr SetupRowEntry padRows[] = {
    {"Pad 1", 30}, {"Pad 2", 31}, {"Pad 3", 32}, {"Pad 4", 33}, {"Pad 5", 34}, {"Pad 6", 35},
    {"Pad 7", 36}, {"Pad 8", 37}, {"Pad 9", 38}, {"Pad 10", 39}, {"Pad 11", 40}, {"Pad 12", 41},
    {"Pad 13", 42}, {"Pad 14", 43}, {"Pad 15", 44}, {"Pad 16", 45},
};
constexpr SetupRowEntry keyRows[] = {
    {"Key 1", 18}, {"Key 2", 19}, {"Key 3", 20}, {"Key 4", 21}, {"Key 5", 22}, {"Key 6", 23},
    {"Key 7", 24}, {"Key 8", 25}, {"Key 9", 26}, {"Key 10", 27}, {"Key 11", 28}, {"Key 12", 29},
};

// Expands to the array and its element count, filling the rows and rowCount fields together.
#define ROWS(a) a, (int) std::size (a)
// Rows past the shown count are added hidden: the pedal switch page has four rows but shows two,
// so both Pedal SW 2 rows stay hidden.
constexpr SetupRowPageSpec pageSpecs[] = {
    // id  rows                    x0 y0 width rowH shown            scrolls bar x, y, w, h, max, wheel  factor paint
    { 2,  ROWS (wheelRows),       2, 2, 836, 76,  3,  false, 0,   0,  0,  0,   0,    0,  1, SetupPagePaint::bevelled },
    { 13, ROWS (ccPedalRows),     2, 2, 836, 76,  1,  false, 0,   0,  0,  0,   0,    0,  1, SetupPagePaint::bevelled },
    { 14, ROWS (pressureRows),    0, 0, 840, 76,  1,  false, 0,   0,  0,  0,   0,    0,  1, SetupPagePaint::flat },
    { 3,  ROWS (sliderRows),      0, 0, 780, 76,  9,  true,  795, 10, 44, 460, 420,  1,  1, SetupPagePaint::flat },
    { 17, ROWS (knobRows),        2, 2, 776, 76,  15, true,  793, 10, 44, 458, 700,  20, 1, SetupPagePaint::edged },
    { 8,  ROWS (pedalSwitchRows), 2, 2, 836, 110, 2,  false, 0,   0,  0,  0,   0,    0,  1, SetupPagePaint::bevelled },
    { 4,  ROWS (switchRows),      2, 2, 780, 110, 19, true,  793, 10, 44, 458, 1800, 40, 1, SetupPagePaint::edged },
    { 9,  ROWS (padRows),         0, 0, 780, 110, 16, true,  795, 10, 44, 460, 1400, 60, 1, SetupPagePaint::flat },
    { 12, ROWS (keyRows),         0, 0, 780, 110, 12, true,  795, 10, 44, 460, 440,  1,  2, SetupPagePaint::flat },
};
#undef ROWS
// clang-format on

constexpr juce::uint32 pagePanelColour = 0xff202328;
constexpr juce::uint32 flatPageColour = 0xff191919;
} // namespace

const SetupRowPageSpec& setupRowPageSpec (int pageId)
{
    for (const auto& s : pageSpecs)
        if (s.pageId == pageId)
            return s;
    // An unknown id asserts in debug builds and falls back to the first entry, the wheel page.
    jassertfalse;
    return pageSpecs[0];
}

// Rounds position to the nearest whole unit, a tie rounding down, and returns that many row
// heights; with unit 76, position 40 gives 76 and 38 gives 0. A unit of 0 or less returns the
// position unchanged.
int snappedRowOffset (int position, int unit, int rowHeight)
{
    if (unit <= 0)
        return position;
    const int whole = position / unit;
    const int rest = position - whole * unit;
    return (2 * rest > unit ? whole + 1 : whole) * rowHeight;
}

template <class Row>
Setp_RowPage<Row>::Setp_RowPage (MidiCntrState* s, int pageId) : state (s), spec (setupRowPageSpec (pageId))
{
    rowCount = spec.rowCount;
    for (int i = 0; i < rowCount; ++i)
    {
        auto* row = rows.add (new Row (state, spec.rows[i].caption, spec.rows[i].slot));
        if (i < spec.shownRows)
            this->addAndMakeVisible (row);
        else
            this->addChildComponent (row);
        row->addCellListener (this);
    }
    // Also resets the scroll offset to 0.
    placeRows();

    if (spec.scrolls)
    {
        scrollBar = std::make_unique<LscrollClass>();
        scrollBar->setBoundsAndStyle (spec.barX, spec.barY, spec.barW, spec.barH, 2, false);
        scrollBar->minimum = 0;
        scrollBar->maximum = spec.barMaximum;
        // The page step is the same for every page; the maximum and the wheel step come from the
        // spec.
        scrollBar->pageStep = 10;
        scrollBar->wheelStep = spec.barWheelStep;
        this->addAndMakeVisible (*scrollBar);
        scrollBar->addChangeListener (this);
    }
}

template <class Row> Setp_RowPage<Row>::~Setp_RowPage()
{
    if (scrollBar != nullptr)
        scrollBar->removeChangeListener (this);
    for (auto* row : rows)
        row->removeCellListener (this);
}

template <class Row> void Setp_RowPage<Row>::placeRows()
{
    scrollOffset = 0;
    for (int i = 0; i < rows.size(); ++i)
        rows[i]->setBounds (spec.x0, spec.y0 + spec.rowHeight * i, spec.width, spec.rowHeight);
}

template <class Row> void Setp_RowPage<Row>::loadZone (int newZone)
{
    zone = newZone;
    // The zones are indexed before any row reads its values.
    if (state != nullptr && state->objectStore.editMulti != nullptr)
        state->objectStore.editMulti->indexZones();
    for (int i = 0; i < rowCount; ++i)
        rows[i]->loadZone (zone);
    this->repaint();
}

template <class Row> void Setp_RowPage<Row>::refreshKeyCells (int newZone)
{
    // Slider rows have no key cells, so for them this does nothing and the stored zone stays
    // unchanged.
    if constexpr (! std::is_same_v<Row, Multi_Slider>)
    {
        zone = newZone;
        for (int i = 0; i < rowCount; ++i)
            rows[i]->refreshKeyCells();
    }
    else
        juce::ignoreUnused (newZone);
}

template <class Row> void Setp_RowPage<Row>::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (scrollBar != nullptr && source == scrollBar.get())
    {
        scrolled();
        return;
    }
    int r = 0, i = 0;
    // On success takeCellChange gives the row index and the cell index within that row.
    if (this->takeCellChange (source, r, i))
        cellChanged (*rows[r], i);
}

template <class Row> void Setp_RowPage<Row>::cellChanged (Row& row, int cellIndex)
{
    const int value = row.cells[cellIndex]->value;
    if constexpr (std::is_same_v<Row, Multi_Slider>)
    {
        if (cellIndex == Row::mode)
            row.modeChanged (value);
    }
    else
    {
        // Switch and key rows receive true as the second argument; slider rows are called with the
        // value alone.
        if (cellIndex == Row::mode)
            row.modeChanged (value, true);
        else if (cellIndex == Row::velocity)
        {
            row.applyVelocity (value);
            juce::MemoryBlock request;
            // Only velocity -1 sends a request, and only when one can be built for the stored
            // zone.
            if (value == -1 && state != nullptr && buildMultiZonePart5Request (request, zone))
                state->sendSysex (request);
        }
    }
}

template <class Row> void Setp_RowPage<Row>::scrolled()
{
    const int p = scrollBar->position;
    const int factor = juce::jmax (1, spec.scrollFactor);
    // While the bar is active the offset follows the position scaled by the factor; otherwise it
    // snaps to whole rows. On the key page, factor 2 and row height 110 give a unit of 55, so
    // position 30 gives 60 while active and 110 once snapped.
    scrollOffset = scrollBar->mouseState == LscrollClass::stateActive
                       ? factor * p
                       : snappedRowOffset (p, spec.rowHeight / factor, spec.rowHeight);
    // The row width comes from the layout minus 60, not from spec.width as in placeRows.
    const int width = layout.getWidth() - 60;
    for (int i = 0; i < rowCount; ++i)
        rows[i]->setBounds (spec.x0, spec.y0 - scrollOffset + spec.rowHeight * i, width, spec.rowHeight);
}

template <class Row> void Setp_RowPage<Row>::paint (juce::Graphics& g)
{
    const int w = this->getWidth(), h = this->getHeight();
    const auto panel = juce::Colour (pagePanelColour);
    auto* look = state != nullptr ? state->feelAndLook.get() : nullptr;
    switch (spec.paint)
    {
    case SetupPagePaint::bevelled:
        if (look != nullptr)
            look->fillPanel (g, 0, 0, w, h, panel, true);
        else
            g.fillAll (panel);
        break;
    case SetupPagePaint::edged:
        if (look != nullptr)
            look->fillPanel (g, 0, 0, w, h, panel, false);
        else
            g.fillAll (panel);
        // Edged pages get black bottom and right edges and grey top and left edges over the panel.
        g.setColour (juce::Colour (0xff000000));
        g.fillRect (0, h - 1, w - 1, 1);
        g.fillRect (w - 1, 0, 1, h - 1);
        g.setColour (juce::Colour (0xff575c63));
        g.fillRect (0, 0, w, 1);
        g.fillRect (0, 0, 1, h);
        break;
    case SetupPagePaint::flat:
        g.fillAll (juce::Colour (flatPageColour));
        break;
    }
}

// Only these three row types can be used, since the template's members are defined in this file.
template class Setp_RowPage<Multi_Slider>;
template class Setp_RowPage<Multi_Switch>;
template class Setp_RowPage<Multi_Key>;
