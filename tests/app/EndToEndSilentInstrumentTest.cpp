// Ranges received through the transfer page from an instrument that stops answering: the range
// stops after a few ids in a row without any reply (not after two time-outs for every id left),
// names what it did not receive and waits for CANCEL; an id given up moves the bar at once.
#include "EndToEndTransferSteps.h"
#include "librarian/TransferRequestBytes.h"
#include "model/MR2Class.h"
#include "model/ObjBankData.h"
#include "support/ByteVectors.h"
#include "support/Snapshot.h"

#include <map>
#include <set>

namespace
{
struct EndToEndSilentInstrumentTest : EndToEndTransferSteps
{
    using Fault = SimulatedVx7::TransferFault;
    static constexpr int programType = 138;
    /** The dialog's reply time-out in these tests: short, and long enough for a reply of the
        instrument that does answer. */
    static constexpr int shortTimeoutMs = 500;

    /** The application on-line with the transfer page open, the instrument holding programs
        under the ids given. */
    void openPageWithPrograms (const std::vector<int>& ids)
    {
        for (int id : ids)
        {
            programs[id] = randomBytes (200 + (size_t)id, id);
            sim.setTransferObject (programType, id, programs[id], "Piano " + std::to_string (id));
        }
        start();
        ASSERT_TRUE (waitOnline());
        ASSERT_TRUE (pumpUntil ([this] { return ! screen().isAboutShown(); }, 10000));
        settle();
        openReceivePage();
        sim.clearReceived();
    }

    /** The requests of the exchange the instrument got, without the repeat of a request that an
        answering id's reply, slow on a loaded machine, may have cost. */
    std::vector<Bytes> requestsWithoutSlowRepeats (const std::set<int>& silentIds) const
    {
        std::vector<Bytes> out;
        for (const auto& m : transferbytes::transferRequestsAmong (sim.received()))
        {
            const int id = m[10] + m[11] * 128;
            if (out.empty() || out.back() != m || silentIds.count (id) != 0)
                out.push_back (m);
        }
        return out;
    }

    std::map<int, Bytes> programs;
};

TEST_F (EndToEndSilentInstrumentTest, ARangeOfAThousandIdsStopsAfterThreeSilentIdsAndNamesWhatItDidNotReceive)
{
    openPageWithPrograms ({1, 2, 3, 4, 5, 6, 7, 8, 9});
    // From its info request for id 10 on, the instrument says nothing any more.
    sim.holdRepliesFrom (programType, 10, SimulatedVx7::infoReply);
    startRange (programType, 1, 1000, "Receive Programs", shortTimeoutMs);

    // Ids 10, 11 and 12 each asked twice and given up; then the range stops.
    ASSERT_TRUE (pumpUntil ([this] { return ! dialog()->isTransferRunning(); }, rangeTimeoutMs))
        << "still running, status \"" << dialog()->statusLabel.getText() << "\"";
    settle (RecTrn::closeDelayMs * 2);
    using transferbytes::chunkRequest;
    using transferbytes::infoRequest;
    std::vector<Bytes> expected;
    for (int id = 1; id <= 9; ++id)
    {
        expected.push_back (infoRequest (programType, id));
        expected.push_back (chunkRequest (programType, id, 0, 200 + id));
    }
    for (int id : {10, 11, 12})
        for (int twice = 0; twice < 2; ++twice)
            expected.push_back (infoRequest (programType, id));
    EXPECT_EQ (requestsWithoutSlowRepeats ({10, 11, 12}), expected);

    // The dialog stays, naming the ids without a reply and those not asked for, until CANCEL.
    ASSERT_NE (dialog(), nullptr);
    EXPECT_EQ (dialog()->statusLabel.getText(), "No reply for ID#: 10, 11, 12; not received: 13 to 1000");
    EXPECT_EQ (dialog()->getFailedIds(), juce::Array<int> ({10, 11, 12}));
    EXPECT_FALSE (page()->exitButton->isVisible());
    saveTestImage (snapshotOf (*page()), "end-to-end-silent-instrument-stopped");
    for (const auto& [id, data] : programs)
        EXPECT_EQ (bytesOf (state().objectStore.bankDataOf (programType)->getRecord (id), 20), data) << id;
    click (dialog()->cancelButton);
    ASSERT_TRUE (waitUntilDialogClosed());
    EXPECT_TRUE (page()->exitButton->isVisible());
}

TEST_F (EndToEndSilentInstrumentTest, AnIdGivenUpInTheMiddleOfARangeMovesTheBarAtOnceAndARefusalResetsTheSilentCount)
{
    // Ids 1-7: 2, 4 and 5 never answered, 3 refused, the others answered. The refusal between
    // the silent ids resets their count, so the range goes on to its end.
    openPageWithPrograms ({1, 2, 4, 5, 6, 7});
    sim.refuseTransferId (programType, 3);
    for (int id : {2, 4, 5})
        sim.injectTransferFault (Fault::dropReply, programType, id, SimulatedVx7::infoReply, 2);
    // Just after 5 is given up the dialog is looked at: the reply for 6 waits until then.
    sim.holdRepliesFrom (programType, 6, SimulatedVx7::infoReply);
    startRange (programType, 1, 7, "Receive Programs", shortTimeoutMs);

    ASSERT_TRUE (pumpUntil ([this] { return sim.heldReplyCount() >= 1; }, rangeTimeoutMs));
    ASSERT_TRUE (ports.waitUntilDelivered());
    pumpFor (20);
    EXPECT_EQ (dialog()->statusLabel.getText(), "No reply for ID#: 5");
    EXPECT_EQ (dialog()->barFill.getWidth(), 384 * (6 - 1) / (7 - 1)) << "the bar is on id 6";
    sim.releaseHeldReplies();

    ASSERT_TRUE (pumpUntil ([this] { return ! dialog()->isTransferRunning(); }, rangeTimeoutMs));
    settle (RecTrn::closeDelayMs * 2);
    ASSERT_NE (dialog(), nullptr);
    EXPECT_EQ (dialog()->statusLabel.getText(), "No reply for ID#: 2, 4, 5");
    for (int id : {1, 6, 7})
        EXPECT_EQ (bytesOf (state().objectStore.bankDataOf (programType)->getRecord (id), 20), programs[id]) << id;
    click (dialog()->cancelButton);
    ASSERT_TRUE (waitUntilDialogClosed());
}
} // namespace
