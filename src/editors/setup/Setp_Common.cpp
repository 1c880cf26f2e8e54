/*
 * Builds the COMMON page from six controls, each placed by applyCellSpec and watched by the page.
 * loadZone reads every control from zone 0 and then applies the tempo rule, and a press anywhere
 * on the page repeats that read. The tempo rule hides Tempo and Fraction unless the clock source
 * is internal (value 0). It runs again whenever the Clock Source control reports a value change
 * through the event relay.
 */
#include "editors/setup/Setp_Common.h"

#include "editors/setup/SetupRowPainting.h"
#include "link/MidiCntrState.h"
#include "widgets/CellEventRelay.h"
#include "widgets/TavCont.h"

// clang-format off
const ProgramCellSpec Setp_Common::cellSpecs[cellCount] = {
    // label            id   group address         send range     start DT   x    y    w    h   style
    { "AUX FX Channel", 22,  3,    4, 0, 0, 0, 9,  0,   0,  15,   0,    324, 240, 64,  110, 40, 0, CellSource::none, 0, 0 },
    { "QB8 Channel",    24,  3,    4, 0, 0, 0, 10, 0,   0,  15,   0,    324, 370, 64,  110, 40, 0, CellSource::none, 0, 0 },
    { "Pads Control",   54,  3,    4, 0, 0, 0, 11, 0,   0,  32,   0,    386, 500, 64,  110, 40, 0, CellSource::none, 0, 0 },
    { "Clock Source",   101, 4,    5, 0, 5, 0, 24, 1,   0,  1,    0,    368, 80,  64,  100, 40, 0, CellSource::none, 0, 0 },
    { "Tempo",          100, 4,    5, 0, 5, 0, 24, 0,   20, 400,  20,   359, 70,  114, 60,  80, 3, CellSource::none, 0, 0 },
    { "Fraction",       102, 4,    5, 0, 5, 0, 25, 0,   0,  99,   0,    99,  150, 131, 40,  40, 0, CellSource::none, 0, 0 },
};
// clang-format on

Setp_Common::Setp_Common (MidiCntrState* s) : state (s)
{
    setOpaque (true);
    for (int i = 0; i < cellCount; ++i)
    {
        auto* c = cells.add (new TavCont (state));
        // Only Fraction has its name hidden on the control, so the page paints that caption
        // itself.
        c->hideName = i == fraction;
        applyCellSpec (*c, cellSpecs[i]);
        addAndMakeVisible (c);
        c->addChangeListener (this);
    }
}

Setp_Common::~Setp_Common()
{
    for (auto* c : cells)
        c->removeChangeListener (this);
}

void Setp_Common::loadZone()
{
    for (int i : {clockSource, fraction, tempo, auxFxChannel, qb8Channel, padsControl})
        cells[i]->readFromMulti (0);
    applyTempoRule();
}

void Setp_Common::applyTempoRule()
{
    const bool internal = cells[clockSource]->value == 0;
    cells[tempo]->setVisible (internal);
    cells[fraction]->setVisible (internal);

    // Below 51 pixels of width there is no band to repaint.
    const int w = getWidth(), h = getHeight();
    if (w <= 50)
        return;
    const int top = cells[tempo]->getY();
    // Repaints a band from 30 above to 70 below Tempo's top, clipped to the page. For example,
    // with Tempo at y 114 on a page 500 high and 840 wide, the band is repaint (50, 84, 160, 100).
    const int y0 = juce::jmax (top - 30, 0);
    const int y1 = juce::jmin (top + 70, h);
    const int bandWidth = w < 210 ? w - 50 : 160;
    if (y1 > y0)
        repaint (50, y0, bandWidth, y1 - y0);
}

void Setp_Common::mouseDown (const juce::MouseEvent&)
{
    loadZone();
}

void Setp_Common::paint (juce::Graphics& g)
{
    if (state != nullptr && state->feelAndLook != nullptr)
        state->feelAndLook->fillPanel (g, 0, 0, getWidth(), getHeight(), state->feelAndLook->pageColour, true);
    else
        g.fillAll (juce::Colour (0xff202328));

    const auto& clock = *cells[clockSource];
    g.setColour (juce::Colour (0x33aaaaaa));
    // Frames the clock group with a fixed 600 by 206 box, anchored 40 left of and 30 above Clock
    // Source.
    g.drawRoundedRectangle (
        juce::Rectangle<float> ((float)clock.getX() - 40.0f, (float)clock.getY() - 30.0f, 600.0f, 206.0f), 10.0f, 2.0f);

    paintSetupPageTitle (g, "Common", fontScale);

    g.setColour (clock.nameColour);
    g.setFont (juce::Font ("Arial", clock.nameFontHeight * fontScale, juce::Font::plain));
    // Captions only the visible cells whose own name is hidden, which is Fraction while the clock
    // is internal.
    paintCellCaptions (g, cells, 16, [this] (int i) { return cells[i]->isVisible() && cells[i]->hideName; });
}

void Setp_Common::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    const int i = indexOfCell (cells, source);
    if (i < 0)
        return;
    // Only a value change of Clock Source re-runs the tempo rule.
    const auto valueChanged = [this, i] (const ControlEvent&)
    {
        if (i == clockSource)
            applyTempoRule();
    };
    // When the relay passes on a value-list request, the page remembers which control asked.
    if (relayValueListRequest (cells[i]->events, events, valueChanged))
        listCellIndex = i;
}
