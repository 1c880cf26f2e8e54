// The port choice of the state object: choosing an input or output by list index and
// opening a port of the port manager's list.

#include "link/MidiCntrState.h"
#include "link/MidiPortManager.h"

namespace
{
const char* const noPortName = "NONE";
constexpr int rememberedNameCount = 3; // input, output and the unused third name
} // namespace

void MidiCntrState::selectInputPort (int listIndex)
{
    selectPort (true, listIndex);
}

void MidiCntrState::selectOutputPort (int listIndex)
{
    selectPort (false, listIndex);
}

void MidiCntrState::selectPort (bool isInput, int listIndex)
{
    if (portManager == nullptr)
        return;
    auto& ports = *portManager;

    // the system's current list, with the names of its ports
    ports.refreshDeviceList (isInput);
    juce::StringArray names;
    int openIndex = -1;
    {
        const juce::ScopedLock sl (ports.lock);
        for (auto* entry : isInput ? ports.inputList : ports.outputList)
            names.add (entry->name);
        openIndex = isInput ? ports.inputIndex : ports.outputIndex;
    }

    while (portNames.size() < rememberedNameCount)
        portNames.add (noPortName);
    const int nameEntry = isInput ? 0 : 1;
    if (listIndex == 0)
        portNames.set (nameEntry, noPortName);
    else if (listIndex >= 1 && listIndex <= names.size())
        portNames.set (nameEntry, names[listIndex - 1]);

    if (openIndex >= 0)
        ports.closeDevice (isInput, openIndex);

    if (listIndex > 0)
    {
        ports.refreshDeviceList (isInput);
        openPort (isInput, listIndex - 1);
    }
    else
    {
        // "NONE": nothing is open, so no index may point at the closed port any more
        const juce::ScopedLock sl (ports.lock);
        (isInput ? ports.inputIndex : ports.outputIndex) = -1;
    }
}

void MidiCntrState::openPort (bool isInput, int deviceIndex)
{
    if (portManager != nullptr)
        portManager->openDevice (isInput, deviceIndex, isInput ? this : nullptr);
}

void MidiCntrState::reopenRememberedPort (bool isInput)
{
    if (portManager == nullptr)
        return;
    const auto remembered = portNames[isInput ? 0 : 1];
    int listIndex = 0;
    if (remembered.length() >= 3)
    {
        const auto ports = portManager->listSystemPorts (isInput);
        for (int i = 0; i < ports.size() && listIndex == 0; ++i)
            if (ports[i].name == remembered)
                listIndex = i + 1;
    }
    if (isInput && portManager->inputIndex >= 0)
        portManager->closeDevice (true, portManager->inputIndex);
    if (listIndex > 0)
    {
        portManager->refreshDeviceList (isInput);
        openPort (isInput, listIndex - 1);
    }
}
