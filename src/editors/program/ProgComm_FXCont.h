#pragma once

#include "editors/program/ProgramCellSpec.h"
#include "widgets/ControlEventQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TavCont;

/** The "Program FX" strip (944 x 106) of both program editors: the FX chains of the insert
    slot and the two aux slots, the two aux send levels with their pre/post switches and the
    two "Mod:" values of the program on one channel. One table of cells drives building,
    loading and binding. A send level and its pre/post switch share one program byte (111 or
    112): each sends through its send type, which merges its part into that byte. A click on
    a chain cell asks the main screen, through the editor, for the FX chain selector; the
    page only relays the kind-19 word. Message thread only. */
class ProgComm_FXCont : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    enum Cell
    {
        insertChain,
        send1,
        send2,
        mod1,
        mod2,
        aux1Chain,
        aux2Chain,
        type1,
        type2,
        insertOutput,
        aux1Output,
        aux2Output,
        aux1PrePost,
        aux2PrePost,
        cellCount
    };

    static constexpr int pageWidth = 944;
    static constexpr int pageHeight = 106;
    static constexpr int typeByte = 108;
    static const ProgramCellSpec cellSpecs[cellCount];

    explicit ProgComm_FXCont (MidiCntrState* state);
    ~ProgComm_FXCont() override;

    /** Binds every cell to the channel and sets it silently from the channel's program;
        each send cell takes its range and value text from its type bit first. */
    void loadChannel (int channel);

    /** The FX chain slot a value-list request of this control id opens the chain selector
        for (0 insert, 3 Aux 1, 6 Aux 2), or -1 for a cell that takes a value list. */
    static int chainSlotForControl (int controlId);

    /** Sets a send cell's range and value text for its send type (1: 0..100 in percent,
        0: 0..120) and then its level from the channel's program. */
    void configureSend (int sendCell, int sendType);

    TavCont& cell (int index) { return *cells[index]; }

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState* state;
    int channel = 0;
    int listCellIndex = 0;
    ControlEventQueue events{*this};
    juce::OwnedArray<TavCont> cells;
    float scale = 1.0f;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgComm_FXCont)
};
