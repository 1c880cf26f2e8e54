#pragma once

#include "widgets/ControlEvent.h"

#include <juce_events/juce_events.h>

/** The queue of ControlEvent words that a control keeps for the page that owns it (and
    that every page keeps for the main screen): the control posts a word, the owner drains
    the queue completely after the change message.

    The queue is not a broadcaster of its own: post sends the change message of the
    broadcaster it was made for (the control that holds it), so the owner still finds the
    sender by comparing pointers with the control. The change message is asynchronous:
    several words posted before it is delivered reach the owner in one callback, in the
    order they were posted.

    Message thread only: there is no lock; post and drain assert the thread when a
    message manager exists. */
class ControlEventQueue
{
public:
    using Word = ControlEvent::Word;

    /** A queue that sends the change message of owner; owner outlives the queue (it is
        normally the object that holds it). */
    explicit ControlEventQueue (juce::ChangeBroadcaster& owner);

    /** Appends a word and sends the owner's change message. */
    void post (Word word);
    void post (const ControlEvent& event) { post (event.toWord()); }

    /** All words, oldest first; the queue is empty afterwards. */
    juce::Array<Word> drain();

    /** Empties the queue without reading it; sends nothing. */
    void clear();

    // Reading without draining.
    int size() const noexcept { return words.size(); }
    bool isEmpty() const noexcept { return words.isEmpty(); }
    /** The word at index, oldest first; 0 outside the queue. */
    Word operator[] (int index) const noexcept { return words[index]; }
    const Word* begin() const noexcept { return words.begin(); }
    const Word* end() const noexcept { return words.end(); }

private:
    static void assertMessageThread();

    juce::ChangeBroadcaster& owner;
    juce::Array<Word> words;

    JUCE_DECLARE_NON_COPYABLE (ControlEventQueue)
};
