#pragma once

#include "widgets/ControlEvent.h"

/** Receives every word of the program selector (and the six simple selectors' shared list words); the selector applies nothing itself. */
class iPrgSelListener
{
public:
    virtual ~iPrgSelListener() = default;
    virtual void selectorEvent (ControlEvent event) = 0;
};
