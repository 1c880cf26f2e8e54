// The state object's own files: settings, remembered port names and favourites.
#include "link/FavoritesBlock.h"
#include "link/MidiCntrState.h"
#include "link/MidiPortManager.h"
#include "link/PortsFile.h"
#include "link/SettingsFile.h"

void MidiCntrState::loadSaveSettings (int flag)
{
    if (flag == 0)
        SettingsFile::load (settings);
    else
        SettingsFile::save (settings);
}

void MidiCntrState::setDefaultSettings()
{
    settings = SettingsFile::defaults();
}

void MidiCntrState::loadPortsFile (int flag)
{
    PortsFile::loadOrSave (portNames, flag);
}

void MidiCntrState::savePortsFile()
{
    PortsFile::save (portNames);
}

void MidiCntrState::loadFavorites()
{
    favorites = FavoritesBlock::load();
}

//==============================================================================
// Port choice: a port chosen by its list index (0 "NONE", k the k-th port of the system's
// current list) becomes the open input or output and is remembered by name.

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
    const auto ports = portManager->listSystemPorts (isInput);
    const int entry = isInput ? 0 : 1;
    while (portNames.size() <= entry)
        portNames.add ("NONE");
    if (listIndex == 0)
        portNames.set (entry, "NONE");
    else if (listIndex > 0 && listIndex <= ports.size())
        portNames.set (entry, ports[listIndex - 1].name);

    const int open = isInput ? portManager->inputIndex : portManager->outputIndex;
    if (open >= 0)
        portManager->closeDevice (isInput, open);

    if (listIndex > 0)
    {
        portManager->refreshDeviceList (isInput);
        openPort (isInput, listIndex - 1);
    }
    else
    {
        // "NONE": the port stays closed.
        (isInput ? portManager->inputIndex : portManager->outputIndex) = -1;
        (isInput ? portManager->inputOpen : portManager->outputOpen) = 0;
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
