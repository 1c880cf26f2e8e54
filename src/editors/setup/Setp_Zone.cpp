/*
 * Builds the ZONE page from its two tables: one TavCont per line of cellSpecs, with labelByPage
 * deciding which captions the page paints, plus a ZoneKeyClass strip beside Key Zone Low and an
 * LscrollClass bar beside the velocity cells. loadZone binds every cell to a zone and reads the
 * cells from the multi in an order that lets the strip, the bar and the visibility rules see
 * freshly read values. changeListenerCallback is the single entry for events. Strip and bar drags
 * are pushed into their two cells. A cell's own change either becomes a value-list request on
 * events, or keeps its range pair in order and reapplies the Status and Velocity Mode rules.
 */
#include "editors/setup/Setp_Zone.h"

#include "editors/setup/SetupRowPainting.h"
#include "link/MidiCntrState.h"
#include "widgets/CellEventRelay.h"
#include "widgets/LscrollClass.h"
#include "widgets/TavCont.h"
#include "widgets/ZoneKeyClass.h"

// Positions are page pixels, the cell origin (30, 10) already added.
// clang-format off
const ProgramCellSpec Setp_Zone::cellSpecs[cellCount] = {
    // label                  id   group address          send range        start DT    x     y    w    h    style
    { "Status",               2,   43,   5, 0, 0, 0, 0,   0,   1,    2,     1,    327,  64,   40,  86,  40,  0,  CellSource::none, 0, 0 },
    { "Channel",              3,   43,   5, 0, 0, 0, 1,   0,   1,    16,    1,    323,  210,  196, 50,  24,  0,  CellSource::none, 0, 0 },
    { "Destination",          4,   43,   5, 0, 0, 0, 2,   0,   1,    3,     1,    328,  300,  180, 110, 40,  0,  CellSource::none, 0, 0 },
    { "MIDI Bank",            11,  43,   5, 0, 0, 0, 8,   0,   0,    127,   0,    325,  210,  230, 70,  40,  0,  CellSource::none, 0, 0 },
    { "MIDI Program",         12,  43,   5, 0, 0, 0, 9,   0,   0,    127,   0,    326,  320,  246, 70,  24,  0,  CellSource::none, 0, 0 },
    { "Entry Prog Change",    13,  43,   5, 0, 0, 0, 10,  0,   0,    1,     0,    778,  320,  296, 70,  34,  0,  CellSource::none, 0, 0 },
    { "Bank Mode",            14,  43,   5, 0, 0, 0, 11,  0,   0,    4,     0,    329,  210,  296, 70,  34,  0,  CellSource::none, 0, 0 },
    { "Key Zone Low",         17,  43,   5, 0, 0, 0, 15,  0,   0,    127,   0,    777,  210,  123, 46,  24,  50, CellSource::none, 0, 0 },
    { "Key Zone High",        18,  43,   5, 0, 0, 0, 16,  0,   0,    127,   0,    777,  765,  123, 46,  24,  50, CellSource::none, 0, 0 },
    { "Note Map",             19,  43,   5, 0, 0, 0, 17,  0,   0,    12,    0,    332,  550,  196, 120, 24,  0,  CellSource::none, 0, 0 },
    { "Transpose",            21,  43,   5, 0, 0, 0, 18,  0,   -128, 127,   -128, 331,  430,  196, 70,  24,  0,  CellSource::none, 0, 0 },
    { "Volume",               26,  43,   5, 0, 0, 0, 23,  0,   -1,   127,   -1,   330,  78,   112, 60,  189, 4,  CellSource::none, 0, 0 },
    { "Pan",                  28,  43,   5, 0, 0, 0, 25,  0,   -1,   127,   -1,   330,  78,   329, 60,  80,  3,  CellSource::none, 0, 0 },
    { "Program Assign",       93,  43,   5, 0, 0, 0, 14,  0,   0,    8191,  0,    2100, 210,  40,  180, 38,  54, CellSource::none, 0, 0 },
    { "Pitch Bend Up",        5,   43,   5, 0, 0, 0, 3,   0,   -1,   127,   -1,   352,  330,  346, 50,  24,  0,  CellSource::none, 0, 0 },
    { "Pitch Bend Down",      95,  43,   5, 0, 0, 0, 34,  0,   -1,   127,   -1,   352,  330,  396, 50,  24,  0,  CellSource::none, 0, 0 },
    { "Velocity Mode",        37,  43,   5, 0, 1, 0, 5,   0,   0,    1,     0,    385,  550,  246, 120, 24,  0,  CellSource::none, 0, 0 },
    { "",                     38,  43,   5, 0, 1, 0, 6,   0,   0,    127,   0,    99,   670,  230, 50,  40,  0,  CellSource::none, 0, 0 },
    { "Scale",                31,  43,   5, 0, 1, 0, 0,   0,   -300, 300,   -300, 333,  550,  280, 50,  40,  0,  CellSource::none, 0, 0 },
    { "Offset",               33,  43,   5, 0, 1, 0, 1,   0,   -128, 127,   -128, 99,   620,  280, 50,  40,  0,  CellSource::none, 0, 0 },
    { "Velocity Curve",       36,  43,   5, 0, 1, 0, 4,   0,   1,    9,     1,    336,  550,  330, 120, 40,  0,  CellSource::none, 0, 0 },
    { "Low",                  34,  43,   5, 0, 1, 0, 2,   0,   0,    126,   0,    99,   762,  338, 50,  24,  50, CellSource::none, 0, 0 },
    { "Velocity High",        35,  43,   5, 0, 1, 0, 3,   0,   1,    127,   1,    99,   762,  196, 50,  24,  50, CellSource::none, 0, 0 },
    { "Arp Off / On",         22,  43,   5, 0, 0, 0, 19,  0,   0,    1,     0,    778,  -620, 396, 70,  40,  0,  CellSource::none, 0, 0 },
    { "Single Pad",           96,  43,   5, 0, 0, 0, 38,  0,   0,    1,     0,    379,  -540, 380, 80,  40,  0,  CellSource::none, 0, 0 },
    { "Aux Pitch Bend Up",    97,  43,   5, 0, 0, 0, 5,   0,   -1,   127,   -1,   352,  440,  346, 50,  24,  0,  CellSource::none, 0, 0 },
    { "Aux Pitch Bend Down",  98,  43,   5, 0, 0, 0, 6,   0,   -1,   127,   -1,   352,  440,  396, 50,  24,  0,  CellSource::none, 0, 0 },
    { "ChnOut Gain",          99,  43,   5, 0, 0, 0, 13,  0,   -95,  25,    -95,  387,  204,  329, 80,  80,  3,  CellSource::none, 0, 0 },
    { "Input Channel",        100, 43,   5, 0, 0, 0, 36,  0,   0,    34,    0,    388,  430,  246, 70,  24,  0,  CellSource::none, 0, 0 },
    { "Output",               100, 50,   6, 0, 1, 0, 6,   0,   0,    2,     0,    389,  -400, 296, 70,  24,  0,  CellSource::none, 0, 0 },
};

// Indexed like the Cell enum; a true entry sets the cell's hideName, and paint then draws that
// caption itself, but only while the cell is visible.
const bool Setp_Zone::labelByPage[cellCount] = {
    false, true,  false, false, true,  true,  true,  true,  true,  true,
    true,  false, false, false, true,  true,  true,  false, false, false,
    false, true,  true,  true,  false, true,  true,  false, true,  true,
};
// clang-format on

Setp_Zone::Setp_Zone (MidiCntrState* s) : state (s)
{
    // The page fills its whole area in paint, so JUCE need not paint what lies behind it.
    setOpaque (true);
    // Cells are added in Cell enum order, so cells[i] is the cell named by enum value i; every
    // later index lookup relies on this.
    for (int i = 0; i < cellCount; ++i)
    {
        auto* c = cells.add (new TavCont (state));
        c->hideName = labelByPage[i];
        // Only the style-54 line, Program Assign, gets the drop body image.
        if (cellSpecs[i].style == 54)
            c->bodyImage = SkinId::setupDropBody;
        applyCellSpec (*c, cellSpecs[i]);
        // The key-zone cells drag at step 4 and the velocity-range cells at step 3; every other
        // cell keeps TavCont's own step.
        if (i == keyZoneLow || i == keyZoneHigh)
            c->dragStep = 4.0f;
        else if (i == velocityLow || i == velocityHigh)
            c->dragStep = 3.0f;
        else if (i == programAssign)
        {
            c->valueColour = juce::Colour (0xffffffff);
            c->valueFontStyle = juce::Font::bold;
            c->valueJustification = juce::Justification::centred;
        }
        // Each cell reports its changes to this page, which reacts in changeListenerCallback.
        addAndMakeVisible (c);
        c->addChangeListener (this);
    }

    // The strip is placed 47 pixels right of Key Zone Low on the same row, so applyCellSpec must
    // already have given that cell its bounds.
    const auto& low = *cells[keyZoneLow];
    keyStrip = std::make_unique<ZoneKeyClass> (505, 2);
    keyStrip->setBounds (low.getX() + 47, low.getY(), 505, 35);
    addAndMakeVisible (*keyStrip);
    keyStrip->addChangeListener (this);

    // The bar stands 40 pixels left of Velocity High and runs from High's top down to the bottom
    // of Velocity Low; with the table's y values of 196 and 338 and Low's height of 24, that is
    // 338 - 196 + 24 = 166 pixels tall, if the cells stand where their lines put them.
    const auto& velHigh = *cells[velocityHigh];
    const auto& velLow = *cells[velocityLow];
    velocityBar = std::make_unique<LscrollClass>();
    velocityBar->maximum = 127;
    velocityBar->setBoundsAndStyle (velHigh.getX() - 40, velHigh.getY(), 32,
                                    velLow.getY() - velHigh.getY() + velLow.getHeight(), 1, false);
    addAndMakeVisible (*velocityBar);
    velocityBar->addChangeListener (this);

    // active is still false here, so this hides Velocity Fixed, Scale, Offset and Curve until a
    // zone is loaded.
    applyVelocityModeRule();
}

// Unhooks the page from every broadcaster it listens to, so none can call back into a page that is
// being destroyed.
Setp_Zone::~Setp_Zone()
{
    keyStrip->removeChangeListener (this);
    velocityBar->removeChangeListener (this);
    for (auto* c : cells)
        c->removeChangeListener (this);
}

void Setp_Zone::loadZone (int newZone)
{
    // Zones are indexed before any read; a missing state or multi skips the indexing, and the
    // cells still read.
    if (state != nullptr && state->objectStore.editMulti != nullptr)
        state->objectStore.editMulti->indexZones();
    // Every cell takes the zone as its sub-address before anything is read.
    for (auto* c : cells)
        c->addrSub = newZone;
    zone = newZone;

    // Status is read and applied first, because applyStatusRule decides which of the cells read
    // below are shown.
    cells[status]->readFromMulti (zone);
    applyStatusRule();

    for (int i : {programAssign, channel, destination, midiBank, midiProgram, entryProgChange, bankMode, keyZoneLow,
                  keyZoneHigh})
        cells[i]->readFromMulti (zone);
    // The strip copies the key cells' values, so it must come after they are read.
    showKeyRange();
    for (int i : {noteMap, transpose, volume, pan, velocityLow, velocityHigh})
        cells[i]->readFromMulti (zone);
    // Likewise, the bar copies the two velocity cells just read.
    showVelocityRange();
    for (int i : {arpOnOff, pitchBendUp, pitchBendDown, auxPitchBendDown, auxPitchBendUp, chnOutGain, inputChannel,
                  velocityMode})
        cells[i]->readFromMulti (zone);
    // Velocity Mode has just been read, so the rule now shows either Velocity Fixed, or Scale,
    // Offset and Curve.
    applyVelocityModeRule();
    for (int i : {velocityFixed, scale, offset, velocityCurve})
        cells[i]->readFromMulti (zone);
    repaint();
}

// Mirrors the two key cells into the strip; it only displays them and writes nothing back to the
// cells.
void Setp_Zone::showKeyRange()
{
    keyStrip->low = cells[keyZoneLow]->value;
    keyStrip->high = cells[keyZoneHigh]->value;
    keyStrip->repaint();
}

// The bar shows Velocity Low as rangeLow and Velocity High as anchor.
void Setp_Zone::showVelocityRange()
{
    velocityBar->rangeLow = cells[velocityLow]->value;
    velocityBar->anchor = cells[velocityHigh]->value;
    velocityBar->repaint();
}

void Setp_Zone::applyStatusRule()
{
    // Status 2 is the only value that makes the zone active; with any other value, every cell but
    // Status, the strip and the bar are hidden.
    active = cells[status]->value == 2;
    for (int i = 0; i < cellCount; ++i)
        if (i != status)
            cells[i]->setVisible (active);
    keyStrip->setVisible (active);
    velocityBar->setVisible (active);
    // When active, the loop has just shown all four velocity cells, so the rule must hide
    // whichever ones Velocity Mode excludes; when inactive, they are already hidden.
    if (active)
        applyVelocityModeRule();
    repaint();
}

void Setp_Zone::applyVelocityModeRule()
{
    // Any non-zero Velocity Mode counts as fixed: Velocity Fixed shows and Scale, Offset and Curve
    // hide. A mode of 0 does the reverse, and none of them shows while inactive.
    const bool fixed = cells[velocityMode]->value != 0;
    cells[velocityFixed]->setVisible (active && fixed);
    for (int i : {scale, offset, velocityCurve})
        cells[i]->setVisible (active && ! fixed);
}

void Setp_Zone::paint (juce::Graphics& g)
{
    // The dark fill remains as the background when there is no state or look to paint the panel.
    g.fillAll (juce::Colour (0xff191919));
    if (state != nullptr && state->feelAndLook != nullptr)
        state->feelAndLook->fillPanel (g, 0, 0, getWidth(), getHeight(), state->feelAndLook->pageColour, true);

    // The rounded frame surrounds the Volume cell, starting 48 pixels left of it and 10 above, and
    // is drawn only for an active zone.
    const auto& vol = *cells[volume];
    if (active)
    {
        g.setColour (juce::Colour (0x33aaaaaa));
        g.drawRoundedRectangle (
            juce::Rectangle<float> ((float)vol.getX() - 48.0f, (float)vol.getY() - 10.0f, 151.0f, 342.0f), 10.0f, 2.0f);
    }

    // Zones count from 0 inside and from 1 on screen, so zone 0 is titled Zone 1.
    paintSetupPageTitle (g, "Zone " + juce::String (zone + 1), fontScale);

    g.setColour (juce::Colour (0xddffffff));
    g.setFont (juce::Font ("Arial", 12.0f * fontScale, juce::Font::plain));
    // Only visible cells with hideName set get a caption from the page.
    paintCellCaptions (g, cells, 16, [this] (int i) { return cells[i]->isVisible() && cells[i]->hideName; });
}

void Setp_Zone::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // After a strip drag, both ends go from the strip into the two key cells, low first, and the
    // callback returns without the range checks below.
    if (source == keyStrip.get())
    {
        const int low = keyStrip->low, high = keyStrip->high;
        cells[keyZoneLow]->setValue (low, true, true);
        cells[keyZoneHigh]->setValue (high, true, true);
        return;
    }
    // After a bar drag, rangeLow goes to Velocity Low and anchor to Velocity High, again without
    // the range checks below.
    if (source == velocityBar.get())
    {
        const int low = velocityBar->rangeLow, high = velocityBar->anchor;
        cells[velocityLow]->setValue (low, true, true);
        cells[velocityHigh]->setValue (high, true, true);
        return;
    }

    // Any other source must be one of the cells; a broadcaster that is not a cell is ignored.
    const int i = indexOfCell (cells, source);
    if (i < 0)
        return;
    // The page's reaction to a new value in cell i: each range pair is kept in order by silently
    // moving its other end, and a Status change reapplies the visibility rule.
    const auto valueChanged = [this, i] (const ControlEvent&)
    {
        auto& low = *cells[keyZoneLow];
        auto& high = *cells[keyZoneHigh];
        auto& vLow = *cells[velocityLow];
        auto& vHigh = *cells[velocityHigh];
        switch (i)
        {
        // Key ends may be equal: a low of 60 against a high of 50 sets high to 60, so both ends
        // become 60.
        case keyZoneLow:
            if (low.value >= high.value)
                high.setValueSilently (low.value);
            showKeyRange();
            break;
        case keyZoneHigh:
            if (low.value >= high.value)
                low.setValueSilently (high.value);
            showKeyRange();
            break;
        // Velocity High must stay at least one above Low: setting High to 40 with Low at 70 moves
        // Low to 39.
        case velocityHigh:
            if (vLow.value >= vHigh.value)
                vLow.setValueSilently (vHigh.value - 1);
            showVelocityRange();
            break;
        // A Low of 90 against a High of 80 moves High to 91.
        case velocityLow:
            if (vLow.value >= vHigh.value)
                vHigh.setValueSilently (vLow.value + 1);
            showVelocityRange();
            break;
        case status:
            applyStatusRule();
            break;
        default:
            break;
        }
    };
    // When relayValueListRequest returns true, the cell's index is kept in listCellIndex so the
    // editor can find the cell, and nothing else is done.
    if (relayValueListRequest (cells[i]->events, events, valueChanged))
    {
        listCellIndex = i;
        return;
    }
    // Any other Velocity Mode change switches the four velocity cells at once.
    if (i == velocityMode)
        applyVelocityModeRule();
}
