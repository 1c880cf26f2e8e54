#pragma once

#include "link/MidiDeviceListEntry.h"

#include <cstdint>

/** The one holder of the computer's MIDI ports: the lists of inputs and outputs, the open
    input and output, and the one send path through which every outgoing message passes.

    Every send, open, close and list refresh holds the manager's lock (recursive,
    priority-inheriting) for its duration, so a message is never handed to an output that
    is being closed or reopened. An input is always stopped and deleted after that lock is
    released: stopping waits for a running input callback, and that callback may itself be
    sending through this manager.

    Fields are public: the port choice and the port panel read and set them directly. */
class MidiPortManager
{
public:
    /** A manager on the current port seam (`MidiPortSeam::getCurrent`). */
    MidiPortManager();
    explicit MidiPortManager (MidiPortSeam& seam);
    /** Closes both open ports. */
    ~MidiPortManager();

    /** Sends the bytes, whatever they are, as one MIDI message. */
    void sendBytes (const std::uint8_t* bytes, int count);
    /** Sends every event of the buffer, stamped now plus one millisecond per position. */
    void sendBuffer (const juce::MidiBuffer& buffer);
    /** Sends F0 07 46 08 <device id> <body> F7; body bytes are cut to 7 bits. */
    void sendFramedSysex (const juce::MemoryBlock& body);
    /** Sends the framed body 20 <channel> <high> <low>, each cut to 7 bits. */
    void sendProgramSelect (int channel, int high, int low);

    /** Closes the open device of the entry at index of the input or output list; the open
        index is left as it is. Does nothing for an index outside the list. */
    void closeDevice (bool isInput, int index);
    /** Brings the input or output list up to date with the system's ports; entries of
        ports that are still there keep their open devices. */
    void refreshDeviceList (bool isInput);
    /** Rebuilds `inputNames` (`outputNames`) from the system's current ports, sets the
        index to -1 and the open flag to 0, opens the device of the entry at deviceIndex
        (an input with the callback) and, when the entry then holds one, makes it the open
        device. Returns whether it is open. */
    bool openDevice (bool isInput, int deviceIndex, juce::MidiInputCallback* callback = nullptr);

    bool isOutputOpen() const;
    bool isInputOpen() const;

    int outputIndex = -1;
    int inputIndex = -1;
    int thirdIndex = -1;
    juce::ReferenceCountedArray<MidiDeviceListEntry> inputList;
    juce::ReferenceCountedArray<MidiDeviceListEntry> outputList;
    juce::StringArray inputNames;
    juce::StringArray outputNames;
    std::uint8_t inputOpen = 0;
    std::uint8_t outputOpen = 0;
    juce::CriticalSection lock;
    const std::uint8_t deviceId = 0;

private:
    MidiPortSeam::OutputPort* openOutputLocked() const;
    juce::StringArray systemNames (bool isInput);

    MidiPortSeam& seam;

    JUCE_DECLARE_NON_COPYABLE (MidiPortManager)
};
