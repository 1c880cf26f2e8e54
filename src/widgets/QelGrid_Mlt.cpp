#include "widgets/QelGrid_Mlt.h"

QelGrid_Mlt::QelGrid_Mlt (ObjBankData* multiBank, ObjBankData* multiInfoBank) : QelGridBase (multiBank, RowLook::multi)
{
    infoBank = multiInfoBank;
}
