#pragma once

#include "widgets/ControlEvent.h"

/** Receives every word of the channel program strip and its program panel; the selector applies nothing itself. */
class PrgSelListener
{
public:
    virtual ~PrgSelListener() = default;
    virtual void programSelectorEvent (ControlEvent event) = 0;
};
