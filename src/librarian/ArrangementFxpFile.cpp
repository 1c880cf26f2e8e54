#include "librarian/ArrangementFxpFile.h"

#include "librarian/PresetFileLayout.h"
#include "link/ProgramStateBlob.h"
#include "model/findTextInData.h"

namespace
{
const char* const programMagic = "VX7___PluginSettings";
} // namespace

juce::MemoryBlock ArrangementFxpFile::build (const juce::MemoryBlock& record)
{
    juce::MemoryBlock state;
    ProgramStateBlob::append (record, state);
    return PresetFileLayout::build (PresetFileLayout::programHeader, PresetFileLayout::programChunkOffset, state,
                                    record);
}

bool ArrangementFxpFile::read (const juce::MemoryBlock& image, juce::MemoryBlock& record)
{
    if (image.getSize() < (size_t)PresetFileLayout::smallestProgramFile)
        return false;
    const int at = findTextInData (programMagic, image, PresetFileLayout::programMagicSearch);
    if (at < 0 || image.getSize() - (size_t)at < (size_t)ProgramStateBlob::size)
        return false;
    record = juce::MemoryBlock (static_cast<const char*> (image.getData()) + at + ProgramStateBlob::headerSize,
                                (size_t)(ProgramStateBlob::size - ProgramStateBlob::headerSize));
    return true;
}
