#pragma once

#include "editors/setup/Setp_RowPage.h"

/** The pressure page: the keyboard pressure of the current zone. */
class Setp_Pressure : public Setp_RowPage<Multi_Slider>
{
public:
    static constexpr int pageId = 14;

    explicit Setp_Pressure (MidiCntrState* state) : Setp_RowPage (state, pageId) {}
};
