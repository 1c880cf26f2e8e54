/*
 * Exercises the librarian manager component and its window: layout and tab switching, which
 * toolbar buttons show for a selection, the close request, the files written on closing or
 * switching tabs, the key player, and the window's placement and dragging. The fixture, built on
 * SenderTest, names every plug-bank slot "Arrangement n" (1-based), creates one manager per test
 * and registers a CloseLog with it. Change broadcasts reach listeners only when pending messages
 * are dispatched, so tests dispatch before checking the log. Tests that open their own window
 * first detach the log and destroy the fixture's manager.
 */
#include "LibraryTestSupport.h"
#include "librarian/Lib_Manager_Comp.h"
#include "librarian/Lib_Manager_Win.h"
#include "librarian/PresetBankFile.h"
#include "link/PlugBank.h"
#include "performance/KeyPlayClass.h"
#include "support/MessagePump.h"
#include "support/SenderTestFixture.h"
#include "support/Snapshot.h"
#include "widgets/WinMovCan.h"

using namespace libtest;

namespace
{
// Records the resultCode of each change broadcast it hears; the cast takes every registered
// broadcaster to be a Lib_Manager_Comp.
struct CloseLog : juce::ChangeListener
{
    std::vector<int> codes;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override
    {
        codes.push_back (static_cast<Lib_Manager_Comp*> (source)->resultCode);
    }
};

class LibManagerTest : public SenderTest
{
protected:
    LibManagerTest()
    {
        // The record block is zero-filled to PlugBank::blockSize before the slots are named, so
        // the bank starts from a known state.
        processor.state.plugBank.recordBlock = juce::MemoryBlock (PlugBank::blockSize, true);
        // Slot s gets the 1-based name: slot 3 becomes "Arrangement 4", which the rename test's
        // prompt relies on.
        for (int s = 0; s < PlugBank::numSlots; ++s)
            processor.state.plugBank.setSlotName (s, "Arrangement " + juce::String (s + 1));
        // The manager is made after the bank is filled in, so it sees these names.
        manager = std::make_unique<Lib_Manager_Comp> (processor);
        manager->addChangeListener (&closeLog);
    }
    ~LibManagerTest() override
    {
        // Some tests reset the manager themselves, so the listener is removed only while the
        // manager still exists.
        if (manager != nullptr)
            manager->removeChangeListener (&closeLog);
    }

    /** The texts of the shown buttons of a toolbar, in toolbar order. */
    std::vector<juce::String> shown (Lib_Manager_Comp::Toolbar t)
    {
        std::vector<juce::String> v;
        // Hidden buttons are skipped and the order is the array index, not the on-screen x.
        for (int i = 0; i < Lib_Manager_Comp::toolbarSize; ++i)
            if (manager->getToolbarButton (t, i).isVisible())
                v.push_back (manager->getToolbarButton (t, i).text);
        return v;
    }
    // Finds the button by its command id and presses 5 pixels inside its top-left corner.
    void click (Lib_Manager_Comp::Toolbar t, int id) { press (*manager->findToolbarButton (t, id), 5, 5); }
    void selectRow (QelFile& list, int row)
    {
        // Presses 10 pixels below the row's top: row 1 lands at y rowHeight + 10. Dispatching
        // afterwards lets anything the selection posted run before the caller checks.
        press (list, 20, row * QelFile::rowHeight + 10);
        list.dispatchPendingMessages();
    }
    void answer (TextInputCont& dialog, int buttonId)
    {
        // Presses whichever of the three dialog buttons carries the id; an id no button carries
        // presses nothing.
        for (auto slot : {TextInputCont::firstButton, TextInputCont::secondButton, TextInputCont::thirdButton})
            if (dialog.button (slot).buttonId == buttonId)
                press (dialog.button (slot), 5, 5);
    }

    CloseLog closeLog;
    std::unique_ptr<Lib_Manager_Comp> manager;
    const Lib_Manager_Comp::Toolbar library = Lib_Manager_Comp::libraryToolbar;
    const Lib_Manager_Comp::Toolbar presets = Lib_Manager_Comp::presetBankToolbar;
};
} // namespace

TEST_F (LibManagerTest, OpensOnTheLibraryTabWithItsToolbar)
{
    // Outside a window the manager keeps a 500 by 620 size, and the library tab starts 50 pixels
    // down.
    EXPECT_EQ (manager->getBounds(), juce::Rectangle<int> (0, 0, 500, 620));
    EXPECT_EQ (manager->titleWord, "LIBRARY");
    ASSERT_NE (manager->getLibraryTab(), nullptr);
    // Only one tab exists at a time; the preset bank tab is created only when shown.
    EXPECT_EQ (manager->getPresetBankTab(), nullptr);
    EXPECT_EQ (manager->getLibraryTab()->getBounds(), juce::Rectangle<int> (0, 50, 500, 528));
    auto* done = manager->getTabButton (Lib_Manager_Comp::doneButton);
    EXPECT_TRUE (done->isVisible());
    EXPECT_EQ (done->getBounds(), juce::Rectangle<int> (370, 550, 100, 34));
    // The two tab-switching buttons stay hidden with a 60 by 40 size at the origin.
    for (int id : {Lib_Manager_Comp::libraryButton, Lib_Manager_Comp::presetBankButton})
    {
        EXPECT_FALSE (manager->getTabButton (id)->isVisible());
        EXPECT_EQ (manager->getTabButton (id)->getBounds(), juce::Rectangle<int> (0, 0, 60, 40));
    }
    EXPECT_EQ (manager->getWindowTools().getBounds(), juce::Rectangle<int> (2, 3, 54, 22));
    EXPECT_EQ (manager->getWindowTools().getLayout(), WinMovCan::Layout::closeTool);

    // toolbar positions, in array order
    const int libraryX[] = {342, 448, 126, 232, 558, 664, 20};
    // Each table gives the x of the button at that array index; every button shares y 22 and a 100
    // by 34 size.
    const int presetX[] = {452, 558, 664, 20, 126, 234, 340};
    for (int i = 0; i < Lib_Manager_Comp::toolbarSize; ++i)
    {
        EXPECT_EQ (manager->getToolbarButton (library, i).getBounds(), juce::Rectangle<int> (libraryX[i], 22, 100, 34));
        EXPECT_EQ (manager->getToolbarButton (presets, i).getBounds(), juce::Rectangle<int> (presetX[i], 22, 100, 34));
    }

    // the built-in library has rows, nothing selected
    using S = std::vector<juce::String>;
    EXPECT_EQ (shown (library), (S{"ADD CURRENT", "LOAD", "SAVE", "CLEAR ALL"}));
    EXPECT_TRUE (shown (presets).empty());

    auto& list = manager->getLibraryTab()->getList();
    // Selecting a row adds the row commands APPLY, RENAME and DELETE and shows the preview.
    selectRow (list, 1);
    EXPECT_EQ (shown (library), (S{"ADD CURRENT", "APPLY", "LOAD", "SAVE", "RENAME", "DELETE", "CLEAR ALL"}));
    EXPECT_TRUE (manager->getLibraryTab()->getPreview().isVisible());

    // Confirming delete with okButton takes the list from five rows to four and drops the
    // selection, so the row commands hide again.
    click (library, LibClass::deleteCommand);
    answer (*manager->getLibraryTab()->getDialog(), LibClass::okButton);
    EXPECT_EQ (list.getNumRows(), 4);
    EXPECT_EQ (shown (library), (S{"ADD CURRENT", "LOAD", "SAVE", "CLEAR ALL"}));

    click (library, LibClass::clearAllCommand);
    answer (*manager->getLibraryTab()->getDialog(), LibClass::noButton);
    EXPECT_EQ (shown (library), (S{"ADD CURRENT", "LOAD"}));
}

TEST_F (LibManagerTest, DoneAndTheCloseToolAskToCloseAndClosingWritesTheLibrary)
{
    // Pressing Done sets resultCode to 1113 at once; the log sees it only after the dispatch.
    press (*manager->getTabButton (Lib_Manager_Comp::doneButton), 5, 5);
    EXPECT_EQ (manager->resultCode, 1113);
    manager->dispatchPendingMessages();
    EXPECT_EQ (closeLog.codes, (std::vector<int>{1113}));

    // The code is reset so that the second log entry shows the close tool setting it again.
    manager->resultCode = 0;
    manager->windowToolClicked (WindowTool::close);
    manager->windowToolClicked (130); // ignored
    manager->dispatchPendingMessages();
    // Only the close tool broadcast; the id 130 added no entry.
    EXPECT_EQ (closeLog.codes, (std::vector<int>{1113, 1113}));

    manager->removeChangeListener (&closeLog);
    // Destroying the manager writes the library file, which is read back here and must still hold
    // all five entries.
    manager.reset();
    const auto file = getLibraryFilePath();
    ASSERT_TRUE (file.existsAsFile());
    std::vector<juce::MemoryBlock> entries;
    juce::MemoryBlock image;
    file.loadFileAsData (image);
    LibraryFile::read (image.getData(), image.getSize(), entries);
    EXPECT_EQ (entries.size(), 5u);
    EXPECT_FALSE (getDefaultPresetBankPath().exists()) << "the preset bank tab was never open";
}

TEST_F (LibManagerTest, ThePresetBankTabAndItsToolbar)
{
    using S = std::vector<juce::String>;
    // Switching tabs destroys the library tab, which saves the library file on its way out.
    manager->showPresetBankTab();
    EXPECT_EQ (manager->titleWord, "PRESET BANK");
    EXPECT_EQ (manager->getLibraryTab(), nullptr);
    ASSERT_NE (manager->getPresetBankTab(), nullptr);
    EXPECT_TRUE (getLibraryFilePath().existsAsFile()) << "the library tab saved on its way out";
    EXPECT_TRUE (shown (library).empty());
    EXPECT_EQ (shown (presets), (S{"LOAD BANK", "SAVE BANK"}));

    // Row 3 is the fourth slot, so the rename prompt names "Arrangement 4".
    selectRow (manager->getPresetBankTab()->getList(), 3);
    EXPECT_EQ (shown (presets),
               (S{"SET CURRENT", "APPLY", "RENAME", "LOAD BANK", "SAVE BANK", "LOAD PRESET", "SAVE PRESET"}));
    click (presets, Plugin_Bank::renameCommand);
    auto* dialog = manager->getPresetBankTab()->getDialog();
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->prompt.getText(), "Rename Arrangement 4:");
    dialog->editor.setText ("Encore");
    answer (*dialog, Plugin_Bank::okButton);
    // The name is trimmed before comparing, allowing for padding in the stored slot name.
    EXPECT_EQ (processor.state.plugBank.getSlotName (3).trim(), "Encore");

    // back to the library: the bank is written, the preset toolbar hidden
    manager->showLibraryTab();
    // Leaving the preset tab writes the default bank file, checked here as 19387 bytes.
    EXPECT_EQ (manager->titleWord, "LIBRARY");
    EXPECT_TRUE (shown (presets).empty());
    EXPECT_EQ (getDefaultPresetBankPath().getSize(), 19387);
    EXPECT_EQ (shown (library), (S{"ADD CURRENT", "LOAD", "SAVE", "CLEAR ALL"}));
}

TEST_F (LibManagerTest, TheKeyPlayerPlaysOnShiftAndALetter)
{
    auto& player = manager->getKeyPlayer();
    EXPECT_EQ (player.getBounds(), juce::Rectangle<int> (100, 4, 200, 20));
    EXPECT_EQ (player.backgroundColour, juce::Colour (0xff0a0a0a));
    EXPECT_EQ (player.textColour, juce::Colour (0xffffffff));
    EXPECT_TRUE (player.isVisible());
    // This first sent() drains anything sent earlier, so the next check sees only this key's
    // bytes.
    sent();
    // Shift with Z is consumed and sends the three bytes 0x90, 36, 100.
    EXPECT_TRUE (player.keyPressed (juce::KeyPress ('Z', juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_EQ (sent(), (std::vector<Bytes>{{0x90, 36, 100}}));
    player.keyPressed (juce::KeyPress ('X', 0, 0)); // without Shift: nothing
    EXPECT_TRUE (sent().empty());
    // handleKey is called directly with a non-letter; the sent() after it discards whatever was
    // produced without checking it.
    player.handleKey ('@');
    sent();
}

TEST_F (LibManagerTest, TheWindowIsPlacedOverTheMainWindowAndDraggedByItsTopStrip)
{
    manager->removeChangeListener (&closeLog);
    manager.reset();
    CloseLog owner;
    // The owner passed here is registered with the window's manager, as the close at the end
    // shows.
    auto window = Lib_Manager_Win::open (processor, {100, 30, 1024, 768}, &owner, false);
    auto* m = window->getManager();
    ASSERT_NE (m, nullptr);
    // From main-window bounds at (100, 30), the window keeps x and size but sits at y 0.
    EXPECT_EQ (window->getBounds(), juce::Rectangle<int> (100, 0, 1024, 768));
    EXPECT_EQ (m->getBounds(), juce::Rectangle<int> (0, 0, 1024, 768));
    EXPECT_EQ (window->getTitleBarHeight(), 0);
    EXPECT_TRUE (window->isAlwaysOnTop());
    EXPECT_TRUE (window->isVisible());
    // Done sits 130 from the right and 70 from the bottom, so it follows the manager's size.
    EXPECT_EQ (m->getTabButton (Lib_Manager_Comp::doneButton)->getBounds(),
               juce::Rectangle<int> (1024 - 130, 768 - 70, 100, 34));

    // a press on the strip at x 200 drags the window
    press (*m, 200, 10);
    dragTo (*m, 230, 25);
    // The press at y 10 is on the dragging strip; a drag of 30, 15 moves the window from (100, 0)
    // to (130, 15).
    EXPECT_EQ (window->getPosition(), juce::Point<int> (130, 15));
    // a press 20 pixels from the top does not
    press (*m, 200, 20);
    dragTo (*m, 260, 60);
    // A press at y 20 is below the strip, so the drag leaves the position as it was.
    EXPECT_EQ (window->getPosition(), juce::Point<int> (130, 15));

    // the window does not lay out its content: a larger window (as in full screen) leaves the
    // manager as it was
    window->setSize (1400, 1000);
    EXPECT_EQ (m->getBounds(), juce::Rectangle<int> (0, 0, 1024, 768));

    // the close tool asks the owner
    m->windowToolClicked (WindowTool::close);
    m->dispatchPendingMessages();
    EXPECT_EQ (owner.codes, (std::vector<int>{1113}));
    // The owner is a local, so it is detached before the window and its manager are destroyed.
    m->removeChangeListener (&owner);
    window.reset();
    // Destroying the window destroys the manager, which writes the library file.
    EXPECT_TRUE (getLibraryFilePath().existsAsFile());
}

TEST_F (LibManagerTest, APressOnTheKeyPlayerDragsTheWindowAndThePlayerKeepsTheKeyboard)
{
    // Real keyboard focus needs a display, so without one the test is skipped.
    if (std::getenv ("DISPLAY") == nullptr)
        GTEST_SKIP() << "needs an X display";
    manager->removeChangeListener (&closeLog);
    manager.reset();
    auto window = Lib_Manager_Win::open (processor, {100, 30, 1024, 768}, nullptr, true);
    auto* m = window->getManager();
    ASSERT_NE (m, nullptr);
    auto& player = m->getKeyPlayer();
    ASSERT_TRUE (pumpUntil ([&] { return window->getPeer() != nullptr && window->isShowing(); }));
    // The display's word that the window has the focus comes first, as it does for a user, so that
    // it cannot hand the keyboard to the window after the press: the focus-in may wait in the
    // display library's queue, read there by the focus check, until something more arrives.
    ASSERT_TRUE (pumpUntil ([&] { return window->getPeer()->isFocused(); })) << "the window has the focus";
    // Window events still queued are handled now, so none of them arrives after the press.
    handleQueuedWindowEvents();
    // The keyboard is with a text field of the window before the press (as with the library's
    // name dialog): the focus the player has after the press is the press's.
    juce::TextEditor field;
    field.setBounds (400, 300, 120, 24);
    m->addAndMakeVisible (field);
    field.grabKeyboardFocus();
    ASSERT_TRUE (pumpUntil ([&] { return field.hasKeyboardFocus (false); })) << "the field has the keyboard";
    ASSERT_FALSE (player.hasKeyboardFocus (false)) << "the player has not the keyboard before the press";

    // The press at x 200 of the strip lands where the player lies; the window hands it to the
    // component there that takes clicks, which is the manager, and so are the drags after it.
    const juce::Point<int> strip (200, 10);
    ASSERT_TRUE (player.getBounds().contains (strip));
    // The point lies inside the player's bounds, yet hit-testing returns the manager, so the
    // manager gets the press and the drags.
    EXPECT_EQ (window->getComponentAt (window->getLocalPoint (m, strip)), m);

    // Sent as the window's peer sends the pointer's moves: press, drag, release.
    auto* peer = window->getPeer();
    // Converts a manager-local point to the peer's coordinates and feeds it through the peer, so
    // the full mouse path, focus changes included, runs as it would for a user.
    const auto send = [&] (juce::Point<int> at, juce::ModifierKeys mods)
    {
        const auto inPeer = peer->globalToLocal (m->localPointToGlobal (at)).toFloat();
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, inPeer, mods,
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                juce::Time::currentTimeMillis());
    };
    const auto start = window->getPosition();
    // Press, drag by 30, 15, then release with no buttons held.
    send (strip, leftButton);
    send (strip + juce::Point<int> (30, 15), leftButton);
    send (strip + juce::Point<int> (30, 15), {});
    EXPECT_EQ (window->getPosition(), start + juce::Point<int> (30, 15)) << "the window follows the drag";
    EXPECT_TRUE (player.hasKeyboardFocus (false)) << "the press gave the player the keyboard";
    // Pumping gives any late focus event the time to arrive, and it must not take the keyboard
    // from the player.
    pumpFor (20);
    EXPECT_TRUE (player.hasKeyboardFocus (false)) << "the player keeps the keyboard";
    // The field is a local, so it is removed before the window is destroyed.
    m->removeChildComponent (&field);
    window.reset();
}

TEST_F (LibManagerTest, Snapshot)
{
    manager->setSize (1024, 768); // the main window's size, as the window gives it
    // Selecting row 0 puts a selected row into the image.
    selectRow (manager->getLibraryTab()->getList(), 0);
    auto image = snapshotOf (*manager);
    // The image is saved under this name for inspection; only the pixel checks below are asserted.
    saveTestImage (image, "librarian_manager");
    EXPECT_EQ (image.getPixelAt (320, 12), juce::Colour (0xff0a0a0a)); // the top strip, left of the title
    // Above the strip at y 2, and near the bottom-left, the image shows the surrounding colour
    // rather than the strip's.
    EXPECT_EQ (image.getPixelAt (250, 2), juce::Colour (0xff373535));
    EXPECT_EQ (image.getPixelAt (5, 700), juce::Colour (0xff373535));
    // At 1024 by 768, Done lands at 1024 - 130 and 768 - 70.
    EXPECT_EQ (manager->getTabButton (Lib_Manager_Comp::doneButton)->getBounds(),
               juce::Rectangle<int> (894, 698, 100, 34));
}
