/*
 * Keeps the last object message received and the state of an object transfer, both behind
 * mailboxLock. storeIncomingMessage installs a message, hands it to each registered receiver and
 * then broadcasts a change. armTransfer arms a transfer; beginObject starts each object and
 * appendChunk collects its bytes in order. advanceTransfer, refuseTransfer and cancelTransfer move
 * or end the transfer, and those calls other than cancelTransfer refuse while none is armed.
 */
#include "model/FIFO_Class.h"

#include "model/ObjectMessage.h"

namespace
{
/** Decodes the data of a kept object message, as the reply handlers do before they drop
    it; a message too short to hold its head gives nothing. */
juce::MemoryBlock decodeKeptData (const juce::MemoryBlock& kept)
{
    return ObjectMessage::holdsHead (kept) ? ObjectMessage::unpackKeptData (kept) : juce::MemoryBlock();
}
} // namespace

FIFO_Class::FIFO_Class() = default;

FIFO_Class::~FIFO_Class() = default;

void FIFO_Class::storeIncomingMessage (const juce::MemoryBlock& kept)
{
    // The copy is made before the lock is taken, so the allocation never holds mailboxLock; the
    // swap then installs it in one step.
    juce::MemoryBlock copy (kept);

    {
        const juce::ScopedLock lock (mailboxLock);
        keptMessage.swapWith (copy);
        stateCode = messageKept;
    }

    {
        // Receivers are called under receiverLock, so adding or removing one on another thread
        // waits for the loop to end.
        const juce::ScopedLock lock (receiverLock);
        for (auto* receiver : receivers)
            receiver->transferMessageKept (kept);
    }

    sendChangeMessage();
}

void FIFO_Class::addReplyReceiver (ReplyReceiver* receiver)
{
    const juce::ScopedLock lock (receiverLock);
    receivers.addIfNotAlreadyThere (receiver);
}

void FIFO_Class::removeReplyReceiver (ReplyReceiver* receiver)
{
    const juce::ScopedLock lock (receiverLock);
    receivers.removeAllInstancesOf (receiver);
}

juce::MemoryBlock FIFO_Class::copyKeptMessage() const
{
    const juce::ScopedLock lock (mailboxLock);
    return keptMessage;
}

int FIFO_Class::getStateCode() const
{
    const juce::ScopedLock lock (mailboxLock);
    return stateCode;
}

void FIFO_Class::setStateCode (int code)
{
    const juce::ScopedLock lock (mailboxLock);
    stateCode = code;
}

void FIFO_Class::armTransfer (int mode, int type, int first, int last)
{
    const juce::ScopedLock lock (mailboxLock);
    active = 1;
    transferMode = mode;
    objectType = type;
    firstId = first;
    lastId = last;
    currentId = first;
    chunkOffset = 0;
    headerSize = 0;
    waitReset = 0;
}

bool FIFO_Class::advanceTransfer (int type, int id, int offset, int size)
{
    const juce::ScopedLock lock (mailboxLock);
    if (active == 0)
        return false;
    objectType = type;
    currentId = id;
    chunkOffset = offset;
    objectSize = size;
    return true;
}

bool FIFO_Class::beginObject (int type, int id, int size)
{
    const juce::ScopedLock lock (mailboxLock);
    if (active == 0)
        return false;
    objectType = type;
    currentId = id;
    chunkOffset = 0;
    objectSize = size;
    // A negative size counts as 0, and appendChunk refuses every chunk while the total is 0.
    totalSize = juce::jmax (0, size);
    collected.reset();
    return true;
}

int FIFO_Class::appendChunk (int type, int id, int offset, const void* data, int size)
{
    const juce::ScopedLock lock (mailboxLock);
    const int have = (int)collected.getSize();
    // Chunks must arrive in order: offset must equal the bytes already collected. With a total of
    // 100 and 60 held, a chunk at offset 60 of 64 bytes adds 40 and returns 100; one at offset 50
    // gives -1.
    if (active == 0 || type != objectType || id != currentId || totalSize <= 0 || offset != have || size < 0 ||
        (size > 0 && data == nullptr))
        return -1;
    chunkOffset = offset;
    objectSize = size;
    const int take = juce::jmin (size, totalSize - have);
    if (take > 0)
        collected.append (data, (size_t)take);
    return (int)collected.getSize();
}

int FIFO_Class::refuseTransfer()
{
    const juce::ScopedLock lock (mailboxLock);
    if (active == 0)
        return -1;
    // The refused id is returned, and the transfer moves to the next one.
    const int refused = currentId;
    currentId = refused + 1;
    return refused;
}

void FIFO_Class::cancelTransfer (bool forgetCurrentId)
{
    const juce::ScopedLock lock (mailboxLock);
    active = 0;
    totalSize = 0;
    waitingForReply = 0;
    // The bytes collected stay until the next beginObject clears them.
    if (forgetCurrentId)
        currentId = 0;
    stateCode = transferEnded;
}

TransferState FIFO_Class::copyTransferState() const
{
    const juce::ScopedLock lock (mailboxLock);
    // The fields are copied under the lock as one snapshot, so no reader sees half of an
    // armTransfer or appendChunk.
    return *this;
}

void FIFO_Class::handleMasterReply (const juce::MemoryBlock& kept, int)
{
    decodeKeptData (kept);
}

void FIFO_Class::handleProgramPartReply (const juce::MemoryBlock& kept, int, int)
{
    decodeKeptData (kept);
}

void FIFO_Class::handleMultiPartReply (const juce::MemoryBlock& kept, int)
{
    decodeKeptData (kept);
}

void FIFO_Class::handleObjectReplyById (const juce::MemoryBlock& kept, int, int, int)
{
    decodeKeptData (kept);
}

void FIFO_Class::handleObjectReplyByIdFlagged (const juce::uint8* bytes, size_t count, int, int, int)
{
    if (bytes != nullptr && count > 0)
        decodeKeptData (juce::MemoryBlock (bytes, count));
}

void FIFO_Class::retryLastRequest()
{
}
