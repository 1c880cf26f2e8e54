#pragma once

#include "librarian/ObjectTransferMessage.h"
#include "model/FIFO_Class.h"
#include "widgets/QelBut.h"

#include <deque>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class MidiCntrState;

/** The progress dialog of the bulk receive and the transfer engine inside it.

    The face: From and To id editors with their labels, START and CANCEL, the progress bar
    (background and fill), a status line and a title. The engine receives the objects of
    one type over an id range: per id the info request, its reply (size and name), chunk
    requests of at most 2048 bytes, the data replies collected in order, then the object
    stored into the bank of its type; a refused id (or one the instrument reports with size
    0) is emptied in its bank and skipped. After a range of multis it fetches the multi-info
    record of every multi stored, in the order received. The same reply handling completes
    a single fetch of one program or multi (the write dialog's read-back).

    Replies arrive through the transfer mailbox (FIFO_Class), which hands each one to the
    engine as its reply receiver on the thread it arrives on (the MIDI input thread): the
    engine takes it and sends the next request there and then, without waiting for the
    message thread. The engine's state is guarded by engineLock, so the message thread
    (START, CANCEL, the time-out) and the MIDI input thread (replies) take turns on it.
    The face (status line, progress bar) and the end of a transfer belong to the message
    thread: the engine records what changed and the message thread shows it, at once when
    the engine ran there, else through an asynchronous update; while replies keep changing
    it, the dialog's timer shows it every few milliseconds instead, so that a reply does not
    wake the message thread each time.

    One request is outstanding at a time, and only a reply that answers it (its kind, type,
    id and, for a chunk, offset) is taken; anything else (late replies of a cancelled
    transfer, duplicates) is ignored. A request without its reply is sent once more after
    the reply time-out, and then the id is given up as failed and the transfer goes on, so a
    transfer always ends: completed, cancelled or failed. The time-out is a deadline that
    every request sets; the dialog's timer, on the message thread, acts on it. At its end
    the engine calls the CANCEL button's listeners (on the message thread) as a click
    would; the owner closes the dialog in answer. A range that gave ids up does not close by
    itself: its status line names them until the user presses CANCEL, so that it never looks
    like a complete one. When several ids in a row (silentIdLimit) get no reply of any kind,
    the instrument is taken to be silent: the range stops there, and the status line also
    names the ids it did not ask for. The end of a single fetch (stored, refused, nothing
    under the id or given up) is told to its SingleFetchListener on the message thread. */
class ProgBar : public juce::Component,
                public qelbutListener,
                private FIFO_Class::ReplyReceiver,
                private juce::Timer,
                private juce::AsyncUpdater
{
public:
    /** Dialog modes. */
    static constexpr int receiveMode = 2012;
    static constexpr int transmitMode = 2013;
    static constexpr int cancelId = 999;
    /** The width of the full progress bar. */
    static constexpr int barWidth = 384;
    /** How long a request waits for its reply beyond the time the reply's bytes take on
        the 31,250-baud cable, before it is sent once more (and after that given up). */
    static constexpr int replyTimeoutMs = 3000;
    /** After this many ids in a row without any reply the range stops. */
    static constexpr int silentIdLimit = 3;

    /** Hears how a single fetch ended, on the message thread. */
    struct SingleFetchListener
    {
        virtual ~SingleFetchListener() = default;
        /** stored: the object was received and stored under its id. */
        virtual void singleFetchEnded (ProgBar& bar, bool stored) = 0;
    };

    ProgBar (MidiCntrState& state, int width, int height);
    ~ProgBar() override;

    /** Readies the dialog for a type (999: the receive-all entry, whose editors are
        hidden) in a dialog mode; single = 1 makes the write dialog's read-back strip. */
    void prepare (int type, int mode, int single);

    void buttonClicked (QelBut* button, int id) override;

    /** START: reads and clamps the range from the editors and asks for the first id. */
    void startTransfer();
    /** Fetches one program (message type 02) or multi (0B) by id through
        MidiCntrState::requestObject and follows its replies, with the reply time-out. A
        single-mode dialog also follows a single fetch that MidiCntrState::requestObject
        started by itself, from its first reply on. */
    void fetchSingleObject (int messageType, int id);
    /** Ends a running transfer at once: nothing more is asked or taken. */
    void stopTransfer();

    void handleTransferMessage (const juce::MemoryBlock& kept);
    void handleObjectTransferReply (const juce::MemoryBlock& kept);
    void requestObjectInfo (int type, int id);
    void requestChunk (int offset, int size);
    void requestNextQueuedId();
    void finishObjectType();
    void showProgress();

    /** Who hears the end of a single fetch (not owned; nullptr for none). */
    void setSingleFetchListener (SingleFetchListener* listener);

    /** Tests shorten the reply time-out. */
    void setReplyTimeout (int milliseconds);
    /** The ids given up for lack of a reply in the last transfer, in order. */
    juce::Array<int> getFailedIds() const;
    /** Whether a request is outstanding. */
    bool isTransferRunning() const;
    /** Whether the last single fetch stored its object. A single fetch reads back what was
        just written: when the instrument refuses it, announces nothing under the id or does
        not answer, the local slot keeps what it held and this stays false. */
    bool singleFetchStored() const;

    void paint (juce::Graphics& g) override;

    // The face.
    juce::TextButton barBackground, barFill;
    QelBut cancelButton{"CANCEL", cancelId, 140, false, 30, 16.0f};
    QelBut startButton{"START", cancelId, 140, false, 30, 16.0f};
    juce::Label fromLabel{{}, "From ID#"}, toLabel{{}, "To ID#"};
    juce::TextEditor fromEditor, toEditor;
    juce::Label statusLabel{{}, "label text"}, titleLabel{{}, "label text"};
    juce::TextButton focusHolder;

    int dialogMode = receiveMode;
    /** Written under engineLock. */
    bool singleMode = false;
    int preparedType = 0;
    /** The range of the transfer and the name of the object being received: engine state,
        written under engineLock. */
    int firstId = 0, lastId = 0;
    juce::String nameText;

private:
    enum class Awaiting
    {
        nothing,
        info,
        chunk,
        multiInfo
    };
    /** One step of the engine: holds engineLock; when the outermost step ends, the face
        is brought up to date on the message thread (at once when the step ran there). */
    class EngineStep
    {
    public:
        explicit EngineStep (ProgBar& b);
        ~EngineStep();

    private:
        ProgBar& bar;
        JUCE_DECLARE_NON_COPYABLE (EngineStep)
    };

    void transferMessageKept (const juce::MemoryBlock& kept) override;
    void timerCallback() override;
    void handleAsyncUpdate() override;
    /** What the engine changed for the face since it was last shown. */
    struct FaceChange
    {
        juce::String status;
        int barWidth = 0;
        bool showStatus = false, showBar = false, ended = false, singleEnded = false, singleStored = false;
    };
    /** Whether the message thread has something to show or do after a step. */
    bool faceNeedsUpdate (bool onMessageThread) const;
    /** Message thread, under engineLock: takes the changes for the face and starts or stops
        the time-out timer for the outstanding request's deadline. */
    FaceChange takeFaceChange();
    /** Message thread, without the lock: shows the status line and bar and announces the end. */
    void showFaceChange (const FaceChange& change);
    void setStatus (const juce::String& text);
    void setBarWidth (int width);
    /** Follows the single fetch armed in the mailbox; false when none is armed. */
    bool followSingleFetch();
    void send (const juce::MemoryBlock& payload, Awaiting what, int type, int id, int offset, int replyBytes);
    void clearOutstanding();
    void moveToNextId (int type, int id);
    void emptySlot (int type, int id);
    void storeObject (int type, int id, const juce::MemoryBlock& object);
    void handleInfoReply (const juce::MemoryBlock& kept);
    void handleDataReply (const juce::MemoryBlock& kept);
    void handleRefusal (const juce::MemoryBlock& kept);
    void objectDone (int type, int id);
    void endSingleFetch();
    /** Ends the transfer; a range that gave ids up names them, and then what notReceived says. */
    void endTransfer (const juce::String& notReceived);
    void giveUpOutstanding();
    /** The width of the bar's fill while the id current is transferred. */
    int progressWidth (int current) const;
    juce::Rectangle<int> fillBounds (int width) const;

    MidiCntrState& state;
    FIFO_Class& mailbox;

    /** Guards the engine's state below (and firstId, lastId, nameText). */
    juce::CriticalSection engineLock;
    int stepDepth = 0;

    char nameBuffer[ObjectTransferMessage::nameLength]{};
    std::deque<int> multiQueue;

    Awaiting awaiting = Awaiting::nothing;
    int awaitedType = 0, awaitedId = 0, awaitedOffset = 0;
    juce::MemoryBlock outstandingRequest;
    int outstandingWaitMs = 0;
    /** When the outstanding request is sent once more (or given up), on millisecondClock. */
    double deadlineMs = 0;
    int attempts = 0;
    int timeoutMs = replyTimeoutMs;
    juce::Array<int> failedIds;
    bool fetchStored = false;
    /** Whether anything came from the instrument since the request of the current id, and
        how many ids in a row were given up without that. */
    bool idHeard = false;
    int silentIds = 0;
    SingleFetchListener* singleFetchListener = nullptr;

    // What the message thread has yet to show or do (takeFaceChange).
    juce::String shownStatus;
    int shownBarWidth = 0;
    bool statusChanged = false, barChanged = false, endPending = false;
    bool singleEndPending = false;
    /** Whether the timer runs, and when it is due on millisecondClock. */
    bool timerArmed = false;
    double timerDueMs = 0;
    /** The timer comes back soon to show the face: a change need not wake the message thread. */
    bool faceWatched = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgBar)
};
