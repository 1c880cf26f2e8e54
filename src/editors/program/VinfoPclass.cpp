/*
 * Hosts the virtual parameter table page: a grid, a value control, a scroll bar and three buttons,
 * all placed from a shared content left edge that open and resized recompute. Cell clicks that the
 * grid queues on an editable column set the value control up on that row and ask for its value
 * list. Values the control then reports are written into the channel's program image and its
 * parsed table under the store lock. The scroll bar's position drives the grid's first row, and
 * EXIT queues an exit event that carries the channel's program number.
 */
#include "editors/program/VinfoPclass.h"

#include "editors/program/vptGrid.h"
#include "link/MidiCntrState.h"
#include "widgets/CellEventRelay.h"
#include "widgets/LscrollClass.h"
#include "widgets/TavCont.h"

// clang-format off
const VinfoPclass::ValueColumn VinfoPclass::valueColumns[2] = {
    // column                      label          id  group address       send range     start DT   x  y  w   h   style source           byte mask  entry byte
    { vptGrid::controllerNumber, { "MIDI CC",     2,  0,    1, 0, 9, 0, 2, 0,  1,  127, 1,    783, 0, 0, 86, 40, 0,    CellSource::none, 0,   0 }, 3 },
    { vptGrid::entryValue,       { "Entry Value", 2,  0,    1, 0, 9, 0, 1, 0,  -1, 127, -1,   783, 0, 0, 86, 40, 0,    CellSource::none, 0,   0 }, 2 },
};
// clang-format on

namespace
{
// The grid and the scroll bar share gridY and gridHeight, so the bar is as tall as the table it
// scrolls.
constexpr int gridX = 84, gridY = 56, gridHeight = 540;
constexpr int buttonY = 620, buttonWidth = 80, buttonHeight = 32;
constexpr int scrollBarX = 890, scrollBarWidth = 50;
constexpr int titleX = 44;
/** The buttons' x from the content's left edge: EDIT, WRITE, EXIT. */
constexpr int buttonX[] = {685, 780, 875};
} // namespace

VinfoPclass::VinfoPclass (MidiCntrState* s) : state (s)
{
    table = std::make_unique<vptGrid> (state);
    table->setBounds (gridX, gridY, vptGrid::gridWidth, gridHeight);
    addAndMakeVisible (*table);
    table->addChangeListener (this);

    struct ButtonSpec
    {
        std::unique_ptr<QelBut>& button;
        const char* text;
        int id, x;
        bool shown;
    };
    // Each spec binds a reference to its member pointer, so the loop fills editBut, writeBut and
    // exitBut in place; only EXIT is made visible.
    for (auto b : {ButtonSpec{editBut, "EDIT", editButtonId, buttonX[0], false},
                   ButtonSpec{writeBut, "WRITE", writeButtonId, buttonX[1], false},
                   ButtonSpec{exitBut, "EXIT", exitButtonId, buttonX[2], true}})
    {
        b.button = std::make_unique<QelBut> (b.text, b.id, 7, false, 20, 12.0f);
        b.button->setLayoutBounds (b.x, buttonY, buttonWidth, buttonHeight);
        addChildComponent (*b.button);
        b.button->setVisible (b.shown);
        b.button->addListener (this);
    }

    value = std::make_unique<TavCont> (state);
    // The value control starts with the first column's spec; editCell replaces it with the clicked
    // column's spec before each use.
    applyCellSpec (*value, valueColumns[0].cell);
    // Only the value entry panel shows the value: the box would cover the title.
    addChildComponent (*value);
    value->addChangeListener (this);

    scrollBar = std::make_unique<LscrollClass>();
    scrollBar->setBoundsAndStyle (scrollBarX, gridY, scrollBarWidth, gridHeight, 2, false);
    // The position runs over the bar's length, the span the table's scroll rule reads.
    scrollBar->maximum = gridHeight;
    addAndMakeVisible (*scrollBar);
    scrollBar->addChangeListener (this);
}

VinfoPclass::~VinfoPclass()
{
    scrollBar->removeChangeListener (this);
    value->removeChangeListener (this);
    for (auto* b : {editBut.get(), writeBut.get(), exitBut.get()})
        b->removeListener (this);
    table->removeChangeListener (this);
}

QelBut& VinfoPclass::button (int buttonId)
{
    // Any id other than the EDIT or WRITE id yields the EXIT button.
    return buttonId == editButtonId ? *editBut : buttonId == writeButtonId ? *writeBut : *exitBut;
}

void VinfoPclass::open (int newChannel, int mainWidth, int mainHeight)
{
    channel = newChannel;
    // Example: a 1280-pixel main screen gives (1280 - 950) / 2 = 165; a 900-pixel one gives -25,
    // so the content runs past both sides.
    contentX = (mainWidth - contentWidth) / 2;
    placeContent();
    table->channel = newChannel;
    // isOpen is set before setBounds, so the resize that setBounds may trigger recentres the
    // content instead of being skipped.
    isOpen = true;
    setVisible (true);
    // Clearing the flag first makes the second call a change each time open runs, whatever flag
    // the page was left with.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setBounds (0, topBarHeight, mainWidth, mainHeight - topBarHeight);
    repaint();
}

void VinfoPclass::placeContent()
{
    table->setTopLeftPosition (contentX + gridX, gridY);
    int i = 0;
    for (auto* b : {editBut.get(), writeBut.get(), exitBut.get()})
        b->setLayoutBounds (contentX + buttonX[i++], buttonY, buttonWidth, buttonHeight);
    scrollBar->setTopLeftPosition (contentX + scrollBarX, gridY);
}

void VinfoPclass::resized()
{
    if (! isOpen)
        return;
    contentX = (getWidth() - contentWidth) / 2;
    placeContent();
}

void VinfoPclass::close()
{
    // isOpen is cleared before the move, so resized leaves contentX as it was.
    isOpen = false;
    setVisible (false);
    setBounds (-4000, -3000, 50, 50);
}

void VinfoPclass::paint (juce::Graphics& g)
{
    if (state != nullptr && state->feelAndLook != nullptr)
        state->feelAndLook->fillPanel (g, 0, 0, getWidth(), getHeight(), juce::Colour (0xff2a2a2a), false);
    else
        g.fillAll (juce::Colour (0xff2a2a2a));

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    g.drawText ("Virtual Parameter Table", contentX + titleX, 16, 200, 14, juce::Justification::centredLeft, true);

    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
    // Headings sit 20 pixels above the grid, at each column's x plus its heading offset; a column
    // with zero heading width gets no heading.
    for (const auto& c : vptGrid::columns)
        if (c.headingWidth > 0)
            g.drawText (c.heading, contentX + gridX + c.x + c.headingX, 36, c.headingWidth, 14,
                        juce::Justification::centred, true);
}

void VinfoPclass::editCell (int column, int row)
{
    // Only the columns listed in valueColumns can be edited; a click on any other column leaves
    // the value control and editedColumn unchanged.
    for (const auto& v : valueColumns)
    {
        if (v.column != column)
            continue;
        editedColumn = &v;
        applyCellSpec (*value, v.cell);
        value->addr2 = row;
        value->channel = channel;
        value->requestValueList();
        return;
    }
}

void VinfoPclass::mirrorValue (int newValue)
{
    if (editedColumn == nullptr || state == nullptr)
        return;
    // The row and channel come from the value control, as the last editCell set them.
    const int row = value->addr2;
    {
        const juce::ScopedLock sl (state->objectStore.storeLock);
        // Only a row of the program on show takes the value.
        auto* program = state->objectStore.channelPrograms[value->channel];
        if (program == nullptr || row >= vptGrid::shownAssignments (*program) ||
            ! program->setAssignmentEntryByte (row, editedColumn->entryByte, newValue))
            return;
        // The parsed table's column is updated too, because the grid reads its cell text from
        // there.
        if (auto* vpt = program->virtualParameters.get())
        {
            auto& column =
                editedColumn->column == vptGrid::controllerNumber ? vpt->assignmentControllers : vpt->assignmentValues;
            column.set (row, newValue);
        }
    }
    table->repaint();
}

void VinfoPclass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == table.get())
    {
        // Only cell clicks are acted on: the grid packs the column as the control id and the row
        // as the value.
        for (auto word : table->events.drain())
        {
            const auto e = ControlEvent::unpack (word);
            if (e.kind == vptGrid::cellClickedKind)
                editCell (e.controlId, e.value);
        }
    }
    else if (source == value.get())
        relayValueListRequest (value->events, events, [this] (const ControlEvent& e) { mirrorValue (e.value); });
    else if (source == scrollBar.get())
        table->scrollTo (scrollBar->position);
}

void VinfoPclass::buttonClicked (QelBut* source, int buttonId)
{
    // EDIT and WRITE are never shown and do nothing.
    if (source != exitBut.get() || buttonId != exitButtonId)
        return;
    // Without a state the program number defaults to 1, and any value below 1 is raised to 1.
    const int program = state != nullptr
                            ? state->parameterTable.value (ParameterTable::stripRow (channel, ParameterTable::program))
                            : 1;
    events.post (ControlEvent::pack (exitKind, 0, programGroup, channel, juce::jmax (1, program)));
}
