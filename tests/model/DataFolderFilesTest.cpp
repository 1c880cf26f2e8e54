// The files of the application's folder that exist but cannot be read are never written over:
// they are kept aside before their name is written, and the user is told once.
#include "model/DataFolderFiles.h"

#include "model/AtomicFileWriter.h"
#include "model/BankFilePaths.h"
#include "model/MR2Class.h"
#include "support/AppDataSandbox.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

namespace
{
class DataFolderFilesTest : public AppDataTest
{
protected:
    void SetUp() override { applicationFolder().createDirectory(); }

    /** The seam makes these files unreadable, whoever runs the test. */
    static void refuseToRead (const juce::StringArray& names)
    {
        DataFolderFiles::setAccess ({[names] (const juce::File& f) { return names.contains (f.getFileName()); }, {}});
    }

    static juce::MemoryBlock bytesOf (const juce::File& f)
    {
        juce::MemoryBlock b;
        f.loadFileAsData (b);
        return b;
    }
};

const juce::MemoryBlock keptUserBytes ("the user's own bytes", 20);
} // namespace

TEST_F (DataFolderFilesTest, AnUnreadableBankFileIsKeptAsideBeforeItsNameIsWritten)
{
    const auto file = keyMapDataFilePath();
    file.replaceWithData (keptUserBytes.getData(), keptUserBytes.getSize());
    refuseToRead ({file.getFileName()});

    MR2Class store;
    store.loadBank (133);
    const auto factory = store.keyMapBank.bankData.getBankBytes();
    ASSERT_FALSE (factory.isEmpty());
    EXPECT_FALSE (store.keyMapBank.bankData.fileRejected);
    EXPECT_EQ (DataFolderFiles::takeNotices(),
               FolderNotices{FolderNotice::keptAside ("VX7_KeyMap_Data.dat", "VX7_KeyMap_Data.dat.unreadable")});
    EXPECT_EQ (bytesOf (file), keptUserBytes) << "reading changes nothing";

    // The first write moves the user's file aside; later writes only write.
    ASSERT_TRUE (AtomicFileWriter::writeBlock (file, factory));
    EXPECT_EQ (bytesOf (file), factory);
    const auto aside = applicationFolderFile ("VX7_KeyMap_Data.dat.unreadable");
    EXPECT_EQ (bytesOf (aside), keptUserBytes);
    ASSERT_TRUE (AtomicFileWriter::writeText (file, "again"));
    EXPECT_EQ (bytesOf (aside), keptUserBytes);
    EXPECT_FALSE (applicationFolderFile ("VX7_KeyMap_Data.dat.unreadable-2").exists());
    EXPECT_TRUE (DataFolderFiles::takeNotices().empty()) << "told once";
}

TEST_F (DataFolderFilesTest, AnEarlierKeptFileIsNeverReplaced)
{
    const auto file = applicationFolderFile ("Favorites.dat");
    const auto first = applicationFolderFile ("Favorites.dat.unreadable");
    first.replaceWithText ("kept by an earlier run");
    applicationFolderFile ("Favorites.dat.unreadable-2").replaceWithText ("and another");
    file.replaceWithData (keptUserBytes.getData(), keptUserBytes.getSize());
    refuseToRead ({"Favorites.dat"});

    juce::MemoryBlock read ("x", 1);
    EXPECT_EQ (DataFolderFiles::read (file, read, 96), DataFolderFiles::Result::unreadable);
    EXPECT_TRUE (read.isEmpty());
    EXPECT_EQ (DataFolderFiles::takeNotices(),
               FolderNotices{FolderNotice::keptAside ("Favorites.dat", "Favorites.dat.unreadable-3")});

    ASSERT_TRUE (AtomicFileWriter::writeText (file, "new"));
    EXPECT_EQ (first.loadFileAsString(), "kept by an earlier run");
    EXPECT_EQ (applicationFolderFile ("Favorites.dat.unreadable-2").loadFileAsString(), "and another");
    EXPECT_EQ (bytesOf (applicationFolderFile ("Favorites.dat.unreadable-3")), keptUserBytes);
    EXPECT_EQ (file.loadFileAsString(), "new");
}

TEST_F (DataFolderFilesTest, ReadsOfTheFolder)
{
    const auto file = applicationFolderFile ("some.dat");
    juce::MemoryBlock bytes;
    EXPECT_EQ (DataFolderFiles::read (file, bytes, 10), DataFolderFiles::Result::missing);

    file.replaceWithText ("0123456789abcdef");
    ASSERT_EQ (DataFolderFiles::read (file, bytes, 100), DataFolderFiles::Result::read);
    EXPECT_EQ (bytes.getSize(), 16u);
    ASSERT_EQ (DataFolderFiles::read (file, bytes, 16), DataFolderFiles::Result::read);
    EXPECT_EQ (bytes.getSize(), 16u);
    EXPECT_TRUE (DataFolderFiles::takeNotices().empty());

    // A file larger than its reader takes is not used in part: it is recorded, and kept aside
    // before its name is written.
    const auto longFile = applicationFolderFile ("long.dat");
    longFile.replaceWithText ("0123456789abcdef");
    ASSERT_EQ (DataFolderFiles::read (longFile, bytes, 10), DataFolderFiles::Result::unreadable);
    EXPECT_TRUE (bytes.isEmpty());
    EXPECT_EQ (DataFolderFiles::takeNotices(),
               FolderNotices{FolderNotice::keptAside ("long.dat", "long.dat.unreadable")});
    ASSERT_TRUE (AtomicFileWriter::writeText (longFile, "0123"));
    EXPECT_EQ (applicationFolderFile ("long.dat.unreadable").loadFileAsString(), "0123456789abcdef");

    // A folder in the file's place: its changes cannot be kept, and the user hears it once.
    const auto folder = applicationFolderFile ("folder.dat");
    folder.createDirectory();
    EXPECT_EQ (DataFolderFiles::read (folder, bytes, 10), DataFolderFiles::Result::folder);
    EXPECT_FALSE (AtomicFileWriter::writeText (folder, "x"));
    EXPECT_EQ (DataFolderFiles::takeNotices(), FolderNotices{FolderNotice::notWritable ("folder.dat")});

    // A file whose content its reader cannot use, and that is never written: left in place.
    DataFolderFiles::markUnreadable (file, DataFolderFiles::Keep::inPlace);
    EXPECT_EQ (DataFolderFiles::takeNotices(), FolderNotices{FolderNotice::leftInPlace ("some.dat")});
    ASSERT_TRUE (AtomicFileWriter::writeText (file, "x"));
    EXPECT_FALSE (applicationFolderFile ("some.dat.unreadable").exists());
    EXPECT_TRUE (DataFolderFiles::takeNotices().empty());
}

TEST_F (DataFolderFilesTest, AFolderThatCannotBeWrittenIsToldOnce)
{
    EXPECT_TRUE (DataFolderFiles::checkFolderWritable());
    EXPECT_TRUE (DataFolderFiles::takeNotices().empty()) << "nothing is said when all is well";
    juce::Array<juce::File> left;
    applicationFolder().findChildFiles (left, juce::File::findFilesAndDirectories, false, "*");
    EXPECT_TRUE (left.isEmpty()) << "the check leaves nothing behind";

    int calls = 0;
    DataFolderFiles::setNoticeCallback ([&] { ++calls; });
    DataFolderFiles::setAccess ({{}, [] (const juce::File&) { return true; }});
    EXPECT_FALSE (DataFolderFiles::checkFolderWritable());
    EXPECT_FALSE (AtomicFileWriter::writeText (applicationFolderFile ("Favorites.dat"), "x"));
    EXPECT_FALSE (AtomicFileWriter::writeText (applicationFolderFile ("tavripvx7.dat"), "x"));
    EXPECT_EQ (DataFolderFiles::takeNotices(), FolderNotices{FolderNotice::folderNotWritable()});
    EXPECT_EQ (calls, 1);

    // A write outside the folder (a file the user chose) is not the folder's business.
    DataFolderFiles::setAccess ({});
    EXPECT_FALSE (AtomicFileWriter::writeText (sandbox.home(), "x"));
    EXPECT_TRUE (DataFolderFiles::takeNotices().empty());
}

// Once the folder is found not writable, nothing of it is written for the rest of the run, even
// where it could be written again later: a file that could not be read is told as left as it is,
// and stays so.
TEST_F (DataFolderFilesTest, AFolderFoundNotWritableIsNotWrittenForTheRestOfTheRun)
{
    const auto file = applicationFolderFile ("Favorites.dat");
    ASSERT_TRUE (file.replaceWithData (keptUserBytes.getData(), keptUserBytes.getSize()));
    DataFolderFiles::setAccess ({[] (const juce::File& f) { return f.getFileName() == "Favorites.dat"; },
                                 [] (const juce::File&) { return true; }});
    EXPECT_FALSE (DataFolderFiles::checkFolderWritable());
    juce::MemoryBlock bytes;
    EXPECT_EQ (DataFolderFiles::read (file, bytes, 1024), DataFolderFiles::Result::unreadable);
    EXPECT_EQ (DataFolderFiles::takeNotices(),
               (FolderNotices{FolderNotice::folderNotWritable(), FolderNotice::leftInPlace ("Favorites.dat")}));

    // The folder can be written again: still nothing is written in this run.
    DataFolderFiles::setAccess ({[] (const juce::File& f) { return f.getFileName() == "Favorites.dat"; }, {}});
    EXPECT_FALSE (AtomicFileWriter::writeText (file, "new favourites"));
    EXPECT_FALSE (AtomicFileWriter::writeText (applicationFolderFile ("vx7ports.dat"), "new ports"));
    EXPECT_EQ (bytesOf (file), keptUserBytes);
    EXPECT_EQ (applicationFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
    EXPECT_TRUE (DataFolderFiles::takeNotices().empty()) << "the folder's notice covers it";

    // A file the user chose outside the folder is written as ever.
    EXPECT_TRUE (AtomicFileWriter::writeText (sandbox.home().getChildFile ("chosen.txt"), "x"));
}

TEST_F (DataFolderFilesTest, LeftoversOfWritesCutShortBeforeTheRunAreRemoved)
{
    const auto folder = applicationFolder();
    const auto old1 = folder.getChildFile (".VX7_Multi Data.dat.tmp1a2b3c4d");
    const auto old2 = folder.getChildFile (".Favorites.dat.tmpffffffff");
    const auto fresh = folder.getChildFile (".tavripvx7.dat.tmp12ab");
    const juce::File others[] = {folder.getChildFile ("VX7_Multi Data.dat"), folder.getChildFile (".hidden"),
                                 folder.getChildFile (".x.tmpnothex"), folder.getChildFile ("a.tmp12")};
    for (auto& f : {old1, old2, fresh})
        f.replaceWithText ("partial");
    for (auto& f : others)
        f.replaceWithText ("the user's");
    // Everything but the fresh file was last written an hour ago.
    const auto hourAgo = juce::Time::getCurrentTime() - juce::RelativeTime::hours (1);
    for (auto& f : {old1, old2, others[0], others[1], others[2], others[3]})
        ASSERT_TRUE (f.setLastModificationTime (hourAgo));

    const auto startedAt = juce::Time::getCurrentTime() - juce::RelativeTime::minutes (1);
    EXPECT_EQ (AtomicFileWriter::removeLeftovers (folder, startedAt), 2);
    EXPECT_FALSE (old1.exists());
    EXPECT_FALSE (old2.exists());
    EXPECT_TRUE (fresh.exists()) << "a write of the running process may be under way";
    for (auto& f : others)
        EXPECT_TRUE (f.exists()) << f.getFileName();
}

TEST_F (DataFolderFilesTest, EachFileThatCannotBeWrittenIsNamedOnceAndTheFolderToo)
{
    // Folders in the place of two files: each file is named once, however often it is written.
    for (auto* name : {"Favorites.dat", "vx7ports.dat"})
        ASSERT_TRUE (applicationFolderFile (name).createDirectory());
    for (int round = 0; round < 2; ++round)
        for (auto* name : {"Favorites.dat", "vx7ports.dat"})
            EXPECT_FALSE (AtomicFileWriter::writeText (applicationFolderFile (name), "x"));
    const FolderNotices eachNamed{FolderNotice::notWritable ("Favorites.dat"),
                                  FolderNotice::notWritable ("vx7ports.dat")};
    EXPECT_EQ (DataFolderFiles::takeNotices(), eachNamed);

    // The folder that cannot be written is told after them, once; then its files' failed
    // writes are not told again.
    DataFolderFiles::setAccess ({{}, [] (const juce::File&) { return true; }});
    EXPECT_FALSE (DataFolderFiles::checkFolderWritable());
    EXPECT_FALSE (DataFolderFiles::checkFolderWritable());
    EXPECT_FALSE (AtomicFileWriter::writeText (applicationFolderFile ("tavripvx7.dat"), "x"));
    EXPECT_EQ (DataFolderFiles::takeNotices(), FolderNotices{FolderNotice::folderNotWritable()});
}
