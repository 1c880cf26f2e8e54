/*
 * Supplies the song selector's Member values and hands them to SimpleSelClass.
 */
#include "selectors/SngSelClass.h"

const SimpleSelClass::Member SngSelClass::memberData{112, 112, 124, -3700, {116, 30}};

SngSelClass::SngSelClass (MidiCntrState* state) : SimpleSelClass (state, memberData)
{
}
