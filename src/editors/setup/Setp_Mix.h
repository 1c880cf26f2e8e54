#pragma once

#include "widgets/ControlEventQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TavCont;

/** The MIX page of the setup editor: five columns, zones 1 to 5, each with the zone's
    Status, program, volume, pan and transpose; a column's other controls show only while
    its Status is "Active". Every edit is stored into the multi being edited and sent; the
    page is loaded column by column as the zone replies arrive. Message thread only. */
class Setp_Mix : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int columns = 5;
    enum Row
    {
        statusRow,
        programRow,
        volumeRow,
        panRow,
        transposeRow,
        rowCount
    };

    explicit Setp_Mix (MidiCntrState* state);
    ~Setp_Mix() override;

    /** Reads the five controls of one column from that zone of the multi. */
    void loadColumn (int zone);
    /** For a Status control: the Status rule on every column and a repaint. */
    void enableColumn (juce::ChangeBroadcaster* source);
    /** Shows each column's other controls exactly when its Status is "Active". */
    void applyStatusRule();

    TavCont& control (int row, int zone);

    void paint (juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState* state;
    int columnStep = 164;
    int boxWidth = 160;
    ControlEventQueue events{*this};
    int listColumn = 0;
    int listCellIndex = 0;
    juce::Array<TavCont*> statusCells, volumeCells, panCells, programCells, transposeCells;
    float fontScale = 1.0f;
    juce::Point<int> origin{8, 10};

private:
    juce::Array<TavCont*>& rowCells (int row);
    juce::OwnedArray<TavCont> owned;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Mix)
};
