/*
 * Wires the multi selector's grid to one state object's setup bank data and multi-info bank.
 */
#include "widgets/QelGrid_Mlt.h"

#include "link/MidiCntrState.h"
#include "model/ObjSetupBankClass.h"

namespace
{
ObjBankData* qelGridMltMultiBank (MidiCntrState* state)
{
    // Returns null when either link is missing, so the base gets no bank.
    if (state == nullptr || state->objectStore.setupBank == nullptr)
        return nullptr;
    return &state->objectStore.setupBank->bankData;
}
} // namespace

QelGrid_Mlt::QelGrid_Mlt (MidiCntrState* s) : QelGridBase (qelGridMltMultiBank (s), RowLook::multi), state (s)
{
    infoBank = state != nullptr ? &state->objectStore.multiInfoBank.bankData : nullptr;
}
