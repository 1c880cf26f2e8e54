/*
 * Builds the pads page: five settings cells over a header image rendered once, 16 pad panels in a
 * 4 x 4 grid, a scroll bar, and an EXIT button the page does not listen to. loadSettings reads the
 * settings silently and then works out again what is shown; settingChanged does the same after a
 * user's change. Value-list requests from settings cells or panels are reposted to the page's
 * queue, with listCellIndex set so that cellAt can find the cell again.
 */
#include "editors/program/Pad_Edit.h"

#include "editors/program/LayerSumCont.h"
#include "editors/program/PadCaption.h"
#include "editors/program/Pad_Cntrol.h"
#include "link/MidiCntrState.h"
#include "widgets/LscrollClass.h"
#include "widgets/QelBut.h"
#include "widgets/TavCont.h"

// clang-format off
const ProgramCellSpec Pad_Edit::cellSpecs[cellCount] = {
    // label              id  group address          send range      start DT    x    y   w    h   style source            byte mask
    { "Pads Control",     37, 130,  1, 0, 7, 0, 32,  0,   -1, 2,     -1,   131,  100, 40, 100, 24, 0,    CellSource::none, 0,   0 },
    { "Pads Channel",     37, 130,  1, 0, 7, 0, 34,  0,   -1, 16,    -1,   130,  100, 70, 100, 24, 0,    CellSource::none, 0,   0 },
    { "Pads Program",     37, 130,  1, 0, 7, 0, 33,  0,   0,  8191,  0,    2103, 320, 40, 170, 24, 54,   CellSource::none, 0,   0 },
    { "Velocity Mode",    37, 130,  1, 0, 7, 0, 35,  0,   -1, 127,   -1,   135,  630, 40, 66,  24, 0,    CellSource::none, 0,   0 },
    { "Single Pad Mode",  37, 130,  1, 0, 7, 0, 36,  0,   0,  1,     0,    134,  630, 70, 66,  24, 0,    CellSource::none, 0,   0 },
};
// clang-format on

namespace
{
constexpr int gridColumns = 4;
// Columns are 224 pixels apart, which leaves 6 pixels between 218-pixel panels.
constexpr int columnX[gridColumns] = {12, 236, 460, 684};
constexpr int rowPitch = 282;
constexpr int firstRowY = 110;
/** Where rows scrolled past are parked: row 0, then row 1. */
constexpr int parkedY[2] = {-3000, -2000};
const juce::Colour pageColour (0xff191919);
const juce::Colour headerColour (0xff10181e);

// Pads Control, Pads Channel and Pads Program draw their captions 90 pixels left of the cell; the
// other two draw them 100 pixels left.
int captionOffset (int cell)
{
    return cell <= Pad_Edit::padsProgram ? 90 : 100;
}
} // namespace

Pad_Edit::Pad_Edit (MidiCntrState* s) : state (s)
{
    setOpaque (true);
    // Panels start hidden; applyPadsControl shows them only for a Pads Control of 2.
    for (int p = 0; p < padCount; ++p)
    {
        auto* panel = panels.add (new Pad_Cntrol (state, p));
        addChildComponent (panel);
        panel->addChangeListener (this);
    }
    // At position 0 the rows sit at y 110, 392, 674 and 956.
    layoutPanels (0);

    headerBackground = juce::Image (juce::Image::ARGB, headerWidth, headerHeight, true);
    {
        juce::Graphics g (headerBackground);
        if (state != nullptr && state->feelAndLook != nullptr)
            state->feelAndLook->fillPanel (g, 0, 0, headerWidth, headerHeight, headerColour, false);
        else
            g.fillAll (headerColour);
    }

    for (int i = 0; i < cellCount; ++i)
    {
        auto* c = cells.add (new TavCont (state));
        applyCellSpec (*c, cellSpecs[i]);
        // The page draws the captions for these cells itself, in paint.
        c->hideName = true;
        addAndMakeVisible (c);
        c->captureBackground (headerBackground);
        c->addChangeListener (this);
    }

    scrollBar = std::make_unique<LscrollClass>();
    addAndMakeVisible (*scrollBar);
    scrollBar->setBoundsAndStyle (920, 120, 50, 400, 2, false);
    scrollBar->maximum = 1300;
    scrollBar->wheelStep = 20;
    scrollBar->addChangeListener (this);

    exitButton = std::make_unique<QelBut> ("EXIT", exitButtonId, 7, false, 20, 12.0f);
    addAndMakeVisible (*exitButton);
}

Pad_Edit::~Pad_Edit()
{
    scrollBar->removeChangeListener (this);
    for (auto* c : cells)
        c->removeChangeListener (this);
    for (auto* p : panels)
        p->removeChangeListener (this);
}

void Pad_Edit::setChannel (int newChannel)
{
    channel = newChannel;
    for (auto* c : cells)
        c->channel = channel;
    // Panel cells are bound too, so every cell on the page uses the page's channel.
    for (auto* p : panels)
        for (auto* c : p->cells)
            c->channel = channel;
}

void Pad_Edit::loadSettings()
{
    if (state == nullptr || ! juce::isPositiveAndBelow (channel, state->objectStore.channelPrograms.size()))
        return;
    auto& program = *state->objectStore.channelPrograms[channel];
    // Settings are read with key 0 and pad 0; only the display type picks the setting.
    for (int i = 0; i < cellCount; ++i)
        cells[i]->setValueSilently (program.getPadSetting (cellSpecs[i].displayType, 0, 0));
    // The header is not repainted here, because the whole top band is repainted once at the end.
    applyPadsControl (false);
    applyVelocityMode();
    for (auto* p : panels)
        p->loadPad (channel);
    repaintTopBand();
}

void Pad_Edit::applyPadsControl (bool repaintHeader)
{
    // A Pads Control of 1 hides channel, program, both modes, every panel and the bar; 2 shows
    // them, and Pads Program also needs a channel of 0 or more.
    const bool controlled = cells[padsControl]->value == 2;
    for (int i : {padsChannel, velocityMode, singlePadMode})
        cells[i]->setVisible (controlled);
    cells[padsProgram]->setVisible (controlled && cells[padsChannel]->value >= 0);
    for (auto* p : panels)
        p->setVisible (controlled);
    scrollBar->setVisible (controlled);
    if (repaintHeader)
        repaintTopBand();
}

void Pad_Edit::applyVelocityMode()
{
    for (auto* p : panels)
        p->showVelocityCells (cells[velocityMode]->value);
}

// A position of 450 gives first row 1: row 0 is parked at -3000, and rows 1 to 3 sit at 110, 392
// and 674. A position of 900 also parks row 1, at -2000. firstRow is at most 2, so the two entries
// of parkedY cover every parked row.
void Pad_Edit::layoutPanels (int s)
{
    // The first row shown: 0 up to 399, 1 from 400 to 799, 2 beyond (and below -399).
    const int firstRow = (s >= -399 && s <= 399) ? 0 : (s >= 400 && s <= 799) ? 1 : 2;
    for (int p = 0; p < panels.size(); ++p)
    {
        const int row = p / gridColumns;
        const int y = row < firstRow ? parkedY[row] : firstRowY + rowPitch * (row - firstRow);
        panels[p]->setBounds (columnX[p % gridColumns], y, Pad_Cntrol::panelWidth, Pad_Cntrol::panelHeight);
    }
}

// Uses the layer panel's 50-pixel rounding: 225 gives 200 and 230 gives 250.
int Pad_Edit::snappedPosition (int p)
{
    return LayerSumCont::snappedOffset (p);
}

// 1305 names panel 3, cell 5, and 0 to 4 name settings cells; 5 to 999, or a panel or cell out of
// range, gives nullptr.
TavCont* Pad_Edit::cellAt (int index)
{
    if (juce::isPositiveAndBelow (index, cells.size()))
        return cells[index];
    const int panelIndex = (index - panelCellBase) / 100;
    const int cellIndex = (index - panelCellBase) % 100;
    if (index >= panelCellBase && juce::isPositiveAndBelow (panelIndex, panels.size()) &&
        juce::isPositiveAndBelow (cellIndex, panels[panelIndex]->cells.size()))
        return panels[panelIndex]->cells[cellIndex];
    return nullptr;
}

void Pad_Edit::repaintTopBand()
{
    // Only the top 160 pixels are redrawn, which hold the header and the settings captions.
    repaint (0, 0, getWidth(), juce::jmin (getHeight(), topBandHeight));
}

void Pad_Edit::paint (juce::Graphics& g)
{
    g.fillAll (pageColour);
    g.drawImageAt (headerBackground, 0, 0);
    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    g.drawText ("Pad Controls", juce::Rectangle<int> (32, 12, 100, 12), juce::Justification::centredLeft, true);
    // A hidden setting leaves no caption behind.
    for (int i = 0; i < cellCount; ++i)
        if (cells[i]->isVisible())
            drawCellCaption (*cells[i], g, captionOffset (i));
}

void Pad_Edit::resized()
{
    // EXIT sits 67 pixels from the right and 46 from the bottom, at 60 x 36.
    exitButton->setLayoutBounds (getWidth() - 67, getHeight() - 46, 60, 36);
}

void Pad_Edit::settingChanged (int i)
{
    switch (i)
    {
    case padsControl:
        applyPadsControl (true);
        break;
    case padsChannel:
        cells[padsProgram]->setVisible (cells[padsChannel]->value >= 0);
        repaintTopBand();
        break;
    case velocityMode:
        applyVelocityMode();
        break;
    // Pads Program and Single Pad Mode change nothing else on the page.
    default:
        break;
    }
}

void Pad_Edit::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int i = 0; i < cells.size(); ++i)
    {
        auto& c = *cells[i];
        if (&c != source)
            continue;
        // Every waiting word is handled in order: a value change updates the page, and a
        // value-list request is reposted unchanged.
        const auto words = c.events.drain();
        for (auto word : words)
        {
            const auto kind = ControlEvent::unpack (word).kind;
            if (kind == TavCont::valueChangedKind)
                settingChanged (i);
            else if (kind == TavCont::valueListKind)
            {
                listCellIndex = i;
                events.post (word);
            }
        }
        return;
    }

    for (int p = 0; p < panels.size(); ++p)
    {
        auto& panel = *panels[p];
        if (&panel != source)
            continue;
        const auto words = panel.events.drain();
        // Only the first word of a panel's queue is examined; a value-list request names the cell
        // as 1000 + 100 x panel + cell, so panel 2, cell 9 gives 1209.
        if (! words.isEmpty() && ControlEvent::unpack (words.getFirst()).kind == TavCont::valueListKind)
        {
            listCellIndex = panelCellBase + 100 * p + panel.listCellIndex;
            events.post (words.getFirst());
        }
        return;
    }

    if (source == scrollBar.get())
    {
        int position = scrollBar->position;
        // Only a released bar snaps; any other state passes the raw position on, and layoutPanels
        // still turns it into whole rows.
        if (scrollBar->mouseState == LscrollClass::stateReleased)
            position = snappedPosition (position);
        layoutPanels (position);
    }
}
