/*
 * A program-row grid whose double click goes to the registered listeners instead of being queued.
 */
#include "widgets/QelGrid_Prg.h"

namespace
{
constexpr int doubleClickCode = 15;
}

QelGrid_Prg::QelGrid_Prg (ObjBankData* b) : QelGridBase (b, RowLook::program)
{
}

void QelGrid_Prg::addListener (PrGridListener* listener)
{
    listeners.add (listener);
}

void QelGrid_Prg::removeListener (PrGridListener* listener)
{
    listeners.remove (listener);
}

void QelGrid_Prg::doubleClicked()
{
    // Captured by value, so each listener gets the same selected slot.
    const int value = selectedId;
    listeners.call ([this, value] (PrGridListener& l) { l.gridEvent (this, doubleClickCode, value); });
}
