/*
 * These tests cover MR2Class, the store that owns every bank. loadBank reads a bank file from the
 * data folder, or falls back to the factory bank when the file is absent or unusable, and it marks
 * a file as rejected only when the file holds foreign content. The tests check the slot tags of
 * each factory bank and a write-and-reload round trip through AtomicFileWriter. They also check
 * that unusable files are left byte for byte as they were, and that each path builder names a file
 * without creating the folder. The last test checks that each factory holder returns only its own
 * bank types, framed by the format's header and trailer.
 */
#include "model/MR2Class.h"

#include "model/AtomicFileWriter.h"
#include "model/BankFilePaths.h"
#include "model/FactoryBankHolder.h"
#include "model/TaggedBankFile.h"
#include "model/findTextInData.h"
#include "support/AppDataSandbox.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

namespace
{
// The bank type codes loaded by the tests in this file.
const int bankTypes[] = {138, 155, 156, 160, 133, 103, 163, 164, 168, 112, 149};

// An n-byte record that holds name and is padded with spaces. The padding is why getRecordName
// returns, for example, "Stored" followed by 14 spaces, 20 characters in all.
juce::MemoryBlock payload (const char* name, int n)
{
    juce::MemoryBlock b ((size_t)n, true);
    b.fillWith (' ');
    b.copyFrom (name, 0, strlen (name));
    return b;
}

class MR2ClassTest : public AppDataTest
{
protected:
    MR2Class store;
};
} // namespace

TEST_F (MR2ClassTest, ConstructionLeavesEveryBankEmpty)
{
    EXPECT_EQ (store.currentMulti, 1);
    EXPECT_EQ (store.channelPrograms.size(), 16);
    // A new store has 16 channel programs, 6 child components and an empty program bank.
    EXPECT_EQ (store.getNumChildComponents(), 6);
    EXPECT_EQ (store.programBank->bankData.slotCount, 0);
    EXPECT_TRUE (store.programBank->bankData.getBankBytes().isEmpty());
    EXPECT_TRUE (store.programBank->bankData.listSlots (0, 0).isEmpty());
}

TEST_F (MR2ClassTest, FactoryBanksHoldTheirSlotTags)
{
    for (int type : bankTypes)
        store.loadBank (type);

    struct Expect
    {
        ObjBankData* bank;
        int slotCount;
        std::vector<std::pair<int, int>> tags; // slot ranges whose tags exist
    };
    // Each row gives a bank's slot count and the slot ranges that must have tags. The algorithm
    // ranges give 28 + 76 = 104 tags, which matches listSlots (4, 0) below.
    const Expect rows[] = {
        {&store.intonationBank.bankData, 128, {{1, 128}}},
        {&store.algorithmBank.bankData, 2561, {{1, 28}, {101, 176}}},
        {&store.programBank->bankData, 8192, {{1, 8192}}},
        {&store.setupBank->bankData, 8192, {{1, 8192}}},
        {&store.fxChainBank->bankData, 8193, {{1, 8192}}},
        {&store.keyMapBank.bankData, 8193, {{1, 8192}}},
        {&store.multiInfoBank.bankData, 8193, {{1, 8192}}},
        {&store.songBank.bankData, 8192, {{1, 8192}}},
        {&store.shiftPatternBank.bankData, 8192, {{1, 8192}}},
        {&store.velocityPatternBank.bankData, 8192, {{1, 8192}}},
        {&store.arpBank.bankData, 8192, {{1, 8192}}},
    };
    for (auto& r : rows)
    {
        SCOPED_TRACE ((int)r.bank->type);
        EXPECT_EQ (r.bank->slotCount, r.slotCount);
        EXPECT_FALSE (r.bank->fileRejected);
        int expected = 0;
        for (auto [a, b] : r.tags)
        {
            expected += b - a + 1;
            EXPECT_NE (r.bank->getSlotOffset (a), 0);
            EXPECT_NE (r.bank->getSlotOffset (b), 0);
            // The slot just after each range has no tag, so its offset is 0.
            EXPECT_EQ (r.bank->getSlotOffset (b + 1), 0);
        }
        EXPECT_EQ (r.bank->countFoundSlots(), expected);
        if (r.slotCount >= 8192)
        {
            // Slot 8192 is tagged but holds no payload.
            EXPECT_EQ (r.bank->getPayloadSize (8192), 0); // the last slot of every factory bank is empty
        }
    }
    // 132 tables, 128 indexed
    auto intonation = store.intonationBank.bankData.getBankBytes();
    const int size = (int)intonation.getSize();
    // The search is bounded by the bank's size, so the bank holds a "0132" tag but no "0133" tag.
    EXPECT_GE (findTextInData ("IntT*Dat*>0132", intonation, size), 0);
    EXPECT_EQ (findTextInData ("IntT*Dat*>0133", intonation, size), -1);
    EXPECT_EQ (store.intonationBank.bankData.getRecordName (1), "Equal Temperament   ");
    // every algorithm is a 24-byte record
    EXPECT_EQ (store.algorithmBank.bankData.listSlots (4, 0).size(), 104);
    EXPECT_EQ (store.algorithmBank.bankData.getRecord (176).getSize(), 24u);
    EXPECT_TRUE (store.multiInfoBank.bankData.listSlots (4, 0).isEmpty());
    EXPECT_TRUE (store.keyMapBank.bankData.listSlots (4, 0).size() > 0);
}

TEST_F (MR2ClassTest, CodesWithoutABankChangeNothing)
{
    for (int type : {151, 158, 0, -1, 999})
        store.loadBank (type);
    EXPECT_EQ (store.sampleBank.bankData.slotCount, 0);
    for (int mode : {0, 1, 2, 4})
        EXPECT_TRUE (store.sampleBank.bankData.listSlots (mode, mode == 1 ? 100 : 0).isEmpty());
}

TEST_F (MR2ClassTest, BankFileRoundTrip)
{
    // A bank of three tagged slots in which only slot 2 has a payload.
    auto bank = TaggedBankFile::build (138, {1, 2, 3},
                                       [] (int s) { return s == 2 ? payload ("Stored", 300) : juce::MemoryBlock(); });
    ASSERT_TRUE (AtomicFileWriter::writeBlock (programDataFilePath(), bank));
    store.loadBank (138);
    auto& data = store.programBank->bankData;
    EXPECT_EQ (data.getBankBytes(), bank);
    EXPECT_EQ (data.getRecordName (2), "Stored              ");

    // Slots 3 and 1 are replaced out of order. A second store must reload the saved bytes, the
    // slot offsets and the record unchanged.
    data.replaceRecord (3, payload ("Received", 500), nullptr, 0);
    data.replaceRecord (1, payload ("First", 100), nullptr, 0);
    const auto offsets = data.slotOffsets;
    const auto held = data.getBankBytes();
    ASSERT_TRUE (AtomicFileWriter::writeBlock (programDataFilePath(), held));

    MR2Class again;
    again.loadBank (138);
    EXPECT_EQ (again.programBank->bankData.getBankBytes(), held);
    EXPECT_EQ (again.programBank->bankData.slotOffsets, offsets);
    EXPECT_EQ (again.programBank->bankData.getRecord (3), payload ("Received", 500));
}

TEST_F (MR2ClassTest, UnusableBankFilesFallBackToTheFactoryBankAndStayUntouched)
{
    MR2Class reference;
    reference.loadBank (133);
    const auto factory = reference.keyMapBank.bankData.getBankBytes();

    struct Case
    {
        const char* what;
        std::function<void (const juce::File&)> make;
        bool rejected;
    };
    // A missing file, an empty file or a directory gives the factory bank without rejection.
    // Content that is not this bank is rejected. In every case the factory bytes are used and the
    // file is not changed.
    const Case cases[] = {
        {"no file", [] (const juce::File&) {}, false},
        {"empty file", [] (const juce::File& f) { f.replaceWithData ("", 0); }, false},
        {"directory", [] (const juce::File& f) { f.createDirectory(); }, false},
        {"foreign file", [] (const juce::File& f) { f.replaceWithText ("not a bank at all"); }, true},
        {"other bank type",
         [] (const juce::File& f)
         {
             auto b = TaggedBankFile::build (138, {1, 2}, nullptr);
             f.replaceWithData (b.getData(), b.getSize());
         },
         true},
        {"truncated before the first tag", [] (const juce::File& f) { f.replaceWithText ("KeyM*Bank>KeyM*Dat"); },
         true},
    };
    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto file = keyMapDataFilePath();
        // Deleting recursively also removes the directory that an earlier case may have created at
        // this path.
        file.deleteRecursively();
        file.getParentDirectory().createDirectory();
        c.make (file);
        juce::MemoryBlock before;
        if (file.existsAsFile())
            file.loadFileAsData (before);

        MR2Class s;
        s.loadBank (133);
        EXPECT_EQ (s.keyMapBank.bankData.getBankBytes(), factory);
        EXPECT_EQ (s.keyMapBank.bankData.fileRejected, c.rejected);
        if (file.existsAsFile())
        {
            juce::MemoryBlock after;
            file.loadFileAsData (after);
            EXPECT_EQ (after, before);
        }
    }
}

TEST_F (MR2ClassTest, BankFilePaths)
{
    const auto folder =
        juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Quessa VX 7");
    EXPECT_EQ (programDataFilePath(), folder.getChildFile ("VX7_Program Data.dat"));
    EXPECT_EQ (multiDataFilePath(), folder.getChildFile ("VX7_Multi Data.dat"));
    EXPECT_EQ (fxChainDataFilePath(), folder.getChildFile ("VX7_FX Chain Data.dat"));
    EXPECT_EQ (multiInfoDataFilePath(), folder.getChildFile ("VX7_Multi Info Data.dat"));
    EXPECT_EQ (keyMapDataFilePath(), folder.getChildFile ("VX7_KeyMap_Data.dat"));
    EXPECT_EQ (patIntDataFilePath(), folder.getChildFile ("VX7_Pat_Int_Data.dat"));
    EXPECT_EQ (patShiftDataFilePath(), folder.getChildFile ("VX7_Pat_Shift_Data.dat"));
    EXPECT_EQ (patVelDataFilePath(), folder.getChildFile ("VX7_Pat_Vel_Data.dat"));
    EXPECT_EQ (songDataFilePath(), folder.getChildFile ("VX7_Song_Data.dat"));
    EXPECT_EQ (algDataFilePath(), folder.getChildFile ("VX7_Alg Data.dat"));
    EXPECT_EQ (arpDataFilePath(), folder.getChildFile ("VX7_Arp_Data.dat"));
    // Building the paths neither checks for nor creates the folder.
    EXPECT_FALSE (folder.exists()); // builders neither test nor create
}

TEST (FactoryHolders, EachHoldsItsOwnBanksAndPaintsWhite)
{
    Factory_VX7_Prog_Banks programs;
    Factory_VX7_Multi_Banks multis;
    Factory_VX7_FXC_Banks fxChains;
    Factory_VX7_InfoM_Banks multiInfo;
    Factory_VX7_Song_Banks songs;
    Factory_VX7_Banks smallBanks;
    struct Row
    {
        std::function<juce::MemoryBlock (int)> bankOf;
        std::vector<int> types;
    };
    const Row rows[] = {
        {[&] (int t) { return programs.getFactoryBank (t); }, {138}},
        {[&] (int t) { return multis.getFactoryBank (t); }, {155}},
        {[&] (int t) { return fxChains.getFactoryBank (t); }, {156}},
        {[&] (int t) { return multiInfo.getFactoryBank (t); }, {160}},
        {[&] (int t) { return songs.getFactoryBank (t); }, {112}},
        {[&] (int t) { return smallBanks.getFactoryBank (t); }, {149, 168, 103, 163, 164, 133}},
    };
    for (auto& r : rows)
        for (int type : bankTypes)
        {
            SCOPED_TRACE (type);
            // A holder must return a bank for its own types and an empty block for every other
            // type.
            const bool held = std::find (r.types.begin(), r.types.end(), type) != r.types.end();
            const auto bank = r.bankOf (type);
            EXPECT_EQ (bank.isEmpty(), ! held);
            if (held)
            {
                auto* f = TaggedBankFile::formatOf (type);
                // A search limit of 1 tries only position 0, so the header must open the bank. The
                // trailer must start 10 bytes before the end.
                EXPECT_EQ (findTextInData (TaggedBankFile::header (*f), bank, 1), 0);
                EXPECT_EQ (findTextInData (TaggedBankFile::trailer (*f), bank, (int)bank.getSize()),
                           (int)bank.getSize() - 10);
            }
        }
    EXPECT_TRUE (smallBanks.getFactoryBank (158).isEmpty());

    // After being sized, the holder is opaque and paints white at both corners of its bounds.
    smallBanks.setSize (600, 400);
    EXPECT_TRUE (smallBanks.isOpaque());
    auto image = snapshotOf (smallBanks);
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colours::white);
    EXPECT_EQ (image.getPixelAt (599, 399), juce::Colours::white);
}
