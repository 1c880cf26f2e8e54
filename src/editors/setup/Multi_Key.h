#pragma once

#include "editors/setup/SetupSwitchRow.h"

/** One key trigger of the current zone (switch-table entries 18 to 29) as a row of 26 cells:
    the switch row's design with "Do" and "Key" added and a Mode that also offers notes or
    chord. Every cell sends the user's change itself (Destination once); the row never
    writes the multi. The page listens to the cells directly. Message thread only. */
class Multi_Key : public SetupSwitchRow
{
public:
    enum Cell
    {
        mode,
        type,
        doWhat,
        key,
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

    static constexpr int tableGroup = 111;
    static constexpr int tableAddress = 3;
    static constexpr int rowHeight = 110;
    static const ProgramCellSpec cellSpecs[cellCount];

    Multi_Key (MidiCntrState* state, const juce::String& name, int slot);
    ~Multi_Key() override;

    /** A new mode shows or hides the cells; then with request asks the instrument for the
        zone, without it repaints. An unchanged mode does nothing. */
    void modeChanged (int newMode, bool request) override;

    void paint (juce::Graphics&) override;

private:
    void applyMode (int newMode);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Multi_Key)
};
