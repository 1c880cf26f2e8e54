#pragma once

#include "widgets/QelGridBase.h"

/** The list of the objects of a bank, with plain rows (look 0: number, name and, for
    programs, the short category name) or program rows (look 1: row images, category icon and
    the program's information text). A double click queues kind 13. */
class QelGrid : public QelGridBase
{
public:
    QelGrid (ObjBankData* bank, int look);
    ~QelGrid() override = default;

    bool look;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QelGrid)
};
