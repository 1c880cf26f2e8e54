#pragma once

#include "editors/setup/Multi_Ribbon.h"
#include "widgets/ControlEventQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TavCont;

/** The ribbon page of the setup editor: the number of sections and three section rows. The
    ribbon's settings do not follow the zone buttons: the page always reads and addresses
    zone 0 and the multi's common block. Only the sections cell writes the multi image; the
    sector cells send their changes and keep them until the next reload. Value-list requests
    go to the editor through `events`. Message thread only. */
class Setp_Ribbon : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    static constexpr int pageId = 18;
    static constexpr int sectorCount = 3;

    explicit Setp_Ribbon (MidiCntrState* state);
    ~Setp_Ribbon() override;

    /** Reads the sections cell, shows sectors 2 and 3 only with three sections, and reads
        every sector cell (zone 0). */
    void reload();
    /** The rectangle the editor gives the page. */
    void setLayout (juce::Rectangle<int> r) { layout = r; }
    /** Puts the rows at (0, 100 + 130 s, 780, 130). */
    void placeRows();
    /** The cell of the last value-list request, or nullptr. */
    TavCont* valueListCell() const;

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState* state;
    ControlEventQueue events{*this};
    int listRowIndex = 0;
    int listCellIndex = 0;
    std::unique_ptr<TavCont> sections;
    juce::OwnedArray<Multi_Ribbon> rows;
    int rowCount = sectorCount;
    float textScale = 1.0f;
    juce::Rectangle<int> layout{-55, 20, 840, 500};

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Ribbon)
};
