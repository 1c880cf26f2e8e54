#pragma once

#include "editors/setup/Setp_RowPage.h"

/** The SW PEDAL page: the pedal switches of the current zone (the second pedal's rows are loaded but hidden). */
class Setp_PedalSW : public Setp_RowPage<Multi_Switch>
{
public:
    static constexpr int pageId = 8;

    explicit Setp_PedalSW (MidiCntrState* state) : Setp_RowPage (state, pageId) {}
};
