/*
 * A simple selector configured entirely by one constant member record.
 */
#include "selectors/AlgSelClass.h"

const SimpleSelClass::Member AlgSelClass::memberData{149, 0, 116, -3100, {160, 44}};

AlgSelClass::AlgSelClass (MidiCntrState* state) : SimpleSelClass (state, memberData)
{
}
