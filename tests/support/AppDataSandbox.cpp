/*
 * Saves HOME and XDG_CONFIG_HOME, points HOME at a new temporary directory for the sandbox's
 * lifetime, then restores the saved values and deletes that directory on destruction. The
 * application-data paths are all derived from that directory.
 */
#include "support/AppDataSandbox.h"

#include "model/DataFolderFiles.h"

#include <cstdlib>

AppDataSandbox::AppDataSandbox()
{
    if (const char* h = std::getenv ("HOME"))
    {
        hadHome = true;
        oldHome = h;
    }
    if (const char* x = std::getenv ("XDG_CONFIG_HOME"))
    {
        hadXdg = true;
        oldXdg = x;
    }

    // createTempFile only picks an unused name in the temp folder; the directory itself is made on
    // the next line.
    homeDir = juce::File::createTempFile ("vx7home");
    homeDir.createDirectory();
    setenv ("HOME", homeDir.getFullPathName().toRawUTF8(), 1);
    // With XDG_CONFIG_HOME unset, the user config directory falls back to HOME/.config, which
    // appDataDir relies on.
    unsetenv ("XDG_CONFIG_HOME");
    DataFolderFiles::reset(); // a new folder is a new run: nothing recorded, no seam
}

AppDataSandbox::~AppDataSandbox()
{
    if (hadHome)
        setenv ("HOME", oldHome.toRawUTF8(), 1);
    else
        unsetenv ("HOME");
    // A variable that was unset before stays unset, because the constructor already removed it.
    if (hadXdg)
        setenv ("XDG_CONFIG_HOME", oldXdg.toRawUTF8(), 1);
    homeDir.deleteRecursively();
    DataFolderFiles::reset();
}

juce::File AppDataSandbox::appDataDir() const
{
    return homeDir.getChildFile (".config");
}

juce::File AppDataSandbox::vx7Folder() const
{
    return appDataDir().getChildFile ("Quessa VX 7");
}
