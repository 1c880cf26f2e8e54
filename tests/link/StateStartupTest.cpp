// The state object's start-up and shutdown, and the link to the simulated instrument end to end.
#include "link/MidiCntrState.h"
#include "link/MidiPortManager.h"
#include "link/MidiStatusWord.h"
#include "link/PortsFile.h"
#include "link/SettingsFile.h"
#include "support/AppDataSandbox.h"
#include "support/MessagePump.h"
#include "support/sim/SimulatedVx7.h"

#include <gtest/gtest.h>
#include <thread>

namespace
{
// The state is never handed these loopback ports, yet the tests read its open-port counts from
// them.
class StateStartupTest : public AppDataTest
{
protected:
    LoopbackMidiPorts ports;
};

// Saves input and output names with NONE as the third entry; an ASSERT_TRUE in a helper returns
// only from the helper, so the calling test carries on.
void rememberPorts (const juce::String& input, const juce::String& output)
{
    ASSERT_TRUE (PortsFile::save ({input, output, "NONE"}));
}
} // namespace

TEST_F (StateStartupTest, FirstStartInAnEmptyFolder)
{
    MidiCntrState state;

    // A first start writes 87 default settings and a ports file of three NONE names, gives every
    // channel program 1 and opens no port.
    EXPECT_EQ (state.settings.size(), 87);
    EXPECT_EQ (state.settings[10], "333");
    EXPECT_EQ (state.settings[17], "402");
    EXPECT_EQ (state.settings[42], "1");
    EXPECT_EQ (state.currentChannel, 1);
    EXPECT_TRUE (SettingsFile::path().existsAsFile());
    EXPECT_EQ (state.portNames, juce::StringArray ({"NONE", "NONE", "NONE"}));
    juce::MemoryBlock portsBytes;
    ASSERT_TRUE (portsFilePath().loadFileAsData (portsBytes));
    EXPECT_EQ (portsBytes, PortsFile::encode (state.portNames));

    for (int ch = 0; ch < 16; ++ch)
    {
        EXPECT_EQ (state.parameterTable.value (16 * ch + 11), 1) << ch;
        EXPECT_EQ (state.rememberedPrograms[(size_t)ch].load(), 1);
    }
    // The program bank is loaded at start even with no instrument attached.
    EXPECT_GT (state.objectStore.programBank->bankData.getBankBytes().getSize(), 0u);
    ASSERT_NE (state.portManager, nullptr);
    EXPECT_EQ (state.portManager->inputIndex, -1);
    EXPECT_EQ (state.portManager->outputIndex, -1);
    EXPECT_EQ (ports.openInputCount() + ports.openOutputCount(), 0);
}

TEST_F (StateStartupTest, SettingsRulesAtStart)
{
    juce::StringArray settings = SettingsFile::defaults();
    // Entries 42 and 11 are given values start-up would not choose, so the test can tell which
    // ones are reset.
    settings.set (42, "17");
    // Entry 10 takes the value a first start writes there, which is what marks the file.
    settings.set (10, "333");
    settings.set (11, "5");
    ASSERT_TRUE (SettingsFile::path().getParentDirectory().createDirectory());
    ASSERT_TRUE (SettingsFile::path().replaceWithText (joinSettings (settings)));

    MidiCntrState state;
    // Entry 42 is put back to 1 at start, whatever the file held.
    EXPECT_EQ (state.settings[42], "1");
    EXPECT_EQ (state.settings[11], "5") << "a marked file keeps entries 11-18";
}

TEST_F (StateStartupTest, RememberedPortsReopenAndTheDestructorClosesThem)
{
    SimulatedVx7 sim (ports);
    // With two other ports present, the simulator's are found at index 1, so remembered ports are
    // reopened by name, not by position.
    ports.addPort (true, "Other In", "other-in", 0);
    ports.addPort (false, "Other Out", "other-out", 0);
    rememberPorts (SimulatedVx7::defaultName, SimulatedVx7::defaultName);
    {
        MidiCntrState state;
        EXPECT_EQ (state.portManager->inputIndex, 1);
        EXPECT_EQ (state.portManager->outputIndex, 1);
        EXPECT_EQ (ports.openInputCount(), 1);
        EXPECT_EQ (ports.openOutputCount(), 1);
    }
    EXPECT_EQ (ports.openInputCount(), 0);
    EXPECT_EQ (ports.openOutputCount(), 0);

    // Names of fewer than three characters open nothing; nor does a name no port has.
    rememberPorts ("VX", "Gone");
    MidiCntrState state;
    EXPECT_EQ (state.portManager->inputIndex, -1);
    EXPECT_EQ (state.portManager->outputIndex, -1);
}

TEST_F (StateStartupTest, ChoosingPortsByListIndex)
{
    SimulatedVx7 sim (ports);
    MidiCntrState state;
    // Index 1 is the simulator's port, and choosing it stores its name in portNames.
    state.selectInputPort (1);
    state.selectOutputPort (1);
    EXPECT_EQ (state.portNames[0], SimulatedVx7::defaultName);
    EXPECT_EQ (state.portNames[1], SimulatedVx7::defaultName);
    EXPECT_EQ (ports.openInputCount(), 1);
    EXPECT_EQ (ports.openOutputCount(), 1);

    // Past the end: closed, the name stays.
    state.selectInputPort (5);
    EXPECT_EQ (ports.openInputCount(), 0);
    EXPECT_EQ (state.portNames[0], SimulatedVx7::defaultName);

    // Index 0 closes the output and stores NONE as its name.
    state.selectOutputPort (0);
    EXPECT_EQ (ports.openOutputCount(), 0);
    EXPECT_EQ (state.portNames[1], "NONE");
}

TEST_F (StateStartupTest, IdentityRequestFindsTheInstrumentEndToEnd)
{
    SimulatedVx7 sim (ports);
    // Channel index 2 plays program 300 in the simulator, so only row 16 * 2 + 11 should move.
    sim.setChannelProgram (2, 300);
    rememberPorts (SimulatedVx7::defaultName, SimulatedVx7::defaultName);
    MidiCntrState state;
    // Start-up traffic is drained and the captured bytes cleared, so only the identity exchange is
    // checked.
    state.takeQueuedWords();
    ports.clearCaptured();

    state.requestIdentity();
    // pumpUntil runs the message loop until the condition holds, since the reply is handled there.
    ASSERT_TRUE (pumpUntil ([&] { return state.targetFound.load() == 1; }));
    EXPECT_EQ (state.getInstrumentName(), "TAVRELIN VX 7");

    // The reply asks the instrument for its channel programs (master part 3); their answer
    // brings the program rows into line without sending them back.
    const int row = 16 * 2 + 11;
    ASSERT_TRUE (pumpUntil ([&] { return state.parameterTable.value (row) == 300; }));
    // Waiting for the simulator and then the ports makes sure the whole exchange has ended before
    // the captured bytes are read.
    ASSERT_TRUE (sim.waitUntilIdle());
    ASSERT_TRUE (ports.waitUntilDelivered());
    // Channel index 3's program row keeps its start-up value of 1.
    EXPECT_EQ (state.parameterTable.value (16 * 3 + 11), 1);
    EXPECT_TRUE (state.takeQueuedWords().statusWords.contains (MidiStatusWord::identityReplied));

    const LoopbackMidiPorts::Bytes masterRequest{0xf0, 0x07, 0x46, 0x08, 0x00, 0x04, 0x00,
                                                 0x00, 0x00, 0x03, 0x00, 0x00, 0xf7};
    const auto sent = ports.capturedBytes();
    EXPECT_NE (std::find (sent.begin(), sent.end(), masterRequest), sent.end());
    for (const auto& m : sent)
        EXPECT_FALSE (m.size() == 3 && m[0] == 0xb2) << "the resync sends nothing back";
    EXPECT_TRUE (sim.unexpected().empty());
}

TEST_F (StateStartupTest, WhatThePlayerDoesAtTheInstrumentReachesTheQueues)
{
    SimulatedVx7 sim (ports);
    rememberPorts (SimulatedVx7::defaultName, SimulatedVx7::defaultName);
    MidiCntrState state;
    state.takeQueuedWords();

    // Bank select 1 (controller 32), then program change 2, on channel index 4 give program number
    // 1 * 128 + 2 = 130.
    sim.send ({0xb4, 32, 1});
    sim.send ({0xc4, 2});
    sim.send ({0xb4, 1, 99});
    sim.send ({0x94, 64, 100});
    sim.send ({0xf0, 0x7e, 0x00, 0x06, 0x02, 0x07, 0x46, 0x00}); // a SysEx in two pieces
    sim.send ({0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf7});
    // Delivery, idle, then delivery again: the identity reply makes the state send a request, and
    // its answer also has to arrive.
    ASSERT_TRUE (ports.waitUntilDelivered());
    ASSERT_TRUE (sim.waitUntilIdle());
    ASSERT_TRUE (ports.waitUntilDelivered());

    EXPECT_EQ (state.bankSelectTable[4].load(), 1);
    EXPECT_EQ (state.programNumberTable[4].load(), 130);
    EXPECT_EQ (state.parameterTable.value (16 * 4 + 11), 130);
    // Controller 1 on channel index 4 lands on row 256 + 128 * 4 + 1.
    EXPECT_EQ (state.parameterTable.value (256 + 128 * 4 + 1), 99);
    EXPECT_EQ (state.noteTable[64].load(), 1);
    EXPECT_EQ (state.targetFound.load(), 1);
    const auto words = state.takeQueuedWords();
    EXPECT_TRUE (words.statusWords.contains (MidiStatusWord::controller (4, 1, 99)));
    EXPECT_TRUE (words.statusWords.contains (MidiStatusWord::noteOn (4, 64, 100)));
    // The program change is posted as a parameter change word with bit 48 set, the row shifted up
    // by 32 and the value 130 in the low bits.
    EXPECT_TRUE (words.parameterChanges.contains ((1ull << 48) | ((juce::uint64) (16 * 4 + 11) << 32) | 130u));
}

TEST_F (StateStartupTest, StressFromTheInstrumentThreadWhileTheMessageThreadTakesTheQueues)
{
    SimulatedVx7 sim (ports);
    rememberPorts (SimulatedVx7::defaultName, SimulatedVx7::defaultName);
    MidiCntrState state;
    state.takeQueuedWords();

    // Every round: a note on and off, a modulation move, a bend, a split SysEx (an identity
    // reply, which also brings back the channel programs) and a stray SysEx of another maker.
    constexpr int rounds = 3000;
    // done tells the message thread when the player has sent its last round.
    std::atomic<bool> done{false};
    std::thread player (
        [&]
        {
            // Every 100th round also sends a split identity reply and a SysEx from another maker,
            // so 3000 rounds should give 30 answers.
            for (int i = 0; i < rounds; ++i)
            {
                const auto ch = (std::uint8_t) (i % 16);
                sim.send ({(std::uint8_t) (0x90 | ch), (std::uint8_t) (i % 128), 100});
                sim.send ({(std::uint8_t) (0x80 | ch), (std::uint8_t) (i % 128), 0});
                sim.send ({(std::uint8_t) (0xb0 | ch), 1, (std::uint8_t) (i % 128)});
                sim.send ({(std::uint8_t) (0xe0 | ch), 0x00, 0x40});
                if (i % 100 == 0)
                {
                    sim.sendInPieces (
                        {{0xf0, 0x7e, 0x00, 0x06, 0x02, 0x07, 0x46, 0x00}, {0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf7}});
                    sim.send ({0xf0, 0x43, 0x10, 0x4c, 0x00, 0xf7});
                }
            }
            done = true;
        });

    int notesOn = 0, notesOff = 0, modulations = 0, bends = 0, answers = 0;
    // Sorts each drained status word by kind; identityReplied is tested first so that it is never
    // counted by its status nibble.
    auto count = [&]
    {
        for (auto w : state.takeQueuedWords().statusWords)
        {
            if (w == MidiStatusWord::identityReplied)
                ++answers;
            else if (MidiStatusWord::statusNibble (w) == 0x9)
                ++notesOn;
            else if (MidiStatusWord::statusNibble (w) == 0x8)
                ++notesOff;
            else if (MidiStatusWord::statusNibble (w) == 0xb)
                ++modulations;
            else if (MidiStatusWord::statusNibble (w) == 0xe)
                ++bends;
        }
    };
    // Draining while the player runs works the queues from both threads at once, and yielding
    // gives the player time to send.
    while (! done)
    {
        count();
        juce::Thread::yield();
    }
    player.join();
    // Longer limits cover the backlog of 3000 rounds, and the final count picks up whatever
    // arrived after the loop stopped.
    ASSERT_TRUE (ports.waitUntilDelivered (20000));
    ASSERT_TRUE (sim.waitUntilIdle (20000));
    ASSERT_TRUE (ports.waitUntilDelivered (20000));
    count();

    // No status word may be lost or duplicated: each kind must match the number of rounds exactly.
    EXPECT_EQ (notesOn, rounds);
    EXPECT_EQ (notesOff, rounds);
    EXPECT_EQ (modulations, rounds);
    EXPECT_EQ (bends, rounds);
    EXPECT_EQ (answers, rounds / 100);
    EXPECT_EQ (state.targetFound.load(), 1);
    EXPECT_TRUE (sim.unexpected().empty());
}
