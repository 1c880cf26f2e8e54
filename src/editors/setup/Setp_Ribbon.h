#pragma once

#include "editors/setup/Multi_Ribbon.h"
#include "editors/setup/SetupRowList.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TavCont;

/** The ribbon page of the setup editor: the number of sections and three section rows. The
    ribbon's settings do not follow the zone buttons: the page always reads and addresses
    zone 0 and the multi's common block. Only the sections cell writes the multi image; the
    sector cells send their changes and keep them until the next reload. Value-list requests
    go to the editor through `events`. Message thread only. */
class Setp_Ribbon : public SetupRowList<Multi_Ribbon>
{
public:
    static constexpr int pageId = 18;
    static constexpr int sectorCount = 3;

    explicit Setp_Ribbon (MidiCntrState* state);
    ~Setp_Ribbon() override;

    /** Reads the sections cell, shows sectors 2 and 3 only with three sections, and reads
        every sector cell (zone 0). */
    void reload();
    /** Puts the rows at (0, 100 + 130 s, 780, 130). */
    void placeRows();

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState* state;
    std::unique_ptr<TavCont> sections;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Ribbon)
};
