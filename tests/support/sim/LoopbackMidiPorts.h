#pragma once

#include "link/MidiPortSeam.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

/** The test side of the port seam: MIDI ports inside the process.

    Ports are added by name and identifier. What the system sends to an output is captured
    here at once (bytes and time stamp, in send order) and handed to the device attached
    to that output. What a device sends towards an input is queued and delivered on the
    loopback's own MIDI input thread, one message at a time, under one callback lock shared
    by all inputs, as the framework's MIDI input does: starting, stopping or deleting an input
    takes that lock, so it waits for a running callback and no callback starts after it.

    While it lives, the loopback is the current seam (`MidiPortSeam::setCurrent`); it must
    outlive every port manager that uses it. */
class LoopbackMidiPorts : public MidiPortSeam
{
public:
    using Bytes = std::vector<std::uint8_t>;

    /** The far end of an output: receives what the system sends there, on the sending
        thread, in send order. Must not block. */
    class Device
    {
    public:
        virtual ~Device() = default;
        virtual void receiveFromHost (const Bytes& message) = 0;
    };

    struct Captured
    {
        juce::String outputId;
        Bytes bytes;
        double timeMs = 0;
    };

    LoopbackMidiPorts();
    ~LoopbackMidiPorts() override;

    /** Adds a port at the position in the system's list (-1: at the end). */
    void addPort (bool isInput, const juce::String& name, const juce::String& identifier, int position = -1);
    void removePort (bool isInput, const juce::String& identifier);
    /** Ports that the system refuses to open. */
    void setRefused (const juce::String& identifier, bool refused);

    void attachDevice (const juce::String& outputId, Device* device);
    void detachDevice (const juce::String& outputId);

    /** Queues a message from the device side towards the input; it reaches the input's
        callback on the MIDI input thread while the input is started, else it is lost. */
    void sendToHost (const juce::String& inputId, const Bytes& message);
    /** Waits until every queued incoming message has been delivered (or dropped). */
    bool waitUntilDelivered (int timeoutMs = 5000);

    /** Everything sent to any output so far, in send order. */
    std::vector<Captured> captured() const;
    /** The bytes of everything sent so far, in send order. */
    std::vector<Bytes> capturedBytes() const;
    void clearCaptured();

    int openInputCount() const;
    int openOutputCount() const;

    /** Waits until some input's stop has begun (it signals before it takes the callback
        lock): lets a test hold a callback until a close is under way. */
    bool waitForStopRequest (int timeoutMs);

    // MidiPortSeam
    juce::Array<juce::MidiDeviceInfo> listPorts (bool isInput) override;
    std::unique_ptr<InputPort> openInput (const juce::String& identifier, juce::MidiInputCallback& callback) override;
    std::unique_ptr<OutputPort> openOutput (const juce::String& identifier) override;

private:
    class LoopbackInput;
    class LoopbackOutput;
    class InputThread;

    void sendFromHost (const juce::String& outputId, const juce::MidiBuffer& buffer, double startMs);
    void deliverPending();

    mutable juce::CriticalSection portsLock;
    juce::Array<juce::MidiDeviceInfo> inputs, outputs;
    juce::StringArray refused;
    std::map<juce::String, Device*> devices;

    mutable juce::CriticalSection captureLock;
    std::vector<Captured> capturedMessages;

    // The framework's MIDI callback lock: held for every callback and for every stop.
    juce::CriticalSection callbackLock;
    std::map<juce::String, LoopbackInput*> startedInputs;

    std::mutex queueMutex;
    std::condition_variable queueChanged;
    std::vector<std::pair<juce::String, Bytes>> pending;
    bool delivering = false;

    std::atomic<int> openInputs{0}, openOutputs{0};
    juce::WaitableEvent stopRequested;

    std::unique_ptr<InputThread> inputThread;
    MidiPortSeam* previousSeam = nullptr;
};
