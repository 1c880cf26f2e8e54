// What the application saves and closes at exit, and that a main screen going away saves nothing.
#include "app/ApplicationShutdown.h"

#include "app/MainComp.h"
#include "link/MidiPortManager.h"
#include "link/PortsFile.h"
#include "link/QuessaAudioProcessor.h"
#include "link/SettingsFile.h"
#include "model/BankFilePaths.h"
#include "support/AppDataSandbox.h"
#include "support/sim/SimulatedVx7.h"

#include <gtest/gtest.h>

namespace
{
// The eleven bank file names in the order the shutdown must write them; the first test pairs entry
// i with ApplicationShutdown::bankWriteOrder[i] to compare each file's bytes with its bank.
const char* const bankFileNames[] = {"VX7_Program Data.dat",    "VX7_Multi Data.dat",   "VX7_FX Chain Data.dat",
                                     "VX7_Multi Info Data.dat", "VX7_KeyMap_Data.dat",  "VX7_Pat_Int_Data.dat",
                                     "VX7_Pat_Shift_Data.dat",  "VX7_Pat_Vel_Data.dat", "VX7_Song_Data.dat",
                                     "VX7_Alg Data.dat",        "VX7_Arp_Data.dat"};

// Members are built in declaration order, so the loopback ports, the simulated instrument and the
// saved ports file all exist before the processor is made, and the processor opens the
// instrument's ports while it is constructed.
struct ApplicationShutdownTest : AppDataTest
{
    LoopbackMidiPorts ports;
    SimulatedVx7 sim{ports};

    // The instrument's ports are remembered, so the processor opens them at start.
    bool portsRemembered = PortsFile::save ({SimulatedVx7::defaultName, SimulatedVx7::defaultName, "NONE"});

    std::unique_ptr<QuessaAudioProcessor> processor = std::make_unique<QuessaAudioProcessor>();
    // A reference into the processor's state, valid only as long as this processor object lives.
    MidiCntrState& state = processor->state;
};
} // namespace

TEST_F (ApplicationShutdownTest, SettingsThenElevenBanksInOrderThenThePorts)
{
    // The processor starts with one open input and one open output, so the zeros checked at the
    // end show that saveAndClose closed them.
    ASSERT_EQ (ports.openInputCount(), 1);
    ASSERT_EQ (ports.openOutputCount(), 1);
    // A settings value is changed before saving so that reading the settings file back proves it
    // holds the state's current values.
    state.settings.set (6, "1234");

    juce::StringArray written;
    // The callback runs once per file written, which records the write order and checks that the
    // ports are still open at every step: first the settings file, then the banks, and the ports
    // closed last.
    ApplicationShutdown::saveAndClose (state,
                                       [&] (const juce::File& f)
                                       {
                                           written.add (f.getFileName());
                                           // The ports stay open until every file is written.
                                           EXPECT_EQ (ports.openInputCount(), 1) << f.getFileName();
                                       });

    juce::StringArray expected{"tavripvx7.dat"};
    for (auto* name : bankFileNames)
        expected.add (name);
    EXPECT_EQ (written, expected);

    // Each bank file on disk must hold exactly its bank's getBankBytes, with file name i paired
    // with bankWriteOrder[i].
    for (int i = 0; i < 11; ++i)
    {
        const auto file = applicationFolderFile (bankFileNames[i]);
        auto* bank = state.objectStore.bankDataOf (ApplicationShutdown::bankWriteOrder[i]);
        ASSERT_NE (bank, nullptr);
        juce::MemoryBlock onDisk;
        ASSERT_TRUE (file.loadFileAsData (onDisk)) << bankFileNames[i];
        EXPECT_EQ (onDisk, bank->getBankBytes()) << bankFileNames[i];
    }
    juce::StringArray savedSettings;
    SettingsFile::load (savedSettings);
    EXPECT_EQ (savedSettings[6], "1234");

    // Closing also drops the port manager, and the loopback then reports no open input or output.
    EXPECT_EQ (state.portManager, nullptr);
    EXPECT_EQ (ports.openInputCount(), 0);
    EXPECT_EQ (ports.openOutputCount(), 0);
}

// An empty song bank and an algorithm bank marked fileRejected are both skipped; their files keep
// their old text and modification time, while the banks after them are still written.
TEST_F (ApplicationShutdownTest, ABankWithoutBytesOrARefusedFileLeavesItsFileAlone)
{
    const auto songFile = songDataFilePath();
    const auto algFile = algDataFilePath();
    ASSERT_TRUE (songFile.getParentDirectory().createDirectory());
    ASSERT_TRUE (songFile.replaceWithText ("the old song file"));
    ASSERT_TRUE (algFile.replaceWithText ("the old algorithm file"));
    // An old modification time shows that the file was not touched at all, since rewriting even
    // the same text would update it.
    songFile.setLastModificationTime (juce::Time (2001, 0, 1, 0, 0));

    // Loading an empty block leaves the song bank with no bytes, as the next line checks.
    state.objectStore.songBank.bankData.loadBytes (112, {});
    ASSERT_EQ (state.objectStore.songBank.bankData.getBankBytes().getSize(), 0u);
    state.objectStore.algorithmBank.bankData.fileRejected = true;

    juce::StringArray written;
    ApplicationShutdown::writeBanks (state.objectStore, [&] (const juce::File& f) { written.add (f.getFileName()); });

    // Eleven banks minus the two skipped ones leaves nine files written.
    EXPECT_EQ (written.size(), 9);
    EXPECT_FALSE (written.contains ("VX7_Song_Data.dat"));
    EXPECT_FALSE (written.contains ("VX7_Alg Data.dat"));
    EXPECT_TRUE (written.contains ("VX7_Arp_Data.dat")) << "the banks after them are still written";
    EXPECT_EQ (songFile.loadFileAsString(), "the old song file");
    EXPECT_EQ (songFile.getLastModificationTime().getYear(), 2001);
    EXPECT_EQ (algFile.loadFileAsString(), "the old algorithm file");
}

TEST_F (ApplicationShutdownTest, AFileThatCannotBeWrittenKeepsTheOldOneAndTheRestGoOn)
{
    // A folder in the program bank's place cannot be replaced.
    ASSERT_TRUE (programDataFilePath().createDirectory());
    juce::StringArray written;
    // writeBanks runs alone here, without the settings file or the closing of the ports.
    ApplicationShutdown::writeBanks (state.objectStore, [&] (const juce::File& f) { written.add (f.getFileName()); });
    EXPECT_TRUE (programDataFilePath().isDirectory());
    // The callback is called only for files actually written, so the program bank, first in the
    // order, is missing, ten names remain and the multi bank comes first.
    EXPECT_EQ (written.size(), 10);
    EXPECT_EQ (written[0], "VX7_Multi Data.dat");
}

TEST_F (ApplicationShutdownTest, EmptySettingsNeverReplaceTheFileWithNothing)
{
    // The settings file must already hold text before the test, or an unchanged file would prove
    // nothing.
    const auto before = SettingsFile::path().loadFileAsString();
    ASSERT_TRUE (before.isNotEmpty());
    state.settings.clear();
    // Called without a callback, so saveAndClose also works when no per-file report is wanted.
    ApplicationShutdown::saveAndClose (state);
    EXPECT_EQ (SettingsFile::path().loadFileAsString(), before);
}

TEST_F (ApplicationShutdownTest, AMainScreenGoingAwaySavesNothingAndKeepsThePortsOpen)
{
    // Lists each file in the application folder with its size and modification time in
    // milliseconds, sorted, so any rewrite, new file or deletion changes the result.
    auto folderState = []
    {
        juce::StringArray entries;
        for (const auto& f : applicationFolder().findChildFiles (juce::File::findFiles, false))
            entries.add (f.getFileName() + " " + juce::String (f.getSize()) + " " +
                         juce::String (f.getLastModificationTime().toMilliseconds()));
        entries.sort (false);
        return entries;
    };
    const auto before = folderState();
    // The pause makes sure that a rewrite after the first listing shows a later modification time
    // than the one recorded.
    juce::Thread::sleep (20);
    {
        // The screen is built and destroyed inside this scope, so any saving or closing done by
        // its destructor would show up in the checks below.
        MainComp screen (processor.get());
        EXPECT_TRUE (screen.isUiBuilt());
    }
    EXPECT_EQ (folderState(), before);
    EXPECT_NE (state.portManager, nullptr);
    EXPECT_EQ (ports.openInputCount(), 1);
    EXPECT_EQ (ports.openOutputCount(), 1);
}
