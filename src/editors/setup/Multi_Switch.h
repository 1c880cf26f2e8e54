#pragma once

#include "editors/setup/SetupSwitchRow.h"

/** One entry of the current zone's switch table (switches, pedal switches, pads) as a row of
    24 cells: mode and type, the destination with its on and off values and entry and exit
    states, or the velocity with eight keys and their eight velocities. Every cell sends the
    user's change itself (Destination a second time on its linked parameter); the row never
    writes the multi. Message thread only. */
class Multi_Switch : public SetupSwitchRow
{
public:
    enum Cell
    {
        mode,
        type,
        destination,
        onValue,
        offValue,
        entryState,
        exitState,
        velocity,
        firstKey,
        firstVel = firstKey + 8,
        cellCount = firstVel + 8
    };

    static constexpr int tableGroup = 39;
    static constexpr int tableAddress = 3;
    static const ProgramCellSpec cellSpecs[cellCount];

    Multi_Switch (MidiCntrState* state, const juce::String& name, int slot);
    ~Multi_Switch() override;

    /** Applies the visibility of a new mode; with request asks the instrument for the zone,
        without it repaints. */
    void modeChanged (int newMode, bool request) override;

    void paint (juce::Graphics&) override;

private:
    void applyMode (int newMode);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Multi_Switch)
};
