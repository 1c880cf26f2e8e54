#pragma once

#include "editors/setup/Setp_RowPage.h"

/** The pads page: pads 1 to 16 of the current zone, scrolled. */
class Setp_Pads : public Setp_RowPage<Multi_Switch>
{
public:
    static constexpr int pageId = 9;

    explicit Setp_Pads (MidiCntrState* state) : Setp_RowPage (state, pageId) {}
};
