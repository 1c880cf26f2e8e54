/*
 * Exercises MidiCntrState's start values, its two word queues and its listener list. Status words
 * and parameter-change words may be posted from any thread, and each post calls every registered
 * listener at once. The message thread collects both queues in one takeQueuedWords call, which
 * leaves them empty. The tests pin the bit layouts of both word kinds and the order in which
 * listeners are called. They also check that a listener may post from inside its callback, and
 * that words posted concurrently each arrive once and in per-thread order.
 */
#include "link/MidiCntrState.h"
#include "link/MidiStatusWord.h"
#include "link/ParameterChangeWord.h"
#include "link/ValueMenuPresenter.h"
#include "link/stateListener.h"
#include "support/AppDataSandbox.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace
{
// Appends its tag to a shared log, so a test can read the order in which listeners were called.
struct RecordingListener : stateListener
{
    RecordingListener (std::vector<char>& log, char tagToUse) : calls (log), tag (tagToUse) {}
    void stateChanged() override { calls.push_back (tag); }
    std::vector<char>& calls;
    char tag;
};

// The count is atomic because in the threaded test the posts, and so these calls, come from the
// poster threads.
struct CountingListener : stateListener
{
    void stateChanged() override { ++count; }
    std::atomic<int> count{0};
};

struct MidiCntrStateTest : AppDataTest
{
    std::unique_ptr<MidiCntrState> state = std::make_unique<MidiCntrState>();
};
} // namespace

TEST_F (MidiCntrStateTest, StartValues)
{
    EXPECT_EQ (state->currentChannel, 1);
    EXPECT_TRUE (state->getInstrumentName().isEmpty());
    EXPECT_EQ (state->targetFound.load(), 0);
    EXPECT_EQ (state->scanActive, 0);
    EXPECT_EQ (state->receiveMode.load(), 0);
    EXPECT_EQ (state->screenCode, 0);
    EXPECT_EQ (state->previousScreenCode, 0);
    EXPECT_EQ (state->currentArrangement, 0);
    EXPECT_EQ (state->keyboardOctave, 3);
    EXPECT_EQ (state->touchMode, 0);
    EXPECT_EQ (state->keyHeldByMouse, 0);
    EXPECT_EQ (state->keyboardShown, 0);
    EXPECT_EQ (state->sendMidiSync, 0);
    EXPECT_EQ (state->sampleRate, 44100.0);
    EXPECT_EQ (state->blockSize, 0);
    EXPECT_EQ (state->sampleRateCode, 0);
    for (int ch = 0; ch < 16; ++ch)
    {
        EXPECT_EQ (state->bankSelectTable[(size_t)ch].load(), 0);
        EXPECT_EQ (state->programChangeTable[(size_t)ch].load(), 0);
        EXPECT_EQ (state->programNumberTable[(size_t)ch].load(), 0);
        EXPECT_EQ (state->rememberedPrograms[(size_t)ch].load(), -1);
    }
    for (auto& n : state->noteTable)
        EXPECT_EQ (n.load(), 0);
    EXPECT_EQ (state->sysexBuffer.getSize(), 0u);
    EXPECT_EQ (state->plugBank.recordBlock.getSize(), 0u);
    EXPECT_EQ (state->plugBank.currentRecord.getSize(), 0u);
    // With 2314 rows, rows 0 to 2313 are the only ones a parameter change may name, as the
    // out-of-range test relies on.
    EXPECT_EQ (state->parameterTable.getNumValues(), 2314);
    EXPECT_NE (state->qelResor, nullptr);
    EXPECT_NE (state->feelAndLook, nullptr);
    EXPECT_EQ (state->portManager, nullptr);

    const auto taken = state->takeQueuedWords();
    EXPECT_TRUE (taken.statusWords.isEmpty());
    EXPECT_TRUE (taken.parameterChanges.isEmpty());
}

TEST (QueueWords, BitLayouts)
{
    // Traced: row 2305 is 0x0901 in bits 32 to 47, the kind 1 sits above it from bit 48 up, and
    // the value 2 is in the low 16 bits.
    EXPECT_EQ (ParameterChangeWord::make (2305, 2), 0x0001090100000002ull);
    // Negative values keep only their low 16 bits, so -1 is stored as 0xffff. value() sign-extends
    // it back, as the next two checks show for -1 and -64.
    EXPECT_EQ (ParameterChangeWord::make (9, -1), 0x000100090000ffffull);
    EXPECT_EQ (ParameterChangeWord::value (ParameterChangeWord::make (9, -1)), -1);
    EXPECT_EQ (ParameterChangeWord::value (ParameterChangeWord::make (9, -64)), -64);
    EXPECT_EQ (ParameterChangeWord::row (ParameterChangeWord::make (2313, 5)), 2313);
    EXPECT_EQ (ParameterChangeWord::kind (ParameterChangeWord::make (2313, 5)), 1);

    // Status words put the status byte on top, then the channel, then two data bytes: noteOn(3,
    // 60, 100) is 0x90, 0x03, 0x3C, 0x64.
    EXPECT_EQ (MidiStatusWord::noteOn (3, 60, 100), 0x90033C64u);
    EXPECT_EQ (MidiStatusWord::noteOff (15, 127), 0x800F7F00u);
    EXPECT_EQ (MidiStatusWord::controller (0, 1, 64), 0xB0000140u);
    // A 14-bit bend fills both low bytes whole: 0x3fff comes out as 0x3FFF, not split into two
    // 7-bit halves.
    EXPECT_EQ (MidiStatusWord::pitchBend (2, 0x3fff), 0xE0023FFFu);
    EXPECT_EQ (MidiStatusWord::programChange (1, 5), 0xC0010500u);
}

TEST_F (MidiCntrStateTest, PostsQueueInOrderAndTakeEmptiesTheQueues)
{
    state->postStatusWord (MidiStatusWord::identityRequestSent);
    state->postParameterChange (11, 300);
    state->postStatusWord (MidiStatusWord::noteOn (0, 60, 1));
    state->postParameterChange (2305, -1);

    auto taken = state->takeQueuedWords();
    // identityRequestSent is the word 0x04000000. Each queue keeps its own posting order, however
    // the posts to the two queues were interleaved.
    EXPECT_EQ (taken.statusWords, (juce::Array<juce::uint32>{0x04000000u, 0x90003C01u}));
    EXPECT_EQ (taken.parameterChanges,
               (juce::Array<juce::uint64>{ParameterChangeWord::make (11, 300), ParameterChangeWord::make (2305, -1)}));

    taken = state->takeQueuedWords();
    EXPECT_TRUE (taken.statusWords.isEmpty());
    EXPECT_TRUE (taken.parameterChanges.isEmpty());
}

TEST_F (MidiCntrStateTest, ParameterChangesOfRowsOutsideTheTablePostNothing)
{
    CountingListener listener;
    state->addStateListener (&listener);
    // -1 is below the table and 2314 is one past its last row; neither is queued, and neither
    // wakes a listener.
    for (int row : {-1, 2314, 5000})
        state->postParameterChange (row, 1);
    EXPECT_TRUE (state->takeQueuedWords().parameterChanges.isEmpty());
    EXPECT_EQ (listener.count.load(), 0);
    state->removeStateListener (&listener);
}

TEST_F (MidiCntrStateTest, ListenersAreCalledFromTheLastAddedToTheFirst)
{
    std::vector<char> calls;
    RecordingListener a (calls, 'A'), b (calls, 'B'), c (calls, 'C');
    state->addStateListener (&a);
    state->addStateListener (&b);
    state->addStateListener (&a); // already there: order stays A, B
    // A null listener is ignored: only A and B are called below.
    state->addStateListener (nullptr);

    // Each post calls the listeners synchronously, newest registration first.
    state->postStatusWord (1);
    EXPECT_EQ (calls, (std::vector<char>{'B', 'A'}));

    calls.clear();
    state->addStateListener (&c);
    state->postParameterChange (0, 0);
    EXPECT_EQ (calls, (std::vector<char>{'C', 'B', 'A'}));

    calls.clear();
    state->removeStateListener (&b);
    state->removeStateListener (&b); // not registered: nothing happens
    state->notifyListeners();
    EXPECT_EQ (calls, (std::vector<char>{'C', 'A'}));

    state->removeStateListener (&a);
    state->removeStateListener (&c);
    calls.clear();
    state->postStatusWord (2);
    EXPECT_TRUE (calls.empty());
}

TEST_F (MidiCntrStateTest, WordsPostedBeforeRegistrationWaitInTheQueue)
{
    state->postStatusWord (MidiStatusWord::identityRequestSent);
    CountingListener listener;
    state->addStateListener (&listener);
    EXPECT_EQ (listener.count.load(), 0);
    EXPECT_EQ (state->takeQueuedWords().statusWords, (juce::Array<juce::uint32>{0x04000000u}));
    state->removeStateListener (&listener);
}

TEST_F (MidiCntrStateTest, ListenerMayPostWhileTheLockIsHeld)
{
    struct Reposter : stateListener
    {
        MidiCntrState* s = nullptr;
        int depth = 0;
        void stateChanged() override
        {
            // Only the first call reposts, so the nested notification caused by the repost ends
            // the chain.
            if (depth++ == 0)
                s->postStatusWord (0x0B000000u);
        }
    } reposter;
    reposter.s = state.get();
    state->addStateListener (&reposter);
    state->postStatusWord (0x03000000u);
    // A post made from within a listener, while the state still holds its lock, neither deadlocks
    // nor loses the word; it lands after the word being notified.
    EXPECT_EQ (state->takeQueuedWords().statusWords, (juce::Array<juce::uint32>{0x03000000u, 0x0B000000u}));
    state->removeStateListener (&reposter);
}

// Several threads post while this (the message) thread takes the queues: every word
// arrives exactly once, and each thread's words keep their order.
TEST_F (MidiCntrStateTest, WordsPostedFromManyThreadsArriveOnceAndInOrder)
{
    constexpr int numThreads = 4;
    constexpr int perThread = 20000;
    CountingListener listener;
    state->addStateListener (&listener);

    std::atomic<bool> go{false};
    std::vector<std::thread> posters;
    for (int t = 0; t < numThreads; ++t)
        posters.emplace_back (
            [this, t, &go]
            {
                // Every poster spins until go is set, so all four threads start together and
                // contend for the queues.
                while (! go.load())
                    std::this_thread::yield();
                for (int i = 0; i < perThread; ++i)
                {
                    // The thread number goes in the top byte and the sequence number in the low 24
                    // bits, so the taker can check per-thread order.
                    state->postStatusWord (((juce::uint32)t << 24) | (juce::uint32)i);
                    // Row t stays inside the table, and i, at most 19999, fits the 16-bit value
                    // field.
                    state->postParameterChange (t, i);
                }
            });

    // The next sequence number expected from each thread, kept separately for each queue.
    std::vector<int> nextStatus (numThreads, 0), nextChange (numThreads, 0);
    int statusSeen = 0, changesSeen = 0;
    bool ordered = true;

    go = true;
    constexpr int total = numThreads * perThread;
    // Keeps taking while the posters run, so takes interleave with posts.
    while (statusSeen < total || changesSeen < total)
    {
        const auto taken = state->takeQueuedWords();
        for (auto w : taken.statusWords)
        {
            const auto t = (int)(w >> 24);
            const auto i = (int)(w & 0xffffff);
            // A word counts as in order only if it is the very next one from its thread; a
            // skipped, repeated or reordered word clears ordered.
            ordered = ordered && t < numThreads && i == nextStatus[(size_t)t];
            if (t < numThreads)
                nextStatus[(size_t)t] = i + 1;
            ++statusSeen;
        }
        for (auto w : taken.parameterChanges)
        {
            const auto t = ParameterChangeWord::row (w);
            // The mask keeps the field's 16 bits; every i here is below 0x8000, so it comes back
            // exactly as posted.
            const auto i = ParameterChangeWord::value (w) & 0xffff;
            ordered = ordered && t < numThreads && i == nextChange[(size_t)t];
            if (t < numThreads)
                nextChange[(size_t)t] = i + 1;
            ++changesSeen;
        }
        if (! ordered)
            break;
        std::this_thread::yield();
    }

    for (auto& p : posters)
        p.join();

    EXPECT_TRUE (ordered);
    EXPECT_EQ (statusSeen, total);
    EXPECT_EQ (changesSeen, total);
    for (int t = 0; t < numThreads; ++t)
    {
        EXPECT_EQ (nextStatus[(size_t)t], perThread);
        EXPECT_EQ (nextChange[(size_t)t], perThread);
    }
    const auto rest = state->takeQueuedWords();
    EXPECT_TRUE (rest.statusWords.isEmpty());
    EXPECT_TRUE (rest.parameterChanges.isEmpty());
    // Each post notifies once, and each iteration makes two posts, so there are twice as many
    // calls as words of either kind.
    EXPECT_EQ (listener.count.load(), 2 * total);
    state->removeStateListener (&listener);
}
