// The single-arrangement preset file: any bytes read as an arrangement file. Invariants: a file
// is taken only with the whole program state after its magic, which lies in its first 300
// bytes; the record found, written as a file and read again, is the same record, and the file
// has its fixed size.
#include "librarian/ArrangementFxpFile.h"
#include "link/PlugBank.h"
#include "link/ProgramStateBlob.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const juce::MemoryBlock image (data, size);
    juce::MemoryBlock record;
    if (! ArrangementFxpFile::read (image, record))
    {
        fuzzsupport::require (record.getSize() == 0, "a refused file leaves the record alone");
        return 0;
    }
    fuzzsupport::require (size >= 300, "no file under 300 bytes is taken");
    fuzzsupport::require (record.getSize() == (size_t)PlugBank::recordSize, "a whole record");
    const auto file = ArrangementFxpFile::build (record);
    fuzzsupport::require (file.getSize() == (size_t)ArrangementFxpFile::size, "the file's fixed size");
    juce::MemoryBlock again;
    fuzzsupport::require (ArrangementFxpFile::read (file, again), "a written arrangement file reads back");
    fuzzsupport::require (fuzzsupport::sameBytes (again, record), "record written and read again");
    return 0;
}

void writeFuzzSeeds()
{
    juce::MemoryBlock record (PlugBank::recordSize, true);
    PlugBank::writeName (static_cast<juce::uint8*> (record.getData()), "Starters");
    const auto file = ArrangementFxpFile::build (record);
    fuzzsupport::addSeed ("fxp", file);
    fuzzsupport::addSeed (
        "state", juce::MemoryBlock (static_cast<const char*> (file.getData()) + 60, (size_t)ProgramStateBlob::size));
}
