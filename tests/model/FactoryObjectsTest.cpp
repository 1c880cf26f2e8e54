/*
 * These tests walk every record of the built-in program, effect-chain and setup banks to check how
 * the model objects index them. The fixture unpacks the three factory banks once per suite into
 * static bank objects that share one CriticalSection, and every test reads from those objects.
 * Program images are checked from the layer count to the assignment list, which must end exactly
 * at the end of the image. The effect chains a program names must index so that the parameter
 * block ends the payload. Setups are loaded into an ObjMultiClass, whose zones must follow one
 * another without gaps. Further tests cover empty user slots, arpeggiator records and a full
 * MR2Class store loaded from the factory banks.
 */
#include "model/FactoryBankBlob.h"
#include "model/FxChainImage.h"
#include "model/MR2Class.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramBankClass.h"
#include "model/ObjProgramEditClass.h"
#include "model/ObjSetupBankClass.h"
#include "model/ProgramImage.h"
#include "model/SetupImage.h"
#include "support/AppDataSandbox.h"

#include <gtest/gtest.h>
#include <set>

namespace
{
// Programs the five built-in arrangements choose.
const int arrangementPrograms[] = {
    30,  739, 1951, 175,  397,  610,  515,  1077, 128,  706,  4,    277,  101,  777,  988,  115,
    148, 48,  1235, 1175, 130,  19,   108,  116,  145,  110,  253,  1513, 771,  1555, 33,   189,
    3,   528, 756,  777,  835,  926,  1082, 1319, 1322, 1435, 1430, 1501, 1616, 1651, 1658, 606,
    1,   10,  287,  1247, 1268, 1275, 1749, 412,  580,  623,  651,  1243, 1276, 1748, 1280, 606,
};

// The bank objects are static, so the costly unpacking runs only once for the whole suite. An
// ASSERT failure inside SetUpTestSuite ends only the setup, and the tests that follow then find
// empty banks.
struct FactoryFixture : ::testing::Test
{
    static void SetUpTestSuite()
    {
        ASSERT_TRUE (programs->bankData.loadBytes (138, unpackFactoryBank (138)));
        ASSERT_TRUE (chains->bankData.loadBytes (156, unpackFactoryBank (156)));
        ASSERT_TRUE (setups->bankData.loadBytes (155, unpackFactoryBank (155)));
    }

    static juce::CriticalSection lock;
    static inline auto programs = std::make_unique<ObjProgramBankClass> (lock);
    static inline auto chains = std::make_unique<ObjFXChainClass> (lock);
    static inline auto setups = std::make_unique<ObjSetupBankClass> (lock);
};
// A plain static member needs this out-of-class definition, unlike the inline statics above it.
juce::CriticalSection FactoryFixture::lock;
} // namespace

TEST_F (FactoryFixture, EveryProgramWalksToItsEndAndNamesExistingChains)
{
    std::set<int> categories;
    int organs = 0, fullPrograms = 0;
    ObjProgramEditClass edit (lock);
    // The slots the walk covers. At least 16 programs must be listed.
    const auto slots = programs->bankData.listSlots (4, 0);
    ASSERT_GE (slots.size(), 16);

    for (int slot : slots)
    {
        SCOPED_TRACE (slot);
        const auto image = programs->bankData.getRecord (slot);
        // ImageBytes gives typed reads over the record, and ProgramImage locates the blocks within
        // it.
        const ImageBytes bytes (image);
        const ProgramImage program (bytes);
        ASSERT_GE (program.layerCount(), 1);
        ASSERT_LE (program.layerCount(), 32);
        EXPECT_EQ (bytes.u16 (program.virtualBlockStart()), ProgramImage::blockMarker);
        const auto r = program.recordsEnd();
        EXPECT_EQ (bytes.u16 (r), ProgramImage::assignmentMarker);
        const int m = program.rawAssignmentCount();
        EXPECT_GE (m, 4);
        // The assignment list is four bytes from r plus four bytes per assignment. For example, r
        // = 1000 and m = 4 require an image of 1020 bytes.
        EXPECT_EQ (r + 4 + 4 * m, bytes.size()); // the walk ends exactly at the image's end
        EXPECT_EQ (programs->getVirtualParameterEnd (slot), r);
        EXPECT_NE (programs->bankData.getProgramInfoText (slot), "-");
        EXPECT_FALSE (programs->getProgramName (slot).trim().isEmpty());

        // The edit object must count the same assignments that ProgramImage found.
        edit.loadProgram (image);
        EXPECT_EQ (edit.getAssignmentCount(), m);
        EXPECT_FALSE (edit.getVirtualParameterName (0).isEmpty());

        categories.insert (bytes.u8 (ProgramImage::categoryByte));
        organs += program.isOrgan() ? 1 : 0;
        fullPrograms += program.layerCount() == 32 ? 1 : 0;
        if (program.layerCount() == 32)
        {
            // Every program with the full 32 layers places its virtual parameter block at the same
            // offset, 10425.
            EXPECT_EQ (program.virtualBlockStart(), 10425);
        }

        // The insert chain and the two aux chains are read from fixed words. A value of 0 means no
        // chain is named, and it is skipped.
        for (int word : {ProgramImage::insertChainWord, ProgramImage::aux1ChainWord, ProgramImage::aux2ChainWord})
        {
            const int chain = bytes.u16 (word);
            if (chain == 0)
                continue;
            SCOPED_TRACE (chain);
            // indexEffects leaves its results in members of chains, such as effectCount and
            // effectListEnd, which the checks that follow read.
            chains->indexEffects (chain);
            ASSERT_GE (chains->findEffectListStart (chain), 20);
            EXPECT_GE (chains->effectCount, 1);
            // The parameter block ends the chain.
            EXPECT_EQ (chains->effectListEnd + chains->getParameterBlockSize (chain),
                       chains->bankData.getPayloadSize (chain));
        }
    }
    EXPECT_GE (organs, 1);
    EXPECT_GE (fullPrograms, 1);
    EXPECT_GE (categories.size(), 8u);
    // Slot type 4 of the program bank is named "QB8".
    EXPECT_EQ (programs->getProgramTypeName (4), "QB8");
}

TEST_F (FactoryFixture, ProgramsOfTheStartersAndTheArrangementsExist)
{
    // Starter slots 1 to 16 and every program that the arrangements choose must hold a record.
    for (int slot = 1; slot <= 16; ++slot)
        EXPECT_FALSE (programs->bankData.getRecord (slot).isEmpty()) << slot;
    for (int slot : arrangementPrograms)
        EXPECT_FALSE (programs->bankData.getRecord (slot).isEmpty()) << slot;
}

// Every indexed chain starts its effect list between offsets 30 and 58, and its parameter block
// must be longer than 4 bytes.
TEST_F (FactoryFixture, EveryChainIndexesCleanly)
{
    for (int slot : chains->bankData.listSlots (4, 0))
    {
        SCOPED_TRACE (slot);
        chains->indexEffects (slot);
        const int p = chains->findEffectListStart (slot);
        EXPECT_GE (p, 30);
        EXPECT_LE (p, 58);
        EXPECT_EQ (chains->effectListEnd + chains->getParameterBlockSize (slot),
                   chains->bankData.getPayloadSize (slot));
        EXPECT_GT (chains->getParameterBlockSize (slot), 4);
    }
}

TEST_F (FactoryFixture, EveryMultiIndexesFully)
{
    ObjMultiClass multi (lock);
    const auto slots = setups->bankData.listSlots (4, 0);
    ASSERT_GE (slots.size(), 1);
    bool sawSixteen = false, sawConversion = false;
    for (int slot : slots)
    {
        SCOPED_TRACE (slot);
        // loadSetupInto fills multi's zone tables, which the walk below checks.
        setups->loadSetupInto (slot, multi);
        const int count = multi.getZoneCount();
        ASSERT_GE (count, 1);
        sawSixteen |= count == 16;
        // Zones must be contiguous from firstZoneByte. Each start equals the previous end, so a
        // zone length of 0 or a gap fails here.
        juce::int64 end = SetupImage::firstZoneByte;
        for (int i = 0; i < count; ++i)
        {
            EXPECT_EQ (multi.zoneStarts[i], end);
            EXPECT_GT (multi.zoneLengths[i], SetupImage::minimumIndexedSize);
            end += multi.zoneLengths[i];
            const auto& zone = *multi.zones[i];
            EXPECT_TRUE (zone.indexed);
            // Main value 3 of each zone holds its own index. Main value 93 names a program that
            // must exist in the program bank.
            EXPECT_EQ (zone.getMainValue (3), i);
            EXPECT_EQ (zone.controllerCount, 8);
            EXPECT_EQ (zone.switchCount, 6);
            EXPECT_GT (zone.getMainValue (26), 0); // volume from the controller-7 entry
            EXPECT_FALSE (programs->bankData.getRecord (zone.getMainValue (93)).isEmpty());
            EXPECT_GE (zone.getTailValue (17), 12000); // arpeggiator tempo in hundredths
            sawConversion |= multi.conversionMarks[i] == 1;
        }
        // Exactly 64 bytes of further setup data follow the last zone.
        EXPECT_EQ (end + 64, (juce::int64)multi.image.getSize()); // then the further setup data
    }
    EXPECT_TRUE (sawSixteen);
    EXPECT_TRUE (sawConversion);
}

// For each bank type, listSlots (1, 1) must be empty while listSlots (1, 0) is not, which is how
// the test shows that user slots from 4096 up are empty.
TEST_F (FactoryFixture, UserSlotsFromFourThousandNinetySixAreEmpty)
{
    for (int type : {138, 155, 156, 112, 133, 163, 164, 168})
    {
        juce::CriticalSection l;
        ObjBankData bank (l);
        ASSERT_TRUE (bank.loadBytes (type, unpackFactoryBank (type)));
        EXPECT_TRUE (bank.listSlots (1, 1).isEmpty()) << type;
        EXPECT_FALSE (bank.listSlots (1, 0).isEmpty()) << type;
    }
}

// Byte 61 of each arpeggiator record is a mode of 0 or 1. Records with mode 1 carry a positive
// signed byte at 71, and both modes must occur.
TEST_F (FactoryFixture, ArpeggiatorRecordsAreReadableByTheirTypeBytes)
{
    juce::CriticalSection l;
    ObjBankData arps (l);
    ASSERT_TRUE (arps.loadBytes (168, unpackFactoryBank (168)));
    const auto slots = arps.listSlots (4, 0);
    ASSERT_GE (slots.size(), 2);
    std::set<int> modes;
    for (int slot : slots)
    {
        const auto record = arps.getRecord (slot);
        const ImageBytes bytes (record);
        ASSERT_GE (bytes.size(), 72) << slot;
        const int mode = bytes.u8 (61);
        EXPECT_TRUE (mode == 0 || mode == 1) << slot;
        if (mode == 1)
        {
            EXPECT_GT (bytes.s8 (71), 0) << slot;
        }
        modes.insert (mode);
    }
    EXPECT_EQ (modes.size(), 2u); // classic and step-sequencer presets
}

class StoreFactoryTest : public AppDataTest
{
};

TEST_F (StoreFactoryTest, TheStoreLoadsProgramOneOnEveryChannelAndMultiOneForEditing)
{
    // The store is loaded with only the program, setup and effect-chain banks.
    MR2Class store;
    for (int type : {138, 155, 156})
        store.loadBank (type);

    // Every channel gets program 1. The last channel is compared by name, and the first is checked
    // for 32 layers, the last of which holds 318 bytes.
    for (auto* channel : store.channelPrograms)
        channel->loadProgram (store.programBank->bankData.getRecord (1));
    EXPECT_EQ (store.channelPrograms[15]->getName().trim(), store.programBank->getProgramName (1).trim());
    EXPECT_EQ (ProgramImage (ImageBytes (store.channelPrograms[0]->image)).layerCount(), 32);
    EXPECT_EQ (store.channelPrograms[0]->layers[31]->data.getSize(), 318u);

    // The current multi is copied into the edit multi. Its name must match setup 1, which means
    // currentMulti is 1 here.
    store.setupBank->loadSetupInto (store.currentMulti, *store.editMulti);
    EXPECT_EQ (store.editMulti->common->getName(), store.setupBank->getSetupName (1));
    EXPECT_GE (store.editMulti->getZoneCount(), 1);
    EXPECT_TRUE (store.editMulti->zones[0]->indexed);

    const int chain = ImageBytes (store.channelPrograms[0]->image).u16 (ProgramImage::insertChainWord);
    // indexEffects writes effectListEnd, which the next call reads, so both run while storeLock is
    // held.
    const juce::ScopedLock sl (store.storeLock);
    store.fxChainBank->indexEffects (chain);
    const auto block = store.fxChainBank->bankData.getRecordBytes (chain, store.fxChainBank->effectListEnd,
                                                                   store.fxChainBank->getParameterBlockSize (chain));
    ASSERT_GE (block.getSize(), 10u);
    EXPECT_EQ ((int)block[0], 1);
    EXPECT_EQ ((int)block[1], 2);
}
