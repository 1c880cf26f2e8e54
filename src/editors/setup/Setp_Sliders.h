#pragma once

#include "editors/setup/Setp_RowPage.h"

/** The sliders page: sliders 1 to 9 of the current zone, scrolled. */
class Setp_Sliders : public Setp_RowPage<Multi_Slider>
{
public:
    static constexpr int pageId = 3;

    explicit Setp_Sliders (MidiCntrState* state) : Setp_RowPage (state, pageId) {}
};
