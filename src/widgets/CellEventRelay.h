#pragma once

#include "widgets/ControlEventQueue.h"

#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>

class TavCont;

/** Reads the queue of a cell (or of a panel of cells) after its change message, oldest
    first: each value change (kind 17) goes to onValueChanged until the first value-list
    request (kind 19), which is posted to `to`, the queue of the page that relays it, and
    ends the reading. The queue is empty afterwards. Returns whether a request was passed
    on. Message thread only. */
bool relayValueListRequest (ControlEventQueue& from, ControlEventQueue& to,
                            const std::function<void (const ControlEvent&)>& onValueChanged = nullptr);

/** The index of source among cells, or -1. */
int indexOfCell (const juce::OwnedArray<TavCont>& cells, const juce::ChangeBroadcaster* source);
