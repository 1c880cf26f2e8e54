#pragma once

#include <juce_core/juce_core.h>

/** The listener list of a widget: pointers it does not own, changed under the
    widget's own lock, and called from the most recently added listener to the first
    without the lock held. A listener is added only when absent. */
template <typename ListenerType> class WidgetListeners
{
public:
    void add (ListenerType* listener)
    {
        if (listener == nullptr)
            return;
        const juce::ScopedLock sl (lock);
        listeners.addIfNotAlreadyThere (listener);
    }

    void remove (ListenerType* listener)
    {
        const juce::ScopedLock sl (lock);
        listeners.removeAllInstancesOf (listener);
    }

    int size() const
    {
        const juce::ScopedLock sl (lock);
        return listeners.size();
    }

    /** Calls fn on every listener, last added first. */
    template <typename Fn> void call (Fn&& fn) const
    {
        juce::Array<ListenerType*> copy;
        {
            const juce::ScopedLock sl (lock);
            copy = listeners;
        }
        for (int i = copy.size(); --i >= 0;)
            fn (*copy.getUnchecked (i));
    }

private:
    juce::CriticalSection lock;
    juce::Array<ListenerType*> listeners;
};
