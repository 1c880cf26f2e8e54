// The transfer engine of the progress dialog: requests, replies, storing and the end of a
// transfer. One request is outstanding at a time; a reply is taken only when it answers it,
// on the thread it arrives on, under the engine's lock.
#include "librarian/ProgBar.h"
#include "librarian/TransferObjectTypes.h"
#include "link/MidiCntrState.h"
#include "link/MillisecondClock.h"
#include "model/FIFO_Class.h"
#include "model/RequestBodies.h"
#include "model/SevenBitPacking.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace
{
using Message = ObjectTransferMessage;
using H = InstrumentSysexHeader;

/** The longest info reply: its head, size, the unread byte, the name and F7. */
constexpr int infoReplyBytes = Message::nameOffset + Message::nameLength + 1;
/** A multi-by-id reply: the multi, its info record and the message head. */
constexpr int multiInfoExtraBytes = 256;
/** A running timer due later than wanted by less than this is left running: it is not
    worth waking the timer thread for every request. */
constexpr double timerSlackMs = 5.0;
/** While replies keep changing the status line and bar, the message thread shows them at
    this interval (its timer), not once per reply: a reply then need not wake it. */
constexpr double faceIntervalMs = 10.0;

/** The ids given up, for the status line: the first few, then how many more. */
juce::String noReplyText (const juce::Array<int>& ids)
{
    constexpr int shown = 6;
    juce::StringArray texts;
    for (int i = 0; i < juce::jmin (shown, ids.size()); ++i)
        texts.add (juce::String (ids[i]));
    auto text = "No reply for ID#: " + texts.joinIntoString (", ");
    if (ids.size() > shown)
        text << " and " << (ids.size() - shown) << " more";
    return text;
}

/** The leading decimal number of an editor's text; 0 without one. */
int leadingNumber (const juce::String& text)
{
    return (int)juce::jlimit ((juce::int64)std::numeric_limits<int>::min(),
                              (juce::int64)std::numeric_limits<int>::max(), text.trim().getLargeIntValue());
}
} // namespace

//==============================================================================
ProgBar::EngineStep::EngineStep (ProgBar& b) : bar (b)
{
    bar.engineLock.enter();
    ++bar.stepDepth;
}

ProgBar::EngineStep::~EngineStep()
{
    const bool onMessageThread = juce::MessageManager::existsAndIsCurrentThread();
    if (--bar.stepDepth != 0 || ! bar.faceNeedsUpdate (onMessageThread))
    {
        bar.engineLock.exit();
        return;
    }
    if (! onMessageThread)
    {
        bar.engineLock.exit();
        bar.triggerAsyncUpdate();
        return;
    }
    // What this step changed, taken before the lock goes: what a reply changes after it is
    // shown by the update that reply triggers, so an end never shows inside the step
    // that began the transfer.
    const auto change = bar.takeFaceChange();
    bar.engineLock.exit();
    bar.showFaceChange (change);
}

bool ProgBar::faceNeedsUpdate (bool onMessageThread) const
{
    const bool timerWanted = awaiting != Awaiting::nothing && (! timerArmed || deadlineMs < timerDueMs - timerSlackMs);
    // Off the message thread a changed status line or bar waits for the timer when the
    // message thread is already watching the face.
    const bool faceChanged = (statusChanged || barChanged) && (onMessageThread || ! faceWatched);
    return faceChanged || endPending || singleEndPending || timerWanted;
}

void ProgBar::handleAsyncUpdate()
{
    FaceChange change;
    {
        const juce::ScopedLock sl (engineLock);
        change = takeFaceChange();
    }
    showFaceChange (change);
}

ProgBar::FaceChange ProgBar::takeFaceChange()
{
    FaceChange change;
    change.status = shownStatus;
    change.barWidth = shownBarWidth;
    change.showStatus = std::exchange (statusChanged, false);
    change.showBar = std::exchange (barChanged, false);
    change.ended = std::exchange (endPending, false);
    change.singleEnded = std::exchange (singleEndPending, false);
    change.singleStored = fetchStored;

    // The timer is touched on the message thread only (here and in its callback). While a
    // request is outstanding it runs for its deadline; when the face has just changed it
    // also comes back after faceIntervalMs to show what later replies change meanwhile,
    // until a look finds nothing new.
    if (awaiting != Awaiting::nothing)
    {
        const double now = millisecondClock();
        faceWatched = change.showStatus || change.showBar;
        const double due = faceWatched ? juce::jmin (deadlineMs, now + faceIntervalMs) : deadlineMs;
        if (! timerArmed || due < timerDueMs - timerSlackMs)
        {
            const int ms = juce::jmax (1, (int)std::ceil (due - now));
            timerArmed = true;
            timerDueMs = now + ms;
            startTimer (ms);
        }
    }
    else
    {
        faceWatched = false;
        if (timerArmed)
        {
            timerArmed = false;
            stopTimer();
        }
    }
    return change;
}

void ProgBar::showFaceChange (const FaceChange& change)
{
    if (change.showStatus)
        statusLabel.setText (change.status, juce::dontSendNotification);
    if (change.showBar)
        barFill.setBounds (fillBounds (change.barWidth));
    if (change.singleEnded && singleFetchListener != nullptr)
        singleFetchListener->singleFetchEnded (*this, change.singleStored);
    // The CANCEL listeners, last registered first, as a click would call them.
    if (change.ended)
        cancelButton.buttonClicked (cancelButton.textButton.get());
}

void ProgBar::setStatus (const juce::String& text)
{
    shownStatus = text;
    statusChanged = true;
}

void ProgBar::setBarWidth (int width)
{
    shownBarWidth = width;
    barChanged = true;
}

void ProgBar::setSingleFetchListener (SingleFetchListener* listener)
{
    singleFetchListener = listener;
}

void ProgBar::setReplyTimeout (int milliseconds)
{
    const juce::ScopedLock sl (engineLock);
    timeoutMs = juce::jmax (1, milliseconds);
}

juce::Array<int> ProgBar::getFailedIds() const
{
    const juce::ScopedLock sl (engineLock);
    return failedIds;
}

bool ProgBar::isTransferRunning() const
{
    const juce::ScopedLock sl (engineLock);
    return awaiting != Awaiting::nothing;
}

bool ProgBar::singleFetchStored() const
{
    const juce::ScopedLock sl (engineLock);
    return fetchStored;
}

//==============================================================================
void ProgBar::startTransfer()
{
    const int rangeType =
        preparedType == TransferObjectTypes::allObjects ? TransferObjectTypes::programType : preparedType;
    const auto [from, to] = TransferObjectTypes::clampRange (rangeType, leadingNumber (fromEditor.getText()),
                                                             leadingNumber (toEditor.getText()));
    fromEditor.setText (juce::String (from), false);
    toEditor.setText (juce::String (to), false);
    fromEditor.setEnabled (false);
    toEditor.setEnabled (false);

    const int type = TransferObjectTypes::transferredType (rangeType);

    startButton.setVisible (false);
    cancelButton.setLayoutBounds (startButton.getX(), startButton.getY(), startButton.getWidth(),
                                  startButton.getHeight());

    const EngineStep step (*this);
    setBarWidth (1);
    firstId = from;
    lastId = to;
    clearOutstanding();
    multiQueue.clear();
    failedIds.clear();
    silentIds = 0;
    nameText.clear();
    mailbox.armTransfer (TransferState::rangeTransfer, type, from, to);
    requestObjectInfo (type, from);
}

void ProgBar::fetchSingleObject (int messageType, int id)
{
    // Held from the request on: its reply, on the MIDI input thread, waits until the
    // engine follows the fetch.
    const EngineStep step (*this);
    fetchStored = false;
    clearOutstanding();
    multiQueue.clear();
    failedIds.clear();
    silentIds = 0;
    nameText.clear();
    state.requestObject (messageType, id);
    followSingleFetch();
}

bool ProgBar::followSingleFetch()
{
    const auto ts = mailbox.copyTransferState();
    if (ts.active == 0 || ts.transferMode != TransferState::singleObjectRequest || ts.currentId != ts.firstId ||
        ts.firstId != ts.lastId)
        return false;
    // MidiCntrState::requestObject has sent the info request; follow it as if sent here.
    fetchStored = false;
    awaiting = Awaiting::info;
    idHeard = false;
    awaitedType = ts.objectType;
    awaitedId = ts.currentId;
    awaitedOffset = 0;
    attempts = 0;
    outstandingRequest = Message::infoRequest (ts.objectType, ts.currentId);
    outstandingWaitMs = timeoutMs + Message::cableMilliseconds ((int)outstandingRequest.getSize() + infoReplyBytes);
    deadlineMs = millisecondClock() + outstandingWaitMs;
    return true;
}

void ProgBar::stopTransfer()
{
    const EngineStep step (*this);
    if (awaiting == Awaiting::nothing)
        return;
    clearOutstanding();
    multiQueue.clear();
    mailbox.cancelTransfer (true);
}

void ProgBar::transferMessageKept (const juce::MemoryBlock& kept)
{
    const EngineStep step (*this);
    if (kept.isEmpty())
        return;
    // Whatever the instrument sends shows that it is there.
    idHeard = true;
    silentIds = 0;
    if (mailbox.getStateCode() != FIFO_Class::messageKept)
        return;
    // The read-back strip also follows a single fetch that was started without it.
    if (singleMode && awaiting == Awaiting::nothing)
        followSingleFetch();
    handleTransferMessage (kept);
}

void ProgBar::handleTransferMessage (const juce::MemoryBlock& kept)
{
    const EngineStep step (*this);
    const auto h = H::readKept (kept);
    if (h.isObjectTransfer())
    {
        handleObjectTransferReply (kept);
    }
    else if (Message::isMultiByIdReply (kept))
    {
        if (awaiting != Awaiting::multiInfo || h.objectId != awaitedId)
            return; // not the multi asked for
        clearOutstanding();
        state.objectStore.multiInfoBank.storeReceivedObject (kept);
        setStatus ("Receiving ID#: " + juce::String (h.objectId));
        requestNextQueuedId();
    }
}

void ProgBar::handleObjectTransferReply (const juce::MemoryBlock& kept)
{
    const EngineStep step (*this);
    switch (H::readKept (kept).transferKind)
    {
    case H::infoReply:
        handleInfoReply (kept);
        break;
    case H::dataReply:
        handleDataReply (kept);
        break;
    case H::negativeAcknowledge:
        handleRefusal (kept);
        break;
    default:
        break; // an acknowledge changes nothing
    }
}

void ProgBar::requestObjectInfo (int type, int id)
{
    const EngineStep step (*this);
    const auto ts = mailbox.copyTransferState();
    if (ts.active == 0)
        return;
    if (id <= ts.lastId)
        send (Message::infoRequest (type, id), Awaiting::info, type, id, 0, infoReplyBytes);
    else if (! multiQueue.empty())
        requestNextQueuedId();
    else
        finishObjectType();
}

void ProgBar::requestChunk (int offset, int size)
{
    const EngineStep step (*this);
    const auto ts = mailbox.copyTransferState();
    mailbox.advanceTransfer (ts.objectType, ts.currentId, offset, ts.objectSize);
    showProgress();
    send (Message::chunkRequest (ts.objectType, ts.currentId, offset, size), Awaiting::chunk, ts.objectType,
          ts.currentId, offset, Message::dataReplyLength (size));
}

void ProgBar::requestNextQueuedId()
{
    const EngineStep step (*this);
    while (! multiQueue.empty())
    {
        const int id = multiQueue.front();
        multiQueue.pop_front();
        juce::MemoryBlock request;
        if (! buildMultiByIdRequest (request, id))
            continue;
        const int multiSize = state.objectStore.setupBank->bankData.getPayloadSize (id);
        const int replyBytes = H::objectHeadSize + (int)SevenBitPacking::packedSize (
                                                       (size_t)(juce::jmax (0, multiSize) + multiInfoExtraBytes));
        send (request, Awaiting::multiInfo, TransferObjectTypes::multiType, id, 0, replyBytes);
        return;
    }
    finishObjectType();
}

void ProgBar::finishObjectType()
{
    const EngineStep step (*this);
    endTransfer ({});
}

void ProgBar::endTransfer (const juce::String& notReceived)
{
    const bool range = mailbox.copyTransferState().transferMode == TransferState::rangeTransfer;
    clearOutstanding();
    multiQueue.clear();
    mailbox.cancelTransfer (true);
    mailbox.sendChangeMessage();
    if (range && ! singleMode && ! failedIds.isEmpty())
    {
        setStatus (noReplyText (failedIds) + notReceived);
        return; // the user closes the dialog with CANCEL once told
    }
    // The listeners hear of the end on the message thread (showFaceChange).
    if (! range)
        singleEndPending = true;
    endPending = true;
}

//==============================================================================
void ProgBar::send (const juce::MemoryBlock& payload, Awaiting what, int type, int id, int offset, int replyBytes)
{
    awaiting = what;
    if (what != Awaiting::chunk)
        idHeard = false; // a new id
    awaitedType = type;
    awaitedId = id;
    awaitedOffset = offset;
    attempts = 0;
    outstandingRequest = payload;
    outstandingWaitMs = timeoutMs + Message::cableMilliseconds ((int)payload.getSize() + 1 + replyBytes);
    state.sendSysex (payload);
    deadlineMs = millisecondClock() + outstandingWaitMs;
}

void ProgBar::clearOutstanding()
{
    // The timer, if it runs, finds nothing outstanding and stops.
    awaiting = Awaiting::nothing;
    attempts = 0;
    outstandingRequest.reset();
}

void ProgBar::timerCallback()
{
    const EngineStep step (*this);
    stopTimer();
    timerArmed = false; // the step's end shows the face and starts it again as needed
    faceWatched = false;
    if (awaiting == Awaiting::nothing || millisecondClock() < deadlineMs)
        return; // nothing outstanding, a later request with a later deadline, or a look at the face
    if (attempts == 0)
    {
        attempts = 1;
        state.sendSysex (outstandingRequest);
        deadlineMs = millisecondClock() + outstandingWaitMs;
        return;
    }
    giveUpOutstanding();
}

void ProgBar::giveUpOutstanding()
{
    const auto what = awaiting;
    const int type = awaitedType, id = awaitedId;
    // Several ids in a row without a word from the instrument: it is not there any more.
    const bool silent = ! idHeard && ++silentIds >= silentIdLimit;
    clearOutstanding();
    failedIds.add (id);
    nameText.clear();
    setStatus ("No reply for ID#: " + juce::String (id));

    if (what != Awaiting::multiInfo)
        setBarWidth (progressWidth (id + 1));
    if (! silent)
    {
        if (what == Awaiting::multiInfo)
            requestNextQueuedId();
        else
            moveToNextId (type, id + 1);
        return;
    }

    juce::StringArray notAsked;
    if (what != Awaiting::multiInfo && id + 1 < lastId)
        notAsked.add (juce::String (id + 1) + " to " + juce::String (lastId));
    else if (what != Awaiting::multiInfo && id + 1 == lastId)
        notAsked.add (juce::String (lastId));
    if (! multiQueue.empty())
        notAsked.add ("the info of " + juce::String ((int)multiQueue.size()) + " multis");
    endTransfer (notAsked.isEmpty() ? juce::String() : "; not received: " + notAsked.joinIntoString (" and "));
}

void ProgBar::moveToNextId (int type, int id)
{
    mailbox.advanceTransfer (type, id, 0, 0);
    requestObjectInfo (type, id);
}

void ProgBar::emptySlot (int type, int id)
{
    // A failed single fetch leaves the local slot as it was: the object it reads back may
    // not have reached the instrument, and the local copy is then the only one.
    if (! TransferObjectTypes::of (type).stored ||
        mailbox.copyTransferState().transferMode == TransferState::singleObjectRequest)
        return;
    if (auto* bank = state.objectStore.bankDataOf (type))
        bank->removeRecordData (id);
}

void ProgBar::storeObject (int type, int id, const juce::MemoryBlock& object)
{
    const auto& row = TransferObjectTypes::of (type);
    if (! row.stored)
        return;
    if (auto* bank = state.objectStore.bankDataOf (type))
    {
        if (row.storesName)
            bank->replaceRecord (id, object, nameBuffer, sizeof (nameBuffer));
        else
            bank->replaceRecord (id, object, nullptr, 0);
    }
    if (row.followUp)
        multiQueue.push_back (id);
}

void ProgBar::handleInfoReply (const juce::MemoryBlock& kept)
{
    Message::InfoReply reply;
    if (! Message::readInfoReply (kept, reply) || awaiting != Awaiting::info || reply.type != awaitedType ||
        reply.id != awaitedId)
        return;

    const auto mode = mailbox.copyTransferState().transferMode;
    clearOutstanding();
    if (! mailbox.beginObject (reply.type, reply.id, reply.size))
        return;

    std::memcpy (nameBuffer, reply.name, sizeof (nameBuffer));
    nameText = reply.nameText();

    if (reply.size <= 0)
    {
        // Nothing under this id on the instrument: an empty slot here too.
        nameText.clear();
        emptySlot (reply.type, reply.id);
        showProgress();
        objectDone (reply.type, reply.id);
        return;
    }

    if (mode == TransferState::rangeTransfer || mode == TransferState::singleObjectRequest)
        requestChunk (0, juce::jmin (reply.size, Message::maxChunkSize));
}

void ProgBar::handleDataReply (const juce::MemoryBlock& kept)
{
    Message::DataReply reply;
    if (! Message::readDataReply (kept, reply) || awaiting != Awaiting::chunk || reply.type != awaitedType ||
        reply.id != awaitedId || reply.offset != awaitedOffset)
        return;

    const auto ts = mailbox.copyTransferState();
    const int remaining = ts.totalSize - (int)ts.collected.getSize();
    const int take = juce::jmin (reply.size, remaining);
    // An empty chunk, or one whose bytes fall short of its size: not taken; the time-out
    // asks for it again.
    if (take <= 0 || (int)reply.data.getSize() < take)
        return;

    const int collected = mailbox.appendChunk (reply.type, reply.id, reply.offset, reply.data.getData(), take);
    if (collected < 0)
        return;
    clearOutstanding();

    if (collected < ts.totalSize)
    {
        requestChunk (collected, juce::jmin (Message::maxChunkSize, ts.totalSize - collected));
        return;
    }

    storeObject (reply.type, reply.id, mailbox.copyTransferState().collected);
    fetchStored = true;
    objectDone (reply.type, reply.id);
}

void ProgBar::handleRefusal (const juce::MemoryBlock& kept)
{
    if (awaiting != Awaiting::info && awaiting != Awaiting::chunk)
        return;
    const auto h = H::readKept (kept);
    if ((h.objectTypeCode >= 0 && h.objectTypeCode != awaitedType) || (h.objectId >= 0 && h.objectId != awaitedId))
        return; // refuses something else than what is asked

    const int type = awaitedType, id = awaitedId;
    clearOutstanding();
    nameText.clear();
    emptySlot (type, id);
    showProgress();
    const int refused = mailbox.refuseTransfer();
    if (refused >= 0)
        requestObjectInfo (type, refused + 1);
}

void ProgBar::objectDone (int type, int id)
{
    if (mailbox.copyTransferState().transferMode == TransferState::singleObjectRequest)
        endSingleFetch();
    else
        moveToNextId (type, id + 1);
}

void ProgBar::endSingleFetch()
{
    clearOutstanding();
    mailbox.cancelTransfer (false);
    mailbox.sendChangeMessage();
    singleEndPending = true;
}
