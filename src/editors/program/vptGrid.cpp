/*
 * Shows up to 39 rows of a channel's program assignments in six fixed columns. At paint time it
 * reads each cell's text from the program's parsed virtual parameter table under the store lock.
 * The first shown row is moved by the owner's scroll bar through scrollTo, and through scrollRows
 * by dragging past an edge or by the mouse wheel. Presses select a row and queue events for the
 * owner, which reads the column and row from the events or from clickedColumn and selectedRow.
 */
#include "editors/program/vptGrid.h"

#include "link/MidiCntrState.h"
#include "model/ObjProgramEditClass.h"
#include "model/ProgramImage.h"
#include "model/ProgramTexts.h"
#include "skins/SkinImages.h"

// clang-format off
const vptGrid::Column vptGrid::columns[columnCount] = {
    // x    width left   heading               heading x, width
    { 0,    45,   false, "Unique ID",          0,   100 },
    { 45,   340,  true,  "Virtual Parameter",  0,   340 },
    { 385,  100,  false, "Sub System",         0,   100 },
    { 485,  160,  true,  "Assigned to:",       0,   220 },
    { 645,  60,   false, "",                   0,   0   },
    { 705,  60,   false, "Entry Value",        -10, 80  },
};
// clang-format on

namespace
{
// Indexed by sub-system number, 0 to 12.
constexpr const char* subSystemNames[] = {"Global",         "Synth",          "Aux 1",          "Aux 2",
                                          "Prg Insert",     "Layer Insert 1", "Layer Insert 2", "Layer Insert 3",
                                          "Layer Insert 4", "Layer Insert 5", "Layer Insert 6", "Layer Insert 7",
                                          "Layer Insert 8"};
/** The highest controller number the name lookup takes; above it the row's id stands in. */
constexpr int highestNamedController = 126;
/** The scroll bar's thumb length, in pixels of its position. */
constexpr int scrollThumb = 43;
constexpr int cellInset = 7;
} // namespace

vptGrid::vptGrid (MidiCntrState* s) : state (s)
{
    background = skinImage (SkinId::listBackground);
}

vptGrid::~vptGrid() = default;

int vptGrid::columnAt (int x)
{
    // The columns end at 765, so any x from 765 up to the grid's width matches no column and gives
    // -1.
    for (int c = 0; c < columnCount; ++c)
        if (x >= columns[c].x && x < columns[c].x + columns[c].width)
            return c;
    return -1;
}

juce::String vptGrid::subSystemName (int number)
{
    return number >= 0 && number < (int)std::size (subSystemNames) ? subSystemNames[number] : "";
}

int vptGrid::shownAssignments (const ObjProgramEditClass& program)
{
    // The rows the program's image and its parsed table both hold.
    const int parsed = program.virtualParameters != nullptr ? program.virtualParameters->assignmentCount : 0;
    // A program without a parsed table shows no rows, whatever its image holds.
    return juce::jmin (program.getAssignmentEntryCount(), parsed);
}

int vptGrid::assignmentRows() const
{
    if (state == nullptr)
        return 0;
    const juce::ScopedLock sl (state->objectStore.storeLock);
    auto* program = state->objectStore.channelPrograms[channel];
    return program != nullptr ? shownAssignments (*program) : 0;
}

int vptGrid::recordRows() const
{
    if (state == nullptr)
        return 0;
    const juce::ScopedLock sl (state->objectStore.storeLock);
    auto* program = state->objectStore.channelPrograms[channel];
    // The record count is parsed from the program's image on each call.
    return program != nullptr ? ProgramImage (ImageBytes (program->image)).recordCount() : 0;
}

juce::String vptGrid::cellText (int row, int column) const
{
    if (state == nullptr || row < 0 || row >= rowCount)
        return {};
    const juce::ScopedLock sl (state->objectStore.storeLock);
    auto* program = state->objectStore.channelPrograms[channel];
    if (program == nullptr || program->virtualParameters == nullptr || row >= shownAssignments (*program))
        return {};
    const auto& table = *program->virtualParameters;
    const int id = table.assignmentIds[row];
    const int controller = table.assignmentControllers[row];
    switch (column)
    {
    case uniqueId:
        return juce::String (id);
    case parameterName:
        return table.getAssignmentName (row);
    case subSystem:
        return subSystemName (table.assignmentSubsystems[row]);
    case controllerName:
        return physicalControllerName (controller > highestNamedController ? id : controller);
    case controllerNumber:
        return "# " + juce::String (controller);
    case entryValue:
        return table.assignmentValues[row] < 0 ? juce::String ("---") : juce::String (table.assignmentValues[row]);
    default:
        return {};
    }
}

void vptGrid::scrollTo (int position)
{
    // Example: a 540-pixel grid shows 15 rows, so span is 15 * 36 - 43 = 497 and the first row
    // ranges over 0 to 24. Position 291 gives 24 / 497 * 248, about 11.98, which truncates to row
    // 11. Positions up to 43 give row 0.
    const int v = visibleRows();
    const int span = rowHeight * v - scrollThumb;
    // A grid under 72 pixels tall leaves no span, so it ignores the scroll bar.
    if (span <= 0)
        return;
    const int q = (int)((double)(rowCount - v) / span * juce::jmin (juce::jmax (position - scrollThumb, 0), span + 1));
    // lastScrollRow starts at -1, so the first call always applies.
    if (q == lastScrollRow)
        return;
    lastScrollRow = juce::jlimit (0, juce::jmax (0, rowCount - v), q);
    firstRow = juce::jmin (lastScrollRow, rowCount - 1, juce::jmax (0, rowCount - v));
    repaint();
}

void vptGrid::scrollRows (int delta)
{
    // Example: with 15 rows visible, the first row stays within 0 to 24.
    const int next = juce::jlimit (0, juce::jmax (0, rowCount - visibleRows()), firstRow + delta);
    if (next == firstRow)
        return;
    firstRow = next;
    repaint();
}

void vptGrid::mouseDown (const juce::MouseEvent& e)
{
    pressedInside = false;
    const int x = e.getPosition().x;
    // Presses outside the grid's width clear pressedInside, so the drag that follows them does not
    // scroll.
    if (x < 1 || x > gridWidth)
        return;
    pressedInside = true;
    clickedColumn = columnAt (x);
    // Example: y = 100 with firstRow 3 selects row 100 / 36 + 3 = 5; the result is kept within 0
    // to 38.
    selectedRow = juce::jlimit (0, rowCount - 1, e.getPosition().y / rowHeight + firstRow);

    const bool valueCell = clickedColumn == controllerNumber || clickedColumn == entryValue;
    // Value cells need an assignment the program holds, and name cells need a virtual parameter
    // record; any other press only selects the row.
    if ((valueCell && selectedRow < assignmentRows()) || (clickedColumn == parameterName && selectedRow < recordRows()))
        events.post (ControlEvent::pack (cellClickedKind, clickedColumn, 0, channel, selectedRow));
    // A right-button or ctrl press also queues a menu event, after any cell event from the same
    // press.
    if (e.mods.isRightButtonDown() || e.mods.isCtrlDown())
        events.post (ControlEvent::pack (menuClickKind, clickedColumn, 0, channel, selectedRow));
    repaint();
}

void vptGrid::mouseDrag (const juce::MouseEvent& e)
{
    if (! pressedInside)
        return;
    // Each drag event past the bottom or top edge moves one row, so holding the mouse still
    // outside the grid does not keep scrolling.
    if (e.getPosition().y > getHeight())
        scrollRows (1);
    else if (e.getPosition().y < 0)
        scrollRows (-1);
}

void vptGrid::mouseDoubleClick (const juce::MouseEvent&)
{
    // Uses the column and row stored by the press that began the double click.
    events.post (ControlEvent::pack (doubleClickKind, clickedColumn, 0, channel, selectedRow));
}

void vptGrid::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // A downward wheel turn (negative deltaY) shows later rows, one row per event.
    if (wheel.deltaY < 0.0f)
        scrollRows (1);
    else if (wheel.deltaY > 0.0f)
        scrollRows (-1);
}

void vptGrid::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    // The rescaled copy of the background is rebuilt only when the grid's size changes.
    if (background.isValid() && w > 0 && h > 0 &&
        (scaledBackground.getWidth() != w || scaledBackground.getHeight() != h))
        scaledBackground = background.rescaled (w, h, juce::Graphics::mediumResamplingQuality);
    auto drawBackground = [&] (float opacity)
    {
        if (! scaledBackground.isValid())
            return;
        g.setOpacity (opacity);
        g.drawImageAt (scaledBackground, 0, 0);
        g.setOpacity (1.0f);
    };

    // The background is drawn under the rows at about 90% opacity and again over them at about
    // 25%, as a wash over the text and lines.
    drawBackground ((float)0xe6 / 255.0f);
    g.setColour (juce::Colours::white);
    for (const auto& c : columns)
        g.drawVerticalLine (c.x, 0.0f, (float)h);

    g.setFont (juce::Font ("Arial", 15.0f, juce::Font::bold));
    for (int i = 0; i < visibleRows() && firstRow + i < rowCount; ++i)
    {
        const int row = firstRow + i;
        const int y = rowHeight * i;
        const bool selected = row == selectedRow;
        // The selected row gets a faint fill and white text; the other rows use grey text.
        if (selected)
        {
            g.setColour (juce::Colour (0x22606060));
            g.fillRect (0, y, gridWidth + 1, rowHeight + 2);
        }
        g.setColour (selected ? juce::Colours::white : juce::Colour (0xffaaaaaa));
        for (int c = 0; c < columnCount; ++c)
        {
            const auto& col = columns[c];
            if (col.leftAligned)
                g.drawText (cellText (row, c), col.x + cellInset, y, col.width - cellInset, rowHeight,
                            juce::Justification::centredLeft, true);
            else
                g.drawText (cellText (row, c), col.x, y, col.width, rowHeight, juce::Justification::centred, true);
        }
    }
    drawBackground ((float)0x40 / 255.0f);
}
