/*
 * Keeps the settings list as one text of "^|" … "|^" items in the application's folder. load falls
 * back to the defaults when the path is a folder or the read fails, and writes the defaults first
 * when the file is missing. Otherwise it parses the text through cutItems and fromFileText. save
 * writes through AtomicFileWriter, or goes through load to recreate a default file when the file
 * has vanished.
 */
#include "link/SettingsFile.h"

#include "model/AtomicFileWriter.h"
#include "model/BankFilePaths.h"
#include "model/DataFolderFiles.h"

const char* const SettingsFile::fileName = "tavripvx7.dat";

namespace
{
const char* const kItemStart = "^|";
const char* const kItemEnd = "|^";
constexpr int kShortestText = 6;         // a text shorter than this counts as empty
constexpr size_t kLongestFile = 1 << 20; // read at most this much

// The defaults of every entry that is not "0".
struct DefaultEntry
{
    int index;
    const char* text;
};
constexpr DefaultEntry kDefaults[] = {
    {0, "1.0.0 - 0 0 0"}, {1, "-1"}, {2, "-1"}, {3, "-1"}, {4, "100"}, {6, ""}, {7, ""}, {8, "1"}, {47, "1"},
};

juce::String withCrLf (const juce::String& text)
{
    // Every kind of line break is first turned into "\n", so an existing "\r\n" is not doubled:
    // "a\r\nb\rc" becomes "a\r\nb\r\nc".
    return text.replace ("\r\n", "\n").replace ("\r", "\n").replace ("\n", "\r\n");
}
} // namespace

juce::StringArray SettingsFile::defaults()
{
    juce::StringArray list;
    // Every entry starts as "0"; kDefaults then overwrites the few indexes it lists, all below 55.
    for (int i = 0; i < readEntries; ++i)
        list.add ("0");
    for (const auto& d : kDefaults)
        list.set (d.index, d.text);
    return list;
}

juce::File SettingsFile::path()
{
    return applicationFolderFile (fileName);
}

int SettingsFile::entryNumber (const juce::String& entry)
{
    auto p = entry.getCharPointer();
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = (*p++ == '-');
    // Example: " -42x" skips the blank, takes the sign, reads 4 and 2 and stops at x, giving -42.
    // "abc" gives 0. "99999999999" saturates at 2147483647, and with a minus sign gives
    // -2147483647.
    juce::int64 value = 0;
    while (*p >= '0' && *p <= '9')
    {
        value = value * 10 + (*p++ - '0');
        if (value > std::numeric_limits<int>::max())
            value = std::numeric_limits<int>::max(); // saturate instead of wrapping
    }
    return (int)(negative ? -value : value);
}

juce::StringArray SettingsFile::cutItems (const juce::String& text)
{
    juce::StringArray items;
    if (text.length() < kShortestText)
        return items;
    int from = 0;
    for (;;)
    {
        const int start = text.indexOf (from, kItemStart);
        const int end = text.indexOf (from, kItemEnd);
        // The two markers are searched for separately from the same point, and the loop stops as
        // soon as either is missing.
        if (start < 0 || end <= 0)
            break;
        items.add (text.substring (start + 2, end));
        from = end + 1;
    }
    return items;
}

juce::StringArray SettingsFile::fromFileText (const juce::String& text)
{
    auto items = cutItems (text);
    juce::StringArray list;
    // A text of 2 items or fewer is not taken as a settings file. Example: 3 items give those 3
    // entries followed by 52 of "0"; 60 items are cut to the first 55.
    if (items.size() > 2)
    {
        for (int i = 0; i < items.size() && i < readEntries; ++i)
            list.add (items[i]);
    }
    else
    {
        list = defaults();
    }
    while (list.size() < readEntries)
        list.add ("0");
    return list;
}

void SettingsFile::load (juce::StringArray& settings)
{
    const auto file = path();
    if (file.isDirectory())
    {
        DataFolderFiles::noteWriteFailed (file);
        settings = defaults();
        return;
    }
    if (! file.existsAsFile())
    {
        settings = defaults();
        // The defaults just written are then read back by the same path an existing file takes.
        AtomicFileWriter::writeText (file, joinSettings (settings));
    }
    juce::MemoryBlock bytes;
    if (DataFolderFiles::read (file, bytes, kLongestFile) != DataFolderFiles::Result::read)
    {
        settings = defaults();
        return;
    }
    const auto text = juce::String::createStringFromData (bytes.getData(), (int)bytes.getSize());
    // A file that holds something but not the items of a settings file is kept aside before the
    // defaults are written to its name.
    if (! bytes.isEmpty() && cutItems (text).size() <= 2)
        DataFolderFiles::markUnreadable (file);
    settings = fromFileText (text);
}

bool SettingsFile::save (juce::StringArray& settings)
{
    const auto file = path();
    if (file.isDirectory())
    {
        settings = defaults();
        return false;
    }
    if (! file.existsAsFile())
    {
        // A save after the file was removed starts again from the defaults, as a first start does.
        load (settings);
        // load has replaced settings with the defaults; the result tells whether the recreated
        // file exists now.
        return file.existsAsFile();
    }
    return AtomicFileWriter::writeText (file, joinSettings (settings));
}

juce::String joinSettings (const juce::StringArray& settings)
{
    juce::String text;
    for (const auto& entry : settings)
        text << kItemStart << withCrLf (entry) << kItemEnd;
    return text;
}
