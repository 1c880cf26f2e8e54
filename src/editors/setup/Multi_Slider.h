#pragma once

#include "editors/program/ProgramCellSpec.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TavCont;

/** One entry of the current zone's controller table (pitch wheel, modulation wheel, pedal,
    knobs, sliders) as a row of seven cells. Every cell sends the user's change itself; the
    row never writes the multi. Entry Position and Exit Value go to all sixteen zones. The
    page listens to the cells directly. Message thread only. */
class Multi_Slider : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    enum Cell
    {
        mode,
        destination,
        scale,
        add,
        curve,
        entryPosition,
        exitValue,
        cellCount
    };

    static constexpr int tableGroup = 37;
    static constexpr int tableAddress = 2;
    static const ProgramCellSpec cellSpecs[cellCount];

    Multi_Slider (MidiCntrState* state, const juce::String& name, int slot);
    ~Multi_Slider() override;

    /** Binds every cell to the zone and sets it silently from the zone's table entry. */
    void loadZone (int zone);
    /** The user changed Mode: a new mode shows or hides the cells and asks the instrument
        for the whole zone; an unchanged one does nothing. */
    void modeChanged (int newMode);

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    MidiCntrState* state;
    juce::String name;
    int slot;
    int modeState = -2;
    juce::OwnedArray<TavCont> cells;
    int xOffset = 0;
    float textScale = 1.0f;

private:
    void applyMode (int newMode);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Multi_Slider)
};
