#pragma once

// The steps of the end-to-end scenarios that keep arrangements, each driven as the user does
// it: a program chosen for a channel (the mixer's program slot, the program selector's keypad),
// the library window opened from the top bar's menu button, the current arrangement added
// under a typed name, an entry applied, the window closed with DONE, and an item of a popup
// menu chosen with the keyboard. Beside them, what the scenarios compare: the program selects
// on the wire and the arrangement of the processor as a program state.
#include "EndToEndTransferSteps.h"
#include "app/AppBar.h"
#include "app/AppSetBarBut.h"
#include "librarian/LibClass.h"
#include "librarian/Lib_Manager_Comp.h"
#include "librarian/Lib_Manager_Win.h"
#include "librarian/LibraryEntry.h"
#include "librarian/LibraryFile.h"
#include "link/ParameterTable.h"
#include "link/ProgramStateBlob.h"
#include "model/MR2Class.h"
#include "model/ObjProgramBankClass.h"
#include "performance/ChMixerComp.h"
#include "performance/MixButt.h"
#include "selectors/iPrgSelClass.h"

class EndToEndArrangementSteps : public EndToEndTransferSteps
{
protected:
    /** Starts in the sandbox and waits until the instrument is on-line and the cover closed. */
    void startOnline()
    {
        start();
        ASSERT_TRUE (waitOnline());
        ASSERT_TRUE (pumpUntil ([this] { return ! screen().isAboutShown(); }, 10000));
        settle();
    }

    int channelProgram (int channel) const
    {
        return state().parameterTable.value (ParameterTable::stripRow (channel, ParameterTable::program));
    }

    /** Used slots of the program bank above 1, spread over the bank. */
    std::vector<int> someUsedPrograms (size_t count) const
    {
        const auto used = state().objectStore.programBank->bankData.listSlots (4, 0);
        std::vector<int> programs;
        const int step = juce::jmax (1, used.size() / (int)(count + 1));
        for (int i = step; i < used.size() && programs.size() < count; i += step)
            if (used[i] > 1)
                programs.push_back (used[i]);
        return programs;
    }

    /** Chooses a program for a channel (0-15): a click on the channel's program slot of the
        mixer band opens the program selector on that channel; the number is typed on its
        keypad and entered. */
    void chooseProgram (int channel, int program)
    {
        auto* mixer = screen().getMixer();
        ASSERT_NE (mixer, nullptr);
        ASSERT_TRUE (screen().isMixerShown()) << "the mixer band shows above the program selector";
        click (*mixer->getHeader().slots[(size_t)channel]);
        ASSERT_TRUE (pumpUntil (
            [this, channel]
            {
                auto* selector = screen().getProgramSelector();
                return screen().isProgramSelectorShown() && selector != nullptr && selector->channel == channel;
            },
            10000));
        auto& selector = *screen().getProgramSelector();
        clickKeypad (selector, "CLEAR");
        for (auto digit : juce::String (program))
            clickKeypad (selector, juce::String::charToString (digit));
        clickKeypad (selector, "ENTER");
        ASSERT_TRUE (pumpUntil ([this, channel, program] { return channelProgram (channel) == program; }, 10000));
        settle();
    }

    static void clickKeypad (iPrgSelClass& selector, const juce::String& text)
    {
        for (auto* b : selector.keypadButtons.buttons)
            if (b->text == text)
            {
                click (*b);
                return;
            }
        FAIL() << "no keypad key " << text;
    }

    static Bytes channelSelect (int channel)
    {
        return {0xf0, 0x07, 0x46, 0x08, 0x00, 0x40, (std::uint8_t)channel, 0xf7};
    }

    /** What an arrangement applied in program mode sends: the mode (1) as an address stream
        on channel 1 (address 12 0 0 0 11, then 1 + 8192 in two halves), then each channel's
        program select, channel 1 first. */
    static std::vector<Bytes> arrangementApplied (const std::array<int, 16>& programs)
    {
        auto messages = wireStream (0, {12, 0, 0, 0, 11}, 1);
        for (int c = 0; c < 16; ++c)
            messages.push_back (programSelect (c, programs[(size_t)c]));
        return messages;
    }

    std::array<int, 16> channelPrograms() const
    {
        std::array<int, 16> programs{};
        for (int c = 0; c < 16; ++c)
            programs[(size_t)c] = channelProgram (c);
        return programs;
    }

    /** The programs the mixer's program slots show, channel 1 first. */
    std::array<juce::String, 16> mixerProgramTexts() const
    {
        std::array<juce::String, 16> texts;
        for (int c = 0; c < 16; ++c)
            texts[(size_t)c] = screen().getMixer()->getHeader().slots[(size_t)c]->numberText;
        return texts;
    }

    static std::array<juce::String, 16> programTexts (const std::array<int, 16>& programs)
    {
        std::array<juce::String, 16> texts;
        for (int c = 0; c < 16; ++c)
            texts[(size_t)c] = ChMixerComp::programNumberText (programs[(size_t)c]);
        return texts;
    }

    /** The 16 program numbers of a program state (big-endian at record bytes 24-55). */
    static std::array<int, 16> programsOfState (const juce::MemoryBlock& blob)
    {
        std::array<int, 16> programs{};
        juce::MemoryBlock record;
        if (! ProgramStateBlob::read (blob.getData(), (int)blob.getSize(), record))
            return programs;
        const auto* r = static_cast<const juce::uint8*> (record.getData());
        for (int c = 0; c < 16; ++c)
            programs[(size_t)c] = (r[24 + 2 * c] << 8) | r[25 + 2 * c];
        return programs;
    }

    juce::MemoryBlock currentState() const
    {
        juce::MemoryBlock blob;
        processor().getCurrentProgramStateInformation (blob);
        return blob;
    }

    //==============================================================================
    // The library window.

    /** Opens the library window with the top bar's menu button; its manager. */
    Lib_Manager_Comp& openLibrary()
    {
        click (screen().getTopBar()->barButton());
        EXPECT_TRUE (pumpUntil ([this] { return screen().getLibraryWindow() != nullptr; }, 10000));
        auto* window = screen().getLibraryWindow();
        if (window == nullptr)
            throw std::runtime_error ("the library window did not open");
        EXPECT_TRUE (window->isOnDesktop());
        EXPECT_TRUE (window->isVisible());
        return *window->getManager();
    }

    static LibClass& libraryTab (Lib_Manager_Comp& manager)
    {
        auto* tab = manager.getLibraryTab();
        if (tab == nullptr)
            throw std::runtime_error ("the library window opens without its LIBRARY tab");
        return *tab;
    }

    static void clickToolbarButton (Lib_Manager_Comp& manager, int buttonId)
    {
        auto* button = manager.findToolbarButton (Lib_Manager_Comp::libraryToolbar, buttonId);
        ASSERT_NE (button, nullptr);
        ASSERT_TRUE (button->isVisible()) << "the toolbar shows the button";
        click (*button);
    }

    /** ADD CURRENT, the proposed name replaced by a typed one, OK. */
    static void addCurrentArrangement (Lib_Manager_Comp& manager, const juce::String& name)
    {
        auto& tab = libraryTab (manager);
        clickToolbarButton (manager, LibClass::addCurrentCommand);
        ASSERT_TRUE (pumpUntil ([&tab] { return tab.isDialogOpen(); }));
        auto& dialog = *tab.getDialog();
        EXPECT_EQ (dialog.editor.getText(), "Untitled");
        dialog.editor.keyPressed (juce::KeyPress ('a', juce::ModifierKeys::commandModifier, 'a'));
        typeText (dialog.editor, name);
        EXPECT_EQ (dialog.editor.getText(), name);
        click (dialog.button (TextInputCont::secondButton)); // OK
        EXPECT_TRUE (pumpUntil ([&tab] { return ! tab.isDialogOpen(); }));
    }

    /** A click on a row of the library list. */
    static void clickLibraryRow (Lib_Manager_Comp& manager, int row)
    {
        auto& list = libraryTab (manager).getList();
        const int visibleRow = row - list.getFirstVisibleRow();
        ASSERT_GE (visibleRow, 0);
        ASSERT_LT ((visibleRow + 1) * QelFile::rowHeight, list.getHeight()) << "the row is in view";
        clickAt (*list.getTopLevelComponent(), list.getTopLevelComponent()->getLocalPoint (
                                                   &list, juce::Point<int> (40, visibleRow * QelFile::rowHeight + 17)));
        EXPECT_EQ (list.getSelectedEntry(), row);
    }

    /** DONE: the window closes (and its LIBRARY tab saves the working library). */
    void closeLibrary (Lib_Manager_Comp& manager)
    {
        click (*manager.getTabButton (Lib_Manager_Comp::doneButton));
        ASSERT_TRUE (pumpUntil ([this] { return screen().getLibraryWindow() == nullptr; }, 10000));
    }

    /** The entries of the working library file, read as the application reads them. */
    static std::vector<juce::MemoryBlock> libraryFileEntries()
    {
        std::vector<juce::MemoryBlock> entries;
        juce::MemoryBlock image;
        if (getLibraryFilePath().loadFileAsData (image))
            LibraryFile::read (image.getData(), image.getSize(), entries);
        return entries;
    }

    /** Opens a popup menu with an action and chooses the item at a position (0 = the first)
        with the keys. */
    void chooseMenuItem (int position, const std::function<void()>& openMenu)
    {
        EndToEndPopupMenu::choose (session->getWindow(), position, openMenu);
    }
};
