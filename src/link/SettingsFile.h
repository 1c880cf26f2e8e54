#pragma once

#include <juce_core/juce_core.h>

/** The settings file "tavripvx7.dat": a list of setting texts, each written as "^|" text "|^"
    with nothing between entries. 55 entries are read back; a running system holds 87 (32 are
    appended at start) and writes them all. */
class SettingsFile
{
public:
    static constexpr int readEntries = 55;
    static constexpr int appendedAtStart = 32;
    static constexpr int markerEntry = 10;
    static constexpr int markerValue = 333;
    static constexpr int channelEntry = 42;
    static constexpr int midiSyncEntry = 43;

    static const char* const fileName; // "tavripvx7.dat"

    /** The 55 default entries. */
    static juce::StringArray defaults();

    /** Reads the file into the list (created with the defaults when it does not exist). */
    static void load (juce::StringArray& settings);

    /** Writes the list to the file, replacing it; returns false when nothing was written. */
    static bool save (juce::StringArray& settings);

    /** The items of a file text, in order (every item found, not cut to 55). */
    static juce::StringArray cutItems (const juce::String& text);

    /** The list a file text gives: its first 55 items, or the defaults when it holds 2 items
        or fewer; then filled with "0" up to 55 entries. */
    static juce::StringArray fromFileText (const juce::String& text);

    /** The number of an entry: optional leading blanks and sign, then decimal digits up to the
        first other character; 0 without leading digits. */
    static int entryNumber (const juce::String& entry);

    /** The file's full path in the application's folder. */
    static juce::File path();
};

/** The file text of a settings list: "^|" entry "|^" for each entry, line breaks as CR LF. */
juce::String joinSettings (const juce::StringArray& settings);
