// The write dialog on the main screen against the simulated VX7: a write is confirmed by the
// read-back's own end, whatever the instrument sends meanwhile, and what is read back and
// reported is the slot chosen when WRITE was pressed.
#include "EndToEndSession.h"
#include "librarian/TransferRequestBytes.h"
#include "model/FIFO_Class.h"
#include "model/MR2Class.h"
#include "model/ObjProgramBankClass.h"
#include "support/ByteVectors.h"

namespace
{
struct EndToEndWriteConfirmTest : EndToEndSession
{
    static constexpr int channel = 2, programType = 138;

    /** The application on-line, the instrument holding an edited program on the channel, and
        the write dialog opened on it as the program editor's WRITE opens it. */
    WriteSnd* openWriteDialog()
    {
        start();
        EXPECT_TRUE (waitOnline());
        EXPECT_TRUE (pumpUntil ([this] { return ! screen().isAboutShown(); }, 10000));
        settle();
        sim.setEditProgram (channel, editedProgram, virtualBlock);
        screen().showWriteDialog (true, WriteSnd::programKind, channel, 1, WriteSnd::writeMode);
        settleQuietly();
        return screen().getWriteDialog();
    }

    ObjBankData& programBank() const { return state().objectStore.programBank->bankData; }

    /** Whether an info request for the id went out. */
    bool readBackAskedFor (int id) const
    {
        const auto all = transferbytes::transferRequestsAmong (sim.received());
        return std::find (all.begin(), all.end(), transferbytes::infoRequest (programType, id)) != all.end();
    }

    const Bytes editedProgram = randomBytes (2500, 71);
    const Bytes virtualBlock = randomBytes (40, 72);
};

TEST_F (EndToEndWriteConfirmTest, AMessageBetweenTheEndOfTheReadBackAndTheMessageLoopStillConfirmsTheWrite)
{
    auto* dialog = openWriteDialog();
    ASSERT_NE (dialog, nullptr);
    const int destination = dialog->lcd.number;
    ASSERT_GE (destination, WriteSnd::firstUserSlot);
    auto& mailbox = *state().objectStore.transferMailbox;

    // WRITE; the read-back's first reply is kept back until the message loop has stopped.
    sim.holdReplies();
    click (*dialog->buttonOf (WriteSnd::writeId));
    ASSERT_TRUE (pumpUntil ([this] { return sim.heldReplyCount() >= 1; }, 5000));
    ASSERT_TRUE (dialog->isReadingBack());

    // The read-back runs to its end on the MIDI input thread, with the message loop still.
    sim.releaseHeldReplies();
    const auto stored = [&] { return bytesOf (programBank().getRecord (destination), 20) == editedProgram; };
    for (int i = 0; i < 500 && ! (stored() && mailbox.getStateCode() == FIFO_Class::transferEnded); ++i)
    {
        sim.waitUntilIdle();
        ports.waitUntilDelivered();
        juce::Thread::sleep (5);
    }
    ASSERT_TRUE (stored());
    ASSERT_EQ (mailbox.getStateCode(), FIFO_Class::transferEnded);

    // Before the loop runs again the instrument sends an acknowledge, which the mailbox keeps.
    sim.send ({0xf0, 0x07, 0x46, 0x08, 0x00, 0x5a, 0x02, 0x00, 0x0a, 0x01, 0x00, 0x20, 0xf7});
    ASSERT_TRUE (ports.waitUntilDelivered());
    ASSERT_EQ (mailbox.getStateCode(), FIFO_Class::messageKept);

    // The write is confirmed all the same: the dialog closes and receive mode is off again.
    EXPECT_TRUE (pumpUntil ([this] { return screen().getWriteDialog() == nullptr; }, 5000))
        << "the dialog still writing, status \"" << dialog->statusLabel.getText() << "\"";
    EXPECT_EQ (state().receiveMode.load(), 0);
    EXPECT_FALSE (screen().isWriteDialogShown());
}

TEST_F (EndToEndWriteConfirmTest, APickInTheListBeforeTheReadBackChangesNeitherWhatIsReadBackNorWhatIsReported)
{
    auto* dialog = openWriteDialog();
    ASSERT_NE (dialog, nullptr);
    const int destination = dialog->lcd.number;
    ASSERT_GE (destination, WriteSnd::firstUserSlot);
    int other = 0;
    for (const int slot : dialog->grid.shownIds())
        if (slot != destination && slot >= WriteSnd::firstUserSlot)
            other = slot;
    ASSERT_GT (other, 0) << "another user slot on view";
    const auto otherBefore = programBank().getRecord (other);

    // WRITE, then within the 200 ms before the read-back a click on another row of the list.
    // Both clicks go to the components under their points with no message loop between them,
    // so the pick comes before the read-back however slowly the machine runs.
    auto& top = *dialog->getTopLevelComponent();
    const auto clickNow = [&top] (juce::Component& c, juce::Point<int> p) {
        const auto [target, local] = clickTarget (top, top.getLocalPoint (&c, p));
        ASSERT_NE (target, nullptr);
        press (*target, local.x, local.y);
        release (*target, local.x, local.y);
    };
    auto& writeButton = *dialog->buttonOf (WriteSnd::writeId);
    clickNow (writeButton, writeButton.getLocalBounds().getCentre());
    ASSERT_TRUE (dialog->isWriting());
    ASSERT_FALSE (dialog->isReadingBack()) << "the pick is to come before the read-back";
    auto& list = dialog->grid;
    const int index = list.ids.indexOf (other);
    clickNow (list, {20, (index - list.topRow) * list.rowHeight + list.rowHeight / 2});
    // A slow machine may finish the whole write within this pump: the dialog is then gone.
    const juce::Component::SafePointer<WriteSnd> alive (dialog);
    pumpFor (20);
    if (alive != nullptr)
    {
        EXPECT_EQ (alive->lcd.number, destination) << "the destination of the write under way stays";
    }

    // The slot written is the slot read back; the write is confirmed and the dialog closes.
    ASSERT_TRUE (pumpUntil ([this] { return screen().getWriteDialog() == nullptr; }, 5000))
        << "status \"" << dialog->statusLabel.getText() << "\"";
    settleQuietly();
    EXPECT_TRUE (readBackAskedFor (destination));
    EXPECT_FALSE (readBackAskedFor (other));
    EXPECT_EQ (bytesOf (programBank().getRecord (destination), 20), editedProgram);
    EXPECT_EQ (programBank().getRecord (other), otherBefore);
    EXPECT_EQ (state().receiveMode.load(), 0);
}
} // namespace
