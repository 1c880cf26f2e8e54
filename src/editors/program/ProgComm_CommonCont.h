#pragma once

#include "editors/program/ProgramCellSpec.h"
#include "widgets/ControlEventQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TavCont;

/** The "Common" strip of the layered program editor (944 x 106): pitch-bend ranges, output
    gain and pan, drum remap and the mono, legato and portamento flags of the program on one
    channel. One table of cells drives building, loading and binding; every cell sends the
    user's change itself. Value-list requests (kind 19) are passed on to the editor through
    the page's queue. The page keeps no program data: it shows what the last loadChannel read
    plus the user's changes since. Message thread only. */
class ProgComm_CommonCont : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    enum Cell
    {
        pitchBendUp,
        pitchBendDown,
        rate,
        outGain,
        outPanMode,
        outPan,
        globals,
        monophonic,
        legatoPlay,
        portamento,
        attack,
        drumRemap,
        song,
        monoSampleXfade,
        cellCount
    };

    static constexpr int pageWidth = 944;
    static constexpr int pageHeight = 106;
    /** The program flag byte: bit 0 mono, 1 portamento, 2 globals, 3 attack, 4 legato. */
    static constexpr int flagsByte = 61;
    static const ProgramCellSpec cellSpecs[cellCount];

    explicit ProgComm_CommonCont (MidiCntrState* state);
    ~ProgComm_CommonCont() override;

    /** Binds every cell to the channel and sets it silently from the channel's program. */
    void loadChannel (int channel);
    /** Shows the portamento and legato cells only for a mono program, Rate and Attack only
        when portamento is on as well. Hidden cells keep their values. */
    void updateMonoCells();

    TavCont& cell (int index) { return *cells[index]; }

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState* state;
    int channel = 0;
    int listCellIndex = 0;
    ControlEventQueue events{*this};
    juce::OwnedArray<TavCont> cells;
    int scale = 1;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgComm_CommonCont)
};
