#pragma once

#include "editors/program/ProgramCellSpec.h"
#include "widgets/ControlEventQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

class LscrollClass;
class MidiCntrState;
class TavCont;
class ZoneKeyClass;

/** The ZONE page of the setup editor: every parameter of one zone as 30 cells, with a key
    range strip and a velocity range bar. Each cell sends the user's change itself; the page
    keeps the pairs of range cells in order on screen, shows or hides cells by Status and
    Velocity Mode and hands value-list requests to the editor through its queue. It never
    writes the multi. Message thread only. */
class Setp_Zone : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    enum Cell
    {
        status,
        channel,
        destination,
        midiBank,
        midiProgram,
        entryProgChange,
        bankMode,
        keyZoneLow,
        keyZoneHigh,
        noteMap,
        transpose,
        volume,
        pan,
        programAssign,
        pitchBendUp,
        pitchBendDown,
        velocityMode,
        velocityFixed,
        scale,
        offset,
        velocityCurve,
        velocityLow,
        velocityHigh,
        arpOnOff,
        singlePad,
        auxPitchBendUp,
        auxPitchBendDown,
        chnOutGain,
        inputChannel,
        output,
        cellCount
    };

    static constexpr int pageWidth = 840;
    static constexpr int pageHeight = 500;
    static const ProgramCellSpec cellSpecs[cellCount];
    /** Whether the page (true) or the cell paints the cell's label. */
    static const bool labelByPage[cellCount];

    explicit Setp_Zone (MidiCntrState* state);
    ~Setp_Zone() override;

    /** Binds every cell to the zone and reads it from the multi being edited (Single Pad and
        Output excepted). */
    void loadZone (int zone);
    /** active := Status is 2; every other cell, the strip and the bar follow it. */
    void applyStatusRule();
    /** Cell 17 with a Velocity Mode other than 0, Scale, Offset and Curve with 0. */
    void applyVelocityModeRule();

    TavCont& cell (int index) { return *cells[index]; }

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState* state;
    ControlEventQueue events{*this};
    int zone = 0;
    bool active = false;
    int listCellIndex = 0;
    juce::OwnedArray<TavCont> cells;
    float fontScale = 1.0f;
    std::unique_ptr<ZoneKeyClass> keyStrip;
    std::unique_ptr<LscrollClass> velocityBar;
    juce::Point<int> cellOrigin{30, 10};

private:
    void showKeyRange();
    void showVelocityRange();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Zone)
};
