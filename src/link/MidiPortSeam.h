#pragma once

#include <juce_audio_devices/juce_audio_devices.h>
#include <memory>

/** The narrow seam between the port manager and the computer's MIDI ports: list the
    inputs and outputs, open an input with a callback, open an output, send.

    The production side (`JuceMidiPorts`) wraps the framework's MIDI inputs and outputs;
    tests put an in-process loopback in its place with `MidiPortSeam::setCurrent`.

    An implementation must behave like a real MIDI input towards its callback: callbacks
    run on an input thread of its own, one at a time, under a callback lock, and
    `InputPort::start`, `InputPort::stop` and the destructor take that same lock: stop waits for a
    running callback to return and no callback starts after it. */
class MidiPortSeam
{
public:
    /** An open MIDI input. Deleting it stops it first. */
    class InputPort
    {
    public:
        virtual ~InputPort() = default;
        /** Starts delivering incoming messages to the callback given at opening. */
        virtual void start() = 0;
        /** Stops the callbacks; returns only when no callback runs any more. */
        virtual void stop() = 0;
    };

    /** An open MIDI output with its timed send queue running. */
    class OutputPort
    {
    public:
        virtual ~OutputPort() = default;
        /** Queues every event of the buffer to go out at startMs (on `millisecondClock`)
            plus one millisecond per sample position, in time order. */
        virtual void sendTimed (const juce::MidiBuffer& buffer, double startMs) = 0;
    };

    virtual ~MidiPortSeam() = default;

    /** The system's current inputs (or outputs), in the system's order. */
    virtual juce::Array<juce::MidiDeviceInfo> listPorts (bool isInput) = 0;
    /** Opens the input with the given identifier; nullptr when the system refuses. The
        input does not deliver until it is started. */
    virtual std::unique_ptr<InputPort> openInput (const juce::String& identifier,
                                                  juce::MidiInputCallback& callback) = 0;
    /** Opens the output with the given identifier, its send queue running; nullptr when the
        system refuses. */
    virtual std::unique_ptr<OutputPort> openOutput (const juce::String& identifier) = 0;

    /** The seam that new port managers use: the one set with `setCurrent`, else the
        system's MIDI ports. */
    static MidiPortSeam& getCurrent();
    /** Makes the seam current (nullptr: the system's MIDI ports again); returns the one
        that was set before. */
    static MidiPortSeam* setCurrent (MidiPortSeam* seam);
};
