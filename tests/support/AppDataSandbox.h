#pragma once

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

/** Points the user's application-data directory at a fresh temporary folder for as long
    as it lives (HOME is redirected, XDG_CONFIG_HOME cleared) and restores both after. The
    records of the folder's files (DataFolderFiles) start empty, without a seam, and are
    cleared again after. */
class AppDataSandbox
{
public:
    AppDataSandbox();
    ~AppDataSandbox();

    juce::File home() const { return homeDir; }
    /** $HOME/.config: the framework's user application-data directory here. */
    juce::File appDataDir() const;
    /** The application's own folder inside it (not created). */
    juce::File vx7Folder() const;

private:
    juce::File homeDir;
    juce::String oldHome, oldXdg;
    bool hadHome = false, hadXdg = false;
};

/** A test fixture with a fresh application-data folder per test. */
class AppDataTest : public ::testing::Test
{
protected:
    AppDataSandbox sandbox;
};
