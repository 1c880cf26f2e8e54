#pragma once

#include "editors/setup/Setp_RowPage.h"

/** The CC PEDAL page: the controller pedal of the current zone. */
class Setp_CCPedal : public Setp_RowPage<Multi_Slider>
{
public:
    static constexpr int pageId = 13;

    explicit Setp_CCPedal (MidiCntrState* state) : Setp_RowPage (state, pageId) {}
};
