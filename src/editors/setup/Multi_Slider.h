#pragma once

#include "editors/setup/SetupZoneRow.h"

/** One entry of the current zone's controller table (pitch wheel, modulation wheel, pedal,
    knobs, sliders) as a row of seven cells. Every cell sends the user's change itself; the
    row never writes the multi. Entry Position and Exit Value go to all sixteen zones. The
    page listens to the cells directly. Message thread only. */
class Multi_Slider : public SetupZoneRow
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

    /** The user changed Mode: a new mode shows or hides the cells and asks the instrument
        for the whole zone; an unchanged one does nothing. */
    void modeChanged (int newMode);

    void paint (juce::Graphics&) override;

protected:
    void cellLoaded (int cell) override;

private:
    void applyMode (int newMode);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Multi_Slider)
};
