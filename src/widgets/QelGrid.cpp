/*
 * Maps look number zero to plain rows and any other number to program rows.
 */
#include "widgets/QelGrid.h"

QelGrid::QelGrid (ObjBankData* b, int lookNumber)
    : QelGridBase (b, lookNumber != 0 ? RowLook::program : RowLook::plain), look (lookNumber != 0)
{
}
