#pragma once

#include "editors/setup/Setp_RowPage.h"

/** The KNOB page: knobs 1 to 15 of the current zone, scrolled. */
class Setp_Knobs : public Setp_RowPage<Multi_Slider>
{
public:
    static constexpr int pageId = 17;

    explicit Setp_Knobs (MidiCntrState* state) : Setp_RowPage (state, pageId) {}
};
