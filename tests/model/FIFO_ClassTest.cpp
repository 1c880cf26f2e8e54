/*
 * These tests cover FIFO_Class as a single-slot mailbox and SpoolClass as a stepper over named
 * messages. storeIncomingMessage replaces the kept message, sets the state code and posts a change
 * notification. JUCE delivers that notification later on the message loop, so the tests pump the
 * loop before they count callbacks. copyKeptMessage hands back a copy that later stores cannot
 * alter, even while another thread is storing. Each registered ReplyReceiver is called at once, on
 * the storing thread. The spool tests drive sendNext over byte offsets and names set up by hand.
 */
#include "model/FIFO_Class.h"

#include "support/ByteVectors.h"
#include "support/MessagePump.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace
{
// Counts change callbacks. The tests read calls only after pumping the message loop, which is
// where the broadcaster delivers them.
struct CountingListener : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++calls; }
    int calls = 0;
};
} // namespace

// A new mailbox has no kept message, a state code of 0, every counter at 0 and an empty spool.
TEST (FIFO_Class, StartsEmpty)
{
    FIFO_Class mailbox;
    EXPECT_TRUE (mailbox.copyKeptMessage().isEmpty());
    EXPECT_EQ (mailbox.getStateCode(), 0);
    EXPECT_EQ (mailbox.active, 0);
    EXPECT_EQ (mailbox.spoolOnAck, 0);
    EXPECT_EQ (mailbox.totalSize, 0);
    EXPECT_EQ (mailbox.transferMode, 0);
    EXPECT_TRUE (mailbox.collected.isEmpty());
    EXPECT_EQ (mailbox.spool.getNumMessages(), 0);
}

TEST (FIFO_Class, KeepsOnlyTheLastMessageAndNotifiesOnce)
{
    FIFO_Class mailbox;
    CountingListener listener;
    mailbox.addChangeListener (&listener);

    const auto first = blockOf ({0x07, 0x46, 0x08, 0x00, 0x5a, 0x01, 0xf7});
    const auto second = blockOf ({0x07, 0x46, 0x08, 0x00, 0x5a, 0x02, 0x03, 0xf7});
    // Two stores in a row before the message loop runs. Only the second message stays kept.
    mailbox.storeIncomingMessage (first);
    mailbox.storeIncomingMessage (second);

    EXPECT_EQ (mailbox.copyKeptMessage(), second);
    EXPECT_EQ (mailbox.getStateCode(), FIFO_Class::messageKept);

    // pumpUntil waits for the asynchronous callback. pumpFor (20) then gives a second callback
    // time to arrive, so a count of exactly 1 shows that the two stores were merged into one
    // notification.
    ASSERT_TRUE (pumpUntil ([&] { return listener.calls > 0; }));
    pumpFor (20);
    EXPECT_EQ (listener.calls, 1);

    // setStateCode stores the code as given. getStateCode reads it back as the number 13 for
    // transferEnded.
    mailbox.setStateCode (FIFO_Class::transferEnded);
    EXPECT_EQ (mailbox.getStateCode(), 13);

    // An empty message empties the mailbox.
    mailbox.storeIncomingMessage ({});
    EXPECT_TRUE (mailbox.copyKeptMessage().isEmpty());
    // After an empty store, the state code reads 2012 rather than messageKept.
    EXPECT_EQ (mailbox.getStateCode(), 2012);
    mailbox.removeChangeListener (&listener);
}

TEST (FIFO_Class, CopyIsIndependentOfLaterMessages)
{
    FIFO_Class mailbox;
    mailbox.storeIncomingMessage (blockOf ({1, 2, 3}));
    // The copy is taken before the second store. It still holds 1, 2, 3 after the mailbox has
    // moved on to {4}.
    const auto copy = mailbox.copyKeptMessage();
    mailbox.storeIncomingMessage (blockOf ({4}));
    EXPECT_EQ (bytesIn (copy), (std::vector<int>{1, 2, 3}));
}

// Only the input thread stores. This thread copies the kept message in a loop until the input
// thread sets done.
TEST (FIFO_Class, StoringFromAnotherThreadWhileTheDialogReads)
{
    FIFO_Class mailbox;
    std::atomic<bool> done{false};

    std::thread input (
        [&]
        {
            for (int i = 0; i < 5000; ++i)
                mailbox.storeIncomingMessage (patternBlock ((size_t)(1 + i % 40), i));
            done = true;
        });

    while (! done)
    {
        const auto kept = mailbox.copyKeptMessage();
        // Every copy is one whole message: a counting run with no torn bytes.
        for (size_t i = 1; i < kept.getSize(); ++i)
            ASSERT_EQ ((juce::uint8)kept[i], (juce::uint8) (kept[i - 1] + 1));
    }

    input.join();
    // Pumping after the join delivers the notifications that the 5000 stores posted, while the
    // mailbox still exists.
    pumpFor (10);
}

// A receiver is handed every kept message at once, on the thread that keeps it, with the
// message already kept: two replies before the message loop runs are both taken.
TEST (FIFO_Class, AReplyReceiverTakesEveryMessageOnTheKeepingThread)
{
    // Records the message, whether the mailbox already reported it as kept with the messageKept
    // code, and the calling thread, once per call.
    struct Receiver : FIFO_Class::ReplyReceiver
    {
        explicit Receiver (FIFO_Class& m) : mailbox (m) {}
        void transferMessageKept (const juce::MemoryBlock& kept) override
        {
            taken.push_back (kept);
            keptAtCall.push_back (mailbox.copyKeptMessage() == kept &&
                                  mailbox.getStateCode() == FIFO_Class::messageKept);
            threads.push_back (std::this_thread::get_id());
        }
        FIFO_Class& mailbox;
        std::vector<juce::MemoryBlock> taken;
        std::vector<bool> keptAtCall;
        std::vector<std::thread::id> threads;
    };

    FIFO_Class mailbox;
    Receiver receiver (mailbox);
    mailbox.addReplyReceiver (&receiver);
    mailbox.addReplyReceiver (&receiver); // once only

    const auto first = blockOf ({0x07, 0x46, 0x08, 0x00, 0x5a, 0x01, 0xf7});
    const auto second = blockOf ({0x07, 0x46, 0x08, 0x00, 0x5a, 0x02, 0x03, 0xf7});
    std::thread::id inputThread;
    // Both stores happen on a separate thread that is joined before any check. Nothing here pumps
    // the message loop, so the receiver calls must have been made synchronously inside
    // storeIncomingMessage.
    std::thread input (
        [&]
        {
            inputThread = std::this_thread::get_id();
            mailbox.storeIncomingMessage (first);
            mailbox.storeIncomingMessage (second);
        });
    input.join();

    // Exactly two entries, one per store, so the second addReplyReceiver for the same receiver did
    // not register a second call.
    EXPECT_EQ (receiver.taken, (std::vector<juce::MemoryBlock>{first, second}));
    EXPECT_EQ (receiver.keptAtCall, (std::vector<bool>{true, true}));
    EXPECT_EQ (receiver.threads, (std::vector<std::thread::id>{inputThread, inputThread}));

    mailbox.removeReplyReceiver (&receiver);
    // After removeReplyReceiver, a further store no longer reaches the receiver, and taken stays
    // at two.
    mailbox.storeIncomingMessage (first);
    EXPECT_EQ (receiver.taken.size(), 2u);
    pumpFor (10);
}

// Each reply handler is fed a reply-like message, an empty block or a null pointer with a nonzero
// size. Afterwards the kept message and currentId must be exactly as they were before.
TEST (FIFO_Class, ReplyHandlersChangeNothing)
{
    FIFO_Class mailbox;
    mailbox.storeIncomingMessage (blockOf ({7}));
    mailbox.currentId = 5;
    const auto kept = blockOf ({0x07, 0x46, 0x08, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01, 0x7f, 0x01, 0xf7});

    mailbox.handleMasterReply (kept, 3);
    mailbox.handleProgramPartReply (kept, 0, 1);
    mailbox.handleMultiPartReply (kept, 2);
    mailbox.handleObjectReplyById (kept, 12, 2, 4);
    mailbox.handleObjectReplyById ({}, 12, 2, 4);
    mailbox.handleObjectReplyByIdFlagged (static_cast<const juce::uint8*> (kept.getData()), kept.getSize(), 1, 2, 4);
    // A null pointer paired with a size of 10 must be accepted without the size being used to read
    // anything.
    mailbox.handleObjectReplyByIdFlagged (nullptr, 10, 1, 2, 4);
    mailbox.retryLastRequest();

    EXPECT_EQ (bytesIn (mailbox.copyKeptMessage()), (std::vector<int>{7}));
    EXPECT_EQ (mailbox.currentId, 5);
    pumpFor (10);
}

// On an empty spool, sendNext returns an empty string and leaves the counters and the spooling
// flag at their defaults.
TEST (SpoolClass, EmptySpoolStaysEmpty)
{
    SpoolClass spool;
    EXPECT_EQ (spool.sendNext(), juce::String());
    EXPECT_EQ (spool.getNumMessages(), 0);
    EXPECT_EQ (spool.stepIndex, 0);
    EXPECT_FALSE (spool.spooling);
}

TEST (SpoolClass, StepsThroughMessagesAndEmptiesAtTheEnd)
{
    SpoolClass spool;
    // Three messages laid out over 9 bytes as [0,3), [3,6) and [6,9), with one name each.
    spool.messageBytes = patternBlock (9);
    spool.messageStarts.addArray ({0, 3, 6});
    spool.messageEnds.addArray ({3, 6, 9});
    spool.messageNames.addArray ({"first", "second", "third"});
    spool.spooling = true;

    // While paused, sendNext returns nothing and stepIndex stays at 0.
    spool.paused = true;
    EXPECT_EQ (spool.sendNext(), juce::String());
    EXPECT_EQ (spool.stepIndex, 0);
    spool.paused = false;

    // Once unpaused, each call returns the name of the message after stepIndex: from 0 it gives
    // "second", then "third". The call past the last message clears the bytes, the offsets and
    // stepIndex, and turns spooling off.
    EXPECT_EQ (spool.sendNext(), "second");
    EXPECT_EQ (spool.sendNext(), "third");
    EXPECT_EQ (spool.sendNext(), juce::String());
    EXPECT_EQ (spool.getNumMessages(), 0);
    EXPECT_EQ (spool.stepIndex, 0);
    EXPECT_FALSE (spool.spooling);
    EXPECT_TRUE (spool.messageBytes.isEmpty());
}

// Both messages point outside the 4-byte block, and only one name exists. Neither call may read
// past the block, and the spool still ends empty.
TEST (SpoolClass, OffsetsOutsideTheBlockAreNotRead)
{
    SpoolClass spool;
    spool.messageBytes = patternBlock (4);
    spool.messageStarts.addArray ({2, 100});
    spool.messageEnds.addArray ({50, 900});
    spool.messageNames.add ("only one name");
    EXPECT_EQ (spool.sendNext(), juce::String()); // no name for the second message
    EXPECT_EQ (spool.sendNext(), juce::String());
    EXPECT_EQ (spool.getNumMessages(), 0);
}
