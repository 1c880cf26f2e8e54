#pragma once

#include <juce_core/juce_core.h>

/** The fields of a running object transfer, kept in the mailbox. They are written by
    MidiCntrState::requestObject and by the librarian's transfer engine, and are read and
    written on the message thread only. */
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
};
