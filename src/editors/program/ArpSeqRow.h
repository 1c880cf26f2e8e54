#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** One row of step values of the arpeggiator's step sequencer: a 54-pixel cell per step with
    the row's own graphic and a value box. Expanded, a drag in a step's cell changes its value
    and sends it at once; collapsed, a press only posts the change message (the container then
    expands the row). The four rows (ArpSeq_Note, ArpSeq_Vel, ArpSeq_Dur, ArpSeq_Beat) differ
    only in their row description (Spec) and graphic. Message thread only. */
class ArpSeqRow : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    /** What sets the rows apart. */
    struct Spec
    {
        int minimum, maximum;
        int parameter;       // sent as the last address number
        int dragDivisor;     // k of the vertical drag
        int collapsedHeight; // and expanded height
        int expandedHeight;
        float fontSize;
        const char* valuePrefix; // before the value in the value box
        const char* label;       // painted by the container
    };

    static constexpr int stepWidth = 54;
    static constexpr int valueBoxHeight = 20;
    static constexpr int initialSteps = 64;

    ArpSeqRow (MidiCntrState* state, const Spec& spec);
    ~ArpSeqRow() override;

    /** The value of a step; 0 beyond the list. */
    int stepValue (int step) const { return values[step]; }
    /** Stores the values clamped into the range as steps 0.., sets the step count to their
        number (first step 0) and repaints. */
    void loadSteps (const juce::Array<int>& stepValues);
    /** Places the row and makes a new step image of its height. */
    void place (int x, int y, int count);
    /** The step's column is repainted when its value differs from the one painted last. */
    void repaintStepIfChanged (int step);
    /** The value a drag from the press point (px, py) to (x, y) gives, clamped. */
    int dragValue (int valueAtPress, float px, float py, float x, float y) const;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override {}
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}
    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    const Spec spec;
    MidiCntrState* state;
    bool dragging = false;
    bool collapsed = true;
    int pressedStep = -1;
    int valueAtPress = 0;
    juce::Point<float> pressPoint;
    int stepCount = 1;
    int firstStep = 0;
    juce::Array<int> values;
    juce::Array<int> paintedValues;
    juce::Image stepImage;

protected:
    /** The row's own graphic of a step of value v in an image of height h; expanded tells
        whether the bars are drawn. */
    virtual void paintGraphic (juce::Graphics& g, int v, int h, bool expanded) const = 0;

private:
    void paintStep (juce::Graphics& g, int v) const;
    void setStep (int step, int v);
    void sendStep (int step) const;
    int clampToRange (int v) const { return juce::jlimit (spec.minimum, spec.maximum, v); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ArpSeqRow)
};
