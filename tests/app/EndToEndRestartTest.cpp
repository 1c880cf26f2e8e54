// Quit and start again in the same folder: what the user received, wrote, kept in the library and
// set up before quitting is all there again. The first run chooses the instrument's ports in the
// MIDI setup panel, receives two programs through the transfer dialog, edits a program and writes
// it to a user slot, and adds the arrangement to the library; the second run finds the banks, the
// library, the remembered ports, the settings and the channels' programs as they were left.
#include "EndToEndArrangementSteps.h"
#include "editors/program/ProgComm_CommonCont.h"
#include "editors/program/ProgramEdit.h"
#include "librarian/WriteSnd.h"
#include "link/PortsFile.h"
#include "link/SettingsFile.h"
#include "model/BankFilePaths.h"
#include "model/ObjBankData.h"
#include "widgets/MIDI_Setup.h"
#include "widgets/TavCont.h"

namespace
{
struct EndToEndRestartTest : EndToEndArrangementSteps
{
    static constexpr int programType = 138;
    /** The pitch bend range (up) in a program's bank record (the name first). */
    static constexpr int pitchBendUpByte = 62;

    static Bytes patternBytes (size_t length, int seed)
    {
        Bytes b (length);
        for (size_t i = 0; i < length; ++i)
            b[i] = (std::uint8_t) ((i * 7 + (size_t)seed) & 0x7f);
        return b;
    }

    ObjBankData& programBank() const { return state().objectStore.programBank->bankData; }

    /** The MIDI tab opens the MIDI setup panel. */
    void openMidiSetup()
    {
        click (*screen().getTopBar()->tab (midiTab));
        ASSERT_TRUE (
            pumpUntil ([this] { return screen().isMidiSetupShown() && screen().getMidiSetup() != nullptr; }, 10000));
        settle();
    }

    /** A port chosen in the panel: a click on its box opens the menu of the ports ("NONE"
        first), whose item is chosen with the keyboard. */
    void choosePort (int menuCode, int listIndex)
    {
        auto& panel = *screen().getMidiSetup();
        const int y = menuCode == MIDI_Setup::inputChosen ? 240 : 330;
        sim.clearReceived();
        chooseMenuItem (listIndex, [&panel, y] { clickAt (panel, {500, y}); });
        settle();
        // The choice is taken: the instrument is asked who it is on the chosen port (what
        // follows is the application's answer to its reply).
        const auto received = sim.received();
        ASSERT_FALSE (received.empty());
        EXPECT_EQ (received[0], (Bytes{0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7}));
    }

    /** OK closes the panel. */
    void closeMidiSetup()
    {
        click (*screen().getMidiSetup()->okButton);
        ASSERT_TRUE (pumpUntil ([this] { return ! screen().isMidiSetupShown(); }, 10000));
        settle();
    }

    /** The programs of a range received through the transfer page; EXIT closes it. */
    void receivePrograms (int from, int to)
    {
        openReceivePage();
        startRange (programType, from, to, "Receive Programs");
        ASSERT_TRUE (waitUntilDialogClosed()) << "the transfer ends and its dialog closes";
        click (*page()->exitButton);
        ASSERT_TRUE (pumpUntil ([this] { return screen().getTransferDialog() == nullptr; }, 10000));
        settle();
    }

    /** On the program selector of the channel: EDIT; one step of the pitch bend range with the
        mouse wheel (turned by turn), sent at once as its stream; WRITE; in the write dialog an
        empty user slot clicked and WRITE, whose first message names the program under the slot.
        Returns the slot (0 when the write did not happen). */
    int editAndWrite (int channel, float turn, int newBend)
    {
        auto* selector = screen().getProgramSelector();
        EXPECT_TRUE (screen().isProgramSelectorShown());
        if (selector == nullptr)
            return 0;
        click (*selector->commandButtons[iPrgSelClass::editCommand]);
        EXPECT_TRUE (pumpUntil ([this] { return screen().isLayeredEditorShown(); }, 10000));
        settleQuietly();
        auto& editor = *screen().getLayeredEditor();
        const auto mark = sim.received().size();
        wheel (editor.commonPage->cell (ProgComm_CommonCont::pitchBendUp), turn);
        settle();
        EXPECT_EQ (channelMessagesSince (mark), wireStream (channel, {1, 0, 1, 0, 3}, newBend));
        click (editor.button (ProgramEdit::writeButton));
        EXPECT_TRUE (pumpUntil ([this] { return screen().getWriteDialog() != nullptr; }, 10000));
        settleQuietly();
        auto* dialog = screen().getWriteDialog();
        if (dialog == nullptr)
            return 0;
        EXPECT_EQ (dialog->channel, channel);
        const juce::String name = dialog->lcd.name;
        const auto [destination, first] = writeToEmptyUserSlot (*dialog, programBank(), 0);
        EXPECT_EQ (first, nameMessage (programNameType, destination, channel, name));
        EXPECT_TRUE (pumpUntil (
            [this, channel, destination = destination] { return channelProgram (channel) == destination; }, 10000));
        settle();
        return destination;
    }

    static juce::String fileText (const juce::File& f) { return f.loadFileAsString(); }
};
} // namespace

TEST_F (EndToEndRestartTest, WhatWasReceivedWrittenKeptAndSetIsThereAfterAStartInTheSameFolder)
{
    constexpr int channel = 0;
    const auto received1 = patternBytes (1200, 1), received2 = patternBytes (900, 2);
    sim.setTransferObject (programType, 4096, received1, "Received One");
    sim.setTransferObject (programType, 4097, received2, "Received Two");

    startOnline();
    ASSERT_EQ (state().portNames[0], SimulatedVx7::defaultName) << "the search found the instrument";

    // The instrument's ports chosen in the MIDI setup panel (the list is "NONE", then the
    // instrument's port), then two programs received from its user bank.
    openMidiSetup();
    choosePort (MIDI_Setup::inputChosen, 1);
    choosePort (MIDI_Setup::outputChosen, 1);
    EXPECT_EQ (screen().getMidiSetup()->selectedInput, 1);
    EXPECT_EQ (screen().getMidiSetup()->selectedOutput, 1);
    closeMidiSetup();
    receivePrograms (4096, 4097);
    EXPECT_EQ (programBank().getRecordName (4096).trim(), "Received One");
    EXPECT_EQ (programBank().getRecordName (4097).trim(), "Received Two");
    ASSERT_TRUE (waitOnline()) << "the chosen ports reach the instrument";

    // A layered program on channel 1, edited and written to the first free user slot.
    const auto programs = someUsedPrograms (8);
    for (const int p : programs)
    {
        chooseProgram (channel, p);
        if (! screen().isOrganProgram (channel))
            break;
    }
    ASSERT_FALSE (screen().isOrganProgram (channel));
    // The instrument plays that program on the channel and keeps the streamed pitch bend range
    // in its edit buffer.
    const int chosen = channelProgram (channel);
    const auto chosenRecord = bytesOf (programBank().getRecord (chosen));
    ASSERT_GT (chosenRecord.size(), (size_t)158);
    juce::MemoryBlock virtualBlock;
    state().objectStore.extractVirtualParameterBlock (chosen, virtualBlock);
    auto edited = Bytes (chosenRecord.begin() + 20, chosenRecord.end());
    sim.setEditProgram (channel, edited, bytesOf (virtualBlock));
    sim.setProgramPart (channel, 0, Bytes (chosenRecord.begin() + 25, chosenRecord.begin() + 158));
    sim.keepParameterAt ({1, 0, 1, 0, 3}, pitchBendUpByte - 20);
    const int oldBend = (std::int8_t)chosenRecord[pitchBendUpByte];
    const float turn = oldBend < 12 ? 1.0f : -1.0f;
    const int newBend = oldBend + (int)turn;
    const int written = editAndWrite (channel, turn, newBend);
    ASSERT_GT (written, 4098) << "an empty user slot after the received ones";
    const auto [heldBytes, heldName] = sim.transferObject (programType, written);
    edited[(size_t)(pitchBendUpByte - 20)] = (std::uint8_t)newBend;
    EXPECT_EQ (heldBytes, edited) << "the instrument holds the edited program";
    {
        // Read back into the bank: the slot holds the name field, then the instrument's bytes.
        const auto record = programBank().getRecord (written);
        ASSERT_EQ (record.getSize(), heldBytes.size() + 20);
        EXPECT_EQ (juce::MemoryBlock (static_cast<const char*> (record.getData()) + 20, heldBytes.size()),
                   juce::MemoryBlock (heldBytes.data(), heldBytes.size()));
    }

    // Another channel's program, and the arrangement kept in the library; the library window
    // stays open until the application quits.
    chooseProgram (1, programs.back());
    addCurrentArrangement (openLibrary(), "Before quit");
    const auto programsLeft = channelPrograms();
    const auto stateLeft = currentState();
    const auto settingsLeft = state().settings;
    std::map<int, juce::MemoryBlock> slotsLeft;
    for (const int slot : {4096, 4097, written})
        slotsLeft[slot] = programBank().getRecord (slot);
    EXPECT_EQ (sim.channelProgram (0), written);

    // Quit: the library window goes with the main window (its LIBRARY tab saves the working
    // library); the banks, the settings and the ports are saved and the ports closed.
    ASSERT_FALSE (getLibraryFilePath().exists());
    quit();
    ASSERT_EQ (libraryFileEntries().size(), 6u);
    EXPECT_EQ (getLibraryEntryName (libraryFileEntries()[5]), "Before quit");
    EXPECT_EQ (ports.openInputCount(), 0);
    EXPECT_EQ (ports.openOutputCount(), 0);
    const auto bankFile = applicationFolderFile ("VX7_Program Data.dat");
    ASSERT_TRUE (bankFile.existsAsFile());
    juce::MemoryBlock bankBytes;
    ASSERT_TRUE (bankFile.loadFileAsData (bankBytes));
    {
        juce::MemoryBlock portsBytes;
        ASSERT_TRUE (applicationFolderFile (PortsFile::fileName).loadFileAsData (portsBytes));
        juce::StringArray remembered{"", ""};
        ASSERT_TRUE (PortsFile::decode (portsBytes, remembered));
        EXPECT_EQ (remembered[0], SimulatedVx7::defaultName);
        EXPECT_EQ (remembered[1], SimulatedVx7::defaultName);
    }
    const auto settingsText = fileText (SettingsFile::path());
    EXPECT_EQ (settingsText, joinSettings (settingsLeft));
    EXPECT_EQ (SettingsFile::cutItems (settingsText).size(), settingsLeft.size());

    // Start again in the same folder: the remembered ports open at once, before any search.
    sim.clearReceived();
    start();
    EXPECT_EQ (ports.openInputCount(), 1);
    EXPECT_EQ (ports.openOutputCount(), 1);
    EXPECT_EQ (state().portNames[0], SimulatedVx7::defaultName);
    EXPECT_EQ (state().portNames[1], SimulatedVx7::defaultName);
    ASSERT_TRUE (waitOnline());
    ASSERT_TRUE (pumpUntil ([this] { return ! screen().isAboutShown(); }, 10000));
    // The channels follow what the instrument plays once it answered.
    ASSERT_TRUE (pumpUntil ([this, &programsLeft] { return channelPrograms() == programsLeft; }, 10000));
    settle();
    // The screen follows: the mixer's slots and the program selector on channel 1.
    EXPECT_TRUE (pumpUntil ([this, &programsLeft] { return mixerProgramTexts() == programTexts (programsLeft); }));
    ASSERT_TRUE (screen().isProgramSelectorShown());
    EXPECT_TRUE (pumpUntil ([this, written] { return screen().getProgramSelector()->display.number == written; }))
        << "channel 1 plays the written program";

    // The store: the received and the written programs, with their names, from the bank file.
    for (const auto& [slot, record] : slotsLeft)
        EXPECT_EQ (programBank().getRecord (slot), record) << "slot " << slot;
    EXPECT_EQ (programBank().getRecordName (4096).trim(), "Received One");
    EXPECT_EQ (programBank().getRecordName (4097).trim(), "Received Two");
    EXPECT_EQ (programBank().getRecordName (written).trim(), juce::String (heldName).trim());
    EXPECT_EQ (programBank().getBankBytes(), bankBytes) << "the bank as its file holds it";

    // The settings as they were left (the ports file too), and the arrangement.
    EXPECT_EQ (state().settings, settingsLeft);
    EXPECT_EQ (currentState(), stateLeft);

    // The library window shows the kept arrangement, and applying it changes nothing.
    {
        auto& manager = openLibrary();
        auto& list = libraryTab (manager).getList();
        ASSERT_EQ (list.getNumRows(), 6);
        EXPECT_EQ (getLibraryEntryName (list.getEntries()[5]), "Before quit");
        EXPECT_EQ (getLibraryEntryPayload (list.getEntries()[5]), stateLeft);
        clickLibraryRow (manager, 5);
        settle();
        sim.clearReceived();
        clickToolbarButton (manager, LibClass::applyCommand);
        settle();
        EXPECT_EQ (sim.received(), arrangementApplied (programsLeft));
        closeLibrary (manager);
    }
    EXPECT_EQ (channelPrograms(), programsLeft);
    EXPECT_EQ (sim.channelProgram (0), written);
}
