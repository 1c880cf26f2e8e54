// The mailbox's collection of an object: an announced object takes its chunks in order and
// never more bytes than announced.
#include "model/FIFO_Class.h"

#include <gtest/gtest.h>

namespace
{
TEST (MailboxChunks, AnAnnouncedObjectTakesItsChunksInOrderUpToItsSize)
{
    FIFO_Class mailbox;
    const juce::uint8 chunk[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

    EXPECT_FALSE (mailbox.beginObject (138, 5, 10)); // no transfer armed
    EXPECT_EQ (mailbox.appendChunk (138, 5, 0, chunk, 4), -1);

    mailbox.armTransfer (TransferState::rangeTransfer, 138, 5, 6);
    EXPECT_EQ (mailbox.appendChunk (138, 5, 0, chunk, 4), -1); // nothing announced yet
    ASSERT_TRUE (mailbox.beginObject (138, 5, 10));
    EXPECT_EQ (mailbox.copyTransferState().totalSize, 10);

    EXPECT_EQ (mailbox.appendChunk (138, 6, 0, chunk, 4), -1); // another id
    EXPECT_EQ (mailbox.appendChunk (155, 5, 0, chunk, 4), -1); // another type
    EXPECT_EQ (mailbox.appendChunk (138, 5, 4, chunk, 4), -1); // not the offset expected
    EXPECT_EQ (mailbox.appendChunk (138, 5, 0, chunk, 4), 4);
    EXPECT_EQ (mailbox.appendChunk (138, 5, 0, chunk, 4), -1);     // the same chunk again
    EXPECT_EQ (mailbox.appendChunk (138, 5, 4, chunk + 4, 8), 10); // clipped at the total
    const auto ts = mailbox.copyTransferState();
    EXPECT_EQ (ts.collected, juce::MemoryBlock (chunk, 10));
    EXPECT_EQ (ts.chunkOffset, 4);

    // A new announcement empties the collected block; a cancel ends the taking.
    ASSERT_TRUE (mailbox.beginObject (138, 6, 3));
    EXPECT_EQ (mailbox.copyTransferState().collected.getSize(), 0u);
    mailbox.cancelTransfer();
    EXPECT_EQ (mailbox.appendChunk (138, 6, 0, chunk, 3), -1);
    EXPECT_FALSE (mailbox.beginObject (138, 6, 3));
}
} // namespace
