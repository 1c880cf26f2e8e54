// The state object's own files: settings, remembered port names and favourites.
#include "link/FavoritesBlock.h"
#include "link/MidiCntrState.h"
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
