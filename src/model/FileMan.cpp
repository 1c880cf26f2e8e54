#include "model/FileMan.h"

namespace
{
struct DialogMode
{
    int mode;
    const char* title;
    const char* filter;
};

// Modes 8 to 11 open and 108 to 111 save the same four file types; each mode appears once, so
// applyMode leaves a single filter.
const DialogMode dialogModes[] = {
    {8, "Load Arrangement", "*.vx7_arr"},    {9, "Load Arrangements", "*.vx7_arrlib"},
    {10, "Load Arrangement Bank", "*.fxb"},  {11, "Load VST Program", "*.fxp"},
    {108, "Save Arrangement", "*.vx7_arr"},  {109, "Save Arrangements", "*.vx7_arrlib"},
    {110, "Save Arrangement Bank", "*.fxb"}, {111, "Save VST Program", "*.fxp"},
};

constexpr int longestAppendedExtension = 2;

FileMan::DialogStandIn& dialogStandIn()
{
    static FileMan::DialogStandIn standIn;
    return standIn;
}

juce::File appDataDirectory()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
}
} // namespace

FileMan::FileMan() = default;
FileMan::~FileMan() = default;

void FileMan::applyMode (int mode)
{
    filters.clear();
    for (auto& m : dialogModes)
        if (m.mode == mode)
        {
            filters.add (m.filter);
            title = m.title;
        }
}

juce::String FileMan::buildPattern (bool opening) const
{
    auto pattern = filters.joinIntoString (";");
    if (opening)
        pattern << ";";
    return pattern;
}

juce::String FileMan::finalSavePath (const juce::String& chosenPath) const
{
    const auto name = chosenPath.fromLastOccurrenceOf ("/", false, false);
    const auto extension = name.containsChar ('.') ? name.fromLastOccurrenceOf (".", true, false) : juce::String();
    // Example: "/a/song" has no extension and "/a/song.x" has ".x" (2 characters), so mode 108
    // gives "/a/song.vx7_arr" and "/a/song.x.vx7_arr"; "/a/song.fxb" (4 characters) is kept as
    // chosen.
    if (extension.length() > longestAppendedExtension || filters.isEmpty())
        return chosenPath;
    return chosenPath + filters[0].fromFirstOccurrenceOf ("*", false, false);
}

bool FileMan::needsOverwriteQuestion (const juce::String& chosenPath, const juce::String& finalPath)
{
    return finalPath != chosenPath && juce::File (finalPath).exists();
}

void FileMan::setDialogStandIn (DialogStandIn standIn)
{
    dialogStandIn() = std::move (standIn);
}

bool FileMan::browseForFile (int direction, int mode, const juce::String& defaultFileName)
{
    applyMode (mode);
    const bool opening = direction == openDirection;
    if (auto& standIn = dialogStandIn())
    {
        juce::String chosen;
        if (! standIn (direction, mode, defaultFileName, chosen))
            return false;
        path = opening ? chosen : finalSavePath (chosen);
        return true;
    }
    const auto pattern = buildPattern (opening);

    if (opening)
    {
        auto chooser = std::make_unique<juce::FileChooser> (title, appDataDirectory(), pattern);
        if (! chooser->browseForFileToOpen())
            return false;
        path = chooser->getResult().getFullPathName();
        return true;
    }

    auto chooser =
        std::make_unique<juce::FileChooser> (title, appDataDirectory().getChildFile (defaultFileName), pattern);
    if (! chooser->browseForFileToSave (true))
        return false;
    const auto chosen = chooser->getResult().getFullPathName();
    chooser.reset();

    // The dialog asked about the path it returned; a file at the path with the extension
    // appended must be confirmed as well.
    const auto finalPath = finalSavePath (chosen);
    // Asked only when an extension was appended and a file with the extended name exists; Cancel
    // leaves path unchanged.
    if (needsOverwriteQuestion (chosen, finalPath) &&
        ! juce::AlertWindow::showOkCancelBox (juce::MessageBoxIconType::WarningIcon, "File already exists",
                                              "There's already a file called: " + finalPath +
                                                  "\n\nAre you sure you want to overwrite it?",
                                              "Overwrite", "Cancel"))
        return false;
    path = finalPath;
    return true;
}
