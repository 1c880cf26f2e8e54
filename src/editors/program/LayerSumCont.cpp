/*
 * Builds 32 layer rows, added hidden, and a scroll bar, and places the rows from scrollOffset. A
 * change message from a row is relayed into the panel's queue, and the row and cell are noted. A
 * change message from the bar sets the offset and places the rows again. The wheel becomes a
 * one-row step of the bar.
 */
#include "editors/program/LayerSumCont.h"

#include "editors/program/ButtonLayerClass.h"
#include "widgets/CellEventRelay.h"
#include "widgets/LscrollClass.h"
#include "widgets/TavCont.h"

LayerSumCont::LayerSumCont (MidiCntrState* s) : state (s)
{
    setOpaque (true);
    for (int i = 0; i < rowCount; ++i)
    {
        auto* r = rows.add (new ButtonLayerClass (state, i));
        addChildComponent (r);
        r->addChangeListener (this);
    }
    placeRows();

    scrollBar = std::make_unique<LscrollClass>();
    addAndMakeVisible (*scrollBar);
    scrollBar->setBoundsAndStyle (910, 20, 50, 300, 2, false);
    scrollBar->maximum = 1300;
    scrollBar->wheelStep = 20;
    scrollBar->addChangeListener (this);
}

LayerSumCont::~LayerSumCont()
{
    scrollBar->removeChangeListener (this);
    for (auto* r : rows)
        r->removeChangeListener (this);
}

// Rounds to the nearest multiple of 50, with an exact half going down: p = 130 is 2.6 rows, more
// than half past 100, so 150; p = 125 is exactly 2.5 and stays at 100.
int LayerSumCont::snappedOffset (int p)
{
    const int whole = p / rowPitch;
    const int q = whole * rowPitch;
    return (double)p / rowPitch - whole > 0.5 ? q + rowPitch : q;
}

void LayerSumCont::placeRows()
{
    for (int i = 0; i < rows.size(); ++i)
        rows[i]->setBounds (0, rowPitch * i - scrollOffset, ButtonLayerClass::rowWidth, ButtonLayerClass::rowHeight);
}

void LayerSumCont::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
}

void LayerSumCont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int i = 0; i < rows.size(); ++i)
    {
        auto& r = *rows[i];
        if (&r != source)
            continue;
        // Row and cell are recorded only when the relay reports that it passed a request on, so
        // they keep naming the last request.
        if (relayValueListRequest (r.events, events))
        {
            listCellIndex = r.listCellIndex;
            listRowIndex = i;
        }
        return;
    }

    if (source == scrollBar.get())
    {
        const int p = scrollBar->position;
        // While the bar is active the rows follow it pixel by pixel; every other state snaps to
        // whole rows.
        scrollOffset = scrollBar->mouseState == LscrollClass::stateActive ? p : snappedOffset (p);
        placeRows();
    }
}

void LayerSumCont::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (! scrollBar->isVisible() || wheel.deltaY == 0.0f)
        return;
    // As after a release of the bar, the rows then snap to whole rows.
    scrollBar->mouseState = LscrollClass::stateReleased;
    // One notch moves one 50-pixel row: a downward turn, negative deltaY, scrolls by +50 and an
    // upward one by -50.
    scrollBar->scrollBy (wheel.deltaY < 0.0f ? rowPitch : -rowPitch);
}
