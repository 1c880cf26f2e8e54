#pragma once

#include "link/MidiCntrState.h"

/** A screen on show stores its code in the state object: the previous code takes the current
    one, unless the code is already the current one, so that a screen laid out again (or
    opened again over itself) keeps the screen it returns to. */
inline void storeScreenCode (MidiCntrState& state, int code) noexcept
{
    if (code == state.screenCode)
        return;
    state.previousScreenCode = state.screenCode;
    state.screenCode = code;
}
