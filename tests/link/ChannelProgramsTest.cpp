/*
 * Tests how applying a stored program to a channel fills that channel's strip rows, its virtual
 * parameter table and its controller names, reading the results straight from the fixture's shared
 * state. Each test calls state.setChannelProgram (program, channel) and then reads rows through
 * row(), which indexes the parameter table at 16 rows per channel. Tables are copied out under the
 * store lock. Crafted images are first written into bank slots with putProgram, so a test can
 * declare more records or assignments than the bytes hold and check that parsing stays within the
 * image.
 */
#include "link/ChannelProgramParser.h"
#include "model/ProgramImage.h"
#include "support/SenderTestFixture.h"

#include <thread>

namespace
{
class ChannelProgramsTest : public SenderTest
{
protected:
    // Both banks are loaded before every test, so the programs and chains read later are already
    // in the store.
    ChannelProgramsTest()
    {
        state.objectStore.loadBank (138);
        state.objectStore.loadBank (156);
    }

    // Strip rows sit 16 per channel, so channel 2's row at offset 11 is row 16 × 2 + 11 = 43, the
    // raw row the bank-split test reads.
    int row (int channel, int setting) const { return state.parameterTable.value (16 * channel + setting); }
    juce::String controllerName (int channel, int controller) const
    {
        return state.parameterTable.nameCode (ParameterTable::controllerRow (channel, controller));
    }
    int controllerValue (int channel, int controller) const
    {
        return state.parameterTable.value (ParameterTable::controllerRow (channel, controller));
    }

    /** Puts a program image into an empty slot of the program bank. */
    void putProgram (int slot, const std::vector<std::uint8_t>& image)
    {
        // The replaced record must hold exactly the image's bytes; the assertion below stops the
        // test early if the store kept a different size.
        state.objectStore.programBank->bankData.replaceRecord (slot, juce::MemoryBlock (image.data(), image.size()),
                                                               nullptr, 0);
        ASSERT_EQ (state.objectStore.programBank->bankData.getPayloadSize (slot), (int)image.size());
    }

    // Returns a copy taken under storeLock, so a reparse on another thread cannot change the table
    // while it is copied. The channel must already have a program object, because the pointer is
    // dereferenced without a check.
    VirtualParameterTable tableCopy (int channel)
    {
        const juce::ScopedLock sl (state.objectStore.storeLock);
        return *state.objectStore.channelPrograms[channel]->virtualParameters;
    }
};

TEST_F (ChannelProgramsTest, FactoryProgramFillsStripRowsVirtualParametersAndControllerNames)
{
    // Saved before the program change, so the test can show that only channel 2's controller names
    // are rewritten.
    const auto otherChannelName = controllerName (1, 71); // from start-up's program 1
    const auto record = state.objectStore.programBank->bankData.getRecord (1);
    ASSERT_GT (record.getSize(), 10425u); // program 1 uses all 32 layers
    // Every expected strip value below is read from this view of program 1's bytes.
    const ImageBytes image (record);

    // The arguments are program 1 and channel 2.
    state.setChannelProgram (1, 2);

    EXPECT_EQ (row (2, ParameterTable::insertChain), image.u16 (109));
    // Only bit 0 of byte 108 sets the insert output row.
    EXPECT_EQ (row (2, ParameterTable::insertOutput), image.u8 (108) & 1);
    EXPECT_EQ (row (2, ParameterTable::aux1Chain), image.u16 (121));
    EXPECT_EQ (row (2, ParameterTable::aux1Level), 40);
    EXPECT_EQ (row (2, ParameterTable::aux1Output), 1);
    EXPECT_EQ (row (2, ParameterTable::aux2Chain), image.u16 (133));
    EXPECT_EQ (row (2, ParameterTable::aux2Level), 20);
    EXPECT_EQ (row (2, ParameterTable::aux2Output), 1);
    EXPECT_EQ (row (2, ParameterTable::pan), 0);
    EXPECT_EQ (row (2, ParameterTable::level), image.s8 (80));
    EXPECT_EQ (row (2, ParameterTable::level), 0); // 0 dB
    // Program 1 lies in bank 0 at position 1, matching the split shown by the next test.
    EXPECT_EQ (row (2, ParameterTable::program), 1);
    EXPECT_EQ (row (2, ParameterTable::programBank), 0);
    EXPECT_EQ (row (2, ParameterTable::programInBank), 1);

    const auto table = tableCopy (2);
    EXPECT_EQ (table.programCount, ProgramImage (image).recordCount());
    EXPECT_EQ (table.programNames[0], "Brightness");
    EXPECT_GT (table.insertCount, 0);
    EXPECT_GT (table.aux1Count, 0);
    EXPECT_GT (table.aux2Count, 0);
    // Program 1 carries five assignments, the same count the crafted images use.
    EXPECT_EQ (table.assignmentCount, 5);

    // the knobs name their controller rows after the program's parameters
    EXPECT_EQ (controllerName (2, 71), "Brightness");
    EXPECT_EQ (controllerName (2, 73), "Attack");
    EXPECT_EQ (controllerName (2, 72), "Release");
    EXPECT_EQ (controllerName (2, 79), "Tone");
    // The controller row's value comes from the program as well as its name.
    EXPECT_EQ (controllerValue (2, 71), 64);
    EXPECT_EQ (controllerName (2, 78), table.insertNames[0]); // the insert chain's first parameter
    EXPECT_TRUE (controllerName (2, 78).isNotEmpty());
    // Controller 7 has no assignment in this program, so its name stays empty.
    EXPECT_TRUE (controllerName (2, 7).isEmpty());
    EXPECT_EQ (controllerName (1, 71), otherChannelName); // other channels untouched

    // Applying a program only updates local state: nothing is sent and no parameter changes are
    // queued.
    EXPECT_TRUE (sent().empty()); // nothing is sent
    EXPECT_TRUE (state.takeQueuedWords().parameterChanges.isEmpty());
}

TEST_F (ChannelProgramsTest, ProgramNumbersSplitIntoBankAndProgramWithinTheBank)
{
    // Program 300 on channel 2 gives bank 2 and position 44 within the bank, since 300 = 2 × 128 +
    // 44. Rows 43, 46 and 47 are channel 2's offsets 11, 14 and 15.
    state.setChannelProgram (300, 2);
    EXPECT_EQ (state.parameterTable.value (43), 300);
    EXPECT_EQ (state.parameterTable.value (46), 2);
    EXPECT_EQ (state.parameterTable.value (47), 44);
}

TEST_F (ChannelProgramsTest, TheRememberedProgramIsNotAppliedAgainAndProgramZeroIsRefused)
{
    // Row 10 is channel 0's level row, as the check at the end of this block reads it back.
    state.setChannelProgram (1, 0);
    state.parameterTable.setValue (10, -5); // level changed since
    // Asking again for the program the channel already has changes nothing, so the hand-set level
    // survives.
    state.setChannelProgram (1, 0);
    EXPECT_EQ (row (0, ParameterTable::level), -5);

    // Program 0 and a negative program are refused. Channels 16 and -1 lie outside the range, and
    // only channel 0's remembered program and row are checked afterwards.
    state.setChannelProgram (0, 0);
    state.setChannelProgram (-3, 0);
    state.setChannelProgram (5, 16);
    state.setChannelProgram (5, -1);
    EXPECT_EQ (state.rememberedPrograms[0].load(), 1);
    EXPECT_EQ (row (0, ParameterTable::program), 1);
}

TEST_F (ChannelProgramsTest, AnEmptySlotKeepsThePreviousProgramImage)
{
    state.setChannelProgram (1, 4);
    state.parameterTable.setValue (ParameterTable::stripRow (4, ParameterTable::level), 99);
    // Slot 8000 holds at most 20 payload bytes, which the test treats as an empty slot.
    const int empty = 8000;
    ASSERT_LE (state.objectStore.programBank->bankData.getPayloadSize (empty), 20);
    // The program row takes the new number, but the strip is filled again from the image already
    // held. This is why the level set by hand to 99 falls back to program 1's 0.
    state.setChannelProgram (empty, 4);
    EXPECT_EQ (row (4, ParameterTable::program), empty);
    EXPECT_EQ (row (4, ParameterTable::level), 0); // still program 1's bytes
    EXPECT_EQ (controllerName (4, 71), "Brightness");
}

/** A crafted program: 14 layers, pan -10, AUX 2 byte 0x85, records and assignments. */
std::vector<std::uint8_t> craftedProgram (int recordCount, int assignmentCount, bool truncate)
{
    // The 4702-byte header is zero apart from a 20-byte run of 'A', the layer count, the pan byte
    // and the AUX 2 byte. The record and assignment sections follow it.
    std::vector<std::uint8_t> p (4702, 0);
    for (int i = 0; i < 20; ++i)
        p[(size_t)i] = 'A';
    p[60] = 14;
    // As a signed 8-bit value, 0xf6 is -10, the pan the tests expect.
    p[83] = 0xf6;
    // The tests expect this single byte to yield AUX 2 level 5 with output 1.
    p[112] = 0x85;
    // Appends a 16-bit value high byte first.
    auto u16 = [&] (int v)
    {
        p.push_back ((std::uint8_t) (v >> 8));
        p.push_back ((std::uint8_t)v);
    };
    // Section header for the records, followed by the declared count. The count may exceed the
    // records written, because at most 60 are emitted.
    u16 (0x0102);
    u16 (recordCount);
    for (int r = 0; r < juce::jmin (recordCount, 60); ++r)
    {
        // Record r gets id r + 1 and the text "Param r+1", so an assignment naming id 5 resolves
        // to "Param 5".
        const std::string text = "Param " + std::to_string (r + 1);
        u16 (0);
        u16 (r + 1);
        u16 (r);
        u16 ((int)text.size());
        p.insert (p.end(), text.begin(), text.end());
    }
    // A truncated image ends right after the records, with no assignment section at all.
    if (truncate)
        return p;
    u16 (3);
    u16 (assignmentCount);
    // The test below reads each entry as {subsystem, id, value, controller}. Two entries target
    // controller 7, and others target controller 32 and subsystem 0.
    const std::uint8_t entries[][4] = {{1, 1, 11, 7}, {2, 2, 12, 7}, {1, 3, 13, 32}, {0, 4, 14, 40}, {4, 5, 15, 41}};
    // At most five entries are written whatever count was declared.
    for (int i = 0; i < juce::jmin (assignmentCount, 5); ++i)
        p.insert (p.end(), std::begin (entries[i]), std::end (entries[i]));
    return p;
}

TEST_F (ChannelProgramsTest, CraftedProgramFromTheBank)
{
    // Slot 2000 is filled with five records and five assignments and applied to channel 6.
    putProgram (2000, craftedProgram (5, 5, false));
    state.setChannelProgram (2000, 6);

    EXPECT_EQ (row (6, ParameterTable::pan), -10);
    EXPECT_EQ (row (6, ParameterTable::aux2Level), 5);
    EXPECT_EQ (row (6, ParameterTable::aux2Output), 1);
    const auto table = tableCopy (6);
    EXPECT_EQ (table.programCount, 5);
    EXPECT_EQ (table.programNames[4], "Param 5");
    EXPECT_EQ (table.assignmentCount, 5);

    EXPECT_EQ (controllerName (6, 7), "Param 1"); // the first assignment of controller 7 wins
    // The value 11 comes from the first controller-7 entry; the second entry's 12 is ignored.
    EXPECT_EQ (controllerValue (6, 7), 11);
    EXPECT_TRUE (controllerName (6, 32).isEmpty()); // bank select
    EXPECT_TRUE (controllerName (6, 40).isEmpty()); // subsystem 0
    EXPECT_EQ (controllerName (6, 41), "Param 5");
}

TEST_F (ChannelProgramsTest, CraftedImagesWithLyingCountsStayInsideTheirBytes)
{
    // 60 records: the table holds 39; a count of 1000 assignments with 5 present
    putProgram (2001, craftedProgram (60, 1000, false));
    state.setChannelProgram (2001, 7);
    auto table = tableCopy (7);
    EXPECT_EQ (table.programCount, 39);
    EXPECT_EQ (table.programNames.size(), 39);
    EXPECT_EQ (table.assignmentCount, 5);

    // 40000 records declared, 60 present, the image ends after them
    putProgram (2002, craftedProgram (40000, 0, true));
    // A declared record count far beyond the image still yields only the 39 the table holds,
    // without reading past the truncated end.
    state.setChannelProgram (2002, 8);
    table = tableCopy (8);
    EXPECT_EQ (table.programCount, 39);

    // three assignments are not taken: the program has no assignment rows, and nothing of the
    // channel's previous program stays
    state.setChannelProgram (1, 9);
    ASSERT_EQ (tableCopy (9).assignmentCount, 5);
    putProgram (2003, craftedProgram (5, 3, false));
    state.setChannelProgram (2003, 9);
    table = tableCopy (9);
    EXPECT_EQ (table.assignmentCount, 0);
    // All five assignment slots are cleared, not just the declared three.
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ (table.assignmentControllers[i], 0) << i;
        EXPECT_EQ (table.assignmentIds[i], 0) << i;
    }
    EXPECT_EQ (table.programCount, 5); // the records are the program's own
    EXPECT_TRUE (controllerName (9, 7).isEmpty()) << "no controller named by the three entries";
    {
        const juce::ScopedLock sl (state.objectStore.storeLock);
        // The channel program object reports the same zero count the table holds when read
        // directly.
        EXPECT_EQ (state.objectStore.channelPrograms[9]->getAssignmentCount(), 0) << "as the drawbars read it";
    }
}

TEST_F (ChannelProgramsTest, ChangingAnFxChainRowReparsesWithTheNewChain)
{
    state.setChannelProgram (1, 0);
    // Whichever chain the program set, the test switches to a different one, so the reparse is
    // observable.
    const int otherChain = row (0, ParameterTable::insertChain) == 2 ? 3 : 2;
    // Setting the strip's insert chain row through the processor triggers the reparse being
    // tested.
    processor.setParameterValue (ParameterTable::stripRow (0, ParameterTable::insertChain), otherChain);

    // The expected table is built independently, from the new chain's bank record through the
    // parser's own block functions.
    const auto expectedBlock = ChannelProgramParser::chainParameterBlock (
        ImageBytes (state.objectStore.fxChainBank->bankData.getRecord (otherChain)));
    VirtualParameterTable expected;
    ChannelProgramParser::parseChainBlock (expectedBlock, ChannelProgramParser::ChainSection::insert, expected);

    const auto table = tableCopy (0);
    EXPECT_EQ (table.insertCount, expected.insertCount);
    EXPECT_EQ (table.insertNames[0], expected.insertNames[0]);
    EXPECT_EQ (controllerName (0, 78), expected.insertNames[0]);
    EXPECT_EQ (row (0, ParameterTable::insertChain), otherChain);
}

TEST_F (ChannelProgramsTest, ProgramChangesFromTwoThreadsKeepRowAndRememberedProgramTogether)
{
    putProgram (2004, craftedProgram (5, 5, false));
    // Both threads spin until go is set, so their 200 calls each overlap instead of running one
    // after the other.
    std::atomic<bool> go{false};
    auto apply = [&] (int a, int b)
    {
        while (! go)
            std::this_thread::yield();
        for (int i = 0; i < 200; ++i)
            state.setChannelProgram (i % 2 == 0 ? a : b, 3);
    };
    std::thread input (apply, 1, 2004);
    std::thread message (apply, 2004, 1);
    go = true;
    input.join();
    message.join();

    // Whichever program won, the row, the remembered program and the parsed pan must all come from
    // that same program: pan is 0 for program 1 and -10 for the crafted one.
    const int remembered = state.rememberedPrograms[3].load();
    EXPECT_EQ (row (3, ParameterTable::program), remembered);
    EXPECT_EQ (row (3, ParameterTable::pan), remembered == 1 ? 0 : -10);
}
} // namespace
