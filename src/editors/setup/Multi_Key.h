#pragma once

#include "editors/program/ProgramCellSpec.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TavCont;

/** One key trigger of the current zone (switch-table entries 18 to 29) as a row of 26 cells:
    the switch row's design with "Do" and "Key" added and a Mode that also offers notes or
    chord. Every cell sends the user's change itself (Destination once); the row never
    writes the multi. The page listens to the cells directly. Message thread only. */
class Multi_Key : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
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

    /** Binds every cell to the zone and sets it silently from the zone's switch entry. */
    void loadZone (int zone);
    /** A new mode shows or hides the cells; then with request asks the instrument for the
        zone, without it repaints. An unchanged mode does nothing. */
    void modeChanged (int newMode, bool request);
    /** Sets the eight Vel cells from the key velocity table when they are shown. */
    void refreshKeyCells();
    /** Takes a Velocity value: the Vel cells show only for per-key velocities (-1) in mode 1. */
    void applyVelocity (int newVelocity);

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    MidiCntrState* state;
    juce::String name;
    int slot;
    int modeState = -2;
    int velocityState = 0;
    juce::OwnedArray<TavCont> cells;
    int xOffset = 0;
    float textScale = 1.0f;

private:
    void applyMode (int newMode);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Multi_Key)
};
