/*
 * Implements the port seam inside the process. Port lists, refused identifiers and attached
 * devices live under portsLock. Sends to an output are captured under captureLock and passed to
 * the attached device on the sender's thread. Messages towards inputs are queued under queueMutex
 * and handed out by one InputThread, each under callbackLock, to the started input with that
 * identifier. Construction starts that thread and installs the loopback as the current seam;
 * destruction restores the previous seam before stopping the thread. The open-port counters let
 * tests and the destructor check that every port was closed.
 */
#include "support/sim/LoopbackMidiPorts.h"

#include "link/MillisecondClock.h"

// Counts as open for its whole life, but receives messages only between start and stop, while it
// is the entry in startedInputs for its identifier.
class LoopbackMidiPorts::LoopbackInput : public MidiPortSeam::InputPort
{
public:
    LoopbackInput (LoopbackMidiPorts& o, const juce::String& id, juce::MidiInputCallback& cb)
        : owner (o), identifier (id), callback (cb)
    {
        ++owner.openInputs;
    }

    ~LoopbackInput() override
    {
        // stop takes callbackLock, so destruction waits for a running callback, and no callback
        // reaches this object afterwards.
        stop();
        --owner.openInputs;
    }

    void start() override
    {
        const juce::ScopedLock sl (owner.callbackLock);
        // A later input started with the same identifier replaces this one in the map.
        owner.startedInputs[identifier] = this;
    }

    void stop() override
    {
        // Signals before taking callbackLock. A test holding a callback open through
        // waitForStopRequest thus learns that the stop has begun while the stop is still waiting
        // for that callback.
        owner.stopRequested.signal();
        const juce::ScopedLock sl (owner.callbackLock);
        auto it = owner.startedInputs.find (identifier);
        // Erases the entry only while it is still this input, so stopping an input that a newer
        // one has replaced leaves the newer one started.
        if (it != owner.startedInputs.end() && it->second == this)
            owner.startedInputs.erase (it);
    }

    void deliver (const Bytes& bytes)
    {
        // The time stamp is the millisecond clock converted to seconds; the callback is given no
        // source input.
        const juce::MidiMessage message (bytes.data(), static_cast<int> (bytes.size()), millisecondClock() / 1000.0);
        callback.handleIncomingMidiMessage (nullptr, message);
    }

private:
    LoopbackMidiPorts& owner;
    const juce::String identifier;
    juce::MidiInputCallback& callback;
};

// Each timed buffer goes straight to the loopback, which captures and delivers it at once; nothing
// waits for startMs.
class LoopbackMidiPorts::LoopbackOutput : public MidiPortSeam::OutputPort
{
public:
    LoopbackOutput (LoopbackMidiPorts& o, const juce::String& id) : owner (o), identifier (id) { ++owner.openOutputs; }
    ~LoopbackOutput() override { --owner.openOutputs; }

    void sendTimed (const juce::MidiBuffer& buffer, double startMs) override
    {
        owner.sendFromHost (identifier, buffer, startMs);
    }

private:
    LoopbackMidiPorts& owner;
    const juce::String identifier;
};

class LoopbackMidiPorts::InputThread : public juce::Thread
{
public:
    explicit InputThread (LoopbackMidiPorts& o) : juce::Thread ("Loopback MIDI input"), owner (o) {}

    void run() override { owner.deliverPending(); }

    // Notifying under queueMutex stops the loop from checking its predicate, missing the exit flag
    // and then sleeping through this notification.
    void wake()
    {
        const std::lock_guard<std::mutex> guard (owner.queueMutex);
        owner.queueChanged.notify_all();
    }

private:
    LoopbackMidiPorts& owner;
};

// stopRequested is auto-reset, so a successful waitForStopRequest consumes the signal.
LoopbackMidiPorts::LoopbackMidiPorts() : stopRequested (false)
{
    inputThread = std::make_unique<InputThread> (*this);
    inputThread->startThread();
    previousSeam = MidiPortSeam::setCurrent (this);
}

LoopbackMidiPorts::~LoopbackMidiPorts()
{
    // The previous seam comes back first, so later lookups of the current seam no longer reach
    // this object while its thread stops.
    MidiPortSeam::setCurrent (previousSeam);
    inputThread->signalThreadShouldExit();
    inputThread->wake();
    inputThread->stopThread (5000);
    jassert (openInputs == 0 && openOutputs == 0); // ports must not outlive their loopback
}

// -1 appends, because juce::Array::insert appends for any position outside the list.
void LoopbackMidiPorts::addPort (bool isInput, const juce::String& name, const juce::String& identifier, int position)
{
    const juce::ScopedLock sl (portsLock);
    (isInput ? inputs : outputs).insert (position, juce::MidiDeviceInfo (name, identifier));
}

void LoopbackMidiPorts::removePort (bool isInput, const juce::String& identifier)
{
    const juce::ScopedLock sl (portsLock);
    auto& list = isInput ? inputs : outputs;
    // Walks backwards so that removing an entry skips none, and every entry with this identifier
    // is removed.
    for (int i = list.size(); --i >= 0;)
        if (list.getReference (i).identifier == identifier)
            list.remove (i);
}

void LoopbackMidiPorts::setRefused (const juce::String& identifier, bool isRefused)
{
    const juce::ScopedLock sl (portsLock);
    // Removing first keeps at most one copy of the identifier.
    refused.removeString (identifier);
    if (isRefused)
        refused.add (identifier);
}

void LoopbackMidiPorts::attachDevice (const juce::String& outputId, Device* device)
{
    const juce::ScopedLock sl (portsLock);
    // Only the pointer is stored, and a later attach to the same output replaces it.
    devices[outputId] = device;
}

void LoopbackMidiPorts::detachDevice (const juce::String& outputId)
{
    const juce::ScopedLock sl (portsLock);
    devices.erase (outputId);
}

juce::Array<juce::MidiDeviceInfo> LoopbackMidiPorts::listPorts (bool isInput)
{
    const juce::ScopedLock sl (portsLock);
    return isInput ? inputs : outputs;
}

// Returns null for an identifier that is not listed or is refused. Resetting stopRequested means a
// stop signalled before this open cannot satisfy a later waitForStopRequest.
std::unique_ptr<MidiPortSeam::InputPort> LoopbackMidiPorts::openInput (const juce::String& identifier,
                                                                       juce::MidiInputCallback& callback)
{
    {
        const juce::ScopedLock sl (portsLock);
        bool listed = false;
        for (const auto& port : inputs)
            listed = listed || port.identifier == identifier;
        if (! listed || refused.contains (identifier))
            return nullptr;
    }
    stopRequested.reset();
    return std::make_unique<LoopbackInput> (*this, identifier, callback);
}

std::unique_ptr<MidiPortSeam::OutputPort> LoopbackMidiPorts::openOutput (const juce::String& identifier)
{
    const juce::ScopedLock sl (portsLock);
    bool listed = false;
    for (const auto& port : outputs)
        listed = listed || port.identifier == identifier;
    if (! listed || refused.contains (identifier))
        return nullptr;
    return std::make_unique<LoopbackOutput> (*this, identifier);
}

// Each event is captured before delivery, even with no device attached. Its time is startMs plus
// its sample position read as milliseconds: startMs 100 and position 5 give 105. The device is
// called under portsLock, so a detach waits for any delivery in progress.
void LoopbackMidiPorts::sendFromHost (const juce::String& outputId, const juce::MidiBuffer& buffer, double startMs)
{
    for (const auto event : buffer)
    {
        Bytes bytes (event.data, event.data + event.numBytes);
        {
            const juce::ScopedLock sl (captureLock);
            capturedMessages.push_back ({outputId, bytes, startMs + event.samplePosition});
        }

        const juce::ScopedLock sl (portsLock);
        auto it = devices.find (outputId);
        if (it != devices.end() && it->second != nullptr)
            it->second->receiveFromHost (bytes);
    }
}

// Only queues the message. Whether the input is started is checked at delivery, so a message for
// an input that is not started is dropped then.
void LoopbackMidiPorts::sendToHost (const juce::String& inputId, const Bytes& message)
{
    const std::lock_guard<std::mutex> guard (queueMutex);
    pending.emplace_back (inputId, message);
    queueChanged.notify_all();
}

// Exit is checked before the queue, so messages still pending at shutdown are never delivered.
// delivering is set under the same mutex that removed the message, so waitUntilDelivered never
// sees an empty queue while a message is still in hand.
void LoopbackMidiPorts::deliverPending()
{
    for (;;)
    {
        std::pair<juce::String, Bytes> next;
        {
            std::unique_lock<std::mutex> guard (queueMutex);
            queueChanged.wait (guard, [this] { return ! pending.empty() || inputThread->threadShouldExit(); });
            if (inputThread->threadShouldExit())
                return;
            next = std::move (pending.front());
            pending.erase (pending.begin());
            delivering = true;
        }

        {
            // start and stop also take callbackLock, so an input cannot be started or stopped
            // during a callback.
            const juce::ScopedLock sl (callbackLock);
            auto it = startedInputs.find (next.first);
            if (it != startedInputs.end())
                it->second->deliver (next.second);
        }

        const std::lock_guard<std::mutex> guard (queueMutex);
        delivering = false;
        queueChanged.notify_all();
    }
}

// True once the queue is empty and no delivery is running; false on timeout. Dropped messages
// count as done.
bool LoopbackMidiPorts::waitUntilDelivered (int timeoutMs)
{
    std::unique_lock<std::mutex> guard (queueMutex);
    return queueChanged.wait_for (guard, std::chrono::milliseconds (timeoutMs),
                                  [this] { return pending.empty() && ! delivering; });
}

std::vector<LoopbackMidiPorts::Captured> LoopbackMidiPorts::captured() const
{
    const juce::ScopedLock sl (captureLock);
    return capturedMessages;
}

std::vector<LoopbackMidiPorts::Bytes> LoopbackMidiPorts::capturedBytes() const
{
    const juce::ScopedLock sl (captureLock);
    std::vector<Bytes> result;
    for (const auto& c : capturedMessages)
        result.push_back (c.bytes);
    return result;
}

void LoopbackMidiPorts::clearCaptured()
{
    const juce::ScopedLock sl (captureLock);
    capturedMessages.clear();
}

// The counters are atomics and are read without a lock.
int LoopbackMidiPorts::openInputCount() const
{
    return openInputs;
}
int LoopbackMidiPorts::openOutputCount() const
{
    return openOutputs;
}

// True if a stop has been signalled since the last open or the last successful wait; that success
// consumes the signal.
bool LoopbackMidiPorts::waitForStopRequest (int timeoutMs)
{
    return stopRequested.wait (timeoutMs);
}
