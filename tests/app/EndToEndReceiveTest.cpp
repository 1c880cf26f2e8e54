// Receive a range of programs and a range of multis through the transfer page, as a user does:
// the MIDI tab, RECEIVE DATA, a type button, the ids typed into From and To, START; each range
// meets one refusal and one lost reply on the way (the programs' reply comes when asked once
// more; the multi's never does, and the dialog then stays open naming it). The store, the bank
// files written at quit and the requests the instrument got are checked at the end.
#include "EndToEndTransferSteps.h"
#include "librarian/TransferRequestBytes.h"
#include "link/PortsFile.h"
#include "model/FIFO_Class.h"
#include "model/MR2Class.h"
#include "model/ObjBankData.h"
#include "support/ByteVectors.h"
#include "support/Snapshot.h"

#include <map>

namespace
{
struct EndToEndReceiveTest : EndToEndTransferSteps
{
    using Fault = SimulatedVx7::TransferFault;
    static constexpr int programType = 138, multiType = 155, multiInfoType = 160;

    /** An object of size bytes (all 256 values occur), different for each seed. */
    static Bytes receiveObject (size_t size, int seed) { return randomBytes (size, seed); }

    /** The record a received object leaves in its bank: the name padded to 20, the object. */
    static juce::MemoryBlock receivedRecord (const Bytes& object, const std::string& name)
    {
        auto padded = name;
        padded.resize (20, ' ');
        juce::MemoryBlock out (padded.data(), padded.size());
        out.append (object.data(), object.size());
        return out;
    }

    /** The requests of the transfer exchange (message type 5A) and the multi-by-id requests
        the instrument got, in order. */
    std::vector<Bytes> receiveRequests() const { return transferbytes::transferRequestsAmong (sim.received()); }

    /** The requests without the one repeat that a reply held back for a look at the dialog may
        have cost on a slow machine (the time-out asks once more). */
    static std::vector<Bytes> withoutRepeatOf (std::vector<Bytes> requests, const Bytes& held)
    {
        for (size_t i = 1; i < requests.size(); ++i)
            if (requests[i] == held && requests[i - 1] == held)
            {
                requests.erase (requests.begin() + (std::ptrdiff_t)i);
                break;
            }
        return requests;
    }

    /** Whether a request was sent at least count times. */
    bool wasSent (const Bytes& request, int count = 1) const
    {
        const auto all = receiveRequests();
        return std::count (all.begin(), all.end(), request) >= count;
    }

    /** Waits until the reply held back is there, so the dialog shows the state just before it. */
    void waitForHeldReply()
    {
        ASSERT_TRUE (pumpUntil ([this] { return sim.heldReplyCount() >= 1; }, rangeTimeoutMs));
        ASSERT_TRUE (ports.waitUntilDelivered());
        pumpFor (20);
    }

    /** A bank file written at quit, read back with the bank's own reader. */
    struct EndToEndReceiveBankFile
    {
        explicit EndToEndReceiveBankFile (int type)
        {
            const auto file = ObjBankData::parametersOf (type)->filePath();
            EXPECT_TRUE (bank.loadFile (type, file)) << file.getFullPathName();
        }
        juce::CriticalSection lock;
        ObjBankData bank{lock};
    };

    /** The payload of a multi-info slot as text (records this short are no objects). */
    static juce::String multiInfoText (const ObjBankData& b, int id)
    {
        const juce::ScopedLock lock (b.storeLock);
        const auto offset = b.getSlotOffset (id);
        const auto size = juce::jmax (0, b.getPayloadSize (id));
        return offset <= 0 ? juce::String()
                           : juce::String::fromUTF8 (static_cast<const char*> (b.bytes.getData()) + offset, size);
    }

    ObjBankData& bank (int type) const { return *state().objectStore.bankDataOf (type); }
};
} // namespace

TEST_F (EndToEndReceiveTest, AProgramRangeAndAMultiRangeArriveThroughTheTransferPageDespiteARefusalAndALostReply)
{
    // The instrument: programs 4100-4105 (one spans three chunks, one is exactly one chunk),
    // 4102 refused, the first chunk of 4104 lost once; multis 4200-4204, 4201 refused, 4202
    // silent on its info request even when asked again.
    const std::map<int, size_t> programSizes{{4100, 5000}, {4101, 300}, {4103, 2048}, {4104, 700}, {4105, 1200}};
    std::map<int, Bytes> programs, multis;
    for (const auto& [id, size] : programSizes)
    {
        programs[id] = receiveObject (size, id);
        sim.setTransferObject (programType, id, programs[id], "Stage Grand " + std::to_string (id));
    }
    sim.refuseTransferId (programType, 4102);
    sim.injectTransferFault (Fault::dropReply, programType, 4104, 0, 1);
    for (int id : {4200, 4202, 4203, 4204})
    {
        multis[id] = receiveObject ((size_t)(900 + id - 4200), id);
        sim.setTransferObject (multiType, id, multis[id], "Split Set " + std::to_string (id));
        sim.setMultiInfoText (id, "Layer notes " + std::to_string (id));
    }
    sim.refuseTransferId (multiType, 4201);
    sim.injectTransferFault (Fault::dropReply, multiType, 4202, SimulatedVx7::infoReply, 2);

    ASSERT_TRUE (PortsFile::save ({SimulatedVx7::defaultName, SimulatedVx7::defaultName, "NONE"}));
    start();
    ASSERT_TRUE (waitOnline());
    ASSERT_TRUE (pumpUntil ([this] { return ! screen().isAboutShown(); }, 10000));
    settle();

    // What the store held before, from an earlier session: a program under the id the
    // instrument will refuse, a multi under the id that will never answer.
    const auto earlierProgram = receiveObject (400, 1), earlierMulti = receiveObject (500, 2);
    bank (programType)
        .replaceRecord (4102, juce::MemoryBlock (earlierProgram.data(), earlierProgram.size()), "Earlier Program     ",
                        20);
    bank (multiType).replaceRecord (4202, juce::MemoryBlock (earlierMulti.data(), earlierMulti.size()),
                                    "Earlier Multi       ", 20);
    const auto multiBefore4202 = bank (multiType).getRecord (4202);
    ASSERT_EQ (bank (programType).getRecord (4102), receivedRecord (earlierProgram, "Earlier Program"));
    ASSERT_EQ (multiBefore4202, receivedRecord (earlierMulti, "Earlier Multi"));

    openReceivePage();
    saveTestImage (snapshotOf (*page()), "end-to-end-receive-page");
    sim.clearReceived();

    //==========================================================================
    // Programs 4100-4105.
    sim.holdRepliesFrom (programType, 4103, SimulatedVx7::infoReply);
    startRange (programType, 4100, 4105, "Receive Programs");

    // Just after the refusal: the status names the refused id, the bar is two fifths along.
    waitForHeldReply();
    EXPECT_EQ (dialog()->statusLabel.getText(), "Checking...  ID#: 4102");
    EXPECT_EQ (dialog()->barFill.getWidth(), 384 * 2 / 5);
    const auto midRun = snapshotOf (*page());
    saveTestImage (midRun, "end-to-end-receive-programs-mid-run");
    sim.releaseHeldReplies();

    // The lost chunk: the dialog waits on 4104 with its name shown, asks once more and goes on.
    ASSERT_TRUE (pumpUntil ([this] { return wasSent (transferbytes::chunkRequest (programType, 4104, 0, 700)); },
                            rangeTimeoutMs));
    pumpFor (50);
    EXPECT_EQ (dialog()->statusLabel.getText(), "Receiving ID#: 4104 Stage Grand 4104    ");
    ASSERT_TRUE (waitUntilDialogClosed());
    EXPECT_TRUE (page()->exitButton->isVisible());
    settle();

    using transferbytes::chunkRequest;
    using transferbytes::infoRequest;
    using transferbytes::multiByIdRequest;
    const std::vector<Bytes> programRequests{
        infoRequest (programType, 4100),
        chunkRequest (programType, 4100, 0, 2048),
        chunkRequest (programType, 4100, 2048, 2048),
        chunkRequest (programType, 4100, 4096, 904),
        infoRequest (programType, 4101),
        chunkRequest (programType, 4101, 0, 300),
        infoRequest (programType, 4102),
        infoRequest (programType, 4103),
        chunkRequest (programType, 4103, 0, 2048),
        infoRequest (programType, 4104),
        chunkRequest (programType, 4104, 0, 700),
        chunkRequest (programType, 4104, 0, 700), // asked once more after the time-out
        infoRequest (programType, 4105),
        chunkRequest (programType, 4105, 0, 1200),
    };
    EXPECT_EQ (withoutRepeatOf (receiveRequests(), infoRequest (programType, 4103)), programRequests);

    for (const auto& [id, data] : programs)
        EXPECT_EQ (bank (programType).getRecord (id), receivedRecord (data, "Stage Grand " + std::to_string (id)))
            << id;
    EXPECT_TRUE (bank (programType).getRecord (4102).isEmpty()) << "a refused id leaves an empty slot";
    EXPECT_EQ (bank (programType).getRecordName (4101).trimEnd(), "Stage Grand 4101");

    //==========================================================================
    // Multis 4200-4204, on the same page.
    sim.clearReceived();
    sim.holdRepliesFrom (multiType, 4203, SimulatedVx7::infoReply);
    startRange (multiType, 4200, 4204, "Receive Multi");

    // 4202 never answered: asked twice, given up, said so, and the range went on.
    waitForHeldReply();
    EXPECT_EQ (dialog()->statusLabel.getText(), "No reply for ID#: 4202");
    EXPECT_EQ (dialog()->getFailedIds(), juce::Array<int> ({4202}));
    saveTestImage (snapshotOf (*page()), "end-to-end-receive-multis-no-reply");
    sim.releaseHeldReplies();

    // The range ends, but the dialog does not close as after a complete one: it names the id
    // it got nothing for until the user presses CANCEL.
    ASSERT_TRUE (pumpUntil ([this] { return ! dialog()->isTransferRunning(); }, rangeTimeoutMs));
    settle (RecTrn::closeDelayMs * 2);
    ASSERT_NE (dialog(), nullptr);
    EXPECT_EQ (dialog()->statusLabel.getText(), "No reply for ID#: 4202");
    EXPECT_EQ (state().objectStore.transferMailbox->copyTransferState().active, 0);
    saveTestImage (snapshotOf (*page()), "end-to-end-receive-multis-ended-with-no-reply");
    click (dialog()->cancelButton);
    ASSERT_TRUE (waitUntilDialogClosed());
    EXPECT_TRUE (page()->exitButton->isVisible());

    const std::vector<Bytes> multiRequests{
        infoRequest (multiType, 4200),
        chunkRequest (multiType, 4200, 0, 900),
        infoRequest (multiType, 4201),
        infoRequest (multiType, 4202),
        infoRequest (multiType, 4202),
        infoRequest (multiType, 4203),
        chunkRequest (multiType, 4203, 0, 903),
        infoRequest (multiType, 4204),
        chunkRequest (multiType, 4204, 0, 904),
        multiByIdRequest (4200),
        multiByIdRequest (4203),
        multiByIdRequest (4204),
    };
    EXPECT_EQ (withoutRepeatOf (receiveRequests(), infoRequest (multiType, 4203)), multiRequests);

    for (const auto& [id, data] : multis)
        if (id != 4202)
            EXPECT_EQ (bank (multiType).getRecord (id), receivedRecord (data, "Split Set " + std::to_string (id)))
                << id;
    EXPECT_TRUE (bank (multiType).getRecord (4201).isEmpty()) << "a refused id leaves an empty slot";
    EXPECT_EQ (bank (multiType).getRecord (4202), multiBefore4202) << "an id given up is left as it was";
    for (int id : {4200, 4203, 4204})
        EXPECT_EQ (multiInfoText (bank (multiInfoType), id), juce::String ("Layer notes " + std::to_string (id)));
    EXPECT_EQ (multiInfoText (bank (multiInfoType), 4202), juce::String());

    // EXIT closes the page; the main screen is back.
    click (*page()->exitButton);
    ASSERT_TRUE (pumpUntil ([this] { return ! screen().isTransferDialogShown(); }));
    EXPECT_EQ (state().receiveMode.load(), 0);

    //==========================================================================
    // Quit: the bank files hold what was received.
    quit();
    const EndToEndReceiveBankFile programFile (programType), multiFile (multiType), multiInfoFile (multiInfoType);
    for (const auto& [id, data] : programs)
        EXPECT_EQ (programFile.bank.getRecord (id), receivedRecord (data, "Stage Grand " + std::to_string (id))) << id;
    EXPECT_TRUE (programFile.bank.getRecord (4102).isEmpty());
    for (int id : {4200, 4203, 4204})
    {
        EXPECT_EQ (multiFile.bank.getRecord (id), receivedRecord (multis[id], "Split Set " + std::to_string (id)))
            << id;
        EXPECT_EQ (multiInfoText (multiInfoFile.bank, id), juce::String ("Layer notes " + std::to_string (id)));
    }
    EXPECT_TRUE (multiFile.bank.getRecord (4201).isEmpty());
    EXPECT_EQ (multiFile.bank.getRecord (4202), multiBefore4202);

    // The instrument was only asked: it holds what it held.
    for (const auto& [id, data] : programs)
        EXPECT_EQ (sim.transferObject (programType, id).first, data);
}
