#pragma once

#include "widgets/ControlEvent.h"

class QelCont;

/** Listener of the knob, fader and toggle value control. */
class QelContListener
{
public:
    virtual ~QelContListener() = default;
    virtual void controlEvent (QelCont* source, ControlEvent event) = 0;
};
