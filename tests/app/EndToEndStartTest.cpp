// Start in an empty application-data folder: the start-up cover searches the ports, the
// instrument answers its identity request, the footer shows it on-line and the cover closes.
#include "EndToEndSession.h"
#include "app/ArrangementRestore.h"
#include "app/DataFolderNotice.h"
#include "link/PortsFile.h"
#include "model/BankFilePaths.h"
#include "model/DataFolderFiles.h"
#include "support/SpecialFiles.h"
#include "widgets/Message_Box.h"

namespace
{
struct EndToEndStartTest : EndToEndSession
{
    static bool isIdentityRequest (const Bytes& m)
    {
        return m.size() == 6 && m[0] == 0xf0 && m[1] == 0x7e && m[3] == 0x06 && m[4] == 0x01 && m[5] == 0xf7;
    }
};
} // namespace

TEST_F (EndToEndStartTest, TheCoverFindsTheInstrumentInAnEmptyFolderAndTheFooterShowsItOnLine)
{
    ASSERT_FALSE (sandbox.vx7Folder().exists());

    start();
    ASSERT_TRUE (screen().isAboutShown()) << "the start-up cover first";
    ASSERT_TRUE (waitOnline());
    // Once the instrument answered, the cover closes by itself.
    ASSERT_TRUE (pumpUntil ([this] { return ! screen().isAboutShown(); }, 10000));
    settle();

    // The instrument was asked who it is, and answered.
    const auto received = sim.received();
    EXPECT_TRUE (std::any_of (received.begin(), received.end(), isIdentityRequest));
    EXPECT_TRUE (screen().getFooterStatus().endsWith ("ON-LINE")) << screen().getFooterStatus();

    // The pair it answered on stays open and its names are the state's; the search leaves the
    // ports file as the start wrote it (no names yet) until the MIDI setup closes.
    EXPECT_EQ (state().portNames[0], SimulatedVx7::defaultName);
    EXPECT_EQ (state().portNames[1], SimulatedVx7::defaultName);
    EXPECT_EQ (ports.openInputCount(), 1);
    EXPECT_EQ (ports.openOutputCount(), 1);
    const auto portsFile = applicationFolderFile (PortsFile::fileName);
    ASSERT_TRUE (portsFile.existsAsFile());
    juce::MemoryBlock bytes;
    ASSERT_TRUE (portsFile.loadFileAsData (bytes));
    juce::StringArray remembered{"", ""};
    ASSERT_TRUE (PortsFile::decode (bytes, remembered));
    EXPECT_EQ (remembered[0], "NONE");
    EXPECT_EQ (remembered[1], "NONE");
}

TEST_F (EndToEndStartTest, APresetBankFileThatCannotBeUsedIsToldOnTheMainScreenAndLeftAsItIs)
{
    ASSERT_TRUE (applicationFolder().createDirectory());
    const auto text = FolderNotice::builtInUsed ("preset bank.vx7_arrbank").text();
    const juce::MemoryBlock cutShort ("VX7___Plugin_Bank", 17);

    // The start tells it in the main screen's message box once the cover is gone, and OK
    // closes the box.
    auto startAndSeeTheNotice = [&]
    {
        start();
        ASSERT_TRUE (waitOnline());
        ASSERT_TRUE (pumpUntil ([this] { return screen().getDataFolderNotice()->getShownBox() != nullptr; }, 10000));
        auto* box = screen().getDataFolderNotice()->getShownBox();
        EXPECT_EQ (box->text, text);
        EXPECT_EQ (processor().state.plugBank.getSlotName (0).trimEnd(), "Starters") << "the built-in arrangements";
        click (box->okButton);
        EXPECT_EQ (screen().getDataFolderNotice()->getShownBox(), nullptr) << "told once";
        quit();
        DataFolderFiles::reset(); // the next run
    };

    {
        SCOPED_TRACE ("a pipe");
        PipeWithoutWriter pipe (presetBankFile());
        startAndSeeTheNotice();
        EXPECT_FALSE (pipe.readerWaited()) << "the start waited on the pipe";
    }
    {
        SCOPED_TRACE ("a bank cut short");
        ASSERT_TRUE (presetBankFile().replaceWithData (cutShort.getData(), cutShort.getSize()));
        startAndSeeTheNotice();
        juce::MemoryBlock onDisk;
        ASSERT_TRUE (presetBankFile().loadFileAsData (onDisk));
        EXPECT_EQ (onDisk, cutShort) << "the file is left as it is";
    }
}
