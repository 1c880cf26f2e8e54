#pragma once

#include "editors/program/ProgramCellSpec.h"
#include "widgets/ControlEventQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TavCont;
class ZoneKeyClass;

/** The riff page of the setup editor: the riff of the current zone as 22 cells and three
    key strips (trigger range, release range, root note). Every cell sends the user's change
    itself; the page keeps the range pairs in order on screen, shows the riff's cells only
    while it is active (Tempo only for a fixed tempo) and hands value-list requests to the
    editor through `events`. A dragged strip changes the cells on screen only. It never
    writes the multi. Message thread only. */
class Setp_Riff : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    enum Cell
    {
        active,
        song,
        loop,
        recChannel,
        transpose,
        rootNote,
        triggerLow,
        triggerHigh,
        releaseLow,
        releaseHigh,
        condRel,
        local,
        syncZone,
        syncType,
        relSyncZone,
        relSyncType,
        tempoSource,
        srcTrack,
        velocity,
        duration,
        tickOffset,
        tempo,
        cellCount
    };

    static constexpr int pageId = 5;
    static constexpr int riffGroup = 35;
    static constexpr int riffReadBase = 256;
    static constexpr int stripWidth = 505;
    /** Positions are relative to the cell origin (30, 10). */
    static const ProgramCellSpec cellSpecs[cellCount];
    /** Whether the page (true) or the cell paints the cell's caption. */
    static const bool captionByPage[cellCount];

    explicit Setp_Riff (MidiCntrState* state);
    ~Setp_Riff() override;

    /** Binds every cell to the zone, reads it from the zone's riff block, sets the strips
        and applies the active rule. */
    void loadZone (int zone);
    /** The rectangle the editor gives the page. */
    void setLayout (juce::Rectangle<int> r) { layout = r; }
    /** The cell of the last value-list request, or nullptr. */
    TavCont* valueListCell() const { return cells[listCellIndex]; }

    TavCont& cell (int index) { return *cells[index]; }
    bool isActive() const;

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState* state;
    ControlEventQueue events{*this};
    int listCellIndex = 0;
    juce::OwnedArray<TavCont> cells;
    std::unique_ptr<ZoneKeyClass> triggerStrip, releaseStrip, rootStrip;
    float textScale = 1.0f;
    juce::Point<int> origin{30, 10};
    juce::Rectangle<int> layout{-55, 20, 840, 500};

private:
    void buildCells();
    void applyActiveRule();
    void applyTempoSourceRule();
    void orderRange (int lowCell, int highCell, ZoneKeyClass& strip);
    void showRange (ZoneKeyClass& strip, int low, int high);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Riff)
};
