/*
 * Shift pattern selector, built as a simple selector from memberData.
 */
#include "selectors/PatShSelClass.h"

const SimpleSelClass::Member PatShSelClass::memberData{163, 163, 120, -3900, {160, 44}};

PatShSelClass::PatShSelClass (MidiCntrState* state) : SimpleSelClass (state, memberData)
{
}
