#pragma once

#include "editors/setup/Setp_RowPage.h"

/** The SWITCH page: the sequencer, variation and arpeggiator switches and switches 1 to 15 of the current zone,
 * scrolled. */
class Setp_Switches : public Setp_RowPage<Multi_Switch>
{
public:
    static constexpr int pageId = 4;

    explicit Setp_Switches (MidiCntrState* state) : Setp_RowPage (state, pageId) {}
};
