#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class ButtonLayerSm;
class MidiCntrState;

/** The layer copy page's panel of 32 small layer rows (40 pixels apart). A click on a row
    selects it: the row is marked, and the panel posts its change message. No row is
    marked until the first click. Message thread only. */
class LayerSumSm : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int rowCount = 32;
    static constexpr int rowPitch = 40;

    explicit LayerSumSm (MidiCntrState* state);
    ~LayerSumSm() override;

    ButtonLayerSm& row (int index) { return *rows[index]; }

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState* state;
    bool noSelection = true;
    int selectedRow = 0;
    juce::OwnedArray<ButtonLayerSm> rows;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LayerSumSm)
};
