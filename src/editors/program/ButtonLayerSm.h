#pragma once

#include "editors/program/ProgramCellSpec.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TavCont;

/** A small read-only layer row (554 x 32) of the layer copy page: the layer's number, name,
    level and key zone strip. Its cells are bound to no address, so nothing is ever sent;
    only the Level cell is on the row, the others only hold the values the row paints.
    A click anywhere on the row, the Level cell included, posts the row's change message.
    Message thread only. */
class ButtonLayerSm : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    enum Cell
    {
        keyMap1,
        level,
        keyZoneLow,
        keyZoneHigh,
        cellCount
    };

    static constexpr int rowWidth = 554;
    static constexpr int rowHeight = 32;
    static const juce::Rectangle<int> nameArea;
    static const juce::Rectangle<int> keyboardArea;
    static const ProgramCellSpec cellSpecs[cellCount];

    ButtonLayerSm (MidiCntrState* state, int layerIndex);
    ~ButtonLayerSm() override;

    /** Fills the row from a layer's bytes (the same bytes and name rule as the large row)
        and shows it; repaints the name and keyboard areas. */
    void loadLayer (const juce::MemoryBlock& layerBytes);

    TavCont& cell (int index) { return *cells[index]; }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState* state;
    int layerIndex;
    juce::String layerName;
    juce::OwnedArray<TavCont> cells;

private:
    juce::Image keyStripImage, nameBoxImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonLayerSm)
};
