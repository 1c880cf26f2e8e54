/*
 * Key map selector, built as a simple selector from memberData.
 */
#include "selectors/KmpSelClass.h"

const SimpleSelClass::Member KmpSelClass::memberData{133, 133, 118, -3300, {160, 44}};

KmpSelClass::KmpSelClass (MidiCntrState* state) : SimpleSelClass (state, memberData)
{
}
