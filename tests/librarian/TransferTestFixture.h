#pragma once

#include "TransferRequestBytes.h"
#include "librarian/ProgBar.h"
#include "link/MidiPortManager.h"
#include "link/QuessaAudioProcessor.h"
#include "support/AppDataSandbox.h"
#include "support/ByteVectors.h"
#include "support/MessagePump.h"
#include "support/sim/SimulatedVx7.h"

#include <gtest/gtest.h>
#include <string>

/** Counts the calls of the listeners of a dialog's CANCEL button. */
struct CancelCounter : public qelbutListener
{
    void buttonClicked (QelBut*, int id) override
    {
        ++calls;
        lastId = id;
    }
    int calls = 0;
    int lastId = 0;
};

/** The state object with both ports open on the simulated VX7 (its input feeding the state
    object as the instrument's replies come in), in a fresh application-data folder, and a
    progress dialog on it. */
class TransferTest : public AppDataTest
{
protected:
    static constexpr auto infoRequest = &transferbytes::infoRequest;
    static constexpr auto chunkRequest = &transferbytes::chunkRequest;
    static constexpr auto multiByIdRequest = &transferbytes::multiByIdRequest;

    using Bytes = SimulatedVx7::Bytes;
    using Fault = SimulatedVx7::TransferFault;

    static constexpr int programType = 138, multiType = 155;

    TransferTest()
    {
        manager.refreshDeviceList (true);
        manager.refreshDeviceList (false);
        manager.openDevice (false, 0);
        manager.openDevice (true, 0, &state);
        state.portManager = &manager;
        state.receiveMode.store (1); // as while a progress dialog is open
        bar.setReplyTimeout (150);
        bar.cancelButton.addListener (&cancels);
    }

    ~TransferTest() override
    {
        bar.cancelButton.removeListener (&cancels);
        EXPECT_TRUE (sim.waitUntilIdle());
        EXPECT_TRUE (sim.unexpected().empty());
        manager.closeDevice (true, manager.inputIndex);
        state.portManager = nullptr;
    }

    /** A deterministic object of size bytes. */
    static Bytes objectBytes (size_t size, int seed) { return randomBytes (size, seed); }

    /** The record a received object leaves in its bank: the 20-character name (blank padded)
        then the object, or the object alone. */
    static juce::MemoryBlock record (const Bytes& object, const std::string& name, bool withName = true)
    {
        juce::MemoryBlock out;
        if (withName)
        {
            auto padded = name;
            padded.resize (20, ' ');
            out.append (padded.data(), 20);
        }
        out.append (object.data(), object.size());
        return out;
    }

    ObjBankData& bank (int type) { return *state.objectStore.bankDataOf (type); }

    /** The payload of a multi-info slot as text (records this short are no objects). */
    juce::String multiInfoText (int id)
    {
        auto& b = bank (160);
        const juce::ScopedLock lock (b.storeLock);
        const auto offset = b.getSlotOffset (id);
        const auto size = juce::jmax (0, b.getPayloadSize (id));
        return offset <= 0 ? juce::String()
                           : juce::String::fromUTF8 (static_cast<const char*> (b.bytes.getData()) + offset, size);
    }

    /** Presses START over the range, as the user does after typing the ids. */
    void start (int type, int from, int to)
    {
        bar.prepare (type, ProgBar::receiveMode, 0);
        bar.fromEditor.setText (juce::String (from), false);
        bar.toEditor.setText (juce::String (to), false);
        bar.startButton.buttonClicked (bar.startButton.textButton.get());
    }

    /** Runs the message loop until the engine has called the CANCEL listeners once more. */
    bool runToEnd (int timeoutMs = 20000)
    {
        const int before = cancels.calls;
        const bool ended = pumpUntil ([&] { return cancels.calls > before; }, timeoutMs);
        EXPECT_TRUE (sim.waitUntilIdle());
        return ended;
    }

    /** The transfer requests (message type 5A) and multi-by-id requests the instrument got. */
    std::vector<Bytes> transferRequests() const { return transferbytes::transferRequestsAmong (sim.received()); }

    // Declared so that the port manager (and its input) goes first, then the state object.
    LoopbackMidiPorts ports;
    SimulatedVx7 sim{ports};
    QuessaAudioProcessor processor;
    MidiCntrState& state = processor.state;
    MidiPortManager manager{ports};
    ProgBar bar{state, 1024, 684};
    CancelCounter cancels;
};
