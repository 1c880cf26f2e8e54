#pragma once

#include "model/SpoolClass.h"
#include "model/TransferState.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The mailbox that hands the instrument's object-transfer messages from the MIDI input
    thread to the librarian's transfer dialog, and holds the TransferState of a running
    bulk transfer.

    The kept message and the state code are guarded by mailboxLock; the transfer dialog
    reads them only through copyKeptMessage, getStateCode and setStateCode. The
    TransferState fields are set and moved on only through the transfer operations below,
    which take the same lock, so that a transfer is armed, advanced, refused or cancelled
    in one step while the MIDI input thread keeps messages. The spool and the reply
    handlers belong to the message thread.

    A transfer engine that must answer a reply at once registers a ReplyReceiver: it is
    handed each kept message on the thread that keeps it (the MIDI input thread), before
    the change message goes out, so that the next request need not wait for the message
    thread. */
class FIFO_Class : public juce::Component, public juce::ChangeBroadcaster, public TransferState
{
public:
    /** stateCode values. */
    static constexpr int messageKept = 2012;
    static constexpr int transferEnded = 13;

    /** Takes every kept message as it is kept. */
    class ReplyReceiver
    {
    public:
        virtual ~ReplyReceiver() = default;
        /** Called on the thread that keeps the message (the MIDI input thread), after the
            message is kept and the state code set, under receiverLock and no other lock of
            the mailbox: it may use the transfer operations. It must not wait for the
            message thread. */
        virtual void transferMessageKept (const juce::MemoryBlock& kept) = 0;
    };

    FIFO_Class();
    ~FIFO_Class() override;

    /** Keeps a copy of an instrument message (without its F0), replacing the one kept
        before, sets the state code to 2012, hands the message to the reply receivers and
        then sends the change message. Called on the MIDI input thread. */
    void storeIncomingMessage (const juce::MemoryBlock& kept);

    void addReplyReceiver (ReplyReceiver* receiver);
    /** Once this returns, the receiver is not being called and will not be called again.
        Must not be called from inside a receiver's call, nor while holding a lock that a
        receiver takes. */
    void removeReplyReceiver (ReplyReceiver* receiver);

    /** A copy of the kept message, taken under mailboxLock. */
    juce::MemoryBlock copyKeptMessage() const;

    /** The state code, read under mailboxLock. */
    int getStateCode() const;

    /** Sets the state code under mailboxLock. */
    void setStateCode (int code);

    //==============================================================================
    /* The transfer operations, each one step under mailboxLock. Message thread. */

    /** Starts a transfer of objectType (an ObjectTypeCode) over the ids firstId..lastId
        (one object: firstId = lastId) in the given mode (rangeTransfer, or
        singleObjectRequest for MidiCntrState::requestObject): active, the current id the
        first, chunk offset, header size and wait flag 0. What an earlier transfer left in
        the object size, total size and collected block stays until a reply replaces it. */
    void armTransfer (int mode, int objectType, int firstId, int lastId);

    /** Records where a reply of the running transfer stands: the reply's object type and
        id become the current ones, offset the chunk offset and size the object size (an
        info reply: offset 0 and the announced object size; a data reply: its chunk offset
        and size). Moving on to the next id is advanceTransfer (type, current id + 1, 0, 0).
        Returns false, changing nothing, when no transfer is active. */
    bool advanceTransfer (int objectType, int id, int offset, int size);

    /** An info reply of the running transfer announced the object of objectType and id with
        size bytes: they become the current type and id, the object size and the total size,
        the chunk offset 0, and the collected block is emptied. Returns false, changing
        nothing, when no transfer is active. */
    bool beginObject (int objectType, int id, int size);

    /** Appends the bytes of a data reply to the collected block, only when a transfer is
        active, the reply is for the current type and id, an object is being collected (total
        size above 0) and the reply's offset is the collected length; never beyond the total
        size: at most total - collected bytes are taken. The chunk offset and size are
        recorded. Returns the collected length after it, or -1 when the chunk is not taken. */
    int appendChunk (int objectType, int id, int offset, const void* data, int size);

    /** The instrument refused the current id: the current id moves on to the next one
        (the next info reply replaces the object size, total size and collected block).
        Returns the refused id, whose local slot the caller empties; -1, changing nothing,
        when no transfer is active. Whether the range goes on: currentIdInRange. */
    int refuseTransfer();

    /** Ends the transfer: inactive, total size 0, not waiting for a reply, and the state
        code transferEnded, in one step; with forgetCurrentId the current id becomes 0.
        Sends nothing: the caller sends the change message that announces the end. */
    void cancelTransfer (bool forgetCurrentId = false);

    /** A copy of the TransferState fields, taken under mailboxLock. */
    TransferState copyTransferState() const;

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

    /** Held while the receivers are called and while the list changes. */
    juce::CriticalSection receiverLock;
    juce::Array<ReplyReceiver*> receivers;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FIFO_Class)
};
