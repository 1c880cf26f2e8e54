// The state object's own files: settings, remembered port names and favourites.
#include "link/FavoritesBlock.h"
#include "link/MidiCntrState.h"
#include "link/MidiPortManager.h"
#include "link/PortsFile.h"
#include "link/SettingsFile.h"

void MidiCntrState::loadSaveSettings (int flag)
{
    // Any flag other than 0 writes the settings.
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
    const auto now = FavoritesBlock::stamp();
    // The file is read again when there is no stamp yet, the stamp has changed, or the block is
    // not FavoritesBlock::size bytes long.
    if (favoritesStamp.has_value() && *favoritesStamp == now && favorites.getSize() == (size_t)FavoritesBlock::size)
        return;
    favorites = FavoritesBlock::load();
    favoritesStamp = now;
}

bool MidiCntrState::saveFavorites()
{
    // After a failed write the stamp keeps its old value, so the next loadFavorites sees the file
    // as unchanged and keeps the unsaved favourites in memory.
    if (! FavoritesBlock::save (favorites))
        return false;
    favoritesStamp = FavoritesBlock::stamp();
    return true;
}
