// The arrangement kept and brought back: programs chosen on two channels, the arrangement added
// to the library under a name, other programs chosen, the library entry applied; then the
// arrangement saved to a file through the arrangement menu, changed, and loaded back. Each
// time the instrument gets the mode and every channel's program select, and the store, the
// library file and the arrangement file hold what was kept.
#include "EndToEndArrangementSteps.h"
#include "model/FileMan.h"
#include "support/Snapshot.h"

namespace
{
struct EndToEndArrangementTest : EndToEndArrangementSteps
{
    EndToEndArrangementTest()
    {
        FileMan::setDialogStandIn (
            [this] (int direction, int mode, const juce::String& defaultName, juce::String& chosen)
            {
                asked.push_back ({direction, mode, defaultName});
                chosen = answer;
                return answer.isNotEmpty();
            });
    }

    ~EndToEndArrangementTest() override { FileMan::setDialogStandIn ({}); }

    /** The arrangement menu. No control of the top bar sends its command (127), so the test
        sends it as the bar would; the menu itself is then driven with the keyboard. */
    void chooseArrangementMenuItem (int position)
    {
        chooseMenuItem (position, [this] { screen().handleAppBarCommand (127); });
    }

    struct Question
    {
        int direction, mode;
        juce::String defaultName;
    };
    std::vector<Question> asked;
    juce::String answer;
};
} // namespace

TEST_F (EndToEndArrangementTest, TheArrangementGoesToTheLibraryAndToAFileAndComesBackFromBoth)
{
    startOnline();
    const auto programs = someUsedPrograms (4);
    ASSERT_EQ (programs.size(), 4u);
    const int kept1 = programs[0], kept2 = programs[1], other1 = programs[2], other2 = programs[3];

    // Programs chosen on channels 1 and 2 go to the instrument.
    sim.clearReceived();
    chooseProgram (0, kept1);
    chooseProgram (1, kept2);
    // A click on a channel's program slot selects the channel (40 <channel>) in program mode;
    // the program entered is selected on it.
    EXPECT_EQ (sim.received(), (std::vector<Bytes>{channelSelect (0), programSelect (0, kept1), channelSelect (1),
                                                   programSelect (1, kept2)}));
    EXPECT_EQ (sim.channelProgram (0), kept1);
    EXPECT_EQ (sim.channelProgram (1), kept2);
    const auto kept = channelPrograms();
    const auto keptState = currentState();
    ASSERT_EQ (keptState.getSize(), (size_t)ProgramStateBlob::size);
    EXPECT_EQ (programsOfState (keptState), kept);

    // The library opens on the built-in library (there is no library file yet); the current
    // arrangement is added under a typed name.
    ASSERT_FALSE (getLibraryFilePath().exists());
    {
        auto& manager = openLibrary();
        auto& list = libraryTab (manager).getList();
        ASSERT_EQ (list.getNumRows(), 5);
        addCurrentArrangement (manager, "Live set A");
        ASSERT_EQ (list.getNumRows(), 6);
        EXPECT_EQ (getLibraryEntryName (list.getEntries()[5]), "Live set A");
        EXPECT_EQ (getLibraryEntryPayload (list.getEntries()[5]), keptState);

        // The new entry selected: the preview shows its programs; a snapshot of the window.
        clickLibraryRow (manager, 5);
        EXPECT_TRUE (libraryTab (manager).getPreview().isVisible());
        checkSnapshot (manager, manager.getWidth(), manager.getHeight(), "EndToEndArrangement_library");
        closeLibrary (manager);
    }
    // Closing the window wrote the working library: the built-in entries and the new one.
    {
        const auto entries = libraryFileEntries();
        ASSERT_EQ (entries.size(), 6u);
        EXPECT_EQ (getLibraryEntryName (entries[0]), "Starters");
        EXPECT_EQ (getLibraryEntryName (entries[5]), "Live set A");
        EXPECT_EQ (entries[5], LibraryEntry::make ("Live set A", keptState));

        // On disk: the count 6 and, last, the length 630 (118 + 4 x 128) in 7-bit groups, the
        // name in a 300-byte header and the program state.
        juce::MemoryBlock image;
        ASSERT_TRUE (getLibraryFilePath().loadFileAsData (image));
        const auto* bytes = static_cast<const juce::uint8*> (image.getData());
        EXPECT_EQ (Bytes (bytes, bytes + 10), (Bytes{6, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        ASSERT_GE (image.getSize(), 640u);
        const auto* last = bytes + image.getSize() - 640;
        EXPECT_EQ (Bytes (last, last + 10), (Bytes{118, 4, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ (juce::String::fromUTF8 (reinterpret_cast<const char*> (last + 10)), "Live set A");
        EXPECT_EQ (Bytes (last + 20, last + 310), Bytes (290, 0));
        EXPECT_EQ (juce::MemoryBlock (last + 310, 330), keptState);
    }

    // Other programs, then the library entry applied: the channels take the kept programs
    // back and the instrument gets the mode and all 16 program selects, nothing else.
    chooseProgram (0, other1);
    chooseProgram (1, other2);
    ASSERT_EQ (sim.channelProgram (0), other1);
    {
        auto& manager = openLibrary();
        ASSERT_EQ (libraryTab (manager).getList().getNumRows(), 6) << "the library file is read again";
        clickLibraryRow (manager, 5);
        settle();
        sim.clearReceived();
        clickToolbarButton (manager, LibClass::applyCommand);
        ASSERT_TRUE (pumpUntil ([this, kept1] { return channelProgram (0) == kept1; }, 10000));
        settle();
        EXPECT_EQ (channelPrograms(), kept);
        EXPECT_TRUE (pumpUntil ([this, &kept] { return mixerProgramTexts() == programTexts (kept); }))
            << "the mixer shows the kept programs";
        EXPECT_EQ (sim.received(), arrangementApplied (kept));
        closeLibrary (manager);
    }
    EXPECT_EQ (sim.channelProgram (0), kept1);
    EXPECT_EQ (sim.channelProgram (1), kept2);
    EXPECT_EQ (currentState(), keptState);

    // The arrangement saved to a file through the arrangement menu (its first item).
    const auto file = sandbox.home().getChildFile ("Live set A.vx7_arr");
    answer = file.getFullPathName();
    chooseArrangementMenuItem (0);
    ASSERT_EQ (asked.size(), 1u);
    EXPECT_EQ (asked[0].direction, FileMan::saveDirection);
    EXPECT_EQ (asked[0].mode, 108);
    EXPECT_EQ (asked[0].defaultName, "Untitled");
    juce::MemoryBlock written;
    ASSERT_TRUE (file.loadFileAsData (written));
    ASSERT_EQ (written.getSize(), (size_t)ProgramStateBlob::size);
    EXPECT_EQ (juce::String::fromUTF8 (static_cast<const char*> (written.getData()), 30),
               "VX7___PluginSettingsVersion100");
    EXPECT_EQ (written, keptState);
    EXPECT_EQ (programsOfState (written), kept);

    // Other programs again; the file loaded through the menu's second item brings the kept
    // arrangement back to the channels and the instrument.
    chooseProgram (0, other1);
    chooseProgram (1, other2);
    settle();
    sim.clearReceived();
    chooseArrangementMenuItem (1);
    ASSERT_EQ (asked.size(), 2u);
    EXPECT_EQ (asked[1].direction, FileMan::openDirection);
    EXPECT_EQ (asked[1].mode, 8);
    ASSERT_TRUE (pumpUntil ([this, kept1] { return channelProgram (0) == kept1; }, 10000));
    settle();
    EXPECT_EQ (channelPrograms(), kept);
    EXPECT_TRUE (pumpUntil ([this, &kept] { return mixerProgramTexts() == programTexts (kept); }));
    EXPECT_EQ (sim.received(), arrangementApplied (kept));
    EXPECT_EQ (sim.channelProgram (0), kept1);
    EXPECT_EQ (sim.channelProgram (1), kept2);

    // The file and the library are as they were left.
    juce::MemoryBlock again;
    ASSERT_TRUE (file.loadFileAsData (again));
    EXPECT_EQ (again, written);
    EXPECT_EQ (libraryFileEntries().size(), 6u);
}

TEST_F (EndToEndArrangementTest, ALoadedLibraryIsTheWorkingLibraryFromThenOnAndTheChosenFileStaysAsItWas)
{
    startOnline();
    const auto state = currentState();
    const auto chosen = sandbox.home().getChildFile ("gig.vx7_arrlib");
    const auto gig = LibraryFile::write ({LibraryEntry::make ("Gig A", state), LibraryEntry::make ("Gig B", state)});
    ASSERT_TRUE (chosen.replaceWithData (gig.getData(), gig.getSize()));
    const auto junk = sandbox.home().getChildFile ("notes.vx7_arrlib");
    ASSERT_TRUE (junk.replaceWithText ("not a library at all"));
    const auto names = [] (const std::vector<juce::MemoryBlock>& entries)
    {
        std::vector<juce::String> v;
        for (auto& e : entries)
            v.push_back (getLibraryEntryName (e));
        return v;
    };

    // LOAD of a file that is no library: the list stays, a message names the file; OK closes it.
    {
        auto& manager = openLibrary();
        auto& tab = libraryTab (manager);
        const auto before = names (tab.getList().getEntries());
        answer = junk.getFullPathName();
        clickToolbarButton (manager, LibClass::loadCommand);
        EXPECT_EQ (names (tab.getList().getEntries()), before);
        auto* box = tab.getMessageBox();
        ASSERT_NE (box, nullptr);
        EXPECT_TRUE (box->isShowing());
        EXPECT_TRUE (box->text.contains ("notes.vx7_arrlib")) << box->text;
        saveTestImage (snapshotOf (manager), "EndToEndArrangement_not_a_library");
        click (box->okButton);
        EXPECT_EQ (tab.getMessageBox(), nullptr);

        // LOAD of the library: its entries are the list; one more is added, then DONE.
        answer = chosen.getFullPathName();
        clickToolbarButton (manager, LibClass::loadCommand);
        EXPECT_EQ (names (tab.getList().getEntries()), (std::vector<juce::String>{"Gig A", "Gig B"}));
        addCurrentArrangement (manager, "Added");
        closeLibrary (manager);
    }

    // The working library holds the loaded entries and the added one; the chosen file is as it
    // was (only SAVE writes a chosen file); the next opening shows the working library.
    const std::vector<juce::String> expected{"Gig A", "Gig B", "Added"};
    EXPECT_EQ (names (libraryFileEntries()), expected);
    juce::MemoryBlock chosenAfter;
    ASSERT_TRUE (chosen.loadFileAsData (chosenAfter));
    EXPECT_EQ (chosenAfter, gig);
    {
        auto& manager = openLibrary();
        EXPECT_EQ (names (libraryTab (manager).getList().getEntries()), expected);
        closeLibrary (manager);
    }
}
