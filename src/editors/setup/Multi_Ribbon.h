#pragma once

#include "editors/setup/SetupCellRow.h"

/** One section of the ribbon as a row of nine cells: the section's configuration, spring
    and centre (bytes of the multi's common block) and its controller assignment (controller
    entry 11 + sector of zone 0). Always zone 0, whichever zone is selected. Every cell sends
    the user's change itself; the page listens to the cells. Message thread only. */
class Multi_Ribbon : public SetupCellRow
{
public:
    enum Cell
    {
        configuration,
        spring,
        center,
        destination,
        scale,
        add,
        curve,
        entry,
        exit,
        cellCount
    };

    static constexpr int rowHeight = 130;
    /** The cells of sector 0; sector s adds 4 s (common cells) or 10 s (entry cells) to the
        control id and s to the entry address. */
    static const ProgramCellSpec cellSpecs[cellCount];

    Multi_Ribbon (MidiCntrState* state, const juce::String& name, int sector);
    ~Multi_Ribbon() override;

    /** Reads every cell from the multi being edited (zone 0). */
    void reload();

    void paint (juce::Graphics&) override;

    int sector;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Multi_Ribbon)
};
