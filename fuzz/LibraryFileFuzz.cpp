// The arrangement library file: any bytes read as a library image, directly and as the file of an
// entry list. Invariants: no image makes more entries, or more bytes of entries, than its own size
// allows; the entries read, written and read again are the same entries and the same image; and
// an entry list saves and loads back the entries it read.
#include "librarian/DefaultLibrary.h"
#include "librarian/LibraryEntry.h"
#include "librarian/LibraryFile.h"
#include "librarian/LibraryLengthField.h"
#include "librarian/QelFile.h"
#include "support/FuzzSupport.h"

namespace
{
bool sameEntries (const std::vector<juce::MemoryBlock>& a, const std::vector<juce::MemoryBlock>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (! fuzzsupport::sameBytes (a[i], b[i]))
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    std::vector<juce::MemoryBlock> entries;
    if (! LibraryFile::read (data, size, entries))
    {
        fuzzsupport::require (entries.empty(), "an image that holds nothing leaves the entries alone");
        return 0;
    }
    size_t held = 0;
    for (auto& e : entries)
    {
        held += e.getSize();
        juce::ignoreUnused (getLibraryEntryName (e), getLibraryEntryPayload (e));
    }
    fuzzsupport::require (! entries.empty(), "a counted image gives entries");
    fuzzsupport::require (entries.size() <= size / LibraryLengthField::size + 1, "entries bounded by the image");
    fuzzsupport::require (held <= size, "entry bytes bounded by the image");

    const auto image = LibraryFile::write (entries);
    std::vector<juce::MemoryBlock> again;
    fuzzsupport::require (LibraryFile::read (image.getData(), image.getSize(), again), "written entries read back");
    fuzzsupport::require (sameEntries (entries, again), "entries written and read again");
    fuzzsupport::require (fuzzsupport::sameBytes (LibraryFile::write (again), image), "image written twice");

    // Through the entry list and its file, for one input length in eight (every save is flushed to
    // disk, which is slow).
    if (size % 8 != 0)
        return 0;
    const auto file = fuzzsupport::applicationFolder().getChildFile ("fuzz.vx7_arrlib");
    file.replaceWithData (data, size);
    QelFile list (file);
    fuzzsupport::require (list.loadFile (file), "library file loaded");
    fuzzsupport::require (sameEntries (list.getEntries(), entries), "the list holds the image's entries");
    list.setModified (true);
    fuzzsupport::require (list.saveFile (file), "library file saved");
    QelFile reloaded (file);
    fuzzsupport::require (reloaded.loadFile (file), "saved library file loaded");
    fuzzsupport::require (sameEntries (reloaded.getEntries(), entries), "library file saved and loaded again");
    return 0;
}

void writeFuzzSeeds()
{
    fuzzsupport::addSeed ("default", defaultLibraryImage());
    std::vector<juce::MemoryBlock> entries;
    entries.push_back (LibraryEntry::make ("First", juce::MemoryBlock (330, true)));
    entries.emplace_back();
    entries.push_back (LibraryEntry::make ("Third", {}));
    fuzzsupport::addSeed ("with_empty", LibraryFile::write (entries));
}
