/*
 * Tests the bank classes against images built with TaggedBankFile and the ObjectImages helpers.
 * The fixture gives all four bank objects one shared CriticalSection, and the thread test takes
 * that lock itself when it changes edit.padSettings directly. The tests cover per-slot name and
 * size accessors, FX-chain effect indexing, concurrent writes while reads go on, and loading a
 * setup into a multi. Fields such as effectCount and effectListEnd stay set from the last
 * indexEffects call, and later calls see those values.
 */
#include "model/ObjFXChainClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramBankClass.h"
#include "model/ObjProgramEditClass.h"
#include "model/ObjSetupBankClass.h"
#include "model/TaggedBankFile.h"
#include "support/ObjectImages.h"

#include <atomic>
#include <gtest/gtest.h>
#include <map>
#include <thread>

namespace
{
// Lists slots 1 to slots; any slot missing from payloads gets an empty MemoryBlock and so becomes
// an empty slot. For example, bankOf (138, 6, …) at the first test fills slots 1, 2 and 4 and
// leaves 3, 5 and 6 empty.
juce::MemoryBlock bankOf (int type, int slots, const std::map<int, juce::MemoryBlock>& payloads)
{
    std::vector<int> list;
    for (int s = 1; s <= slots; ++s)
        list.push_back (s);
    return TaggedBankFile::build (type, list,
                                  [&] (int s)
                                  {
                                      auto it = payloads.find (s);
                                      return it == payloads.end() ? juce::MemoryBlock() : it->second;
                                  });
}

struct BankFixture : ::testing::Test
{
    juce::CriticalSection storeLock;
    // These members are declared after storeLock, and members are built in declaration order, so
    // the lock exists before each constructor gets it.
    ObjProgramBankClass programs{storeLock};
    ObjFXChainClass chains{storeLock};
    ObjSetupBankClass setups{storeLock};
    ObjMultiClass multi{storeLock};
};
} // namespace

TEST_F (BankFixture, ProgramAccessorsReadTheSlotInPlace)
{
    auto organ = makeProgram (1, {{1, "Drawbar"}, {128, "Organ @ stage"}}, {}, 120);
    auto big = makeProgram (32, {{1, "Drive"}}, {});
    ByteImage tiny; // payload of 2 bytes: span 50, below the image's fields
    tiny.text ("ab");
    ASSERT_TRUE (
        programs.bankData.loadBytes (138, bankOf (138, 6, {{1, organ.block()}, {2, big.block()}, {4, tiny.block()}})));

    // Names come back with the padding they are stored with, here 20 characters.
    EXPECT_EQ (programs.getProgramName (1), "Test Program        ");
    EXPECT_EQ (programs.getProgramTypeName (1), "QB8");
    EXPECT_EQ (programs.getProgramTypeName (2), "ZALT");
    EXPECT_EQ (programs.getProgramTypeName (3), "ZALT");
    EXPECT_EQ (programs.getProgramName (3), "");
    EXPECT_EQ (programs.getProgramName (4), "ab");
    // Slot numbers below 1 or past the bank give an empty name rather than failing.
    EXPECT_EQ (programs.getProgramName (-1), "");
    EXPECT_EQ (programs.getProgramName (99999), "");

    EXPECT_EQ (programs.getVirtualParameterEnd (1), 250 + 318 + 4 + 15 + 21);
    EXPECT_EQ (programs.getVirtualParameterEnd (2), 10425 + 4 + 13);
    // An empty slot and a payload too short for the image's fields both end at the same value,
    // 254.
    EXPECT_EQ (programs.getVirtualParameterEnd (3), 254);
    EXPECT_EQ (programs.getVirtualParameterEnd (4), 254);

    // The "@" in "Organ @ stage" comes back as a space, and slots without such a name give "-".
    EXPECT_EQ (programs.bankData.getProgramInfoText (1), "Organ   stage");
    EXPECT_EQ (programs.bankData.getProgramInfoText (2), "-");
    EXPECT_EQ (programs.bankData.getProgramInfoText (3), "-");
}

TEST_F (BankFixture, FxChainIndexAndParameterBlockOfTheChainIndexedLast)
{
    const auto one = makeChain (30, {13}, {"Time", "Mix"});
    const auto two = makeChain (58, {2, 2}, {});
    ASSERT_TRUE (chains.bankData.loadBytes (156, bankOf (156, 4, {{1, one.block()}, {2, two.block()}})));

    chains.indexEffects (1);
    EXPECT_EQ (chains.effectCount, 1);
    EXPECT_EQ (chains.effectListEnd, 414);
    EXPECT_EQ (chains.effectSizes[0], 34);
    EXPECT_EQ (chains.getParameterBlockSize (1), 4 + 12 + 11);
    // The parameter block starts where the effect list ends, and for chain 1 it holds 27 bytes,
    // whose first two bytes are 1 and 2.
    const auto block = chains.bankData.getRecordBytes (1, chains.effectListEnd, chains.getParameterBlockSize (1));
    ASSERT_EQ (block.getSize(), 27u);
    EXPECT_EQ ((int)block[0], 1);
    EXPECT_EQ ((int)block[1], 2);

    // Measured from the other chain's effect list end (inside chain 2's effects), and still
    // never past chain 2's payload.
    EXPECT_LE (chains.effectListEnd + chains.getParameterBlockSize (2), (int)two.size());
    // This call still uses effectListEnd from indexing slot 1, so the test only requires that the
    // result stays inside chain 2's payload and is not the empty-slot size of 4.
    EXPECT_NE (chains.getParameterBlockSize (2), 4);

    chains.indexEffects (2);
    EXPECT_EQ (chains.effectCount, 2);
    EXPECT_EQ (chains.effectCodes[1], 2);
    EXPECT_EQ (chains.effectListEnd, 58 + 350 + 24);
    EXPECT_EQ (chains.findEffectListStart (2), 58);

    // Indexing an empty slot resets effectCount and effectListEnd to 0. For empty or negative
    // slots findEffectListStart gives -1, and the parameter block size falls back to 4.
    chains.indexEffects (3); // empty slot
    EXPECT_EQ (chains.effectCount, 0);
    EXPECT_EQ (chains.effectListEnd, 0);
    EXPECT_EQ (chains.findEffectListStart (3), -1);
    EXPECT_EQ (chains.getParameterBlockSize (3), 4);
    EXPECT_EQ (chains.findEffectListStart (-5), -1);
}

TEST_F (BankFixture, MoreEffectsThanTheIndexRoomAreAllIndexed)
{
    // Forty effects: offsets step by 10 from 380, the codes count up to 40, and the list ends at
    // 380 + 400 = 780.
    const auto many = makeChain (30, std::vector<int> (40, 1), {"Mix"});
    ASSERT_TRUE (chains.bankData.loadBytes (156, bankOf (156, 2, {{1, many.block()}})));
    chains.indexEffects (1);
    EXPECT_EQ (chains.effectCount, 40);
    EXPECT_EQ (chains.effectOffsets[39], 380 + 39 * 10);
    EXPECT_EQ (chains.effectCodes[39], 40);
    EXPECT_EQ (chains.effectListEnd, 380 + 400);
    EXPECT_EQ (chains.getParameterBlockSize (1), 4 + 11);
}

// The receiver rewrites layers, zone 1 and the pad settings 2000 times, while this thread checks
// that the assignment count, the parameter name and the zone value it reads stay constant.
TEST_F (BankFixture, ReceivesOnAnotherThreadNeverTearTheEditObjects)
{
    ObjProgramEditClass edit (storeLock);
    const auto program =
        makeProgram (4, {{1, "Drive"}, {2, "Tone"}}, {{1, 1, 1, 71}, {1, 2, 2, 72}, {1, 1, 3, 73}, {1, 2, 4, 74}});
    edit.loadProgram (program.block());
    ByteImage common;
    common.padTo (462).set (67, 2);
    multi.common->image = common.block();
    const auto zone = makeZone (bigZone (1)).block();
    ASSERT_TRUE (multi.setZoneData (zone, 1));

    std::atomic<bool> done{false};
    std::thread receiver (
        [&]
        {
            juce::MemoryBlock layer (318, true);
            for (int i = 0; i < 2000; ++i)
            {
                edit.setLayerData (layer, i % 32);
                multi.setZoneData (zone, 1);
                const juce::ScopedLock sl (storeLock);
                // padSettings is resized directly here, so the lock is taken by hand. Its size
                // alternates between 100 and 400 bytes while getPadSetting reads it on the main
                // thread.
                edit.padSettings.setSize ((size_t)(i % 2 == 0 ? 100 : 400), true);
            }
            done = true;
        });

    int reads = 0;
    // Reading goes on until the receiver is done and at least 100 reads have run, so reads still
    // happen if the receiver finishes first.
    while (! done || reads < 100)
    {
        EXPECT_EQ (edit.getAssignmentCount(), 4);
        EXPECT_EQ (edit.getVirtualParameterName (1), "Tone");
        EXPECT_EQ (multi.zones[1]->getMainValue (3), 1);
        edit.getPadSetting (136, 7, 15);
        edit.takeChangeCodes();
        multi.takeChangeCodes();
        ++reads;
    }
    receiver.join();
}

TEST_F (BankFixture, LoadSetupIntoLoadsEveryZoneAndNeverReusesAnEarlierSetupsZones)
{
    auto mixed = bigZone (1);
    mixed.longArp = false;
    mixed.arpLengths = {4, 0, 9, 0};
    const std::vector<ByteImage> zones = {makeZone (bigZone (0)), makeZone (mixed), makeZone (bigZone (2))};
    const auto full = makeSetup (zones);
    ByteImage shortSetup; // claims two zones, too short to index
    shortSetup.text ("Broken Setup        ").padTo (700).set (67, 2);

    ASSERT_TRUE (setups.bankData.loadBytes (155, bankOf (155, 5, {{1, full.block()}, {2, shortSetup.block()}})));
    EXPECT_EQ (setups.getSetupName (1), "Stage Split         ");
    EXPECT_EQ (setups.getSetupName (3), "");

    // After loading, the multi's image matches the setup's size, the common part is 462 bytes, and
    // each of the three zones is indexed with main value 3 equal to its position.
    setups.loadSetupInto (1, multi);
    EXPECT_EQ (multi.image.getSize(), full.size());
    EXPECT_TRUE (multi.common->loaded);
    EXPECT_EQ (multi.common->image.getSize(), 462u);
    EXPECT_EQ (multi.common->getName(), "Stage Split         ");
    for (int i = 0; i < 3; ++i)
    {
        auto& zone = *multi.zones[i];
        EXPECT_EQ (zone.image.getSize(), zones[(size_t)i].size());
        EXPECT_TRUE (zone.indexed);
        EXPECT_EQ (zone.getMainValue (3), i);
        EXPECT_EQ (zone.getMainValue (26), 100); // controller 7 leads after conversion
    }
    EXPECT_EQ (multi.conversionMarks[0], 1);
    EXPECT_EQ (multi.conversionMarks[1], 1);
    // The zone copies match the converted image.
    EXPECT_EQ (0, memcmp (multi.zones[1]->image.getData(),
                          static_cast<const char*> (multi.image.getData()) + multi.zoneStarts[1],
                          (size_t)multi.zoneLengths[1]));

    // The short setup claims two zones but cannot be indexed. All 16 zone lengths are cleared and
    // the first two zone images emptied, so nothing from setup 1 is reused, while zone 2 lies
    // beyond the claimed count and keeps its image.
    setups.loadSetupInto (2, multi);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (multi.zoneLengths[i], 0);
    EXPECT_TRUE (multi.zones[0]->image.isEmpty());
    EXPECT_TRUE (multi.zones[1]->image.isEmpty());
    EXPECT_EQ (multi.zones[0]->getEntryValue (0), 0);
    EXPECT_FALSE (multi.zones[2]->image.isEmpty()); // beyond the count: kept

    // Loading an empty slot clears both the multi's image and its common image.
    setups.loadSetupInto (3, multi); // empty slot
    EXPECT_TRUE (multi.image.isEmpty());
    EXPECT_TRUE (multi.common->image.isEmpty());
}
