#pragma once

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>

class ArpSeqRow;
class MidiCntrState;

/** The arpeggiator's step sequencer: four rows of 54-pixel steps (note, velocity, duration,
    beat) under a band of step numbers. One row is expanded and shows value bars; the others
    are collapsed. A press on a collapsed row, or between the rows in its band, expands it.
    The arpeggiator page fills, scrolls and places the container. It posts no change
    messages. Message thread only. */
class SeqArp_Cont : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    /** The row codes of expandRow: the index of the row's top in rowTops. */
    static constexpr int noteCode = 4, velocityCode = 6, durationCode = 8, beatCode = 10;
    static constexpr int initialSteps = 48;

    explicit SeqArp_Cont (MidiCntrState* state);
    ~SeqArp_Cont() override;

    /** The row of ArpDataBlock::StepRow order (note, velocity, duration, beat). */
    ArpSeqRow& row (int index) { return *rows[(size_t)index]; }

    void setStepCount (int count);
    void scrollToStep (int firstStep);
    void expandRow (int rowCode);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState* state;
    int stepCount = initialSteps;
    std::array<int, 4> rowHeights{};
    std::array<int, 13> rowTops{};
    int firstVisibleStep = 0;

private:
    static int codeOfRow (int index) { return noteCode + 2 * index; }
    void placeRows();

    std::array<std::unique_ptr<ArpSeqRow>, 4> rows;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqArp_Cont)
};
