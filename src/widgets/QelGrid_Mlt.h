#pragma once

#include "widgets/QelGridBase.h"

/** The multi selector's list: the multis of the multi bank in multi rows, each with the same
    badge and the multi's information text from the same slot of the multi-info bank. It takes
    the two banks of the object store (the multi bank's and the multi-info bank's slot data)
    rather than the whole state object. A double click queues kind 13. */
class QelGrid_Mlt : public QelGridBase
{
public:
    QelGrid_Mlt (ObjBankData* multiBank, ObjBankData* multiInfoBank);
    ~QelGrid_Mlt() override = default;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QelGrid_Mlt)
};
