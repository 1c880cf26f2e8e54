#pragma once

#include "editors/program/ProgramCellSpec.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class MidiCntrState;
class ObjMultiClass;
class TavCont;
class ZoneKeyClass;
class courtain;

/** The compact overview of the first five zones of a multi: per zone a row with its number,
    its Program Assign, its key range as two cells and a key strip, and a dark cover over a
    zone that is not active. In editing mode the key-range cells and strips are live: a change
    sends the zone's key range. In picking mode a click anywhere on a row only selects it and
    tells the owner (a change message; the owner reads selectedRow); the cells then stay
    unbound, so that nothing the user does on the overview reaches the instrument. Nothing is
    ever written into the multi. Message thread only. */
class ZonesArray : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    enum Cell
    {
        programAssign,
        keyZoneLow,
        keyZoneHigh,
        status,
        cellsPerRow
    };

    static constexpr int rowCount = 5;
    static constexpr int rowPitch = 28;
    static constexpr int firstRowY = 11;
    /** Every cell's position is given for row 0; row i lies rowPitch x i lower. */
    static const ProgramCellSpec cellSpecs[cellsPerRow];
    static constexpr int overviewWidth = 594, overviewHeight = 136;
    static constexpr juce::uint32 overviewColour = 0xff10181e;

    ZonesArray (MidiCntrState* state, bool picking);
    ~ZonesArray() override;

    /** Shows the multi's first five zones: program, Status and key range of each zone in use,
        the rows beyond the zone count hidden, the covers over the zones in use that are not
        active. */
    void loadMulti (ObjMultiClass& multi);
    /** Hides and shows again the cells and strips of all five rows, then repaints. */
    void refreshRows();

    TavCont& cell (int row, int which) { return *cells[(size_t)row][(size_t)which]; }
    ZoneKeyClass& strip (int row) { return *strips[(size_t)row]; }
    courtain& cover (int row) { return *covers[(size_t)row]; }
    bool isPicking() const noexcept { return picking; }

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override {}
    void mouseDown (const juce::MouseEvent&) override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState* state;
    /** The selected row 0..4, or -1; the owner reads it and sets it back. */
    int selectedRow = -1;
    int zoneCount = 1;

private:
    void selectRow (int row);
    void showKeyRange (int row);
    /** Sets the row's cells back to what the multi holds (picking mode). */
    void restoreRow (int row);

    bool picking;
    std::array<std::array<std::unique_ptr<TavCont>, cellsPerRow>, rowCount> cells;
    std::array<std::unique_ptr<courtain>, rowCount> covers;
    std::array<std::unique_ptr<ZoneKeyClass>, rowCount> strips;
    /** What the last load read per row: program, low, high. */
    std::array<std::array<int, 3>, rowCount> loaded{};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZonesArray)
};
