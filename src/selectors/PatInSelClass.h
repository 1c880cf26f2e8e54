#pragma once

#include "selectors/SimpleSelClass.h"

/** The intonation table selector: the simple selector over the intonation table bank. */
class PatInSelClass : public SimpleSelClass
{
public:
    explicit PatInSelClass (MidiCntrState* state);

    /** Bank type 103, list id 103, screen code 119, parked at x -3400. */
    static const Member memberData;
};
