/*
 * Checks the simulated instrument that the link tests rely on, driving it through a
 * MidiPortManager over loopback ports just as the system would. The fixture opens output 0 and
 * input 0 with itself as the input callback. It collects whatever the simulator sends back under a
 * mutex, since replies arrive on another thread, and waits for the simulator to go idle and the
 * ports to deliver before reading them. failuresFor reroutes test failures from every thread into
 * a local array, so the failures the simulator raises on unexpected input are counted instead of
 * failing the test.
 */
#include "support/sim/SimulatedVx7.h"

#include "link/MidiPortManager.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{
using Bytes = SimulatedVx7::Bytes;

class SimulatedVx7Test : public ::testing::Test, public juce::MidiInputCallback
{
protected:
    SimulatedVx7Test()
    {
        // Both device lists are refreshed before index 0 of each is opened; the constructor body
        // runs only after ports, sim and manager are built.
        manager.refreshDeviceList (true);
        manager.refreshDeviceList (false);
        manager.openDevice (false, 0);
        manager.openDevice (true, 0, this);
    }

    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message) override
    {
        const std::lock_guard<std::mutex> guard (mutex);
        replies.emplace_back (message.getRawData(), message.getRawData() + message.getRawDataSize());
    }

    std::vector<Bytes> takenReplies()
    {
        EXPECT_TRUE (sim.waitUntilIdle());
        EXPECT_TRUE (ports.waitUntilDelivered());
        const std::lock_guard<std::mutex> guard (mutex);
        return replies;
    }

    /** Sends the messages and returns how many test failures the instrument reported. */
    int failuresFor (const std::vector<Bytes>& messages)
    {
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter (
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
            for (const auto& m : messages)
                manager.sendBytes (m.data(), static_cast<int> (m.size()));
            // Waiting here, still inside the reporter's scope, catches failures the simulator
            // raises while working through the messages.
            sim.waitUntilIdle();
        }
        return failures.size();
    }

    // Declared first, ports is built before sim and manager, which take it by reference, and
    // destroyed after them.
    LoopbackMidiPorts ports;
    SimulatedVx7 sim{ports};
    MidiPortManager manager{ports};
    std::mutex mutex;
    std::vector<Bytes> replies;
};

TEST_F (SimulatedVx7Test, AnswersTheIdentityRequestToAllDevicesAndToItsOwnId)
{
    // 0x7f addresses all devices in a MIDI identity request and 0x00 matches the simulator's own
    // id; each request gets the same reply and is recorded.
    for (std::uint8_t device : {0x7f, 0x00})
    {
        const Bytes request{0xf0, 0x7e, device, 0x06, 0x01, 0xf7};
        manager.sendBytes (request.data(), 6);
    }
    const Bytes reply{0xf0, 0x7e, 0x00, 0x06, 0x02, 0x07, 0x46, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf7};
    EXPECT_EQ (takenReplies(), (std::vector<Bytes>{reply, reply}));
    EXPECT_EQ (sim.received().size(), 2u);
}

TEST_F (SimulatedVx7Test, NeitherAnswersNorTakesAnIdentityRequestForAnotherDevice)
{
    // The request for device 5 counts as one failure and gets no reply.
    EXPECT_EQ (failuresFor ({{0xf0, 0x7e, 0x05, 0x06, 0x01, 0xf7}}), 1);
    EXPECT_TRUE (takenReplies().empty());
}

TEST_F (SimulatedVx7Test, TakesItsOneWayMessagesAndRecordsThemInOrder)
{
    const std::vector<Bytes> oneWay = {
        {0xb0, 110, 1},                                               // parameter stream controller
        {0x9f, 60, 127},                                              // note on
        {0x80, 60, 0},                                                // note off
        {0xe3, 0x00, 0x40},                                           // pitch bend
        {0xf0, 0x07, 0x46, 0x08, 0x00, 0x20, 0x02, 0x02, 0x2c, 0xf7}, // program select
        {0xf0, 0x07, 0x46, 0x08, 0x00, 0x11, 0x00, 0x64, 0xf7},       // select multi
        {0xf0, 0x07, 0x46, 0x08, 0x00, 0x40, 0x03, 0xf7},             // channel select
        {0xf0, 0x07, 0x46, 0x08, 0x00, 0x0b, 0x00, 0x00, 0x00, 0x02, 0x01, 0x01, 0x10, 0x20, 0xf7}, // zone write
    };
    EXPECT_EQ (failuresFor (oneWay), 0);
    // Every one-way message is recorded exactly as sent, in order, with no reply.
    EXPECT_EQ (sim.received(), oneWay);
    EXPECT_TRUE (takenReplies().empty());
}

TEST_F (SimulatedVx7Test, FailsTheTestOnAnythingItDoesNotExpect)
{
    const std::vector<Bytes> cases = {
        {0xf0, 0x07, 0x46, 0x08, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0xf7}, // master request
        {0xf0, 0x07, 0x46, 0x08, 0x00, 0x5a, 0x20, 0x00, 0x0a, 0x01, 0x05, 0x00, 0xf7}, // transfer request
        {0xf0, 0x07, 0x46, 0x08, 0x00, 0x20, 0x02, 0x82, 0x2c, 0xf7},                   // status byte inside
        {0xf0, 0x07, 0x46, 0x08, 0x00, 0x20, 0x02, 0x2c, 0xf7},                         // short program select
        {0xf0, 0x07, 0x46, 0x08, 0x00, 0x33, 0xf7},                                     // unknown type
        {0xf0, 0x43, 0x10, 0x4c, 0x00, 0x00, 0x7e, 0x00, 0xf7},                         // another maker
        {0xf0, 0x07, 0x46, 0x08, 0x00, 0x11, 0x00, 0x64},                               // no F7
        {0xb0, 110},                                                                    // cut controller
    };
    // Each case alone raises one failure, and all of them are kept in both unexpected() and
    // received().
    for (const auto& m : cases)
        EXPECT_EQ (failuresFor ({m}), 1) << juce::String::toHexString (m.data(), (int)m.size());
    EXPECT_EQ (sim.unexpected(), cases);
    EXPECT_EQ (sim.received(), cases); // still recorded
}

TEST_F (SimulatedVx7Test, ToleratesUnansweredRequestsWhenAsked)
{
    // With tolerance on, a request the simulator does not answer is no longer a failure, though it
    // still gets no reply.
    sim.tolerateUnansweredRequests (true);
    EXPECT_EQ (failuresFor ({{0xf0, 0x07, 0x46, 0x08, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0xf7}}), 0);
    EXPECT_TRUE (takenReplies().empty());
}

TEST_F (SimulatedVx7Test, SendsOnTheSystemsInputAsTheInstrument)
{
    // send puts bytes on the system's input side, so they reach the fixture's callback as a reply.
    sim.send ({0xc0, 5});
    EXPECT_EQ (takenReplies(), (std::vector<Bytes>{{0xc0, 5}}));
}
} // namespace
