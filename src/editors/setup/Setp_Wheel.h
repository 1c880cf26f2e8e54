#pragma once

#include "editors/setup/Setp_RowPage.h"

/** The WHEEL page: pitch wheel up and down and the modulation wheel of the current zone. */
class Setp_Wheel : public Setp_RowPage<Multi_Slider>
{
public:
    static constexpr int pageId = 2;

    explicit Setp_Wheel (MidiCntrState* state) : Setp_RowPage (state, pageId) {}
};
