#pragma once

#include "widgets/ControlEventQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ButtonLayerClass;
class LscrollClass;
class MidiCntrState;

/** The layered program editor's panel of 32 layer rows with a vertical scroll bar. Rows
    are 50 pixels apart; while the bar is worked the rows follow it pixel by pixel, and on
    release they snap to whole rows. The rows' value-list requests (kind 19) are passed on
    to the editor through the panel's queue, with the row and cell they came from.
    Message thread only. */
class LayerSumCont : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int rowCount = 32;
    static constexpr int rowPitch = 50;

    explicit LayerSumCont (MidiCntrState* state);
    ~LayerSumCont() override;

    /** The offset the rows snap to when the bar is released at position p: whole rows,
        the next one when p lies more than half a row past the last. */
    static int snappedOffset (int position);

    /** Places row i at (0, 50 i - scrollOffset, 898, 46). */
    void placeRows();

    ButtonLayerClass& row (int index) { return *rows[index]; }

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    /** The wheel over the rows scrolls the list one row per notch, down for a downward turn,
        while it has more rows than it shows. */
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState* state;
    int scrollOffset = 0;
    std::unique_ptr<LscrollClass> scrollBar;
    int listCellIndex = 0;
    int listRowIndex = 0;
    juce::OwnedArray<ButtonLayerClass> rows;
    ControlEventQueue events{*this};

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LayerSumCont)
};
