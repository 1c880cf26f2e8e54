/*
 * Intonation table selector, built as a simple selector from memberData.
 */
#include "selectors/PatInSelClass.h"

const SimpleSelClass::Member PatInSelClass::memberData{103, 103, 119, -3400, {160, 44}};

PatInSelClass::PatInSelClass (MidiCntrState* state) : SimpleSelClass (state, memberData)
{
}
