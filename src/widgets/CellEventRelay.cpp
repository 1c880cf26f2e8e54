/*
 * Passes on the events a cell has queued. Value changes go to the callback in order. The first
 * value-list request is moved to the page's queue and ends the reading. The sender of a change
 * message is found among the cells by comparing pointers.
 */
#include "widgets/CellEventRelay.h"

#include "widgets/TavCont.h"

bool relayValueListRequest (ControlEventQueue& from, ControlEventQueue& to,
                            const std::function<void (const ControlEvent&)>& onValueChanged)
{
    for (auto word : from)
    {
        const auto e = ControlEvent::unpack (word);
        if (e.kind == TavCont::valueListKind)
        {
            // Emptied before the request is posted. Any words after the request are dropped
            // unread, and the loop ends at the return.
            from.clear();
            to.post (word);
            return true;
        }
        if (e.kind == TavCont::valueChangedKind && onValueChanged != nullptr)
            onValueChanged (e);
    }
    from.clear();
    return false;
}

int indexOfCell (const juce::OwnedArray<TavCont>& cells, const juce::ChangeBroadcaster* source)
{
    // Compared as ChangeBroadcaster pointers, because that is the pointer the change callback
    // receives.
    for (int i = 0; i < cells.size(); ++i)
        if (static_cast<const juce::ChangeBroadcaster*> (cells[i]) == source)
            return i;
    return -1;
}
