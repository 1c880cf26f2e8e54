// The simulated VX7's side of the object transfer exchange, byte by byte.
#include "TransferRequestBytes.h"
#include "link/MidiPortManager.h"
#include "support/sim/SimulatedVx7.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{
using Bytes = SimulatedVx7::Bytes;
// The two request builders, taking an object type and id and, for a chunk, an offset and a length,
// as the comment under the chunk reply below reads them.
constexpr auto info = transferbytes::infoRequest;
constexpr auto chunk = transferbytes::chunkRequest;

// The fixture is its own MIDI input callback, so every message the simulated instrument sends back
// through the loopback ports lands in replies.
class SimulatedTransferTest : public ::testing::Test, public juce::MidiInputCallback
{
protected:
    SimulatedTransferTest()
    {
        // Both device lists are refreshed before any device is opened, because both opens pick
        // device 0 by index; the input is opened last, with this fixture as its callback.
        manager.refreshDeviceList (true);
        manager.refreshDeviceList (false);
        manager.openDevice (false, 0);
        manager.openDevice (true, 0, this);
    }
    // Only the input is closed here, the one that delivers messages to this fixture.
    ~SimulatedTransferTest() override { manager.closeDevice (true, manager.inputIndex); }

    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message) override
    {
        // Each reply is copied byte for byte under the mutex, since exchange reads and clears the
        // same vector.
        const std::lock_guard<std::mutex> guard (mutex);
        replies.emplace_back (message.getRawData(), message.getRawData() + message.getRawDataSize());
    }

    /** Sends the requests; returns the replies and counts the failures the instrument reported. */
    std::vector<Bytes> exchange (const std::vector<Bytes>& requests, int* failures = nullptr)
    {
        ::testing::TestPartResultArray results;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter (
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
            // Requests go out in order, and the wait for the simulator to go idle stays inside the
            // fake reporter's scope, so failures it reports from any thread are caught there
            // instead of failing the test.
            for (const auto& m : requests)
                manager.sendBytes (m.data(), (int)m.size());
            sim.waitUntilIdle();
        }
        // With a counter the caught failures are only counted; without one, any caught failure
        // fails the expectation.
        if (failures != nullptr)
            *failures = results.size();
        else
            EXPECT_EQ (results.size(), 0);
        // Delivery through the loopback is awaited before the replies are copied, and the copy and
        // clear happen under one lock so the next exchange starts empty.
        EXPECT_TRUE (ports.waitUntilDelivered());
        const std::lock_guard<std::mutex> guard (mutex);
        auto out = replies;
        replies.clear();
        return out;
    }

    // Members are built in declaration order: the ports exist before the simulator and the manager
    // that are given them, and outlive both.
    LoopbackMidiPorts ports;
    SimulatedVx7 sim{ports};
    MidiPortManager manager{ports};
    std::mutex mutex;
    std::vector<Bytes> replies;
};

TEST_F (SimulatedTransferTest, AnswersInfoAndChunkRequestsAndRefusesWhatItDoesNotHold)
{
    // Object 300 holds nine bytes, including 0x80 and 0xff; 301 is refused on purpose, and 302 was
    // never set.
    sim.setTransferObject (138, 300, {1, 2, 3, 4, 5, 6, 7, 0x80, 0xff}, "Ab");
    sim.refuseTransferId (138, 301);

    // Four requests in one exchange, whose four replies come back in request order.
    const auto r = exchange ({info (138, 300), chunk (138, 300, 0, 9), info (138, 301), info (138, 302)});
    ASSERT_EQ (r.size(), 4u);
    EXPECT_EQ (r[0], (Bytes{0xf0, 0x07, 0x46, 0x08, 0x00, 0x5a, 0x05, 0x00, 0x0a, 0x01, 0x2c, 0x02, 0x09,
                            0x00, 0x00, 0x00, 'A',  'b',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',
                            ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  ' ',  0xf7}));
    // Offset 0, size 9, then 9 bytes packed into 11 (7 -> 8, 2 -> 3), two unread bytes, F7.
    EXPECT_EQ (r[1],
               (Bytes{0xf0, 0x07, 0x46, 0x08, 0x00, 0x5a, 0x01, 0x00, 0x0a, 0x01, 0x2c, 0x02, 0x00, 0x00, 0x00, 0x09,
                      0x00, 0x00, 0x01, 0x04, 0x0c, 0x20, 0x50, 0x40, 0x41, 0x03, 0x00, 0x7f, 0x03, 0x3c, 0x7f, 0xf7}));
    const Bytes refusal301{0xf0, 0x07, 0x46, 0x08, 0x00, 0x5a, 0x03, 0x00, 0x0a, 0x01, 0x2d, 0x02, 0xf7};
    EXPECT_EQ (r[2], refusal301);
    // Only byte 6 is compared, the same value it has in refusal301.
    EXPECT_EQ (r[3][6], 0x03); // not held: refused too
}

TEST_F (SimulatedTransferTest, AnswersTheMultiByIdRequestOfAMultiItHolds)
{
    sim.setTransferObject (155, 4096, {9, 9}, "M");
    sim.setMultiInfoText (4096, "Hi");
    const auto r = exchange ({{0xf0, 0x07, 0x46, 0x08, 0x00, 0x0b, 0x20, 0x00, 0x20, 0x33, 0x00, 0x00, 0xf7}});
    ASSERT_EQ (r.size(), 1u);
    // The reply is compared with the simulator's own builder, and its first twelve bytes with
    // fixed values, so the builder itself is checked too.
    EXPECT_EQ (r[0], SimulatedVx7::multiByIdReply (4096, "Hi", {9, 9}));
    EXPECT_EQ ((Bytes (r[0].begin(), r[0].begin() + 12)),
               (Bytes{0xf0, 0x07, 0x46, 0x08, 0x00, 0x0b, 0x20, 0x00, 0x20, 0x33, 0x00, 0x01}));
}

TEST_F (SimulatedTransferTest, FailsTheTestOnTransferRequestsItDoesNotExpect)
{
    sim.setTransferObject (138, 300, Bytes (3000, 7), "Big");
    // Each case sent alone must make the simulator report exactly one failure.
    const std::vector<Bytes> cases = {
        chunk (138, 300, 0, 2048),                                                      // not announced yet
        info (149, 1),                                                                  // a type it holds nothing of
        {0xf0, 0x07, 0x46, 0x08, 0x00, 0x0b, 0x20, 0x00, 0x20, 0x33, 0x00, 0x00, 0xf7}, // a multi it does not hold
    };
    for (const auto& m : cases)
    {
        int failures = 0;
        exchange ({m}, &failures);
        EXPECT_EQ (failures, 1) << juce::String::toHexString (m.data(), (int)m.size());
    }
    // After the info request has announced the object, chunks out of range still fail once each:
    // offset 2048 plus 1000 bytes reaches 3048, past the 3000 held.
    exchange ({info (138, 300)});
    for (const auto& m : {chunk (138, 300, 0, 2049), chunk (138, 300, 2048, 1000), chunk (138, 300, 0, 0)})
    {
        int failures = 0;
        exchange ({m}, &failures);
        EXPECT_EQ (failures, 1) << juce::String::toHexString (m.data(), (int)m.size());
    }
}
} // namespace
