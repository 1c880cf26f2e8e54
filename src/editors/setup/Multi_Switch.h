#pragma once

#include "editors/program/ProgramCellSpec.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TavCont;

/** One entry of the current zone's switch table (switches, pedal switches, pads) as a row of
    24 cells: mode and type, the destination with its on and off values and entry and exit
    states, or the velocity with eight keys and their eight velocities. Every cell sends the
    user's change itself (Destination a second time on its linked parameter); the row never
    writes the multi. Message thread only. */
class Multi_Switch : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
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

    /** Binds every cell to the zone and sets it silently from the zone's table entry. */
    void loadZone (int zone);
    /** Applies the visibility of a new mode; with request asks the instrument for the zone,
        without it repaints. */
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
    juce::OwnedArray<TavCont> cells;
    int xOffset = 0;
    float textScale = 1.0f;
    int velocityState = 0;

private:
    void applyMode (int newMode);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Multi_Switch)
};
