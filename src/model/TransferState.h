#pragma once

#include <juce_core/juce_core.h>

/** The fields of a running object transfer, kept in the mailbox FIFO_Class. They are set
    and moved on only through the mailbox's transfer operations (armTransfer,
    advanceTransfer, refuseTransfer, cancelTransfer), which MidiCntrState::requestObject
    and the librarian's transfer engine call on the message thread, each under the
    mailbox's lock; a copy for reading is taken with FIFO_Class::copyTransferState. */
struct TransferState
{
    /** transferMode values. */
    static constexpr int rangeTransferAlternative = 784;
    static constexpr int rangeTransfer = 786;
    static constexpr int singleObjectRequest = 787;

    juce::int32 lastId = 0;
    juce::int32 firstId = 0;
    juce::int32 transferMode = 0;
    juce::uint8 active = 0;
    juce::uint8 spoolOnAck = 0;
    juce::uint8 waitReset = 0;
    juce::uint8 waitingForReply = 0;
    juce::int32 currentId = 0;
    juce::int32 objectType = 0;
    juce::int32 objectSize = 0;
    juce::int32 chunkOffset = 0;
    juce::int32 headerSize = 0;
    juce::int32 totalSize = 0;
    juce::MemoryBlock collected;

    /** True while a transfer runs and its current id lies in its range. */
    bool currentIdInRange() const noexcept { return active != 0 && currentId >= firstId && currentId <= lastId; }
};
