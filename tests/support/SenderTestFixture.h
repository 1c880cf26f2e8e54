#pragma once

#include "link/MidiPortManager.h"
#include "link/QuessaAudioProcessor.h"
#include "support/AppDataSandbox.h"
#include "support/sim/SimulatedVx7.h"

#include <gtest/gtest.h>

/** The state object with its port manager's output open on the simulated VX7 (behind the
    loopback), in a fresh application-data folder. Header only: it is compiled in the including
    test, whose binary links the link layer and the simulated VX7. */
class SenderTest : public AppDataTest
{
protected:
    using Bytes = LoopbackMidiPorts::Bytes;

    SenderTest()
    {
        manager.refreshDeviceList (false);
        manager.openDevice (false, 0);
        state.portManager = &manager;
    }

    ~SenderTest() override
    {
        EXPECT_TRUE (sim.waitUntilIdle());
        state.portManager = nullptr;
    }

    /** What went out since the last call, in order. */
    std::vector<Bytes> sent()
    {
        auto bytes = ports.capturedBytes();
        ports.clearCaptured();
        return bytes;
    }

    LoopbackMidiPorts ports;
    SimulatedVx7 sim{ports};
    MidiPortManager manager{ports};
    QuessaAudioProcessor processor;
    MidiCntrState& state = processor.state;
};
