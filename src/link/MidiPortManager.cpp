/*
 * Keeps the system's MIDI inputs and outputs as lists of reference-counted entries and sends
 * outgoing MIDI through the open output. One lock guards the lists, the open indices and the open
 * flags, and every send takes it. Callers refresh a list before opening or closing by index,
 * because both methods index the current list. Inputs are stopped and started outside the lock,
 * since that waits on the input callback, which may be sending through this manager. Entries that
 * leave a list are deleted only after the lock is released.
 */
#include "link/MidiPortManager.h"

#include "link/MillisecondClock.h"
#include "model/InstrumentSysexHeader.h"

namespace
{
/** Devices taken out of the lists under the manager's lock and deleted after it is
    released (an input's stop waits for a running callback, which may be sending). */
using ReleasedEntries = juce::ReferenceCountedArray<MidiDeviceListEntry>;
} // namespace

// Uses the process-wide current seam; the second constructor takes one explicitly.
MidiPortManager::MidiPortManager() : MidiPortManager (MidiPortSeam::getCurrent())
{
}

MidiPortManager::MidiPortManager (MidiPortSeam& s) : seam (s)
{
}

MidiPortManager::~MidiPortManager()
{
    // No lock here: nothing may send through a manager that is being deleted, and an
    // input's stop waits for its running callback.
    for (auto* entry : inputList)
        entry->input.reset();
    for (auto* entry : outputList)
        entry->output.reset();
}

// The caller must hold lock. An output counts only when the flag is 1, the index is inside the
// list and the entry holds an output.
MidiPortSeam::OutputPort* MidiPortManager::openOutputLocked() const
{
    if (outputOpen != 1 || ! juce::isPositiveAndBelow (outputIndex, outputList.size()))
        return nullptr;
    return outputList.getUnchecked (outputIndex)->output.get();
}

bool MidiPortManager::isOutputOpen() const
{
    const juce::ScopedLock sl (lock);
    return openOutputLocked() != nullptr;
}

bool MidiPortManager::isInputOpen() const
{
    const juce::ScopedLock sl (lock);
    return inputOpen == 1;
}

void MidiPortManager::sendBytes (const std::uint8_t* bytes, int count)
{
    if (bytes == nullptr || count <= 0)
        return;

    juce::MidiBuffer buffer;
    // The bytes become one event at position 0 of a fresh buffer.
    buffer.addEvent (bytes, count, 0);
    sendBuffer (buffer);
}

void MidiPortManager::sendBuffer (const juce::MidiBuffer& buffer)
{
    const juce::ScopedLock sl (lock);
    // Without an open output the buffer is dropped. Otherwise it goes out stamped with the
    // millisecond clock.
    if (auto* output = openOutputLocked())
        output->sendTimed (buffer, millisecondClock());
}

void MidiPortManager::sendFramedSysex (const juce::MemoryBlock& body)
{
    // The message is the frame head, the device id, the body and the end byte. The id and each
    // body byte are masked to 7 bits, so 0x90 would go out as 0x10.
    std::vector<std::uint8_t> message (std::begin (InstrumentSysexHeader::frameHead),
                                       std::end (InstrumentSysexHeader::frameHead));
    message.reserve (body.getSize() + 6);
    message.push_back (deviceId & 0x7f);
    for (size_t i = 0; i < body.getSize(); ++i)
        message.push_back (static_cast<std::uint8_t> (body[i]) & 0x7f);
    message.push_back (InstrumentSysexHeader::sysexEnd);
    sendBytes (message.data(), static_cast<int> (message.size()));
}

void MidiPortManager::sendProgramSelect (int channel, int high, int low)
{
    const std::uint8_t body[] = {InstrumentSysexHeader::selectProgram, static_cast<std::uint8_t> (channel & 0x7f),
                                 static_cast<std::uint8_t> (high & 0x7f), static_cast<std::uint8_t> (low & 0x7f)};
    sendFramedSysex (juce::MemoryBlock (body, sizeof (body)));
}

// Out-of-range indices and entries with nothing open are ignored. Closing clears only the open
// flag; inputIndex and outputIndex keep their values.
void MidiPortManager::closeDevice (bool isInput, int index)
{
    std::unique_ptr<MidiPortSeam::InputPort> input;
    {
        const juce::ScopedLock sl (lock);
        auto& list = isInput ? inputList : outputList;
        if (! juce::isPositiveAndBelow (index, list.size()))
            return;

        auto* entry = list.getObjectPointerUnchecked (index);
        if (isInput)
        {
            if (entry->input == nullptr)
                return;
            // The input is moved out under the lock so that the stop below can run without holding
            // it.
            input = std::move (entry->input);
            inputOpen = 0;
        }
        else
        {
            if (entry->output == nullptr)
                return;
            entry->output.reset();
            outputOpen = 0;
        }
    }

    // Outside the lock: stopping waits for a running callback, which may be sending.
    if (input != nullptr)
    {
        input->stop();
        input.reset();
    }
}

void MidiPortManager::refreshDeviceList (bool isInput)
{
    ReleasedEntries released;
    {
        const juce::ScopedLock sl (lock);
        auto& list = isInput ? inputList : outputList;
        const auto ports = seam.listPorts (isInput);

        // The new list counts as unchanged only if it matches the old one in the same order, by
        // name and identifier. In that case the entries and their open devices are left alone.
        bool unchanged = ports.size() == list.size();
        for (int i = 0; unchanged && i < ports.size(); ++i)
            unchanged = list.getUnchecked (i)->matches (ports.getReference (i));
        if (unchanged)
            return;

        juce::ReferenceCountedArray<MidiDeviceListEntry> rebuilt;
        for (const auto& port : ports)
        {
            MidiDeviceListEntry::Ptr kept;
            for (int i = 0; i < list.size() && kept == nullptr; ++i)
                if (list.getUnchecked (i)->matches (port))
                    kept = list.removeAndReturn (i);
            rebuilt.add (kept != nullptr ? kept : MidiDeviceListEntry::Ptr (new MidiDeviceListEntry (port)));
        }

        // The rebuilt list follows the system's order. The old list now holds only the entries
        // that were not reused, and those move into released.
        released.swapWith (list);
        list.swapWith (rebuilt);
    }

    // Entries no longer listed go here, outside the lock; an open input among them is
    // stopped before it is deleted.
    for (auto* entry : released)
        if (entry->getReferenceCount() == 1 && entry->input != nullptr)
            entry->input->stop();
    // Dropping the references deletes the entries that no one else holds, together with their
    // devices.
    released.clear();
}

juce::StringArray MidiPortManager::systemNames (bool isInput)
{
    juce::StringArray names;
    for (const auto& port : seam.listPorts (isInput))
        names.add (port.name);
    return names;
}

// Resets the side's index and flag and takes a fresh name snapshot first, so a failed open leaves
// that side marked closed. An output is opened and published in one locked step. An input is
// published only after it has been started outside the lock.
bool MidiPortManager::openDevice (bool isInput, int deviceIndex, juce::MidiInputCallback* callback)
{
    std::unique_ptr<MidiPortSeam::InputPort> replacedInput;
    // The pointer keeps the entry alive after the lock is released, even if a refresh drops it
    // from the list meanwhile.
    MidiDeviceListEntry::Ptr entry;
    {
        const juce::ScopedLock sl (lock);
        auto& list = isInput ? inputList : outputList;

        if (isInput)
        {
            inputIndex = -1;
            inputOpen = 0;
            inputNames = systemNames (true);
        }
        else
        {
            outputNames = systemNames (false);
            outputIndex = -1;
            outputOpen = 0;
        }

        if (! juce::isPositiveAndBelow (deviceIndex, list.size()))
            return false;

        entry = list.getUnchecked (deviceIndex);
        if (! isInput)
        {
            // With an empty identifier or a failed open, an output the entry already holds is used
            // again.
            if (entry->identifier.isNotEmpty())
                if (auto fresh = seam.openOutput (entry->identifier))
                    entry->output = std::move (fresh);

            if (entry->output == nullptr)
                return false;
            outputOpen = 1;
            outputIndex = deviceIndex;
            return true;
        }

        // Without a callback no new input is opened, and an input the entry already holds is
        // started instead.
        if (entry->identifier.isNotEmpty() && callback != nullptr)
        {
            if (auto fresh = seam.openInput (entry->identifier, *callback))
            {
                replacedInput = std::move (entry->input);
                entry->input = std::move (fresh);
            }
        }
        if (entry->input == nullptr)
            return false;
    }

    // An input is stopped and started outside the lock: both take the input's callback
    // lock, which a running callback holds while it may be sending through this manager.
    if (replacedInput != nullptr)
    {
        replacedInput->stop();
        replacedInput.reset();
    }
    entry->input->start();

    // The lock is taken again only to publish the open input.
    const juce::ScopedLock sl (lock);
    inputOpen = 1;
    inputIndex = deviceIndex;
    return true;
}

// Passes straight to the seam without taking the manager's lock.
juce::Array<juce::MidiDeviceInfo> MidiPortManager::listSystemPorts (bool isInput)
{
    return seam.listPorts (isInput);
}
