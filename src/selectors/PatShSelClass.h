#pragma once

#include "selectors/SimpleSelClass.h"

/** The shift pattern selector: the simple selector over the shift pattern bank. */
class PatShSelClass : public SimpleSelClass
{
public:
    explicit PatShSelClass (MidiCntrState* state);

    /** Bank type 163, list id 163, screen code 120, parked at x -3900. */
    static const Member memberData;
};
