#include "widgets/ControlEventQueue.h"

#include "support/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace
{
/** A control that holds a queue, as the widgets do. */
struct QueueOwner : juce::ChangeBroadcaster
{
    ControlEventQueue events{*this};
};
} // namespace

TEST (ControlEventQueue, PostedWordsDrainInOrderAfterOneChangeMessageOfTheOwner)
{
    QueueOwner owner;
    ChangeCounter counter (owner);

    owner.events.post (ControlEvent::pack (17, 21, 5, 2, -3));
    owner.events.post (ControlEvent{14, 9, 9, 1, 300});
    owner.events.post (ControlEvent::pack (7, 9, 9, 1, 301));
    EXPECT_EQ (owner.events.size(), 3);
    EXPECT_EQ (ControlEvent::unpack (owner.events[1]).value, 300);

    // The change message is the owner's, and the three posts reach the listener as one.
    EXPECT_EQ (counter.deliver(), 1);

    const auto words = owner.events.drain();
    ASSERT_EQ (words.size(), 3);
    EXPECT_EQ (words[0], ControlEvent::pack (17, 21, 5, 2, -3));
    EXPECT_EQ (words[1], ControlEvent::pack (14, 9, 9, 1, 300));
    EXPECT_EQ (words[2], ControlEvent::pack (7, 9, 9, 1, 301));
    EXPECT_TRUE (owner.events.isEmpty());
    EXPECT_TRUE (owner.events.drain().isEmpty());

    // A post after a drain starts a new queue and a new change message.
    owner.events.post (ControlEvent::pack (13, 0, 0, 0, 4));
    EXPECT_EQ (counter.deliver(), 2);
    ASSERT_EQ (owner.events.drain().size(), 1);
}

TEST (ControlEventQueue, ClearEmptiesWithoutAChangeMessage)
{
    QueueOwner owner;
    ChangeCounter counter (owner);
    owner.events.post (ControlEvent::pack (6, 0, 0, 0, 1));
    EXPECT_EQ (counter.deliver(), 1);

    owner.events.clear();
    EXPECT_TRUE (owner.events.isEmpty());
    EXPECT_EQ (counter.deliver(), 1);
    EXPECT_EQ (owner.events[0], 0u); // outside the queue
}
