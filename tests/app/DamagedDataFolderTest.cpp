// Every file of the data folder damaged in turn: the application starts on factory or empty
// data, tells the user once in its message box, and never writes over the user's bytes.
#include "app/AboutPanel.h"
#include "app/ApplicationShutdown.h"
#include "app/DataFolderNotice.h"
#include "app/MainComp.h"
#include "librarian/LibClass.h"
#include "librarian/Plugin_Bank.h"
#include "librarian/PresetBankFile.h"
#include "link/FavoritesBlock.h"
#include "link/PortsFile.h"
#include "link/QuessaAudioProcessor.h"
#include "link/SettingsFile.h"
#include "model/BankFilePaths.h"
#include "model/DataFolderFiles.h"
#include "model/FactoryBankBlob.h"
#include "model/ObjBankData.h"
#include "support/AppDataSandbox.h"
#include "support/MessagePump.h"
#include "support/SpecialFiles.h"
#include "support/WidgetTestSupport.h"
#include "support/sim/SimulatedVx7.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{
const char* const damagedBankFiles[] = {"VX7_Program Data.dat",    "VX7_Multi Data.dat",   "VX7_FX Chain Data.dat",
                                        "VX7_Multi Info Data.dat", "VX7_KeyMap_Data.dat",  "VX7_Pat_Int_Data.dat",
                                        "VX7_Pat_Shift_Data.dat",  "VX7_Pat_Vel_Data.dat", "VX7_Song_Data.dat",
                                        "VX7_Alg Data.dat",        "VX7_Arp_Data.dat"};

/** The user's bytes of a file: its name, so that each file's are its own. */
juce::MemoryBlock userBytesOf (const juce::String& name)
{
    const auto text = "the user's " + name + " " + juce::String::repeatedString ("x", 200);
    return {text.toRawUTF8(), text.getNumBytesAsUTF8()};
}

/** The notices' texts in order, for comparing notices recorded in any order. */
juce::StringArray sortedTexts (const FolderNotices& notices)
{
    juce::StringArray texts;
    for (const auto& n : notices)
        texts.add (n.text());
    texts.sort (false);
    return texts;
}

juce::MemoryBlock bytesOnDisk (const juce::File& f)
{
    juce::MemoryBlock b;
    f.loadFileAsData (b);
    return b;
}

class DamagedDataFolderTest : public AppDataTest
{
protected:
    void SetUp() override { ASSERT_TRUE (applicationFolder().createDirectory()); }

    /** The seam makes these files unreadable, whoever runs the test (root reads a file of
        mode 000). */
    static void refuseToRead (const juce::StringArray& names)
    {
        DataFolderFiles::setAccess ({[names] (const juce::File& f) { return names.contains (f.getFileName()); }, {}});
    }

    static void putUserFile (const juce::String& name, const juce::MemoryBlock& bytes)
    {
        ASSERT_TRUE (applicationFolderFile (name).replaceWithData (bytes.getData(), bytes.getSize()));
    }

    LoopbackMidiPorts ports;
};
} // namespace

TEST_F (DamagedDataFolderTest, UnreadableBankFilesAreKeptAsideWhenTheBanksAreWrittenAtQuit)
{
    juce::StringArray names;
    FolderNotices expectedNotices;
    for (auto* name : damagedBankFiles)
    {
        names.add (name);
        putUserFile (name, userBytesOf (name));
        expectedNotices.push_back (FolderNotice::keptAside (name, juce::String (name) + ".unreadable"));
    }
    refuseToRead (names);

    auto processor = std::make_unique<QuessaAudioProcessor>();
    EXPECT_EQ (sortedTexts (DataFolderFiles::takeNotices()), sortedTexts (expectedNotices));

    ApplicationShutdown::saveAndClose (processor->state);
    for (int i = 0; i < 11; ++i)
    {
        const juce::String name (damagedBankFiles[i]);
        SCOPED_TRACE (name);
        auto* bank = processor->state.objectStore.bankDataOf (ApplicationShutdown::bankWriteOrder[i]);
        ASSERT_NE (bank, nullptr);
        EXPECT_FALSE (bank->fileRejected);
        EXPECT_EQ (bytesOnDisk (applicationFolderFile (name)), bank->getBankBytes()) << "the factory bank is written";
        EXPECT_EQ (bytesOnDisk (applicationFolderFile (name + ".unreadable")), userBytesOf (name));
    }
}

TEST_F (DamagedDataFolderTest, ABankFileLargerThanAnyBankOrAPipeIsNotReadAndIsKeptAsideAtQuit)
{
    // The user's program bank, whole at its start, but grown past the largest bank; a pipe
    // that nobody writes to in the place of the multi bank.
    const auto programs = applicationFolderFile ("VX7_Program Data.dat");
    const auto oversized = (juce::int64)ObjBankData::largestBank + 1;
    makeSparseFile (programs, unpackFactoryBank (138), oversized);
    FolderNotices expectedNotices;
    for (auto* name : {"VX7_Multi Data.dat", "VX7_Program Data.dat"})
        expectedNotices.push_back (FolderNotice::keptAside (name, juce::String (name) + ".unreadable"));
    {
        PipeWithoutWriter pipe (applicationFolderFile ("VX7_Multi Data.dat"));
        auto processor = std::make_unique<QuessaAudioProcessor>();
        EXPECT_FALSE (pipe.readerWaited()) << "the start waited on the pipe";
        EXPECT_EQ (sortedTexts (DataFolderFiles::takeNotices()), sortedTexts (expectedNotices));
        const auto& bank = processor->state.objectStore.programBank->bankData;
        EXPECT_FALSE (bank.fileRejected);
        EXPECT_EQ (bank.getBankBytes(), unpackFactoryBank (138)) << "the factory bank, not the file's";

        // At quit both are kept beside the banks written in their place.
        ApplicationShutdown::saveAndClose (processor->state);
        EXPECT_EQ (applicationFolderFile ("VX7_Program Data.dat.unreadable").getSize(), oversized);
        EXPECT_EQ (bytesOnDisk (programs), unpackFactoryBank (138));
        struct stat st = {};
        EXPECT_TRUE (
            ::stat (applicationFolderFile ("VX7_Multi Data.dat.unreadable").getFullPathName().toRawUTF8(), &st) == 0 &&
            S_ISFIFO (st.st_mode))
            << "the pipe is kept";
        EXPECT_TRUE (applicationFolderFile ("VX7_Multi Data.dat").existsAsFile());
    }
}

TEST_F (DamagedDataFolderTest, ABankFileOfGarbageIsLeftAsItIsAndTheUserIsTold)
{
    const auto garbage = userBytesOf ("garbage");
    putUserFile ("VX7_Song_Data.dat", garbage);
    auto processor = std::make_unique<QuessaAudioProcessor>();
    EXPECT_TRUE (processor->state.objectStore.songBank.bankData.fileRejected);
    EXPECT_EQ (DataFolderFiles::takeNotices(), FolderNotices{FolderNotice::leftInPlace ("VX7_Song_Data.dat")});
    ApplicationShutdown::saveAndClose (processor->state);
    EXPECT_EQ (bytesOnDisk (applicationFolderFile ("VX7_Song_Data.dat")), garbage);
    EXPECT_FALSE (applicationFolderFile ("VX7_Song_Data.dat.unreadable").exists());
}

TEST_F (DamagedDataFolderTest, TheSmallFilesTheLibraryAndThePresetBankAreKeptAsideBeforeTheNextChange)
{
    // How each file is read and then changed, the way the application does.
    struct FileUse
    {
        const char* name;
        std::function<void (QuessaAudioProcessor&)> readAndChange;
    };
    const FileUse uses[] = {
        {"tavripvx7.dat", [] (QuessaAudioProcessor& p) { ApplicationShutdown::saveAndClose (p.state); }},
        {"vx7ports.dat",
         [] (QuessaAudioProcessor& p)
         {
             p.state.portNames.set (0, "A port");
             p.state.savePortsFile();
         }},
        {"Favorites.dat",
         [] (QuessaAudioProcessor& p)
         {
             p.state.loadFavorites();
             FavoritesBlock::setSlot (p.state.favorites, 4, FavoritesBlock::kindProgram, 300);
             EXPECT_TRUE (p.state.saveFavorites());
         }},
        {"Library.vx7_arrlib",
         [] (QuessaAudioProcessor& p)
         {
             LibClass library (p);
             library.getList().addEntry ("Added", juce::MemoryBlock (330, true));
         }},
        {"vx7PresetBank.dat", [] (QuessaAudioProcessor& p) { Plugin_Bank bank (p); }},
    };
    // The damage: unreadable, or bytes that are not such a file (random, cut short).
    struct Damage
    {
        const char* what;
        bool unreadable;
        std::function<juce::MemoryBlock (const juce::String&)> bytes;
    };
    const Damage damages[] = {
        {"unreadable", true, userBytesOf},
        {"random bytes", false,
         [] (const juce::String&)
         {
             juce::MemoryBlock b (977);
             juce::Random r (46);
             r.fillBitsRandomly (b.getData(), b.getSize());
             static_cast<char*> (b.getData())[0] = 'x'; // not a settings item
             return b;
         }},
    };
    for (const auto& use : uses)
        for (const auto& damage : damages)
        {
            SCOPED_TRACE (juce::String (use.name) + ", " + damage.what);
            AppDataSandbox folder; // a fresh data folder for each case
            ASSERT_TRUE (applicationFolder().createDirectory());
            const auto bytes = damage.bytes (use.name);
            putUserFile (use.name, bytes);
            if (damage.unreadable)
                refuseToRead ({use.name});

            auto processor = std::make_unique<QuessaAudioProcessor>();
            use.readAndChange (*processor);

            const auto file = applicationFolderFile (use.name);
            EXPECT_EQ (bytesOnDisk (applicationFolderFile (juce::String (use.name) + ".unreadable")), bytes);
            EXPECT_TRUE (file.existsAsFile()) << "the change is written";
            EXPECT_NE (bytesOnDisk (file), bytes);
            const auto notices = DataFolderFiles::takeNotices();
            EXPECT_NE (std::find (notices.begin(), notices.end(),
                                  FolderNotice::keptAside (use.name, juce::String (use.name) + ".unreadable")),
                       notices.end());
        }
}

TEST_F (DamagedDataFolderTest, ALibraryCutShortKeepsItsEntriesAndIsKeptAside)
{
    auto processor = std::make_unique<QuessaAudioProcessor>();
    juce::MemoryBlock whole;
    {
        LibClass library (*processor);
        library.getList().removeAll();
        for (auto* name : {"One", "Two", "Three"})
            library.getList().addEntry (name, juce::MemoryBlock (330, true));
    }
    whole = bytesOnDisk (applicationFolderFile ("Library.vx7_arrlib"));
    ASSERT_GT (whole.getSize(), 1000u);
    const auto cut = sliceBytes (whole, 0, (int)whole.getSize() - 100);
    putUserFile ("Library.vx7_arrlib", cut);

    LibClass library (*processor);
    EXPECT_EQ (library.getList().getNumEntries(), 3) << "what it holds is shown";
    library.getList().addEntry ("Four", juce::MemoryBlock (330, true));
    EXPECT_TRUE (library.getList().saveFile (library.getList().getFile()));
    EXPECT_EQ (bytesOnDisk (applicationFolderFile ("Library.vx7_arrlib.unreadable")), cut);
}

TEST_F (DamagedDataFolderTest, AFolderInThePlaceOfAFileIsToldAtStartAndStays)
{
    ASSERT_TRUE (applicationFolderFile ("VX7_Alg Data.dat").getChildFile ("inside").create().wasOk());
    ASSERT_TRUE (applicationFolderFile ("Favorites.dat").createDirectory());
    auto processor = std::make_unique<QuessaAudioProcessor>();
    processor->state.loadFavorites();
    const FolderNotices eachNamed{FolderNotice::notWritable ("VX7_Alg Data.dat"),
                                  FolderNotice::notWritable ("Favorites.dat")};
    EXPECT_EQ (DataFolderFiles::takeNotices(), eachNamed) << "each file is named";
    ApplicationShutdown::saveAndClose (processor->state);
    EXPECT_TRUE (applicationFolderFile ("VX7_Alg Data.dat").getChildFile ("inside").existsAsFile());
    EXPECT_TRUE (applicationFolderFile ("Favorites.dat").isDirectory());
}

TEST_F (DamagedDataFolderTest, AReadOnlyDataFolderIsToldOnce)
{
    DataFolderFiles::setAccess ({{}, [] (const juce::File&) { return true; }});
    EXPECT_FALSE (DataFolderFiles::checkFolderWritable());
    auto processor = std::make_unique<QuessaAudioProcessor>();
    processor->state.loadFavorites();
    EXPECT_FALSE (processor->state.saveFavorites());
    EXPECT_EQ (DataFolderFiles::takeNotices(), FolderNotices{FolderNotice::folderNotWritable()});
}

TEST_F (DamagedDataFolderTest, TheMainScreenTellsTheNoticesInOneMessageBoxOnceTheCoverIsGone)
{
    putUserFile ("VX7_Song_Data.dat", userBytesOf ("garbage"));
    putUserFile ("Favorites.dat", userBytesOf ("Favorites.dat"));
    refuseToRead ({"Favorites.dat"});
    auto processor = std::make_unique<QuessaAudioProcessor>();
    processor->state.loadFavorites();

    MainComp screen (processor.get());
    screen.setSize (1024, 768);
    screen.setVisible (true);
    auto* notice = screen.getDataFolderNotice();
    ASSERT_NE (notice, nullptr);
    pumpFor (50);
    EXPECT_EQ (notice->getShownBox(), nullptr) << "the start-up cover is on";

    // A click on the cover closes it, as the user does.
    ASSERT_NE (screen.getAboutPanel(), nullptr);
    auto* cover = screen.getComponentAt (512, 650);
    ASSERT_EQ (cover, screen.getAboutPanel());
    press (*cover, 512, 650);
    release (*cover, 512, 650);
    pumpUntil ([&] { return notice->getShownBox() != nullptr; }, 2000);

    // What the start found, in one box with OK alone: a sentence for each kind.
    const auto expected = FolderNotice::leftInPlace ("VX7_Song_Data.dat").text() + "\n\n" +
                          FolderNotice::keptAside ("Favorites.dat", "Favorites.dat.unreadable").text();
    auto* box = notice->getShownBox();
    ASSERT_NE (box, nullptr);
    EXPECT_EQ (box->text, expected);
    EXPECT_EQ (box->getBounds(), screen.getLocalBounds());
    EXPECT_FALSE (box->cancelButton.isVisible()) << "the box asks nothing";
    // OK, clicked where the screen shows it.
    const auto ok = screen.getLocalPoint (&box->okButton, box->okButton.getLocalBounds().getCentre());
    auto* target = screen.getComponentAt (ok);
    ASSERT_TRUE (target == &box->okButton || box->okButton.isParentOf (target))
        << (target != nullptr ? target->getBounds().toString() : juce::String ("nothing")) << " under OK";
    const auto local = target->getLocalPoint (&screen, ok).toFloat();
    press (*target, local.x, local.y);
    release (*target, local.x, local.y);
    pumpFor (20);
    EXPECT_EQ (notice->getShownBox(), nullptr) << "each is told once";

    // A notice that comes later has a box of its own.
    ASSERT_TRUE (applicationFolderFile ("vx7ports.dat").deleteFile());
    ASSERT_TRUE (applicationFolderFile ("vx7ports.dat").createDirectory());
    processor->state.savePortsFile();
    ASSERT_TRUE (pumpUntil ([&] { return notice->getShownBox() != nullptr; }, 2000));
    EXPECT_EQ (notice->getShownBox()->text, FolderNotice::notWritable ("vx7ports.dat").text());
}
