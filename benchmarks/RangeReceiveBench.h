#pragma once

// What the receive benchmarks share: the simulated instrument behind the loopback with the
// state object's ports open on it, a range received through the transfer dialog's engine, and
// the time the same exchange takes on a 31,250-baud MIDI cable (ten bits a byte).
#include "librarian/ObjectTransferMessage.h"
#include "librarian/ProgBar.h"
#include "link/MidiPortManager.h"
#include "link/QuessaAudioProcessor.h"
#include "support/sim/SimulatedVx7.h"

#include <memory>

namespace juce
{
// The message loop's own wait (the framework's Linux message loop): blocks until a message
// comes, as the application's loop does. runDispatchLoopUntil would sleep a millisecond
// whenever the queue is empty, which is the harness's time, not the engine's.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

/** The simulated instrument, the processor and its port manager open on the instrument. */
struct RangeReceiveBench
{
    static constexpr double cableBytesPerSecond = 31250.0 / 10.0;
    /** An info reply: head, size, one unread byte, the 20-byte name, F7. */
    static constexpr int infoReplyBytes = 37;

    RangeReceiveBench()
    {
        manager.refreshDeviceList (true);
        manager.refreshDeviceList (false);
        manager.openDevice (false, 0);
        manager.openDevice (true, 0, &state);
        state.portManager = &manager;
        bar.cancelButton.addListener (&end);
    }

    ~RangeReceiveBench()
    {
        bar.cancelButton.removeListener (&end);
        manager.closeDevice (true, manager.inputIndex);
        state.portManager = nullptr;
    }

    /** Receives the ids first..last of a type through the dialog's engine and runs the message
        loop until the transfer ends. */
    void receive (int type, int first, int last)
    {
        sim.clearReceived();
        end.ended = false;
        bar.prepare (type, ProgBar::receiveMode, 0);
        bar.fromEditor.setText (juce::String (first), false);
        bar.toEditor.setText (juce::String (last), false);
        bar.startTransfer();
        while (! end.ended)
            juce::dispatchNextMessageOnSystemQueue (false);
    }

    /** The seconds the last exchange takes on the cable: what the instrument received and
        what it answered. */
    double cableSeconds()
    {
        sim.waitUntilIdle();
        size_t bytes = 0;
        for (const auto& r : sim.received())
        {
            bytes += r.size();
            if (r.size() > 6 && r[5] == 0x5a && r[6] == 0x20)
                bytes += (size_t)infoReplyBytes;
            else if (r.size() > 17 && r[5] == 0x5a)
                bytes += (size_t)ObjectTransferMessage::dataReplyLength (r[15] + r[16] * 128 + r[17] * 16384);
        }
        return (double)bytes / cableBytesPerSecond;
    }

    struct EndListener : public qelbutListener
    {
        void buttonClicked (QelBut*, int) override { ended = true; }
        bool ended = false;
    };

    LoopbackMidiPorts ports;
    SimulatedVx7 sim{ports};
    std::unique_ptr<QuessaAudioProcessor> processor = std::make_unique<QuessaAudioProcessor>();
    MidiCntrState& state = processor->state;
    MidiPortManager manager{ports};
    ProgBar bar{state, 1024, 684};
    EndListener end;
};
