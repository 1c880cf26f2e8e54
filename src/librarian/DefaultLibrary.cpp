/*
 * Builds the built-in library image from a fixed table of arrangements. Each table row becomes a
 * zero-filled record holding its name, the sixteen channel programs, the current multi and program
 * mode. That record is wrapped in a program state, and the state is stored as a library entry
 * under the same name. All entries are then written out as one library file image.
 */
#include "librarian/DefaultLibrary.h"

#include "librarian/ArrangementPrograms.h"
#include "librarian/LibraryEntry.h"
#include "librarian/LibraryFile.h"
#include "link/PlugBank.h"
#include "link/ProgramStateBlob.h"

#include <vector>

namespace
{
// One built-in arrangement: its name, and the program number of each MIDI channel.
struct DefaultArrangement
{
    const char* name;
    int programs[ArrangementPrograms::numChannels]; // channel 1 first
};

// Every program is one of the factory program bank.
constexpr DefaultArrangement defaultArrangements[] = {
    {"Starters", {30, 739, 1951, 175, 397, 610, 515, 1077, 128, 706, 4, 277, 101, 777, 988, 115}},
    {"Potatoes", {148, 48, 1235, 1175, 130, 19, 108, 116, 145, 110, 253, 1513, 771, 1555, 33, 189}},
    {"Meat", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
    {"Synths", {528, 756, 835, 926, 1082, 1319, 1322, 1435, 1430, 1501, 1616, 1651, 1658, 3, 606, 1}},
    {"Slow Pads", {287, 1247, 1268, 1275, 1749, 412, 580, 623, 651, 1243, 1276, 1748, 1280, 606, 10, 1}},
};

// The multi written into every built-in record.
constexpr int currentMulti = 1;

juce::MemoryBlock recordOf (const DefaultArrangement& a)
{
    // Zero-filled, so every byte not written below stays zero.
    juce::MemoryBlock record ((size_t)PlugBank::recordSize, true);
    auto* r = static_cast<juce::uint8*> (record.getData());
    PlugBank::writeName (r, a.name);
    for (int ch = 0; ch < ArrangementPrograms::numChannels; ++ch)
        ArrangementPrograms::setProgram (r, ch, a.programs[ch]);
    ArrangementPrograms::setCurrentMulti (r, currentMulti);
    ArrangementPrograms::setMode (r, ArrangementPrograms::programMode);
    return record;
}
} // namespace

juce::MemoryBlock defaultLibraryImage()
{
    std::vector<juce::MemoryBlock> entries;
    for (const auto& a : defaultArrangements)
    {
        juce::MemoryBlock state;
        ProgramStateBlob::append (recordOf (a), state);
        // The entry's name is the same table name that recordOf wrote into the record.
        entries.push_back (LibraryEntry::make (a.name, state));
    }
    return LibraryFile::write (entries);
}
