#pragma once

#include "selectors/SimpleSelClass.h"

/** The song selector: the simple selector over the song bank. */
class SngSelClass : public SimpleSelClass
{
public:
    explicit SngSelClass (MidiCntrState* state);

    /** Bank type 112, list id 112, screen code 124, parked at x -3700. */
    static const Member memberData;
};
