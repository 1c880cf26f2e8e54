/*
 * Drives whole receive transfers between the progress dialog and the simulated VX7 over loopback
 * ports, then checks the requests on the wire, the bank records and the dialog's end state. Most
 * tests load objects into the simulator, refuse some ids or inject faults, press START through the
 * fixture's start helper, and pump the message loop until the CANCEL listeners fire or the dialog
 * stops running. The requests are compared with byte-exact infoRequest, chunkRequest and
 * multiByIdRequest messages, so the expected lists fix the chunk size of 2048, the order of ids
 * and every repeated request. Records are compared with the fixture's record helper, which builds
 * a blank-padded 20-character name followed by the object bytes.
 */
#include "TransferTestFixture.h"
#include "model/FIFO_Class.h"

namespace
{
using Bytes = SimulatedVx7::Bytes;

TEST_F (TransferTest, AProgramRangeFetchesInChunksSkipsARefusalAndStoresEveryObjectByteForByte)
{
    // The three sizes cover a multi-chunk object (5000 = 2048 + 2048 + 904), an object of exactly
    // one chunk, and an object shorter than one chunk.
    const auto big = objectBytes (5000, 1), exact = objectBytes (2048, 2), small = objectBytes (100, 3);
    sim.setTransferObject (programType, 4096, big, "Grand Piano");
    // The refused id gets only its info request and no chunk request, so the range moves straight
    // on to 4098.
    sim.refuseTransferId (programType, 4097);
    sim.setTransferObject (programType, 4098, exact, "Exactly One Chunk");
    sim.setTransferObject (programType, 4099, small, "Tiny\x01Name");

    start (programType, 4096, 4099);
    ASSERT_TRUE (runToEnd());

    // The chunk offsets rise by 2048 and the last size is the remainder, 5000 - 4096 = 904.
    const std::vector<Bytes> expected = {
        infoRequest (programType, 4096),
        chunkRequest (programType, 4096, 0, 2048),
        chunkRequest (programType, 4096, 2048, 2048),
        chunkRequest (programType, 4096, 4096, 904),
        infoRequest (programType, 4097),
        infoRequest (programType, 4098),
        chunkRequest (programType, 4098, 0, 2048),
        infoRequest (programType, 4099),
        chunkRequest (programType, 4099, 0, 100),
    };
    EXPECT_EQ (transferRequests(), expected);
    // The requests byte by byte: program 138 = 0A 01, id 4096 = 00 20, offset 4096 = 00 20 00,
    // size 904 = 08 07 00.
    EXPECT_EQ (expected[0], (Bytes{0xf0, 0x07, 0x46, 0x08, 0x00, 0x5a, 0x20, 0x00, 0x0a, 0x01, 0x00, 0x20, 0xf7}));
    EXPECT_EQ (expected[3], (Bytes{0xf0, 0x07, 0x46, 0x08, 0x00, 0x5a, 0x00, 0x00, 0x0a, 0x01, 0x00, 0x20, //
                                   0x00, 0x20, 0x00, 0x08, 0x07, 0x00, 0xf7}));

    EXPECT_EQ (bank (programType).getRecord (4096), record (big, "Grand Piano"));
    EXPECT_TRUE (bank (programType).getRecord (4097).isEmpty());
    EXPECT_EQ (bank (programType).getRecord (4098), record (exact, "Exactly One Chunk"));
    EXPECT_EQ (bank (programType).getRecord (4099), record (small, "Tiny Name")); // a byte below 20 is a blank

    // The end: the mailbox's transfer is over and the CANCEL listeners heard id 999 once.
    const auto ts = state.objectStore.transferMailbox->copyTransferState();
    // When the range ends the mailbox is reset, so both the active flag and the current id read 0.
    EXPECT_EQ (ts.active, 0);
    EXPECT_EQ (ts.currentId, 0);
    EXPECT_EQ (state.objectStore.transferMailbox->getStateCode(), FIFO_Class::transferEnded);
    // runToEnd returns once the call count rises, so this checks that the end fired the listeners
    // exactly once and did not fire them again.
    EXPECT_EQ (cancels.calls, 1);
    EXPECT_EQ (cancels.lastId, 999);
    // After the end the start button is hidden, the cancel button stays in its final place and the
    // range editors stay disabled.
    EXPECT_FALSE (bar.isTransferRunning());
    EXPECT_FALSE (bar.startButton.isVisible());
    EXPECT_EQ (bar.cancelButton.getBounds(), juce::Rectangle<int> (690, 340, 90, 30));
    EXPECT_FALSE (bar.fromEditor.isEnabled());
}

TEST_F (TransferTest, AMultiRangeFetchesTheInfoOfEveryStoredMultiInTheOrderReceived)
{
    std::map<int, Bytes> multis;
    for (int id : {4096, 4098, 4099, 4100})
    {
        // The sizes are 600, 602, 603 and 604 bytes, all under 2048, so each multi needs one info
        // request and one chunk request.
        multis[id] = objectBytes ((size_t)(600 + id - 4096), id);
        sim.setTransferObject (multiType, id, multis[id], "Multi " + std::to_string (id));
        sim.setMultiInfoText (id, "Split for " + std::to_string (id));
    }
    // 4097 is refused, so it must not get a multi-by-id follow-up.
    sim.refuseTransferId (multiType, 4097);

    start (multiType, 4096, 4100);
    ASSERT_TRUE (runToEnd());

    auto requests = transferRequests();
    ASSERT_GE (requests.size(), 4u);
    // The multi-by-id requests come after all the transfers, one for each stored multi in the
    // order the multis were received.
    const std::vector<Bytes> followUps (requests.end() - 4, requests.end());
    EXPECT_EQ (followUps, (std::vector<Bytes>{multiByIdRequest (4096), multiByIdRequest (4098), multiByIdRequest (4099),
                                              multiByIdRequest (4100)}));
    // 4 multis times (info + one chunk) = 8, plus 1 info for the refused id, plus 4 follow-ups,
    // gives 13 requests.
    EXPECT_EQ (requests.size(), 4u /* multis */ * 2 + 1 /* refused */ + 4);

    for (const auto& [id, data] : multis)
    {
        EXPECT_EQ (bank (multiType).getRecord (id), record (data, "Multi " + std::to_string (id))) << id;
        // multiInfoText reads the info text from bank 160, so each follow-up reply must land in
        // the slot of its own id.
        EXPECT_EQ (multiInfoText (id), juce::String ("Split for " + std::to_string (id)));
    }
    EXPECT_TRUE (bank (multiType).getRecord (4097).isEmpty());
    EXPECT_EQ (bar.statusLabel.getText(), "Receiving ID#: 4100");
}

// Every type of the store table lands in its own bank, with its name or (algorithms) without;
// a type without a bank is received and stored nowhere; a type outside the remap list goes
// out as a program.
TEST_F (TransferTest, EachTypeIsStoredInItsOwnBankAndABanklessTypeIsReceivedButNotStored)
{
    // type is the object type; first is the first of two ids; stored says whether a bank is
    // expected to hold the objects; named says whether the record starts with the 20-character
    // name.
    struct Case
    {
        int type, first;
        bool stored, named;
    };
    const Case cases[] = {
        {103, 5, true, true},    {112, 10, true, true}, {133, 4100, true, true}, {149, 7, true, false},
        {156, 4100, true, true}, {163, 3, true, true},  {164, 3, true, true},    {151, 2, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.type);
        // 300 bytes need one chunk and 2500 need two (2048 + 452), so each case sends 1 + 1 + 1 +
        // 2 = 5 requests.
        const auto a = objectBytes (300, c.type), b = objectBytes (2500, c.type + 1);
        sim.setTransferObject (c.type, c.first, a, "First");
        sim.setTransferObject (c.type, c.first + 1, b, "Second");
        // The received list is cleared so that each case counts only its own five requests.
        sim.clearReceived();
        start (c.type, c.first, c.first + 1);
        ASSERT_TRUE (runToEnd());
        EXPECT_EQ (transferRequests().size(), 5u);
        EXPECT_EQ (transferRequests().front(), infoRequest (c.type, c.first));
        // Type 151 is skipped here: its objects are fetched like the others but no bank is
        // checked.
        if (c.stored)
        {
            EXPECT_EQ (bank (c.type).getRecord (c.first), record (a, "First", c.named));
            EXPECT_EQ (bank (c.type).getRecord (c.first + 1), record (b, "Second", c.named));
        }
    }

    // The arpeggiator type (168) is not one the exchange sends as itself: it goes out as 138.
    sim.setTransferObject (programType, 4200, objectBytes (50, 9), "As Program");
    sim.clearReceived();
    // The objects were stored under programType, so the fetch must ask for type 138 and not 168
    // for the transfer to find them.
    start (168, 4200, 4200);
    ASSERT_TRUE (runToEnd());
    EXPECT_EQ (transferRequests().front(), infoRequest (programType, 4200));
}

TEST_F (TransferTest, EveryFaultOfTheInstrumentEndsWithTheSameBytesStored)
{
    struct Case
    {
        const char* what;
        Fault fault;
        // Each object is 5000 bytes, so replies can be struck at 0, 2048 and 4096; infoReply
        // selects the info reply instead of a data reply.
        int offset; // the reply it strikes
    };
    const Case cases[] = {
        {"a dropped info reply", Fault::dropReply, SimulatedVx7::infoReply},
        {"a dropped data reply", Fault::dropReply, 2048},
        {"a chunk sent twice", Fault::duplicateChunk, 0},
        {"a middle chunk sent twice", Fault::duplicateChunk, 2048},
        {"an oversized middle chunk", Fault::oversizedChunk, 2048},
        {"an oversized last chunk", Fault::oversizedChunk, 4096},
        {"an out-of-order chunk", Fault::outOfOrderChunk, 2048},
        {"the last chunk in place of the first", Fault::outOfOrderChunk, 4096},
    };
    // Each case moves on by two ids, so a fault left behind by one case cannot touch the next
    // case's objects.
    int id = 4200;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto object = objectBytes (5000, id), next = objectBytes (700, id + 1);
        sim.setTransferObject (programType, id, object, "Faulty");
        sim.setTransferObject (programType, id + 1, next, "After");
        sim.injectTransferFault (c.fault, programType, id, c.offset);
        start (programType, id, id + 1);
        ASSERT_TRUE (runToEnd());
        EXPECT_EQ (bank (programType).getRecord (id), record (object, "Faulty"));
        EXPECT_EQ (bank (programType).getRecord (id + 1), record (next, "After"));
        // No failed ids means every fault was recovered without the engine giving up on an id.
        EXPECT_TRUE (bar.getFailedIds().isEmpty());
        id += 2;
    }
}

// Each reply is taken on the thread it arrives on and the next request goes out from there:
// the whole exchange runs while the message loop stands still; only the end is announced
// through it.
TEST_F (TransferTest, EachNextRequestGoesOutWithoutWaitingForTheMessageLoop)
{
    const auto first = objectBytes (3000, 1), second = objectBytes (100, 2);
    sim.setTransferObject (programType, 4096, first, "First");
    sim.setTransferObject (programType, 4097, second, "Second");
    // The baseline count lets the wait below count only the requests of this transfer.
    const auto receivedBefore = sim.received().size();

    start (programType, 4096, 4097); // no message is dispatched until runToEnd
    // The five requests (info, chunks of 2048 and 952, info, chunk of 100) must all arrive while
    // nothing pumps the message loop.
    ASSERT_TRUE (sim.waitForReceived (receivedBefore + 5));
    ASSERT_TRUE (sim.waitUntilIdle());
    ASSERT_TRUE (ports.waitUntilDelivered());
    EXPECT_EQ (transferRequests(),
               (std::vector<Bytes>{infoRequest (programType, 4096), chunkRequest (programType, 4096, 0, 2048),
                                   chunkRequest (programType, 4096, 2048, 952), infoRequest (programType, 4097),
                                   chunkRequest (programType, 4097, 0, 100)}));
    EXPECT_EQ (bank (programType).getRecord (4096), record (first, "First"));
    EXPECT_EQ (bank (programType).getRecord (4097), record (second, "Second"));
    // The transfer is already over and the mailbox is inactive before the message loop runs, yet
    // the CANCEL listeners have not been called.
    EXPECT_FALSE (bar.isTransferRunning());
    EXPECT_EQ (state.objectStore.transferMailbox->copyTransferState().active, 0);
    EXPECT_EQ (cancels.calls, 0);

    // The message loop shows the last object and announces the end.
    ASSERT_TRUE (runToEnd());
    EXPECT_EQ (cancels.calls, 1);
    // The name is padded to 20 characters: "Second" plus 14 blanks.
    EXPECT_EQ (bar.statusLabel.getText(), "Receiving ID#: 4097 Second              ");
}

TEST_F (TransferTest, ASizeOfZeroIsAnEmptySlotAndTheRangeGoesOn)
{
    sim.setTransferObject (programType, 4300, objectBytes (400, 1), "Gone");
    sim.setTransferObject (programType, 4301, objectBytes (400, 2), "Kept");
    sim.injectTransferFault (Fault::reportSizeZero, programType, 4300, SimulatedVx7::infoReply);
    // An earlier record is placed in 4300 so that the test shows a size of zero clearing it and
    // not merely skipping it.
    bank (programType).replaceRecord (4300, record (objectBytes (80, 3), "Old"), nullptr, 0);
    ASSERT_FALSE (bank (programType).getRecord (4300).isEmpty());

    start (programType, 4300, 4301);
    ASSERT_TRUE (runToEnd());
    EXPECT_TRUE (bank (programType).getRecord (4300).isEmpty());
    EXPECT_EQ (bank (programType).getRecord (4301), record (objectBytes (400, 2), "Kept"));
    // 4300 gets no chunk request after its size of zero; 4301 is fetched normally.
    EXPECT_EQ (transferRequests(), (std::vector<Bytes>{infoRequest (programType, 4300), infoRequest (programType, 4301),
                                                       chunkRequest (programType, 4301, 0, 400)}));
}

TEST_F (TransferTest, AnIdThatNeverAnswersIsAskedOnceMoreThenGivenUpAndTheTransferStillEnds)
{
    sim.setTransferObject (programType, 4399, objectBytes (300, 2), "Answers");
    sim.setTransferObject (programType, 4400, objectBytes (3000, 1), "Silent");
    sim.setTransferObject (programType, 4401, objectBytes (300, 3), "After");
    // The last argument 2 drops the reply twice: here the chunk at 2048 of 4400, on the next line
    // the info reply of 4401.
    sim.injectTransferFault (Fault::dropReply, programType, 4400, 2048, 2);
    sim.injectTransferFault (Fault::dropReply, programType, 4401, SimulatedVx7::infoReply, 2);
    // The record is captured before the transfer so the given-up id can be checked as left
    // untouched.
    const auto before = bank (programType).getRecord (4400);

    start (programType, 4399, 4401);
    // The range ends, but the dialog stays open naming the ids given up: the user closes it.
    ASSERT_TRUE (pumpUntil ([&] { return ! bar.isTransferRunning(); }, 20000));
    EXPECT_TRUE (sim.waitUntilIdle());
    // A short pump lets any late message run before the checks.
    pumpFor (20);
    // A range with given-up ids does not call the CANCEL listeners.
    EXPECT_EQ (cancels.calls, 0);
    EXPECT_EQ (bar.getFailedIds(), juce::Array<int> ({4400, 4401}));
    EXPECT_EQ (bar.statusLabel.getText(), "No reply for ID#: 4400, 4401");
    EXPECT_EQ (bank (programType).getRecord (4399), record (objectBytes (300, 2), "Answers"));
    EXPECT_EQ (bank (programType).getRecord (4400), before); // left as it was
    // Each silent request appears twice: the chunk at 2048 of 4400 and the info of 4401. No chunk
    // is asked for 4401.
    EXPECT_EQ (
        transferRequests(),
        (std::vector<Bytes>{infoRequest (programType, 4399), chunkRequest (programType, 4399, 0, 300),
                            infoRequest (programType, 4400), chunkRequest (programType, 4400, 0, 2048),
                            chunkRequest (programType, 4400, 2048, 952), chunkRequest (programType, 4400, 2048, 952),
                            infoRequest (programType, 4401), infoRequest (programType, 4401)}));
    EXPECT_EQ (state.objectStore.transferMailbox->copyTransferState().active, 0);
}

TEST_F (TransferTest, ARangeThatGaveManyIdsUpNamesTheFirstSixAndCountsTheRest)
{
    // Every other id silent (an answer between them keeps the range going).
    for (int id = 4600; id <= 4615; ++id)
    {
        // Even ids are silent: 4600, 4602 up to 4614, eight ids in all.
        sim.setTransferObject (programType, id, objectBytes (100, id), id % 2 == 0 ? "Silent" : "Answers");
        if (id % 2 == 0)
            sim.injectTransferFault (Fault::dropReply, programType, id, SimulatedVx7::infoReply, 2);
    }
    start (programType, 4600, 4615);
    ASSERT_TRUE (pumpUntil ([&] { return ! bar.isTransferRunning(); }, 30000));
    EXPECT_TRUE (sim.waitUntilIdle());
    pumpFor (20);
    EXPECT_EQ (cancels.calls, 0);
    // Six ids are listed (4600 to 4610) and the remaining two, 4612 and 4614, are counted as "2
    // more".
    EXPECT_EQ (bar.statusLabel.getText(), "No reply for ID#: 4600, 4602, 4604, 4606, 4608, 4610 and 2 more");
}

TEST_F (TransferTest, AMultiInfoThatNeverComesIsGivenUpAndTheTransferStillEnds)
{
    sim.setTransferObject (multiType, 4500, objectBytes (500, 1), "Quiet Multi");
    sim.setTransferObject (multiType, 4501, objectBytes (500, 2), "Loud Multi");
    // Only the multi-info reply of 4500 is dropped, twice; its object transfer still completes.
    sim.injectTransferFault (Fault::dropReply, multiType, 4500, SimulatedVx7::multiInfoReply, 2);
    start (multiType, 4500, 4501);
    ASSERT_TRUE (pumpUntil ([&] { return ! bar.isTransferRunning(); }, 20000));
    EXPECT_TRUE (sim.waitUntilIdle());
    pumpFor (20);
    EXPECT_EQ (cancels.calls, 0);
    EXPECT_EQ (bar.getFailedIds(), juce::Array<int> ({4500}));
    EXPECT_EQ (bar.statusLabel.getText(), "No reply for ID#: 4500");
    // The info of 4501 still arrives after 4500 is given up.
    EXPECT_EQ (multiInfoText (4501), "Info 4501");
}

TEST_F (TransferTest, CancelEndsTheTransferAtOnceAndNothingOfItReachesTheStoreLater)
{
    const auto first = objectBytes (5000, 1);
    sim.setTransferObject (programType, 4096, objectBytes (200, 2), "Done Before");
    sim.setTransferObject (programType, 4097, first, "Cancelled");
    sim.setTransferObject (programType, 4200, objectBytes (3000, 3), "Second One");
    sim.setTransferObject (programType, 4201, objectBytes (3000, 4), "Second Two");
    // The replies of 4097 from offset 2048 on are held, so the transfer stops partway through that
    // 5000-byte object.
    sim.holdRepliesFrom (programType, 4097, 2048);
    const auto before = bank (programType).getRecord (4097);

    start (programType, 4096, 4098);
    // One held reply means the request for the second chunk of 4097 has gone out and its answer is
    // waiting.
    ASSERT_TRUE (pumpUntil ([&] { return sim.heldReplyCount() == 1; }));
    bar.cancelButton.buttonClicked (bar.cancelButton.textButton.get()); // the user's CANCEL
    // Right after the click the mailbox is inactive and the bar no longer runs, with no pumping in
    // between.
    EXPECT_EQ (state.objectStore.transferMailbox->copyTransferState().active, 0);
    EXPECT_FALSE (bar.isTransferRunning());
    // Requests from this index on were sent after CANCEL.
    const auto sentBeforeCancel = transferRequests().size();

    // A second transfer; the first one's late reply arrives in its middle.
    start (programType, 4200, 4201);
    // The held reply of 4097 at 2048 arrives while the second transfer is running and must not be
    // taken.
    sim.releaseHeldReplies();
    ASSERT_TRUE (runToEnd());

    EXPECT_EQ (bank (programType).getRecord (4096), record (objectBytes (200, 2), "Done Before"));
    // 4097 keeps its earlier record: neither the partial data nor the late chunk is stored.
    EXPECT_EQ (bank (programType).getRecord (4097), before);
    EXPECT_EQ (bank (programType).getRecord (4200), record (objectBytes (3000, 3), "Second One"));
    EXPECT_EQ (bank (programType).getRecord (4201), record (objectBytes (3000, 4), "Second Two"));
    const auto requests = transferRequests();
    for (size_t i = sentBeforeCancel; i < requests.size(); ++i)
        EXPECT_NE (requests[i][10] + requests[i][11] * 128, 4097) << "asked the cancelled id again";
}

TEST_F (TransferTest, ASingleFetchStoresOneObjectAndEndsWithoutCallingCancel)
{
    const auto program = objectBytes (2500, 5);
    sim.setTransferObject (programType, 4600, program, "Read Back");
    bar.prepare (programType, ProgBar::receiveMode, 1);
    bar.fetchSingleObject (0x02, 4600);
    auto& mailbox = *state.objectStore.transferMailbox;
    // A single fetch is waited on through the mailbox state, because it does not call the CANCEL
    // listeners.
    ASSERT_TRUE (pumpUntil ([&] { return mailbox.getStateCode() == FIFO_Class::transferEnded; }));
    ASSERT_TRUE (sim.waitUntilIdle());
    EXPECT_EQ (bank (programType).getRecord (4600), record (program, "Read Back"));
    EXPECT_EQ (cancels.calls, 0);
    EXPECT_EQ (mailbox.copyTransferState().active, 0);

    // The strip follows a fetch that the state object started by itself.
    const auto another = objectBytes (700, 6);
    sim.setTransferObject (multiType, 4601, another, "Multi Read Back");
    // The state object starts this fetch itself; the object is still expected in the multi bank
    // and the mailbox still reaches transferEnded.
    state.requestObject (0x0b, 4601);
    ASSERT_TRUE (pumpUntil ([&] { return bank (multiType).getRecord (4601) == record (another, "Multi Read Back"); }));
    ASSERT_TRUE (pumpUntil ([&] { return mailbox.getStateCode() == FIFO_Class::transferEnded; }));
    EXPECT_EQ (cancels.calls, 0);

    // A refused single fetch ends through the end of its range of one id.
    sim.refuseTransferId (programType, 4601);
    bar.fetchSingleObject (0x02, 4601);
    ASSERT_TRUE (runToEnd());
    // A refused single fetch reaches the end of its one-id range, which calls the CANCEL listeners
    // once.
    EXPECT_EQ (cancels.calls, 1);
}

TEST_F (TransferTest, RepliesOfMessageType5BAreReadLikeThoseOf5A)
{
    // The instrument holds the objects, but its own replies are kept back: it answers with
    // the same replies under message type 5B instead.
    const auto object = objectBytes (3000, 9);
    sim.setTransferObject (programType, 4700, object, "Type 5B");
    sim.refuseTransferId (programType, 4701);
    // An earlier record in 4701 shows that the refusal sent as 5B clears the slot.
    bank (programType).replaceRecord (4701, record (objectBytes (50, 10), "Earlier"), nullptr, 0);
    ASSERT_FALSE (bank (programType).getRecord (4701).isEmpty());
    sim.holdRepliesFrom (programType, 4700, SimulatedVx7::infoReply);
    // Byte 5 is the message type, so this turns a 5A reply into the same reply under 5B.
    const auto as5B = [] (Bytes m)
    {
        m[5] = 0x5b;
        return m;
    };
    // Waits until the engine has sent the given number of requests, then hands in the matching
    // reply, so each reply follows its request.
    const auto answer = [&] (size_t requests, const Bytes& reply)
    {
        ASSERT_TRUE (pumpUntil ([&] { return transferRequests().size() >= requests; }));
        sim.send (as5B (reply));
    };

    start (programType, 4700, 4701);
    answer (1, SimulatedVx7::transferInfoReply (programType, 4700, 3000, "Type 5B"));
    answer (2, SimulatedVx7::transferDataReply (programType, 4700, 0, Bytes (object.begin(), object.begin() + 2048)));
    // The second chunk is the rest of the object, 3000 - 2048 = 952 bytes.
    answer (3, SimulatedVx7::transferDataReply (programType, 4700, 2048, Bytes (object.begin() + 2048, object.end())));
    answer (4, SimulatedVx7::transferRefusal (programType, 4701));
    ASSERT_TRUE (runToEnd());

    EXPECT_EQ (transferRequests(),
               (std::vector<Bytes>{infoRequest (programType, 4700), chunkRequest (programType, 4700, 0, 2048),
                                   chunkRequest (programType, 4700, 2048, 952), infoRequest (programType, 4701)}));
    EXPECT_EQ (bank (programType).getRecord (4700), record (object, "Type 5B"));
    EXPECT_TRUE (bank (programType).getRecord (4701).isEmpty());
    EXPECT_EQ (cancels.calls, 1);
}
} // namespace
