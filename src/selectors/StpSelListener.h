#pragma once

#include "widgets/ControlEvent.h"

/** Receives every word of the setup selector; the selector applies nothing itself. */
class StpSelListener
{
public:
    virtual ~StpSelListener() = default;
    virtual void setupSelectorEvent (ControlEvent event) = 0;
};
