/*
 * Adapts the framework's MIDI inputs and outputs to the MidiPortSeam port interfaces. openInput
 * and openOutput give null when the device cannot be opened. Otherwise the wrapper owns the device
 * and runs or stops it for its own lifetime.
 */
#include "link/JuceMidiPorts.h"

#include "link/MillisecondClock.h"

namespace
{
class FrameworkInput : public MidiPortSeam::InputPort
{
public:
    explicit FrameworkInput (std::unique_ptr<juce::MidiInput> in) : input (std::move (in)) {}
    // Stopping here ends callbacks before the owned device is destroyed.
    ~FrameworkInput() override { stop(); }

    void start() override { input->start(); }
    // The framework stops an input under its MIDI callback lock.
    void stop() override { input->stop(); }

private:
    std::unique_ptr<juce::MidiInput> input;
};

class FrameworkOutput : public MidiPortSeam::OutputPort
{
public:
    explicit FrameworkOutput (std::unique_ptr<juce::MidiOutput> out) : output (std::move (out))
    {
        // sendBlockOfMessages needs the output's background thread, so it starts with the wrapper
        // and stops before the device is released.
        output->startBackgroundThread();
    }

    ~FrameworkOutput() override { output->stopBackgroundThread(); }

    void sendTimed (const juce::MidiBuffer& buffer, double startMs) override
    {
        // The framework's queue runs on its own millisecond counter: carry over the delay
        // from now, not the absolute value of our clock.
        const auto delay = juce::jmax (0.0, startMs - millisecondClock());
        // A rate of 1000 makes the buffer's sample positions count as milliseconds from that
        // start.
        output->sendBlockOfMessages (buffer, (double)juce::Time::getMillisecondCounter() + delay, 1000.0);
    }

private:
    std::unique_ptr<juce::MidiOutput> output;
};
} // namespace

juce::Array<juce::MidiDeviceInfo> JuceMidiPorts::listPorts (bool isInput)
{
    return isInput ? juce::MidiInput::getAvailableDevices() : juce::MidiOutput::getAvailableDevices();
}

std::unique_ptr<MidiPortSeam::InputPort> JuceMidiPorts::openInput (const juce::String& identifier,
                                                                   juce::MidiInputCallback& callback)
{
    // The callback is passed by address, so it must outlive the returned port.
    auto input = juce::MidiInput::openDevice (identifier, &callback);
    if (input == nullptr)
        return nullptr;
    return std::make_unique<FrameworkInput> (std::move (input));
}

std::unique_ptr<MidiPortSeam::OutputPort> JuceMidiPorts::openOutput (const juce::String& identifier)
{
    auto output = juce::MidiOutput::openDevice (identifier);
    if (output == nullptr)
        return nullptr;
    return std::make_unique<FrameworkOutput> (std::move (output));
}
