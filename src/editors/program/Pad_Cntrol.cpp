/*
 * Builds one pad's panel: 16 cells from a two-row spec table, a background rendered once with the
 * pad's title, and a listener on every cell. loadPad fills the cells silently from the channel
 * program's pad settings, and showVelocityCells shows or hides the velocity column as a group.
 * paint draws the background, then the captions. A cell's value-list request is relayed into the
 * panel's queue, and the cell's index is kept.
 */
#include "editors/program/Pad_Cntrol.h"

#include "editors/program/PadCaption.h"
#include "link/MidiCntrState.h"
#include "widgets/CellEventRelay.h"
#include "widgets/TavCont.h"

namespace
{
/** The two kinds of cell of a pad panel, eight of each: key k and velocity k lie on row k. */
struct PadCellRow
{
    const char* label; // the key cells add k + 1
    int controlId;     // -1: the key index k
    int firstAddress;  // addr3 of k = 0
    int minimum, maximum;
    int startValue;
    int displayType;
    int x, firstY, w, h;
};

// clang-format off
constexpr PadCellRow padCellRows[2] = {
    // label        id  addr3 range      start DT   x    y   w   h
    { "Key",        -1, 37,   -1,  127,  -1,   132, 50,  32, 50, 22 },
    { "Velocity",   8,  45,   1,   127,  1,    136, 160, 32, 40, 22 },
};
// clang-format on

constexpr int padGroup = 122;
constexpr int rowPitch = 30;
constexpr int keyCaptionOffset = 40;
constexpr int velocityCaptionOffset = 50;
const juce::Colour panelColour (0xff10181e);
} // namespace

ProgramCellSpec Pad_Cntrol::cellSpec (int cell)
{
    // Cells 0 to 7 take the key row and 8 to 15 the velocity row, with k their line on the panel:
    // cell 11 is velocity k = 3, address 45 + 3 = 48, y = 160 + 30 x 3 = 250.
    const auto& row = padCellRows[cell < keyCount ? 0 : 1];
    const int k = cell % keyCount;
    ProgramCellSpec spec{};
    spec.label = row.label;
    // Key cells get ids 0 to 7; every velocity cell shares id 8.
    spec.controlId = row.controlId < 0 ? k : row.controlId;
    spec.group = padGroup;
    spec.addrKind = 1;
    spec.addrSub = 0;
    spec.addr1 = 7;
    spec.addr2 = 0;
    spec.addr3 = row.firstAddress + k;
    spec.minimum = row.minimum;
    spec.maximum = row.maximum;
    spec.startValue = row.startValue;
    spec.displayType = row.displayType;
    spec.x = row.x;
    spec.y = row.firstY + rowPitch * k;
    spec.w = row.w;
    spec.h = row.h;
    spec.style = 0;
    spec.source = CellSource::none;
    return spec;
}

Pad_Cntrol::Pad_Cntrol (MidiCntrState* s, int pad) : state (s), padIndex (pad)
{
    setSize (panelWidth, panelHeight);
    for (int i = 0; i < cellCount; ++i)
    {
        auto* c = cells.add (new TavCont (state));
        const auto spec = cellSpec (i);
        applyCellSpec (*c, spec);
        if (i < keyCount)
            c->name = "Key" + juce::String (i + 1);
        c->hideName = true;
        addChildComponent (c);
        // Velocity cells start hidden until showVelocityCells asks for them.
        c->setVisible (i < keyCount);
        c->addChangeListener (this);
    }
    background = renderBackground();
    for (auto* c : cells)
        c->captureBackground (background);
}

Pad_Cntrol::~Pad_Cntrol()
{
    for (auto* c : cells)
        c->removeChangeListener (this);
}

void Pad_Cntrol::loadPad (int channel)
{
    // A missing state or a channel outside the programs leaves every cell as it was.
    if (state == nullptr || ! juce::isPositiveAndBelow (channel, state->objectStore.channelPrograms.size()))
        return;
    auto& program = *state->objectStore.channelPrograms[channel];
    for (int k = 0; k < keyCount; ++k)
    {
        // The row's display type selects which pad setting is read; k and padIndex select the key
        // and the pad.
        cells[k]->setValueSilently (program.getPadSetting (padCellRows[0].displayType, k, padIndex));
        cells[keyCount + k]->setValueSilently (program.getPadSetting (padCellRows[1].displayType, k, padIndex));
    }
}

void Pad_Cntrol::showVelocityCells (int velocityMode)
{
    const bool shown = velocityMode < 0;
    for (int k = 0; k < keyCount; ++k)
    {
        auto& c = *cells[keyCount + k];
        if (c.isVisible() != shown)
            c.setVisible (shown);
    }
    repaint();
}

juce::Image Pad_Cntrol::renderBackground() const
{
    juce::Image image (juce::Image::ARGB, panelWidth, panelHeight, true);
    juce::Graphics g (image);
    if (state != nullptr && state->feelAndLook != nullptr)
        state->feelAndLook->fillPanel (g, 0, 0, panelWidth, panelHeight, panelColour, false);
    else
        g.fillAll (panelColour);
    g.setColour (juce::Colour (0xffdddddd));
    // scale is read only in this render, which only the constructor calls, so changing scale later
    // leaves the title as drawn.
    g.setFont (juce::Font ("Arial", 14.0f * scale, juce::Font::bold));
    g.drawText ("Pad " + juce::String (padIndex + 1), juce::Rectangle<int> (32, 12, 100, 12),
                juce::Justification::centredLeft, true);
    return image;
}

void Pad_Cntrol::paint (juce::Graphics& g)
{
    g.drawImageAt (background, 0, 0);
    for (int k = 0; k < keyCount; ++k)
        drawCellCaption (*cells[k], g, keyCaptionOffset);
    // Cell 8 answers for all eight velocity cells, as the constructor and showVelocityCells set
    // the eight together.
    if (cells[keyCount]->isVisible())
        for (int k = 0; k < keyCount; ++k)
            drawCellCaption (*cells[keyCount + k], g, velocityCaptionOffset);
}

void Pad_Cntrol::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Only a found cell, index 0 or more, is relayed.
    const int i = indexOfCell (cells, source);
    if (i >= 0 && relayValueListRequest (cells[i]->events, events))
        listCellIndex = i;
}
