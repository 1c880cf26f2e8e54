#include "model/FIFO_Class.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace
{
enum class Op
{
    arm,          // a: mode, b: type, c: first, d: last
    advance,      // a: type, b: id, c: offset, d: size; result 1 when recorded
    refuse,       // result: the refused id or -1
    cancel,       // keeps the current id
    cancelForget, // the current id becomes 0
    leftOver      // test setup: a running transfer's total size and wait flag
};

struct Step
{
    Op op;
    int a = 0, b = 0, c = 0, d = 0;
    int result = 0; // expected result of advance and refuse
};

struct Expected
{
    int active, mode, type, first, last, current, offset, size, total, waiting, stateCode;
    bool inRange;
};

struct Sequence
{
    const char* what;
    std::vector<Step> steps;
    Expected expected;
};

// clang-format off
const Sequence sequences[] = {
    { "one object requested",
      { { Op::arm, 787, 138, 300, 300 } },
      { 1, 787, 138, 300, 300, 300, 0, 0, 0, 0, 0, true } },
    { "a reply moves the transfer to its type, id, offset and size",
      { { Op::arm, 786, 138, 1, 10 },
        { Op::advance, 138, 1, 0, 5000, 1 },
        { Op::advance, 138, 1, 2048, 2048, 1 } },
      { 1, 786, 138, 1, 10, 1, 2048, 2048, 0, 0, 0, true } },
    { "the next id after a stored object",
      { { Op::arm, 786, 155, 4096, 4100 },
        { Op::advance, 155, 4096, 0, 700, 1 },
        { Op::advance, 155, 4097, 0, 0, 1 } },
      { 1, 786, 155, 4096, 4100, 4097, 0, 0, 0, 0, 0, true } },
    { "a refused id moves on to the next",
      { { Op::arm, 786, 155, 4096, 4100 },
        { Op::refuse, 0, 0, 0, 0, 4096 },
        { Op::refuse, 0, 0, 0, 0, 4097 } },
      { 1, 786, 155, 4096, 4100, 4098, 0, 0, 0, 0, 0, true } },
    { "refusing the last id leaves the range",
      { { Op::arm, 787, 138, 5, 5 },
        { Op::refuse, 0, 0, 0, 0, 5 } },
      { 1, 787, 138, 5, 5, 6, 0, 0, 0, 0, 0, false } },
    { "without a transfer, replies and refusals change nothing",
      { { Op::advance, 138, 9, 100, 200, 0 },
        { Op::refuse, 0, 0, 0, 0, -1 } },
      { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false } },
    { "cancel ends the transfer and keeps the current id",
      { { Op::arm, 786, 138, 1, 10 },
        { Op::advance, 138, 4, 0, 900, 1 },
        { Op::leftOver, 900, 1 },
        { Op::cancel } },
      { 0, 786, 138, 1, 10, 4, 0, 900, 0, 0, 13, false } },
    { "cancel can forget the current id",
      { { Op::arm, 786, 138, 1, 10 },
        { Op::leftOver, 900, 1 },
        { Op::cancelForget } },
      { 0, 786, 138, 1, 10, 0, 0, 0, 0, 0, 13, false } },
    { "after a cancel a reply is ignored",
      { { Op::arm, 786, 138, 1, 10 },
        { Op::cancel },
        { Op::advance, 155, 7, 0, 5, 0 },
        { Op::refuse, 0, 0, 0, 0, -1 } },
      { 0, 786, 138, 1, 10, 1, 0, 0, 0, 0, 13, false } },
    { "arming again starts afresh and keeps the sizes until a reply",
      { { Op::arm, 786, 138, 1, 10 },
        { Op::advance, 138, 3, 2048, 77, 1 },
        { Op::cancel },
        { Op::arm, 787, 155, 9, 9 } },
      { 1, 787, 155, 9, 9, 9, 0, 77, 0, 0, 13, true } },
};
// clang-format on

int run (FIFO_Class& mailbox, const Step& s)
{
    switch (s.op)
    {
    case Op::arm:
        mailbox.armTransfer (s.a, s.b, s.c, s.d);
        return 0;
    case Op::advance:
        return mailbox.advanceTransfer (s.a, s.b, s.c, s.d) ? 1 : 0;
    case Op::refuse:
        return mailbox.refuseTransfer();
    case Op::cancel:
        mailbox.cancelTransfer();
        return 0;
    case Op::cancelForget:
        mailbox.cancelTransfer (true);
        return 0;
    case Op::leftOver:
        mailbox.totalSize = s.a;
        mailbox.waitingForReply = (juce::uint8)s.b;
        return 0;
    }
    return 0;
}
} // namespace

TEST (TransferOperations, SequencesOfArmAdvanceRefuseAndCancel)
{
    for (const auto& sequence : sequences)
    {
        SCOPED_TRACE (sequence.what);
        FIFO_Class mailbox;
        for (size_t i = 0; i < sequence.steps.size(); ++i)
        {
            const auto& step = sequence.steps[i];
            const auto result = run (mailbox, step);
            if (step.op == Op::advance || step.op == Op::refuse)
            {
                EXPECT_EQ (result, step.result) << "step " << i;
            }
        }

        const auto t = mailbox.copyTransferState();
        const auto& e = sequence.expected;
        EXPECT_EQ (t.active, e.active);
        EXPECT_EQ (t.transferMode, e.mode);
        EXPECT_EQ (t.objectType, e.type);
        EXPECT_EQ (t.firstId, e.first);
        EXPECT_EQ (t.lastId, e.last);
        EXPECT_EQ (t.currentId, e.current);
        EXPECT_EQ (t.chunkOffset, e.offset);
        EXPECT_EQ (t.objectSize, e.size);
        EXPECT_EQ (t.totalSize, e.total);
        EXPECT_EQ (t.waitingForReply, e.waiting);
        EXPECT_EQ (t.headerSize, 0);
        EXPECT_EQ (t.waitReset, 0);
        EXPECT_EQ (mailbox.getStateCode(), e.stateCode);
        EXPECT_EQ (t.currentIdInRange(), e.inRange);
    }
}

TEST (TransferOperations, InputThreadKeepsMessagesWhileTheMessageThreadRunsTransfers)
{
    FIFO_Class mailbox;
    std::atomic<bool> done{false};
    std::atomic<int> tornCopies{0};
    std::atomic<int> copies{0};       // looks at the transfer the input thread has finished
    std::atomic<int> activeCopies{0}; // of them, those that saw a running transfer
    constexpr int rounds = 4000;
    constexpr int roundsBetweenMeetings = 200;
    constexpr int meetings = rounds / roundsBetweenMeetings;

    // The MIDI input thread keeps messages and looks at the transfer the whole time.
    std::thread input (
        [&]
        {
            int n = 0;
            while (! done.load())
            {
                const juce::uint8 message[] = {0x07, 0x46, 0x08, 0x00, 0x5a, (juce::uint8) (n++ & 0x7f), 0xf7};
                mailbox.storeIncomingMessage (juce::MemoryBlock (message, sizeof (message)));

                // Every operation is one step: a running transfer always shows a whole range
                // and a current id from its first id to one past its last.
                for (int look = 0; look < 64; ++look)
                {
                    const auto t = mailbox.copyTransferState();
                    if (t.active != 0)
                    {
                        if (t.lastId != t.firstId + 2 || t.currentId < t.firstId || t.currentId > t.lastId + 1 ||
                            t.objectType != t.firstId % 200)
                            ++tornCopies;
                        ++activeCopies;
                    }
                    ++copies;
                }
            }
        });

    // Every few hundred rounds the rounds stop in the middle of a transfer until the input thread
    // has looked at it twice: the second look began after the transfer started, so it saw the
    // transfer running, and the rounds between meetings ran while the input thread did. A
    // thread that never comes fails the test after a minute rather than hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes (1);
    const auto meetTheInputThread = [&]
    {
        const int before = copies.load();
        while (copies.load() < before + 2)
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::yield();
        }
        return true;
    };

    int met = 0;
    for (int i = 1; i <= rounds; ++i)
    {
        mailbox.armTransfer (TransferState::rangeTransfer, i % 200, i, i + 2);
        EXPECT_TRUE (mailbox.advanceTransfer (i % 200, i, 0, 100));
        if (i % roundsBetweenMeetings == 0 && meetTheInputThread())
        {
            ++met;
            EXPECT_EQ (mailbox.copyKeptMessage().getSize(), 7u) << "a message kept while the transfer runs";
        }
        EXPECT_EQ (mailbox.refuseTransfer(), i);
        EXPECT_EQ (mailbox.refuseTransfer(), i + 1);
        EXPECT_EQ (mailbox.refuseTransfer(), i + 2);
        mailbox.cancelTransfer ((i & 1) != 0);
        const auto kept = mailbox.copyKeptMessage();
        EXPECT_TRUE (kept.getSize() == 7 || kept.isEmpty());
    }
    done = true;
    input.join();

    ASSERT_EQ (met, meetings) << "the input thread ran beside the rounds";
    EXPECT_GE (activeCopies.load(), meetings) << "and looked at running transfers";
    EXPECT_EQ (tornCopies.load(), 0);
    const auto t = mailbox.copyTransferState();
    EXPECT_EQ (t.active, 0);
    EXPECT_EQ (t.currentId, rounds + 3); // the last round keeps its current id
    EXPECT_EQ (mailbox.copyKeptMessage().getSize(), 7u);
}
