/*
 * Builds 32 small rows, added hidden, at fixed 40-pixel steps. A change message from any row
 * becomes a selection: the row's index is kept, the panel posts its own change message, and a
 * translucent fill with a light outline is painted over that row.
 */
#include "editors/program/LayerSumSm.h"

#include "editors/program/ButtonLayerSm.h"

LayerSumSm::LayerSumSm (MidiCntrState* s) : state (s)
{
    setOpaque (true);
    for (int i = 0; i < rowCount; ++i)
    {
        auto* r = rows.add (new ButtonLayerSm (state, i));
        addChildComponent (r);
        r->setBounds (0, rowPitch * i, ButtonLayerSm::rowWidth, ButtonLayerSm::rowHeight);
        r->addChangeListener (this);
    }
}

LayerSumSm::~LayerSumSm()
{
    for (auto* r : rows)
        r->removeChangeListener (this);
}

void LayerSumSm::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
}

void LayerSumSm::paintOverChildren (juce::Graphics& g)
{
    if (noSelection)
        return;
    // The mark takes the row's current position, so it follows rows that other code moves.
    const auto area = rows[selectedRow]->getBounds().withSize (ButtonLayerSm::rowWidth, ButtonLayerSm::rowHeight);
    g.setColour (juce::Colour (0x593c5a6a));
    g.fillRect (area);
    g.setColour (juce::Colour (0x88ffffff));
    g.drawRect (area, 1);
}

void LayerSumSm::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i] == source)
        {
            selectedRow = i;
            sendChangeMessage();
            noSelection = false;
            repaint();
            return;
        }
}
