// The settings file "tavripvx7.dat": any bytes as the file, read into the list; the list written
// and read again gives the same list.
#include "link/SettingsFile.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    fuzzsupport::applicationFolder();
    SettingsFile::path().replaceWithData (data, size);
    juce::StringArray settings;
    SettingsFile::load (settings);
    fuzzsupport::require (settings.size() >= SettingsFile::readEntries, "55 entries read");
    for (auto& entry : settings)
        juce::ignoreUnused (SettingsFile::entryNumber (entry));
    juce::ignoreUnused (SettingsFile::fromFileText (juce::String::createStringFromData (data, (int)size)));

    // Entries that hold the separators, or control characters (line breaks are written as CR LF,
    // a zero byte ends the text), cannot come back as they were: compare the rest.
    bool plain = true;
    for (auto& entry : settings)
        plain = plain &&
                ! entry.containsAnyOf ("\r\n\t\x01\x02\x03\x04\x05\x06\x07\x08\x0b\x0c\x0e\x0f\x10\x11\x12\x13\x14\x15"
                                       "\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f") &&
                ! entry.contains ("^|") && ! entry.contains ("|^") && ! entry.endsWithChar ('|') &&
                ! entry.startsWithChar ('^');
    if (SettingsFile::save (settings) && plain)
    {
        juce::StringArray again;
        SettingsFile::load (again);
        again.removeRange (settings.size(), again.size());
        fuzzsupport::require (again == settings, "settings written and read again");
    }
    return 0;
}

void writeFuzzSeeds()
{
    auto defaults = SettingsFile::defaults();
    fuzzsupport::addSeed ("defaults", juce::MemoryBlock (joinSettings (defaults).toRawUTF8(),
                                                         joinSettings (defaults).getNumBytesAsUTF8()));
    fuzzsupport::addSeed ("two", juce::MemoryBlock ("^|1|^^|2|^", 10));
}
