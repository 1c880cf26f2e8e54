#pragma once

#include "widgets/ControlEventQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

class LscrollClass;
class MidiCntrState;
class TavCont;

/** The MULTI FX page of the setup editor: per zone column the FX allocation and the levels
    of the two AUX effects, and per AUX effect its override switch, FX chain and modulation
    source, all from the multi's common block. Shows as many columns as the multi has zones,
    eight at a time; a half switch flips between columns 1-8 and 9-16 when more than seven
    zones exist. Every control sends the user's change itself; the page never writes the
    multi. Message thread only. */
class Setp_FX : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int columns = 16;
    static constexpr int allocationStart = 0;
    static constexpr int aux1LevelStart = 16;
    static constexpr int aux1Row = 32;
    static constexpr int aux2LevelStart = 35;
    static constexpr int aux2Row = 51;
    static constexpr int controlCount = 54;
    enum RowControl
    {
        overrideSwitch,
        chain,
        modulation
    };

    explicit Setp_FX (MidiCntrState* state);
    ~Setp_FX() override;

    /** Reads the AUX rows and every column below the zone count from the multi. */
    void loadZone();
    /** Places the columns of one half (0: 1-8, 1: 9-16) and moves the others off the page. */
    void showColumnHalf (int half);
    /** The multi's zone count: common byte 67 (49 in the older layout), 0 when too short. */
    int zoneCount() const;

    TavCont& control (int index) { return *controls[index]; }
    TavCont& allocation (int column) { return *controls[allocationStart + column]; }
    TavCont& aux1Level (int column) { return *controls[aux1LevelStart + column]; }
    TavCont& aux2Level (int column) { return *controls[aux2LevelStart + column]; }

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState* state;
    ControlEventQueue events{*this};
    int listCellIndex = 0;
    juce::OwnedArray<TavCont> controls;
    float fontScale = 1.0f;
    bool upperHalf = false;
    std::unique_ptr<LscrollClass> halfSwitch;
    juce::Point<int> columnOrigin{50, 30};
    int columnStep = 98;

private:
    TavCont* addControl (const char* label, int id, int group, int addr2, int addr3, int style, juce::Rectangle<int> r,
                         int minimum, int maximum, int displayType);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_FX)
};
