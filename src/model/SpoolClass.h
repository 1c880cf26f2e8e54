#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A list of outgoing messages that the transfer engine steps through on
    acknowledgements: all messages one after another in one block, with each message's
    start and end offsets in the block and its name, a step index, a spooling flag and a
    pause flag. Runs on the message thread only. */
class SpoolClass : public juce::Component
{
public:
    SpoolClass();
    ~SpoolClass() override;

    /** Steps the spool: the message at the step index is read (and not sent); the result
        is the name of the next message, or an empty text when the spool is paused,
        finished or empty. A finished or empty spool is emptied. */
    juce::String sendNext();

    /** Number of messages held. */
    int getNumMessages() const noexcept { return messageStarts.size(); }

    juce::MemoryBlock messageBytes;
    juce::Array<int> messageStarts;
    juce::Array<int> messageEnds;
    juce::StringArray messageNames;
    int stepIndex = 0;
    bool spooling = false;
    bool paused = false;

private:
    void empty();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SpoolClass)
};
