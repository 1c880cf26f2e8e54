// The main screen's drain of the state object's queues, and the one-shot mode check.
#include "app/AppBar.h"
#include "app/MainComp.h"
#include "link/MidiStatusWord.h"
#include "link/ParameterChangeWord.h"
#include "link/PortsFile.h"
#include "link/QuessaAudioProcessor.h"
#include "support/AppDataSandbox.h"
#include "support/MessagePump.h"
#include "support/sim/SimulatedVx7.h"

#include <gtest/gtest.h>
#include <thread>

namespace
{
/** A main screen that records what its drain applies and when its mode check runs. */
class RecordingMainComp : public MainComp
{
public:
    using MainComp::chosenMode;
    using MainComp::MainComp;

    // Each status word the drain hands to applyStatusWord, in the order the drain applied them.
    std::vector<juce::uint32> statusWords;
    // The (row, value) pairs as the drain passed them on, so values are already signed: posting
    // 40000 records -25536.
    std::vector<std::pair<int, int>> parameterChanges;
    // Times taken around each arming and after each check, so that a busy machine that stops
    // the test between two readings cannot make a correct check look early.
    std::vector<double> armStarts, armEnds;
    // The times at which a pending mode check actually ran, read just after the base timerCallback
    // returns.
    std::vector<double> checkTimes;
    // Counts calls to instrumentChangedMode. The override does not call the base, so a switch only
    // shows up here.
    int modeSwitches = 0;

protected:
    // Records the word before the base handler acts on it, so a test sees every word even when the
    // handler changes the footer or the tabs.
    void applyStatusWord (juce::uint32 word) override
    {
        statusWords.push_back (word);
        MainComp::applyStatusWord (word);
    }
    // For the mode row, the clock is read before and after the base call, which brackets the
    // moment the base arms its check. Other rows are only recorded.
    void applyParameterChange (int row, int value) override
    {
        parameterChanges.emplace_back (row, value);
        const auto start = juce::Time::getMillisecondCounterHiRes();
        MainComp::applyParameterChange (row, value);
        if (row == ParameterTable::modeRow)
        {
            armStarts.push_back (start);
            armEnds.push_back (juce::Time::getMillisecondCounterHiRes());
        }
    }
    void timerCallback() override
    {
        // The check counts as ran only if it was armed for the mode row on entry and the base has
        // cleared pendingModeRow to 0 during this tick.
        const bool armed = pendingModeRow == ParameterTable::modeRow;
        MainComp::timerCallback();
        if (armed && pendingModeRow == 0) // the check ran (rather than waiting out its time)
            checkTimes.push_back (juce::Time::getMillisecondCounterHiRes());
    }
    // Replaces the base reaction entirely, so the editors stay where they are during these tests.
    void instrumentChangedMode() override { ++modeSwitches; }
};

// The delay the base waits after arming before it checks the mode; the quick-succession test
// expects the check no earlier than this after the last arming began.
constexpr double modeCheckDelay = MainComp::modeCheckDelayMs;

// Each test gets its own loopback ports and a new processor. A test that replaces the processor
// takes a new reference to its state instead of using this one.
struct MainCompUpdatesTest : AppDataTest
{
    LoopbackMidiPorts ports;
    std::unique_ptr<QuessaAudioProcessor> processor = std::make_unique<QuessaAudioProcessor>();
    MidiCntrState& state = processor->state;
};
} // namespace

// The cases trace the rule: raw values up to 32769 come back unchanged, and larger ones have 65536
// subtracted. For example, 0x8002 gives 32770 - 65536 = -32766, and 0xFFFE gives 65534 - 65536 =
// -2.
TEST (MainCompWordValueTest, ValuesAboveThirtyTwoThousandSevenHundredSixtyNineAreNegative)
{
    const std::vector<std::pair<int, int>> cases = {{0, 0},          {1, 1},           {32767, 32767}, {32768, 32768},
                                                    {0x8001, 32769}, {0x8002, -32766}, {0xFFFE, -2},   {0xFFFF, -1}};
    for (auto [raw, value] : cases)
    {
        // Each raw value is checked twice: once inside a word built by ParameterChangeWord::make
        // with 2305 as its first argument, and once as a bare 64-bit word with bits 16-31 all set.
        EXPECT_EQ (MainComp::parameterWordValue (ParameterChangeWord::make (2305, raw)), value) << raw;
        EXPECT_EQ (MainComp::parameterWordValue ((juce::uint64)raw | 0xFFFF0000ull), value)
            << "bits 16-31 are not read";
    }
}

TEST_F (MainCompUpdatesTest, TheIdentityRequestShowsOffLineAtTheFirstUpdate)
{
    RecordingMainComp screen (processor.get());
    // No output port: the request is not sent, but its status word is queued before the
    // screen registers and still reaches it.
    ASSERT_TRUE (pumpUntil ([&] { return ! screen.statusWords.empty(); }, 5000));
    EXPECT_EQ (screen.statusWords.front(), MidiStatusWord::identityRequestSent);
    EXPECT_EQ (screen.getFooterStatus(), "OFF-LINE");
}

TEST_F (MainCompUpdatesTest, AProducerThreadLosesNoWordAndKeepsTheOrder)
{
    RecordingMainComp screen (processor.get());
    // Pumping first lets the words queued at start-up be applied, so after the clear only the
    // producer's words are recorded.
    pumpFor (20);
    screen.parameterChanges.clear();

    // Rows step from 300 to 303 every 30000 words. The order check therefore catches reordering
    // both within one row and across rows.
    constexpr int count = 100000;
    std::thread producer (
        [&]
        {
            for (int i = 0; i < count; ++i)
            {
                state.postParameterChange (300 + i / 30000, i % 30000);
                // Yielding every 5000 words lets the message thread drain while the queue is still
                // being written.
                if (i % 5000 == 0)
                    std::this_thread::yield();
            }
        });
    const bool all = pumpUntil ([&] { return screen.parameterChanges.size() >= (size_t)count; }, 60000);
    producer.join();
    // A last pump after the join lets any extra words arrive, which the exact size check below
    // would then catch.
    pumpFor (20);

    ASSERT_TRUE (all) << screen.parameterChanges.size() << " of " << count;
    ASSERT_EQ (screen.parameterChanges.size(), (size_t)count);
    for (int i = 0; i < count; ++i)
        if (screen.parameterChanges[(size_t)i] != std::make_pair (300 + i / 30000, i % 30000))
            FAIL() << "word " << i << " out of order";
}

TEST_F (MainCompUpdatesTest, ParameterWordsAreAppliedWithTheirSignedValues)
{
    RecordingMainComp screen (processor.get());
    pumpFor (20);
    screen.parameterChanges.clear();

    // -1 and 32769 come back as posted. 40000 is above 32769, so the drain gives 40000 - 65536 =
    // -25536.
    state.postParameterChange (300, -1);
    state.postParameterChange (301, 32769);
    state.postParameterChange (302, 40000);
    ASSERT_TRUE (pumpUntil ([&] { return screen.parameterChanges.size() == 3; }));
    EXPECT_EQ (screen.parameterChanges,
               (std::vector<std::pair<int, int>>{{300, -1}, {301, 32769}, {302, 40000 - 65536}}));
}

TEST_F (MainCompUpdatesTest, ThreeModeWordsInQuickSuccessionGiveOneCheckAfterTheLast)
{
    RecordingMainComp screen (processor.get());
    pumpFor (50);

    // Each word is drained before the next is posted, so every drain restarts the check. A
    // sequence that a busy machine spread over 20 ms or more is run again.
    bool quick = false;
    // Each attempt first pumps for 100 ms so that any earlier check has fired before the lists are
    // cleared.
    for (int attempt = 0; attempt < 10 && ! quick; ++attempt)
    {
        pumpFor (100);
        screen.armStarts.clear();
        screen.armEnds.clear();
        screen.checkTimes.clear();
        for (int i = 0; i < 3; ++i)
        {
            // Waiting for armEnds to grow makes sure each word is drained on its own before the
            // next one is posted.
            const auto armed = screen.armEnds.size();
            state.applyParameterRow (ParameterTable::modeRow, 1, 0);
            pumpUntil ([&] { return screen.armEnds.size() > armed; }, 1000);
        }
        // A run counts as quick when all three armings fall within 20 ms, measured from the first
        // start to the last end.
        quick = screen.armEnds.size() == 3 && screen.armEnds.back() - screen.armStarts.front() < 20.0;
    }
    ASSERT_EQ (screen.armEnds.size(), 3u);
    // The further 100 ms of pumping lets any second, unwanted check show up in checkTimes.
    ASSERT_TRUE (pumpUntil ([&] { return ! screen.checkTimes.empty(); }, 5000));
    pumpFor (100);

    EXPECT_GE (screen.checkTimes.back(), screen.armStarts.back() + modeCheckDelay) << "25 ms after the last word";
    // If the words were spread out, each arming may have run its check before the next word came,
    // so up to three checks are still correct.
    if (quick)
        EXPECT_EQ (screen.checkTimes.size(), 1u) << "three words within 20 ms give one check";
    else
        EXPECT_LE (screen.checkTimes.size(), 3u) << "a machine too busy for 20 ms: at most one check per word";
}

TEST_F (MainCompUpdatesTest, OnlyAModeOtherThanTheUsersChoiceLeavesTheEditors)
{
    RecordingMainComp screen (processor.get());
    pumpFor (20);
    // The user's choice is mode 1: a mode word of 1 must leave the editors alone, and a word of 2
    // must switch.
    screen.chosenMode = 1;

    state.applyParameterRow (ParameterTable::modeRow, 1, 0);
    pumpFor (120);
    EXPECT_EQ (screen.modeSwitches, 0);

    state.applyParameterRow (ParameterTable::modeRow, 2, 0);
    ASSERT_TRUE (pumpUntil ([&] { return screen.modeSwitches == 1; }, 2000));
    // Pumping on after the switch confirms that the second word gives exactly one switch and no
    // more.
    pumpFor (100);
    EXPECT_EQ (screen.modeSwitches, 1);
}

TEST_F (MainCompUpdatesTest, IdentityRequestAndAnswerInOneDrainEndOnLine)
{
    SimulatedVx7 sim (ports);
    // The ports file is saved before a new processor is built, so that processor opens the
    // simulated instrument's ports. The fixture's processor was built before the file existed.
    ASSERT_TRUE (PortsFile::save ({SimulatedVx7::defaultName, SimulatedVx7::defaultName, "NONE"}));
    processor = std::make_unique<QuessaAudioProcessor>();
    auto& s = processor->state;

    RecordingMainComp screen (processor.get());
    // The instrument answers before the message loop runs, so one drain takes both words.
    ASSERT_TRUE (sim.waitForReceived (1));
    ASSERT_TRUE (sim.waitUntilIdle());
    ASSERT_TRUE (ports.waitUntilDelivered());
    ASSERT_EQ (s.getInstrumentName(), "TAVRELIN VX 7");

    ASSERT_TRUE (pumpUntil ([&] { return screen.statusWords.size() >= 2; }));
    pumpFor (20);
    EXPECT_EQ (screen.statusWords[0], MidiStatusWord::identityRequestSent);
    EXPECT_EQ (screen.statusWords[1], MidiStatusWord::identityReplied);
    // Ending on-line shows that the reply word, applied in the same drain after the request word,
    // decides the footer.
    EXPECT_EQ (screen.getFooterStatus(), "TAVRELIN VX 7: ON-LINE");
    EXPECT_TRUE (sim.unexpected().empty());
}

TEST_F (MainCompUpdatesTest, TheModeAppliedWordLightsTheTabOfTheMode)
{
    RecordingMainComp screen (processor.get());
    pumpFor (20);
    auto* program = screen.getTopBar()->tab (AppBar::programTabIndex);
    auto* multi = screen.getTopBar()->tab (AppBar::multiTabIndex);
    EXPECT_TRUE (program->lit) << "program mode at start";
    EXPECT_FALSE (multi->lit);

    struct Case
    {
        int mode;
        bool programLit, multiLit;
    };
    // Starting from program mode, modes 0 and 2 light only MULTI, and modes 1 and 3 light only
    // PROGRAM.
    for (auto c : {Case{2, false, true}, Case{0, false, true}, Case{1, true, false}, Case{3, true, false}})
    {
        state.applyParameterRow (ParameterTable::modeRow, c.mode, 0);
        state.postStatusWord (MidiStatusWord::modeApplied);
        const auto before = screen.statusWords.size();
        // The tabs are read only after the modeApplied word has been drained.
        ASSERT_TRUE (pumpUntil ([&] { return screen.statusWords.size() > before; }));
        EXPECT_EQ (program->lit, c.programLit) << c.mode;
        EXPECT_EQ (multi->lit, c.multiLit) << c.mode;
    }
}
