#pragma once

// Helpers of the tests of widgets and pages: synthetic mouse events and a change-message
// counter.

#include <juce_gui_basics/juce_gui_basics.h>

inline juce::MouseEvent mouseAt (juce::Component& c, float x, float y, juce::Point<float> downAt = {},
                                 bool dragged = false)
{
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (source, {x, y}, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), 1.0f, 0.0f,
                             0.0f, 0.0f, 0.0f, &c, &c, now, downAt, now, 1, dragged);
}

inline void press (juce::Component& c, float x, float y)
{
    c.mouseDown (mouseAt (c, x, y, {x, y}));
}

inline void drag (juce::Component& c, float x, float y, juce::Point<float> from = {})
{
    c.mouseDrag (mouseAt (c, x, y, from, true));
}

inline void release (juce::Component& c, float x, float y)
{
    c.mouseUp (mouseAt (c, x, y, {x, y}));
}

inline void wheel (juce::Component& c, float deltaY)
{
    juce::MouseWheelDetails d;
    d.deltaX = 0.0f;
    d.deltaY = deltaY;
    d.isReversed = false;
    d.isSmooth = false;
    d.isInertial = false;
    c.mouseWheelMove (mouseAt (c, 1.0f, 1.0f), d);
}

/** Counts the change messages of one broadcaster; deliver() hands over a pending
    message at once (several pending messages arrive as one, as in the message loop). */
struct ChangeCounter : juce::ChangeListener
{
    explicit ChangeCounter (juce::ChangeBroadcaster& b) : broadcaster (b) { broadcaster.addChangeListener (this); }
    ~ChangeCounter() override { broadcaster.removeChangeListener (this); }

    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }

    /** Delivers what is pending and returns the number of messages received so far. */
    int deliver()
    {
        broadcaster.dispatchPendingMessages();
        return count;
    }

    juce::ChangeBroadcaster& broadcaster;
    int count = 0;
};

/** Paints a component into an ARGB image of its size (transparent background). */
inline juce::Image paintOf (juce::Component& c)
{
    return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f);
}
