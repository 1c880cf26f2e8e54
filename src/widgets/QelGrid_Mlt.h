#pragma once

#include "widgets/QelGridBase.h"

class MidiCntrState;

/** The multi selector's list: the multis of the state object's multi bank in multi rows, each
    with the same badge and the multi's information text from the same slot of the multi-info
    bank. A double click queues kind 13. */
class QelGrid_Mlt : public QelGridBase
{
public:
    explicit QelGrid_Mlt (MidiCntrState* state);
    ~QelGrid_Mlt() override = default;

    MidiCntrState* const state;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QelGrid_Mlt)
};
