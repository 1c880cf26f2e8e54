/*
 * Holds the words a control posts until its owner drains or clears them. Each post sends the
 * owner's change message, and every access checks the message thread.
 */
#include "widgets/ControlEventQueue.h"

ControlEventQueue::ControlEventQueue (juce::ChangeBroadcaster& o) : owner (o)
{
}

void ControlEventQueue::assertMessageThread()
{
    [[maybe_unused]] auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();
    jassert (messageManager == nullptr || messageManager->isThisTheMessageThread());
}

void ControlEventQueue::post (Word word)
{
    assertMessageThread();
    words.add (word);
    owner.sendChangeMessage();
}

juce::Array<ControlEventQueue::Word> ControlEventQueue::drain()
{
    assertMessageThread();
    juce::Array<Word> drained;
    // The swap hands over the words without copying and leaves the queue empty in one step.
    drained.swapWith (words);
    return drained;
}

void ControlEventQueue::clear()
{
    assertMessageThread();
    words.clear();
}
