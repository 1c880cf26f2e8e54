#pragma once

#include "model/SpoolClass.h"
#include "model/TransferState.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The mailbox that hands the instrument's object-transfer messages from the MIDI input
    thread to the librarian's transfer dialog, and holds the TransferState of a running
    bulk transfer.

    The kept message and the state code are guarded by mailboxLock; the transfer dialog
    reads them only through copyKeptMessage, getStateCode and setStateCode. The
    TransferState fields, the spool and the reply handlers belong to the message thread. */
class FIFO_Class : public juce::Component, public juce::ChangeBroadcaster, public TransferState
{
public:
    /** stateCode values. */
    static constexpr int messageKept = 2012;
    static constexpr int transferEnded = 13;

    FIFO_Class();
    ~FIFO_Class() override;

    /** Keeps a copy of an instrument message (without its F0), replacing the one kept
        before, sets the state code to 2012 and then sends the change message. Called on
        the MIDI input thread. */
    void storeIncomingMessage (const juce::MemoryBlock& kept);

    /** A copy of the kept message, taken under mailboxLock. */
    juce::MemoryBlock copyKeptMessage() const;

    /** The state code, read under mailboxLock. */
    int getStateCode() const;

    /** Sets the state code under mailboxLock. */
    void setStateCode (int code);

    /* Reply handlers for kept messages that are not object-transfer messages. Each may
       check and decode its message and then drops the result: none changes the store,
       the TransferState or anything another operation reads, and none sends anything. */
    void handleMasterReply (const juce::MemoryBlock& kept, int part);
    void handleProgramPartReply (const juce::MemoryBlock& kept, int channel, int part);
    void handleMultiPartReply (const juce::MemoryBlock& kept, int part);
    void handleObjectReplyById (const juce::MemoryBlock& kept, int id, int messageType, int part);
    void handleObjectReplyByIdFlagged (const juce::uint8* bytes, size_t count, int id, int messageType, int part);
    void retryLastRequest();

    /** Guards keptMessage and stateCode. */
    juce::CriticalSection mailboxLock;

    /** The mailbox's own spool of outgoing messages. */
    SpoolClass spool;

private:
    juce::MemoryBlock keptMessage;
    juce::int32 stateCode = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FIFO_Class)
};
