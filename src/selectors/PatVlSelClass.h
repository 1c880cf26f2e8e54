#pragma once

#include "selectors/SimpleSelClass.h"

/** The velocity pattern selector: the simple selector over the velocity pattern bank. */
class PatVlSelClass : public SimpleSelClass
{
public:
    explicit PatVlSelClass (MidiCntrState* state);

    /** Bank type 164, list id 164, screen code 121, parked at x -3500. */
    static const Member memberData;
};
