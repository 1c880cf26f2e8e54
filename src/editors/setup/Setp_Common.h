#pragma once

#include "editors/program/ProgramCellSpec.h"
#include "widgets/ControlEventQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TavCont;

/** The COMMON page of the setup editor: the AUX FX and QB8 channels, what the pads control,
    and the tempo of zone 0 with its clock source. Every control sends the user's change
    itself; the page only reads the multi being edited (on loadZone and on a press on the
    page) and never writes it. Value-list requests go to the editor through the page's
    queue. Message thread only. */
class Setp_Common : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    enum Cell
    {
        auxFxChannel,
        qb8Channel,
        padsControl,
        clockSource,
        tempo,
        fraction,
        cellCount
    };

    static constexpr int pageWidth = 840;
    static constexpr int pageHeight = 500;
    static const ProgramCellSpec cellSpecs[cellCount];

    explicit Setp_Common (MidiCntrState* state);
    ~Setp_Common() override;

    /** Reads every control from the multi (the tempo from zone 0), then the tempo rule. */
    void loadZone();
    /** Tempo and Fraction are shown only with the internal clock. */
    void applyTempoRule();

    TavCont& cell (int index) { return *cells[index]; }

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState* state;
    ControlEventQueue events{*this};
    int listCellIndex = 0;
    juce::OwnedArray<TavCont> cells;
    float fontScale = 1.0f;
    juce::Point<int> origin{20, 20};

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Common)
};
