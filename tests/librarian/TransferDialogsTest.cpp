/*
 * Drives the receive/transmit page as a user would, calling button callbacks directly and pumping
 * the message loop for whatever the page does later. The page lays out one button per object type
 * plus an exit button; a type button opens a modal progress dialog that carries the id range and
 * sets the shared state's receive mode. While it is open the page's buttons are ignored, and the
 * dialog is torn down asynchronously, whether by cancel or by a finished transfer. The simulated
 * instrument supplies the objects; holding its replies freezes a transfer partway for a snapshot.
 */
#include "TransferTestFixture.h"
#include "librarian/RecTrn.h"
#include "model/FIFO_Class.h"
#include "support/Snapshot.h"

namespace
{
void click (QelBut& button)
{
    // Calls the click handler with the inner text button, so no mouse events or running message
    // loop are needed.
    button.buttonClicked (button.textButton.get());
}

struct ChangeCounter : public juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++calls; }
    int calls = 0;
};

class TransferDialogsTest : public TransferTest
{
protected:
    // The listener is removed in the destructor body, while the page member still exists.
    TransferDialogsTest() { page.addChangeListener (&changes); }
    ~TransferDialogsTest() override { page.removeChangeListener (&changes); }

    RecTrn page{state, ProgBar::receiveMode, 1024, 684};
    ChangeCounter changes;
};

TEST_F (TransferDialogsTest, ThePageShowsItsTypeButtonsAndExitButNotAllObjects)
{
    EXPECT_EQ (page.getBounds(), juce::Rectangle<int> (0, 64, 1024, 684));
    EXPECT_TRUE (page.isAlwaysOnTop());
    ASSERT_EQ (page.buttons.size(), 6);
    struct Expect
    {
        const char* text;
        int id;
        juce::Rectangle<int> bounds;
        bool visible;
    };
    // "All Objects" is built with id 999 but stays hidden.
    const Expect expected[] = {
        {"EXIT", 1111, {660, 240, 100, 30}, true},     {"All Objects", 999, {120, 40, 140, 30}, false},
        {"Programs", 138, {120, 90, 140, 30}, true},   {"Multi", 155, {120, 140, 140, 30}, true},
        {"FX Chains", 156, {120, 190, 140, 30}, true}, {"Key Maps", 133, {120, 240, 140, 30}, true},
    };
    for (int i = 0; i < 6; ++i)
    {
        const auto& b = *page.buttons[i];
        EXPECT_EQ (b.text, expected[i].text);
        EXPECT_EQ (b.buttonId, expected[i].id);
        EXPECT_EQ (b.getBounds(), expected[i].bounds);
        EXPECT_EQ (b.isVisible(), expected[i].visible);
        EXPECT_EQ (b.fontSize, 16.0f);
    }
}

TEST_F (TransferDialogsTest, ATypeButtonOpensTheModalDialogAndCancelClosesIt200msLater)
{
    // Opening Multi fills the range with 4096 to 8191; Key Maps gives the same range further down.
    click (*page.buttonOf (155));
    ASSERT_NE (page.progBar, nullptr);
    auto& dialog = *page.progBar;
    EXPECT_EQ (dialog.titleLabel.getText(), "Receive Multi");
    EXPECT_EQ (dialog.fromEditor.getText(), "4096");
    EXPECT_EQ (dialog.toEditor.getText(), "8191");
    EXPECT_EQ (dialog.getBounds(), page.getLocalBounds());
    EXPECT_TRUE (dialog.isCurrentlyModal());
    EXPECT_TRUE (dialog.isAlwaysOnTop());
    EXPECT_FALSE (page.exitButton->isVisible());
    // The shared receive mode is 1 while the dialog is open and goes back to 0 once it has closed.
    EXPECT_EQ (state.receiveMode.load(), 1);
    EXPECT_TRUE (dialog.startButton.isVisible());
    EXPECT_TRUE (dialog.cancelButton.isVisible());

    // The page's buttons do nothing while the dialog is open.
    auto* const opened = page.progBar.get();
    // Clicks on another type or on EXIT while the dialog is modal leave the same dialog and a
    // result code of 0.
    click (*page.buttonOf (133));
    click (*page.exitButton);
    EXPECT_EQ (page.progBar.get(), opened);
    EXPECT_EQ (dialog.titleLabel.getText(), "Receive Multi");
    EXPECT_EQ (page.resultCode, 0);

    const auto pressed = juce::Time::getMillisecondCounter();
    click (dialog.cancelButton);
    // The dialog is not destroyed synchronously from inside its own button callback.
    EXPECT_NE (page.progBar, nullptr); // not inside its own callback
    ASSERT_TRUE (pumpUntil ([&] { return page.progBar == nullptr; }));
    // At least 180 ms must pass, a margin below the 200 ms in the test's name.
    EXPECT_GE (juce::Time::getMillisecondCounter() - pressed, 180u);
    EXPECT_TRUE (page.exitButton->isVisible());
    EXPECT_EQ (state.receiveMode.load(), 0);
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);

    click (*page.buttonOf (133));
    ASSERT_NE (page.progBar, nullptr);
    EXPECT_EQ (page.progBar->titleLabel.getText(), "Receive Keymaps");
    EXPECT_EQ (page.progBar->fromEditor.getText(), "4096");
    EXPECT_EQ (page.progBar->toEditor.getText(), "8191");
}

TEST_F (TransferDialogsTest, AFinishedTransferClosesTheDialogByItself)
{
    sim.setTransferObject (programType, 4096, objectBytes (3000, 1), "Only One");
    click (*page.buttonOf (138));
    ASSERT_NE (page.progBar, nullptr);
    // Setting the upper id to 4096 makes the range a single object, so the dialog closes once that
    // one 3000-byte object is stored.
    page.progBar->toEditor.setText ("4096", false);
    click (page.progBar->startButton);
    ASSERT_TRUE (pumpUntil ([&] { return page.progBar == nullptr; }, 10000));
    EXPECT_TRUE (page.exitButton->isVisible());
    EXPECT_EQ (bank (programType).getRecord (4096), record (objectBytes (3000, 1), "Only One"));
}

TEST_F (TransferDialogsTest, TheIdFieldsTakeDigitsOnly)
{
    click (*page.buttonOf (138));
    ASSERT_NE (page.progBar, nullptr);
    // "4a-1 x0" keeps only 4, 1 and 0, giving "410"; pasting "5k0.0e0123" keeps 5000123, cut to
    // five digits as "50001".
    for (auto* editor : {&page.progBar->fromEditor, &page.progBar->toEditor})
    {
        // Typed key by key, and pasted: the letters and signs are left out, and an id has at
        // most five digits.
        editor->selectAll();
        for (auto c : juce::String ("4a-1 x0"))
            editor->keyPressed (juce::KeyPress (c, 0, c));
        EXPECT_EQ (editor->getText(), "410");
        editor->selectAll();
        editor->insertTextAtCaret ("5k0.0e0123");
        EXPECT_EQ (editor->getText(), "50001");
    }
}

TEST_F (TransferDialogsTest, ExitReports1111)
{
    // The result code is set at once, while the change message arrives asynchronously, hence the
    // pumping.
    click (*page.exitButton);
    EXPECT_EQ (page.resultCode, 1111);
    ASSERT_TRUE (pumpUntil ([&] { return changes.calls == 1; }));
}

TEST_F (TransferTest, InTransmitModeStartDoesNothing)
{
    // A page in transmit mode, built on the fixture's state; its start button leaves the dialog as
    // it was, no transfer active and no request sent.
    RecTrn page{state, ProgBar::transmitMode, 1024, 684};
    click (*page.buttonOf (156));
    ASSERT_NE (page.progBar, nullptr);
    auto& dialog = *page.progBar;
    EXPECT_EQ (dialog.titleLabel.getText(), "Transmit FX Chains");
    click (dialog.startButton);
    pumpFor (50);
    EXPECT_TRUE (dialog.startButton.isVisible());
    EXPECT_TRUE (dialog.fromEditor.isEnabled());
    EXPECT_EQ (state.objectStore.transferMailbox->copyTransferState().active, 0);
    EXPECT_TRUE (transferRequests().empty());
}

TEST_F (TransferDialogsTest, SnapshotsOfThePageAndOfTheDialogMidTransfer)
{
    saveTestImage (snapshotOf (page), "transfer-page");

    for (int id = 4096; id <= 4100; ++id)
        sim.setTransferObject (programType, id, objectBytes (5000, id), "Stage Grand " + std::to_string (id));
    // Replies about object 4098 are held back, so the transfer stalls partway and the dialog can
    // be captured mid-transfer.
    sim.holdRepliesFrom (programType, 4098, 2048);
    click (*page.buttonOf (138));
    page.progBar->toEditor.setText ("4100", false);
    click (page.progBar->startButton);
    ASSERT_TRUE (pumpUntil ([&] { return sim.heldReplyCount() == 1; }));
    // The dialog shows the object whose reply is held, however long the way there takes.
    const juce::String held ("Receiving ID#: 4098 Stage Grand 4098    ");
    pumpUntil ([&] { return page.progBar->statusLabel.getText() == held; });
    EXPECT_EQ (page.progBar->statusLabel.getText(), held);
    // A fill of 192 pixels; the pixel at 96 is read inside it and the one at 300 past it.
    EXPECT_EQ (page.progBar->barFill.getWidth(), 192);
    const auto image = snapshotOf (page);
    saveTestImage (image, "transfer-dialog-mid-transfer");
    // The left half of the bar shows the blue fill, the right half the grey bar.
    const auto fill = image.getPixelAt (400 + 96, 300 + 12), rest = image.getPixelAt (400 + 300, 300 + 12);
    EXPECT_GT (fill.getBlue(), fill.getRed() + 80);
    EXPECT_LT (std::abs (rest.getBlue() - rest.getRed()), 30);

    // Cancel comes before the held replies are released, then the dialog is awaited to close.
    click (page.progBar->cancelButton);
    sim.releaseHeldReplies();
    ASSERT_TRUE (pumpUntil ([&] { return page.progBar == nullptr; }));
}
} // namespace
