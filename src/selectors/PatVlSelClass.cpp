/*
 * Velocity pattern selector, built as a simple selector from memberData.
 */
#include "selectors/PatVlSelClass.h"

const SimpleSelClass::Member PatVlSelClass::memberData{164, 164, 121, -3500, {160, 44}};

PatVlSelClass::PatVlSelClass (MidiCntrState* state) : SimpleSelClass (state, memberData)
{
}
