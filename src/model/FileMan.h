#pragma once

#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>

/** The file-dialog wrapper through which the user picks arrangement, library and preset files:
    modal open and save dialogs by mode, and the path of the file chosen. */
class FileMan : public juce::Component
{
public:
    static constexpr int openDirection = 98;
    static constexpr int saveDirection = 99;

    FileMan();
    ~FileMan() override;

    /** Shows a modal dialog (direction 98 opens, any other saves) for the mode's file type and
        waits. True when the user chose a file: path then holds its full path (for a save, with
        the mode's extension appended when the chosen one has at most one letter). False when the
        user cancelled or declined to overwrite: path keeps what it held. */
    bool browseForFile (int direction, int mode, const juce::String& defaultFileName);

    /** Empties the filters, then sets the mode's filter and title; an unknown mode sets no filter
        and leaves the title. */
    void applyMode (int mode);
    /** The dialog's pattern: the filters joined with ";", with a ";" appended when opening. */
    juce::String buildPattern (bool opening) const;
    /** A chosen save path with the first filter's extension appended when the path's own
        extension (from its last "." after its last "/", the dot included) is at most 2
        characters long. */
    juce::String finalSavePath (const juce::String& chosenPath) const;
    /** Whether the final path must be confirmed: it differs from the path the dialog confirmed
        and a file already exists there. */
    static bool needsOverwriteQuestion (const juce::String& chosenPath, const juce::String& finalPath);

    /** What stands in for the modal dialog (tests): called with the direction, the mode (already
        applied) and the default name; true with the chosen full path as the user's choice, false
        as a cancel. A save's path then takes the mode's extension as from the dialog; no overwrite
        question is asked. */
    using DialogStandIn =
        std::function<bool (int direction, int mode, const juce::String& defaultFileName, juce::String& chosenPath)>;
    /** Makes every FileMan use the stand-in (an empty one: the real dialog again). Message thread. */
    static void setDialogStandIn (DialogStandIn standIn);

    juce::String path;
    juce::String title;
    juce::StringArray filters;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FileMan)
};
