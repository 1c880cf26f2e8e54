#pragma once

#include "selectors/SimpleSelClass.h"

/** The algorithm selector: the simple selector over the algorithm bank. */
class AlgSelClass : public SimpleSelClass
{
public:
    explicit AlgSelClass (MidiCntrState* state);

    /** Bank type 149, list id 0, screen code 116, parked at x -3100. */
    static const Member memberData;
};
