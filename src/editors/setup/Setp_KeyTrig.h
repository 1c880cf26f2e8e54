#pragma once

#include "editors/setup/Setp_RowPage.h"

/** The key trigger page: the twelve key triggers of the current zone, scrolled (the rows move twice as far as the bar).
 */
class Setp_KeyTrig : public Setp_RowPage<Multi_Key>
{
public:
    static constexpr int pageId = 12;

    explicit Setp_KeyTrig (MidiCntrState* state) : Setp_RowPage (state, pageId) {}
};
