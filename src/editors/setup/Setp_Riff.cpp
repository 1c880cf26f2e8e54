/*
 * Builds the riff page's 22 cells from a static spec table and adds three key strips placed beside
 * the cells they mirror. loadZone binds every cell to the zone, reads it from the zone's riff
 * table and sets the strips from the loaded values. Cell changes come back through
 * changeListenerCallback, which keeps low/high pairs ordered, updates strips and applies the
 * active and tempo-source visibility rules. Strip drags only copy the strip's keys into the cells.
 */
#include "editors/setup/Setp_Riff.h"

#include "editors/setup/SetupRowPainting.h"
#include "link/MidiCntrState.h"
#include "widgets/CellEventRelay.h"
#include "widgets/TavCont.h"
#include "widgets/ZoneKeyClass.h"

// Every cell is bound to (5, zone, 6, 0, parameter) and reads id 256 + its control id of the
// zone's riff block. Tempo Source and Tempo send the same parameter, 14.
// clang-format off
const ProgramCellSpec Setp_Riff::cellSpecs[cellCount] = {
    // label            id  group address          send range           start   DT    x    y    w    h   style
    { "Active",         1,  35,   5, 0, 6, 0, 0,   0,   0,     1,      0,      778,  10,  20,  70,  34, 1,  CellSource::none, 0, 0 },
    { "Song",           4,  35,   5, 0, 6, 0, 1,   0,   1,     8191,   1,      2300, 200, 10,  180, 38, 54, CellSource::none, 0, 0 },
    { "Loop",           6,  35,   5, 0, 6, 0, 2,   0,   1,     2,      1,      321,  186, 292, 100, 24, 0,  CellSource::none, 0, 0 },
    { "Rec Channel",    7,  35,   5, 0, 6, 0, 3,   0,   0,     1,      0,      778,  40,  300, 90,  22, 1,  CellSource::none, 0, 0 },
    { "Transpose",      8,  35,   5, 0, 6, 0, 4,   0,   0,     1,      0,      778,  40,  270, 90,  22, 1,  CellSource::none, 0, 0 },
    { "Root Note",      9,  35,   5, 0, 6, 0, 5,   0,   0,     127,    0,      777,  20,  178, 50,  24, 50, CellSource::none, 0, 0 },
    { "Trigger Low",    10, 35,   5, 0, 6, 0, 6,   0,   0,     127,    0,      777,  20,  82,  50,  24, 50, CellSource::none, 0, 0 },
    { "Trigger High",   11, 35,   5, 0, 6, 0, 7,   0,   0,     127,    0,      777,  596, 82,  50,  24, 50, CellSource::none, 0, 0 },
    { "Release Low",    12, 35,   5, 0, 6, 0, 8,   0,   0,     127,    0,      777,  20,  130, 50,  24, 50, CellSource::none, 0, 0 },
    { "Release High",   13, 35,   5, 0, 6, 0, 9,   0,   0,     127,    0,      777,  596, 130, 50,  24, 50, CellSource::none, 0, 0 },
    { "Cond Rel",       14, 35,   5, 0, 6, 0, 10,  0,   0,     1,      0,      778,  40,  330, 90,  22, 1,  CellSource::none, 0, 0 },
    { "Local",          15, 35,   5, 0, 6, 0, 11,  0,   0,     1,      0,      778,  40,  360, 90,  22, 1,  CellSource::none, 0, 0 },
    { "Sync Zone",      16, 35,   5, 0, 6, 0, 12,  0,   0,     35,     0,      355,  672, 66,  100, 40, 0,  CellSource::none, 0, 0 },
    { "Sync Type",      17, 35,   5, 0, 6, 0, 13,  0,   0,     10,     0,      357,  670, 114, 100, 40, 0,  CellSource::none, 0, 0 },
    { "Rel Sync Zone",  18, 35,   5, 0, 6, 0, 24,  0,   0,     35,     0,      355,  670, 162, 100, 40, 0,  CellSource::none, 0, 0 },
    { "Rel Sync Type",  19, 35,   5, 0, 6, 0, 25,  0,   0,     10,     0,      357,  670, 210, 100, 40, 0,  CellSource::none, 0, 0 },
    { "Tempo Source",   20, 35,   5, 0, 6, 0, 14,  0,   -2,    1,      -2,     380,  352, 276, 100, 40, 0,  CellSource::none, 0, 0 },
    { "Src Track",      22, 35,   5, 0, 6, 0, 16,  0,   -1,    127,    -1,     358,  518, 292, 60,  24, 0,  CellSource::none, 0, 0 },
    { "Velocity",       32, 35,   5, 0, 6, 0, 21,  0,   0,     255,    0,      782,  644, 276, 80,  40, 0,  CellSource::none, 0, 0 },
    { "Duration",       34, 35,   5, 0, 6, 0, 22,  0,   1,     1000,   1,      782,  644, 330, 80,  40, 0,  CellSource::none, 0, 0 },
    { "Tick Offset",    35, 35,   5, 0, 6, 0, 23,  0,   -16000, 16000, -16000, 99,   186, 330, 100, 40, 0,  CellSource::none, 0, 0 },
    { "Tempo",          36, 35,   5, 0, 6, 0, 14,  0,   20,    400,    20,     359,  367, 330, 70,  80, 3,  CellSource::none, 0, 0 },
};

// True for Loop, Root Note, the four trigger/release cells and Src Track; paint draws those
// captions and the cells hide their names.
const bool Setp_Riff::captionByPage[cellCount] = {
    false, false, true,  false, false, true,  true,  true,  true,  true,  false,
    false, false, false, false, false, false, true,  false, false, false, false,
};
// clang-format on

Setp_Riff::Setp_Riff (MidiCntrState* s) : state (s)
{
    // The cells must exist first, because each strip takes its position from a cell.
    buildCells();

    auto makeStrip = [this] (int mode, const TavCont& named)
    {
        auto strip = std::make_unique<ZoneKeyClass> (stripWidth, mode);
        // A strip starts 60 px right of its cell at the same top; Trigger Low at 20 + origin 30 =
        // 50 puts its strip at x 110. Strips start hidden until the active rule shows them.
        strip->setBounds (named.getX() + 60, named.getY(), stripWidth, 35);
        addChildComponent (*strip);
        strip->addChangeListener (this);
        return strip;
    };
    // The two range strips use mode 2 and the single root-note strip uses mode 1.
    triggerStrip = makeStrip (2, *cells[triggerLow]);
    releaseStrip = makeStrip (2, *cells[releaseLow]);
    rootStrip = makeStrip (1, *cells[rootNote]);
}

Setp_Riff::~Setp_Riff()
{
    for (auto* strip : {triggerStrip.get(), releaseStrip.get(), rootStrip.get()})
        strip->removeChangeListener (this);
    for (auto* c : cells)
        c->removeChangeListener (this);
}

void Setp_Riff::buildCells()
{
    for (int i = 0; i < cellCount; ++i)
    {
        // A copy, so the static spec stays relative and the origin offset (30, 10) is added once
        // per build.
        auto spec = cellSpecs[i];
        spec.x += origin.x;
        spec.y += origin.y;
        auto* c = cells.add (new TavCont (state));
        c->hideName = captionByPage[i];
        // Only Song gets the drop-down body, white text and centred value.
        if (i == song)
        {
            c->bodyImage = SkinId::setupDropBody;
            c->valueColour = juce::Colour (0xffffffff);
            c->valueJustification = juce::Justification::centred;
        }
        addChildComponent (c);
        c->addChangeListener (this);
        applyCellSpec (*c, spec);
    }
    // Only Active is visible after construction; applyActiveRule decides the rest once a zone is
    // loaded.
    cells[active]->setVisible (true);
}

bool Setp_Riff::isActive() const
{
    return cells[active]->value != 0;
}

void Setp_Riff::loadZone (int zone)
{
    // The zones are indexed before the riff table is read.
    if (state != nullptr && state->objectStore.editMulti != nullptr)
        state->objectStore.editMulti->indexZones();
    for (auto* c : cells)
    {
        c->addrSub = zone;
        // Each cell reads id 256 plus its control id; Trigger Low, id 10, reads 266.
        c->setValueSilently (readZoneTableValue (state, zone, riffGroup, riffReadBase + c->controlId));
    }
    showRange (*triggerStrip, cells[triggerLow]->value, cells[triggerHigh]->value);
    showRange (*releaseStrip, cells[releaseLow]->value, cells[releaseHigh]->value);
    // The root strip shows a one-key range, low and high both the root note.
    showRange (*rootStrip, cells[rootNote]->value, cells[rootNote]->value);
    applyActiveRule();
}

void Setp_Riff::showRange (ZoneKeyClass& strip, int low, int high)
{
    strip.low = low;
    strip.high = high;
    strip.repaint();
}

void Setp_Riff::applyActiveRule()
{
    const bool on = isActive();
    // Active and Song are skipped here; Song is forced visible just below, and Active keeps its
    // own visibility.
    for (int i = 0; i < cellCount; ++i)
        if (i != active && i != song)
            cells[i]->setVisible (on);
    cells[song]->setVisible (true);
    for (auto* strip : {triggerStrip.get(), releaseStrip.get(), rootStrip.get()})
        strip->setVisible (on);
    applyTempoSourceRule();
    repaint();
}

void Setp_Riff::applyTempoSourceRule()
{
    // Tempo Source ranges from -2 to 1; only 1 shows the Tempo cell, and only while the riff is
    // active.
    cells[tempo]->setVisible (isActive() && cells[tempoSource]->value == 1);
}

void Setp_Riff::orderRange (int lowCell, int highCell, ZoneKeyClass& strip)
{
    auto& low = *cells[lowCell];
    const auto& high = *cells[highCell];
    // The low cell is pulled down to the high value, so low never exceeds high on screen; low 70
    // with high 60 becomes 60 to 60. The high cell is never moved.
    if (low.value >= high.value)
        low.setValueSilently (high.value);
    showRange (strip, low.value, high.value);
}

void Setp_Riff::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // a dragged strip changes the cells on screen only
    if (source == triggerStrip.get() || source == releaseStrip.get())
    {
        // Strip drags copy keys into the cells silently: nothing is sent and the multi image is
        // not touched.
        const bool trigger = source == triggerStrip.get();
        const auto& strip = trigger ? *triggerStrip : *releaseStrip;
        cells[trigger ? triggerLow : releaseLow]->setValueSilently (strip.low);
        cells[trigger ? triggerHigh : releaseHigh]->setValueSilently (strip.high);
        return;
    }
    if (source == rootStrip.get())
    {
        cells[rootNote]->setValueSilently (rootStrip->low);
        return;
    }

    const int i = indexOfCell (cells, source);
    // Sources that are not one of the cells are ignored.
    if (i < 0)
        return;
    auto& c = *cells[i];
    // Handler given to relayValueListRequest; it applies the screen rule that belongs to the
    // changed cell, and the default case leaves the others alone.
    const auto valueChanged = [this, i, &c] (const ControlEvent&)
    {
        switch (i)
        {
        case active:
            applyActiveRule();
            break;
        case triggerLow:
        case triggerHigh:
            orderRange (triggerLow, triggerHigh, *triggerStrip);
            break;
        case releaseLow:
        case releaseHigh:
            orderRange (releaseLow, releaseHigh, *releaseStrip);
            break;
        case rootNote:
            showRange (*rootStrip, c.value, c.value);
            break;
        case tempoSource:
            applyTempoSourceRule();
            break;
        default:
            break;
        }
    };
    // When the relay passes a value-list request to the editor, the cell's index is kept so
    // valueListCell returns that cell.
    if (relayValueListRequest (c.events, events, valueChanged))
        listCellIndex = i;
}

void Setp_Riff::paint (juce::Graphics& g)
{
    const auto panel = juce::Colour (setupRowPanelColour);
    if (state != nullptr && state->feelAndLook != nullptr)
        state->feelAndLook->fillPanel (g, 0, 0, getWidth(), getHeight(), panel, true);
    else
        g.fillAll (panel);

    paintSetupPageTitle (g, "Riff", textScale);

    // The frame and the page-drawn captions appear only while the riff is active, matching the
    // hidden cells.
    if (! isActive())
        return;
    g.setColour (juce::Colour (0x33aaaaaa));
    // A frame of 750 by 150 px at (50, 276) with the default origin.
    g.drawRoundedRectangle (juce::Rectangle<float> ((float)origin.x + 20.0f, (float)origin.y + 266.0f, 750.0f, 150.0f),
                            10.0f, 2.0f);
    g.setColour (cells[active]->nameColour);
    g.setFont (juce::Font ("Arial", 12.0f * textScale, juce::Font::plain));
    // Captions are drawn only for cells whose captionByPage flag is true.
    paintCellCaptions (g, cells, 16, [] (int i) { return captionByPage[i]; });
}
