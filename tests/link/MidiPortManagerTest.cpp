/*
 * Drives MidiPortManager over loopback ports, with a simulated instrument on one input/output pair
 * and a plain pair beside it. The tests cover how framed SysEx and buffers are built and timed on
 * the open output, and that sends are dropped when no output is open. They check how opening,
 * closing and refreshing change the lists, indexes and open flags, and that the simulation answers
 * an identity request. A parameterised suite checks that closing, refreshing or reopening an input
 * finishes while that input's callback is sending through the manager. A last test opens nothing
 * on the system's own ports.
 */
#include "link/MidiPortManager.h"

#include "link/JuceMidiPorts.h"
#include "link/MillisecondClock.h"
#include "support/sim/LoopbackMidiPorts.h"
#include "support/sim/SimulatedVx7.h"

#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace
{
using Bytes = LoopbackMidiPorts::Bytes;

/** An input callback that records what arrives, optionally doing something inside. */
class RecordingCallback : public juce::MidiInputCallback
{
public:
    // Runs before the message is recorded and outside the recording lock, so a test can block
    // inside the callback without holding that lock.
    std::function<void (const juce::MidiMessage&)> inside;

    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message) override
    {
        if (inside)
            inside (message);
        const std::lock_guard<std::mutex> guard (mutex);
        auto* data = message.getRawData();
        messages.emplace_back (data, data + message.getRawDataSize());
    }

    // Returns a copy taken under the lock, since the input thread may still be appending.
    std::vector<Bytes> taken()
    {
        const std::lock_guard<std::mutex> guard (mutex);
        return messages;
    }

private:
    std::mutex mutex;
    std::vector<Bytes> messages;
};

// Position of the entry with this identifier, or -1 if there is none; tests use it so they do not
// depend on list order.
int indexOf (const juce::ReferenceCountedArray<MidiDeviceListEntry>& list, const juce::String& id)
{
    for (int i = 0; i < list.size(); ++i)
        if (list[i]->identifier == id)
            return i;
    return -1;
}

class MidiPortManagerTest : public ::testing::Test
{
protected:
    MidiPortManagerTest()
    {
        ports.addPort (true, "Other In", "other-in");
        ports.addPort (false, "Other Out", "other-out");
        sim = std::make_unique<SimulatedVx7> (ports);
        manager = std::make_unique<MidiPortManager>();
        // Both lists are filled here so that openDevice can be given list positions. The plain
        // ports come first and the instrument's second, as the later index checks expect.
        manager->refreshDeviceList (true);
        manager->refreshDeviceList (false);
    }

    ~MidiPortManagerTest() override
    {
        manager.reset();
        sim.reset();
    }

    void openBoth()
    {
        ASSERT_TRUE (manager->openDevice (false, indexOf (manager->outputList, sim->outputId)));
        ASSERT_TRUE (manager->openDevice (true, indexOf (manager->inputList, sim->inputId), &callback));
    }

    LoopbackMidiPorts ports;
    std::unique_ptr<SimulatedVx7> sim;
    std::unique_ptr<MidiPortManager> manager;
    RecordingCallback callback;
};

TEST_F (MidiPortManagerTest, StartsClosedWithFreshListsAndDeviceIdZero)
{
    // A manager built straight on the ports lists nothing until refreshDeviceList is called.
    MidiPortManager fresh (ports);
    EXPECT_EQ (fresh.inputIndex, -1);
    EXPECT_EQ (fresh.outputIndex, -1);
    EXPECT_EQ (fresh.thirdIndex, -1);
    EXPECT_EQ (fresh.inputOpen, 0);
    EXPECT_EQ (fresh.outputOpen, 0);
    EXPECT_EQ (fresh.deviceId, 0);
    EXPECT_TRUE (fresh.inputList.isEmpty());
    EXPECT_TRUE (fresh.outputList.isEmpty());
}

TEST_F (MidiPortManagerTest, FramedMessagesGoOutWithTheInstrumentHeadAndSevenBitData)
{
    // bytes only: sent where no instrument listens (it would refuse the empty message)
    ASSERT_TRUE (manager->openDevice (false, indexOf (manager->outputList, "other-out")));
    struct Case
    {
        std::function<void (MidiPortManager&)> send;
        Bytes expected;
    };
    // Traced: 0x85 & 0x7f is 0x05, 200 (0xc8) gives 0x48 and 0x180 gives 0x00; in this body 0x8f
    // becomes 0x0f and 0xff becomes 0x7f.
    const std::uint8_t highBody[] = {0x40, 0x8f, 0xff};
    // clang-format off
    const Case cases[] = {
        { [] (MidiPortManager& m) { m.sendFramedSysex ({}); },
          { 0xf0, 0x07, 0x46, 0x08, 0x00, 0xf7 } },
        { [] (MidiPortManager& m) { m.sendProgramSelect (2, 2, 44); },
          { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x20, 0x02, 0x02, 0x2c, 0xf7 } },
        // values above 7 bits would put a status byte inside the SysEx: cut to 7 bits
        { [] (MidiPortManager& m) { m.sendProgramSelect (0x85, 200, 0x180); },
          { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x20, 0x05, 0x48, 0x00, 0xf7 } },
        { [&] (MidiPortManager& m) { m.sendFramedSysex (juce::MemoryBlock (highBody, sizeof (highBody))); },
          { 0xf0, 0x07, 0x46, 0x08, 0x00, 0x40, 0x0f, 0x7f, 0xf7 } },
    };
    // clang-format on
    for (const auto& c : cases)
    {
        // Cleared each round, so each case is compared with its own message alone.
        ports.clearCaptured();
        c.send (*manager);
        EXPECT_EQ (ports.capturedBytes(), std::vector<Bytes>{c.expected});
    }
}

TEST_F (MidiPortManagerTest, BufferGoesOutInOrderStampedNowPlusOneMillisecondPerPosition)
{
    openBoth();
    juce::MidiBuffer buffer;
    buffer.addEvent (juce::MidiMessage::controllerEvent (1, 110, 1), 0);
    buffer.addEvent (juce::MidiMessage::controllerEvent (1, 111, 2), 0);
    buffer.addEvent (juce::MidiMessage::noteOn (3, 60, (std::uint8_t)100), 5);

    // The first stamp must fall between these two clock readings.
    const auto before = millisecondClock();
    manager->sendBuffer (buffer);
    const auto after = millisecondClock();

    const auto sent = ports.captured();
    ASSERT_EQ (sent.size(), 3u);
    EXPECT_EQ (sent[0].bytes, (Bytes{0xb0, 110, 1}));
    EXPECT_EQ (sent[1].bytes, (Bytes{0xb0, 111, 2}));
    EXPECT_EQ (sent[2].bytes, (Bytes{0x92, 60, 100}));
    EXPECT_GE (sent[0].timeMs, before);
    EXPECT_LE (sent[0].timeMs, after);
    EXPECT_DOUBLE_EQ (sent[1].timeMs, sent[0].timeMs);
    // Sample position 5 becomes 5 ms after the first event's stamp, while the two events at
    // position 0 share one stamp.
    EXPECT_DOUBLE_EQ (sent[2].timeMs, sent[0].timeMs + 5.0);
    EXPECT_EQ (sent[0].outputId, sim->outputId);
}

TEST_F (MidiPortManagerTest, SendBytesPassesAnyBytesAsOneMessage)
{
    openBoth();
    const std::uint8_t bytes[] = {0x9f, 0x3c, 0x7f};
    manager->sendBytes (bytes, 3);
    // A zero length and a null pointer both send nothing, so only the first call is captured.
    manager->sendBytes (bytes, 0);
    manager->sendBytes (nullptr, 3);
    EXPECT_EQ (ports.capturedBytes(), std::vector<Bytes>{(Bytes{0x9f, 0x3c, 0x7f})});
}

TEST_F (MidiPortManagerTest, WithTheOutputClosedEverySendIsDroppedAndTheListsStay)
{
    const auto inputs = manager->inputList;
    const auto outputs = manager->outputList;
    const std::uint8_t note[] = {0x90, 60, 1};
    auto sendAll = [&]
    {
        manager->sendBytes (note, 3);
        juce::MidiBuffer buffer;
        buffer.addEvent (note, 3, 0);
        manager->sendBuffer (buffer);
        manager->sendFramedSysex ({});
        manager->sendProgramSelect (1, 2, 3);
    };

    sendAll(); // never opened
    openBoth();
    // Closing clears outputOpen only; outputIndex still names the closed entry, as checked below.
    manager->closeDevice (false, manager->outputIndex);
    sendAll(); // opened and closed again

    EXPECT_TRUE (ports.captured().empty());
    EXPECT_EQ (manager->outputOpen, 0);
    EXPECT_EQ (manager->outputIndex, indexOf (manager->outputList, sim->outputId)); // the index stays
    EXPECT_EQ (manager->inputList, inputs);
    EXPECT_EQ (manager->outputList, outputs);
}

TEST_F (MidiPortManagerTest, CloseDeviceOutsideTheListDoesNothing)
{
    openBoth();
    // -1, one past the last input, and a far index all fall outside the list.
    for (int index : {-1, manager->inputList.size(), 1000})
    {
        manager->closeDevice (true, index);
        manager->closeDevice (false, index);
    }
    EXPECT_EQ (manager->inputOpen, 1);
    EXPECT_EQ (manager->outputOpen, 1);
    EXPECT_EQ (ports.openInputCount(), 1);
    EXPECT_EQ (ports.openOutputCount(), 1);
}

TEST_F (MidiPortManagerTest, ClosedInputDeliversNoMoreCallbacks)
{
    openBoth();
    sim->send ({0x90, 60, 100});
    // Waits until the first note has reached the callback before closing.
    ASSERT_TRUE (ports.waitUntilDelivered());
    manager->closeDevice (true, manager->inputIndex);
    EXPECT_EQ (manager->inputOpen, 0);
    EXPECT_EQ (ports.openInputCount(), 0);
    sim->send ({0x80, 60, 0});
    ASSERT_TRUE (ports.waitUntilDelivered());
    // Only the note sent while the input was open was recorded; the one sent after the close never
    // reached the callback.
    EXPECT_EQ (callback.taken(), std::vector<Bytes>{(Bytes{0x90, 60, 100})});
}

TEST_F (MidiPortManagerTest, RefreshKeepsEntriesAndOpenDevicesOfPortsStillThere)
{
    openBoth();
    const auto inputsBefore = manager->inputList;
    const auto outputsBefore = manager->outputList;

    // A refresh with no change keeps the very same entry objects, since the arrays compare their
    // reference-counted pointers.
    manager->refreshDeviceList (true);
    manager->refreshDeviceList (false);
    EXPECT_EQ (manager->inputList, inputsBefore);
    EXPECT_EQ (manager->outputList, outputsBefore);

    // a port appears in the middle of both lists
    ports.addPort (true, "New In", "new-in", 1);
    ports.addPort (false, "New Out", "new-out", 1);
    manager->refreshDeviceList (true);
    manager->refreshDeviceList (false);

    ASSERT_EQ (manager->inputList.size(), 3);
    // The plain port's entry stays first. The instrument's entry, now at position 2, is the same
    // object as before, with its open device still attached.
    EXPECT_EQ (manager->inputList[0], inputsBefore[0]);
    EXPECT_EQ (manager->inputList[1]->identifier, "new-in");
    EXPECT_EQ (manager->inputList[2], inputsBefore[1]);
    EXPECT_EQ (manager->outputList[2], outputsBefore[1]);
    EXPECT_NE (manager->inputList[2]->input, nullptr);
    EXPECT_NE (manager->outputList[2]->output, nullptr);
    // The refresh opened no extra input; the kept one stays open.
    EXPECT_EQ (ports.openInputCount(), 1);

    // the open indexes are not changed by a refresh: the port choice finds its ports by name
    EXPECT_EQ (manager->inputIndex, 1);
    EXPECT_EQ (manager->outputIndex, 1);

    // the open ports still work through their entries
    manager->outputIndex = 2;
    manager->sendFramedSysex (juce::MemoryBlock ("\x40\x00", 2)); // select channel 1
    EXPECT_EQ (ports.capturedBytes().size(), 1u);
    sim->send ({0xb0, 1, 5});
    ASSERT_TRUE (ports.waitUntilDelivered());
    // Input from the instrument still reaches the callback through the kept entry.
    EXPECT_EQ (callback.taken().size(), 1u);
}

TEST_F (MidiPortManagerTest, RefreshReleasesEntriesOfVanishedPortsAndStopsTheirInputs)
{
    openBoth();
    ports.removePort (true, sim->inputId);
    manager->refreshDeviceList (true);
    // Only the plain input is left, and the instrument's input was stopped when its entry went.
    EXPECT_EQ (manager->inputList.size(), 1);
    EXPECT_EQ (indexOf (manager->inputList, sim->inputId), -1);
    EXPECT_EQ (ports.openInputCount(), 0);
}

TEST_F (MidiPortManagerTest, OpenDeviceRebuildsNamesAndLeavesRefusedOrMissingPortsClosed)
{
    ports.setRefused (sim->outputId, true);
    // A refused open returns false, leaves the flag and index cleared, and still rebuilds
    // outputNames from the list.
    EXPECT_FALSE (manager->openDevice (false, indexOf (manager->outputList, sim->outputId)));
    EXPECT_EQ (manager->outputOpen, 0);
    EXPECT_EQ (manager->outputIndex, -1);
    EXPECT_EQ (manager->outputNames, juce::StringArray ({"Other Out", SimulatedVx7::defaultName}));

    // 7 and -1 both fall outside the two-entry input list.
    EXPECT_FALSE (manager->openDevice (true, 7, &callback));
    EXPECT_FALSE (manager->openDevice (true, -1, &callback));
    EXPECT_EQ (manager->inputOpen, 0);
    EXPECT_EQ (manager->inputIndex, -1);
    EXPECT_EQ (manager->inputNames, juce::StringArray ({"Other In", SimulatedVx7::defaultName}));

    ports.setRefused (sim->outputId, false);
    openBoth();
    EXPECT_EQ (manager->outputOpen, 1);
    EXPECT_EQ (manager->inputOpen, 1);
    // The instrument's input is second in the list.
    EXPECT_EQ (manager->inputIndex, 1);
}

TEST_F (MidiPortManagerTest, ReopeningAnInputReplacesItsDevice)
{
    openBoth();
    // Opening the already open input again swaps the device: there is still one open input, and it
    // still delivers.
    ASSERT_TRUE (manager->openDevice (true, manager->inputIndex, &callback));
    EXPECT_EQ (ports.openInputCount(), 1);
    sim->send ({0x90, 1, 1});
    ASSERT_TRUE (ports.waitUntilDelivered());
    EXPECT_EQ (callback.taken().size(), 1u);
}

TEST_F (MidiPortManagerTest, IdentityRequestIsAnsweredByTheSimulatedInstrument)
{
    openBoth();
    const std::uint8_t request[] = {0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7};
    manager->sendBytes (request, 6);
    // Waits until the simulation has seen one message, then until its reply has been delivered to
    // the callback.
    ASSERT_TRUE (sim->waitForReceived (1));
    ASSERT_TRUE (ports.waitUntilDelivered());
    EXPECT_EQ (sim->received(), std::vector<Bytes>{Bytes (request, request + 6)});
    EXPECT_EQ (callback.taken(), (std::vector<Bytes>{{0xf0, 0x7e, 0x00, 0x06, 0x02, 0x07, 0x46, 0x00, 0x08, 0x00, 0x00,
                                                      0x00, 0x00, 0x00, 0xf7}}));
}

// -- No deadlock between the MIDI input thread and port changes ------------------------
//
// A callback is held on the MIDI input thread until a port change has begun to stop the
// input (which waits for the callback under the input's callback lock); the callback then
// sends through the manager. A port change that held the manager's lock while stopping
// would never return.

struct PortChange
{
    const char* name;
    std::function<void (MidiPortManager&, LoopbackMidiPorts&, SimulatedVx7&, juce::MidiInputCallback&)> run;
};

class PortChangeDeadlockTest : public MidiPortManagerTest, public ::testing::WithParamInterface<PortChange>
{
};

// The port change runs on its own thread, so a hang can be timed out instead of stalling the test.
TEST_P (PortChangeDeadlockTest, CallbackThatSendsDoesNotBlockAPortChange)
{
    openBoth();
    juce::WaitableEvent inCallback;
    std::atomic<bool> sawStop{false};
    callback.inside = [&] (const juce::MidiMessage&)
    {
        inCallback.signal();
        // Records whether, within 5 seconds, the port change really reached the point of stopping
        // this input.
        sawStop = ports.waitForStopRequest (5000);
        const std::uint8_t note[] = {0x90, 64, 1};
        manager->sendBytes (note, 3);
    };

    sim->send ({0x90, 60, 100});
    // The port change may start only once the callback is parked on the input thread.
    ASSERT_TRUE (inCallback.wait (5000));

    auto done = std::async (std::launch::async, [&] { GetParam().run (*manager, ports, *sim, callback); });
    if (done.wait_for (std::chrono::seconds (10)) != std::future_status::ready)
    {
        // The two threads wait for each other for good: nothing left to tidy up.
        std::fprintf (stderr, "%s deadlocks with an input callback that sends\n", GetParam().name);
        std::fflush (stderr);
        // std::_Exit is used because the future from std::async would wait for the stuck task when
        // destroyed, so the test could not return normally.
        std::_Exit (1);
    }
    // The callback saw the stop request, so the change did reach the input's stop.
    EXPECT_TRUE (sawStop);
    EXPECT_EQ (ports.openInputCount(), 0);
    // One message: the callback's own send went out on the output, not back to the input.
    EXPECT_EQ (callback.taken().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P (
    PortChanges, PortChangeDeadlockTest,
    ::testing::Values (
        PortChange{"closeDevice", [] (MidiPortManager& m, LoopbackMidiPorts&, SimulatedVx7&, juce::MidiInputCallback&)
                   { m.closeDevice (true, m.inputIndex); }},
        PortChange{"refreshDeviceList",
                   [] (MidiPortManager& m, LoopbackMidiPorts& p, SimulatedVx7& s, juce::MidiInputCallback&)
                   {
                       // The instrument's input vanishes, so the refresh must stop it.
                       p.removePort (true, s.inputId);
                       m.refreshDeviceList (true);
                   }},
        PortChange{"openDevice",
                   [] (MidiPortManager& m, LoopbackMidiPorts&, SimulatedVx7&, juce::MidiInputCallback& cb)
                   {
                       // reopening replaces the open input: the old one stops
                       m.openDevice (true, m.inputIndex, &cb);
                       // Closing afterwards leaves no input open, as the test body expects.
                       m.closeDevice (true, m.inputIndex);
                   }}),
    [] (const ::testing::TestParamInfo<PortChange>& info) { return std::string (info.param.name); });

// Uses the machine's real MIDI ports, whatever they are, so only unknown identifiers and empty
// choices are checked.
TEST (JuceMidiPorts, SystemPortsListAndRefuseUnknownIdentifiers)
{
    JuceMidiPorts system;
    RecordingCallback callback;
    EXPECT_NO_THROW (system.listPorts (true));
    EXPECT_NO_THROW (system.listPorts (false));
    EXPECT_EQ (system.openInput ("no such port", callback), nullptr);
    EXPECT_EQ (system.openOutput ("no such port"), nullptr);

    MidiPortManager manager (system);
    manager.refreshDeviceList (false);
    // outputList.size() is one past the end, so nothing opens, whatever ports exist.
    EXPECT_FALSE (manager.openDevice (false, manager.outputList.size()));
    const std::uint8_t note[] = {0x90, 60, 1};
    manager.sendBytes (note, 3); // no output: dropped
}
} // namespace
