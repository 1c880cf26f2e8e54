#pragma once

#include "editors/program/ProgramCellSpec.h"
#include "widgets/ControlEventQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TavCont;

/** The panel of one of the 16 pads on the pads page (218 x 276): "Pad n" with the eight
    note numbers the pad plays and, while the program asks for velocities per key, their
    eight velocities. Every cell sends the user's change itself; the panel passes the
    cells' value-list requests (kind 19) on to the page through its own queue, with the
    index of the cell that asked. Message thread only. */
class Pad_Cntrol : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int keyCount = 8;
    static constexpr int cellCount = 2 * keyCount;
    static constexpr int panelWidth = 218;
    static constexpr int panelHeight = 276;

    /** Key cell k (k = 0..7) and velocity cell k (8 + k): caption, id, group, address, range,
        display type, bounds and style, each cell spaced 30 pixels below the previous. The
        same addresses serve every pad: the instrument is sent no pad number. */
    static ProgramCellSpec cellSpec (int cell);

    Pad_Cntrol (MidiCntrState* state, int padIndex);
    ~Pad_Cntrol() override;

    /** Sets the key and velocity cells silently from the channel's pad settings. */
    void loadPad (int channel);
    /** Shows the eight velocity cells for a velocity mode below 0 (per key) and hides them
        otherwise, then repaints. */
    void showVelocityCells (int velocityMode);

    TavCont& cell (int index) { return *cells[index]; }

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState* state;
    int padIndex;
    float scale = 1.0f;
    juce::OwnedArray<TavCont> cells;
    ControlEventQueue events{*this};
    int listCellIndex = 0;

private:
    juce::Image renderBackground() const;

    juce::Image background;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Pad_Cntrol)
};
