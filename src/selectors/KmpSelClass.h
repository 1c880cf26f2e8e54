#pragma once

#include "selectors/SimpleSelClass.h"

/** The key map selector: the simple selector over the key map bank. */
class KmpSelClass : public SimpleSelClass
{
public:
    explicit KmpSelClass (MidiCntrState* state);

    /** Bank type 133, list id 133, screen code 118, parked at x -3300. */
    static const Member memberData;
};
