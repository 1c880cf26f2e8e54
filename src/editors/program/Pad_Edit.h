#pragma once

#include "editors/program/ProgramCellSpec.h"
#include "widgets/ControlEventQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

class LscrollClass;
class MidiCntrState;
class Pad_Cntrol;
class QelBut;
class TavCont;

/** The pads page of the layered program editor: whether and how the program controls the
    instrument's 16 pads, their channel and program, the velocity mode, and one panel per pad
    in a 4 x 4 grid that the scroll bar moves by whole rows. Every cell sends the user's change
    itself; the page passes value-list requests (kind 19) on to the editor through its own
    queue and names the cell that asked in listCellIndex: 0..4 a settings cell, 1000 + 100 x
    panel + cell a cell of a pad panel. The editor registers on the EXIT button and deletes
    the page when it is pressed. Message thread only. */
class Pad_Edit : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    enum Cell
    {
        padsControl,
        padsChannel,
        padsProgram,
        velocityMode,
        singlePadMode,
        cellCount
    };

    static constexpr int padCount = 16;
    static constexpr int headerWidth = 944;
    static constexpr int headerHeight = 106;
    static constexpr int topBandHeight = 160;
    static constexpr int exitButtonId = 1111;
    /** listCellIndex of a pad panel's cell: panelCellBase + 100 x panel + cell. */
    static constexpr int panelCellBase = 1000;
    /** The settings cells, each read through its display type from the pad settings. */
    static const ProgramCellSpec cellSpecs[cellCount];

    explicit Pad_Edit (MidiCntrState* state);
    ~Pad_Edit() override;

    /** Binds every cell (the settings cells and all pad cells) to the channel. */
    void setChannel (int channel);
    /** Reloads the whole page from the pad settings of the page's channel. */
    void loadSettings();
    /** Shows or hides the other settings, the panels and the scroll bar for "Pads Control"
        (the panels only for 2); "Pads Program" only for a "Pads Channel" of 0 or more. */
    void applyPadsControl (bool repaintHeader);
    /** Shows the panels' velocity cells for a "Velocity Mode" below 0. */
    void applyVelocityMode();
    /** Places the 16 panels for a scroll position: whole rows of 282 pixels, rows scrolled
        past parked far above the page. */
    void layoutPanels (int scrollPosition);
    /** The scroll position a release at position p settles on: the nearest multiple of 50,
        an exact half down. */
    static int snappedPosition (int position);

    /** The cell that listCellIndex names, or nullptr when it names none. */
    TavCont* cellAt (int index);

    TavCont& cell (int index) { return *cells[index]; }
    Pad_Cntrol& panel (int index) { return *panels[index]; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState* state;
    int channel = 0;
    juce::OwnedArray<TavCont> cells;
    juce::OwnedArray<Pad_Cntrol> panels;
    std::unique_ptr<LscrollClass> scrollBar;
    std::unique_ptr<QelBut> exitButton;
    ControlEventQueue events{*this};
    int listCellIndex = 0;

private:
    void settingChanged (int cellIndex);
    void repaintTopBand();

    juce::Image headerBackground;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Pad_Edit)
};
