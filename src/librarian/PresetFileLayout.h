#pragma once

#include <juce_core/juce_core.h>

/** The byte layouts of the preset files: the arrangement bank file (".fxb", a bank with an
    opaque chunk) and the single-arrangement file (".fxp", a program with an opaque chunk), both
    in the VST 2 preset-file format, big-endian. One table per header drives the writers; the
    readers do not parse the headers, they look for the state's magic text instead. */
namespace PresetFileLayout
{
/** A four-character code as a big-endian 32-bit number. */
constexpr juce::uint32 fourCC (const char (&c)[5])
{
    return ((juce::uint32) (juce::uint8)c[0] << 24) | ((juce::uint32) (juce::uint8)c[1] << 16) |
           ((juce::uint32) (juce::uint8)c[2] << 8) | (juce::uint32) (juce::uint8)c[3];
}

enum class FieldKind
{
    constant,    // a 32-bit number
    restSize,    // the file's size less the 8 bytes of the magic and this field
    zero,        // reserved bytes
    programName, // the first 23 bytes of the arrangement record, '-', zeros
    chunkSize,   // the size of the chunk that follows the header
};

struct Field
{
    int offset;
    int size;
    FieldKind kind;
    juce::uint32 value;
};

/** The largest bank or arrangement file read: both have fixed sizes of a few KB (a host may
    add a little), so anything near this is no preset file. */
constexpr size_t largestFile = (size_t)4 << 20;

constexpr juce::uint32 chunkMagic = fourCC ("CcnK");
constexpr juce::uint32 bankKind = fourCC ("FBCh");
constexpr juce::uint32 programKind = fourCC ("FPCh");
constexpr juce::uint32 formatVersion = 1;
constexpr juce::uint32 fxId = fourCC ("Z440");
constexpr juce::uint32 fxVersion = 0x00010000;
constexpr juce::uint32 numPrograms = 64;
constexpr juce::uint32 numParameters = 2314;

/** The bank file's header; the chunk (the bank state) follows at bankChunkOffset. */
constexpr Field bankHeader[] = {
    {0, 4, FieldKind::constant, chunkMagic},   {4, 4, FieldKind::restSize, 0},
    {8, 4, FieldKind::constant, bankKind},     {12, 4, FieldKind::constant, formatVersion},
    {16, 4, FieldKind::constant, fxId},        {20, 4, FieldKind::constant, fxVersion},
    {24, 4, FieldKind::constant, numPrograms}, {28, 128, FieldKind::zero, 0},
    {156, 4, FieldKind::chunkSize, 0},
};
constexpr int bankChunkOffset = 160;

/** The arrangement file's header; the chunk (a program state) follows at programChunkOffset. */
constexpr Field programHeader[] = {
    {0, 4, FieldKind::constant, chunkMagic},
    {4, 4, FieldKind::restSize, 0},
    {8, 4, FieldKind::constant, programKind},
    {12, 4, FieldKind::constant, formatVersion},
    {16, 4, FieldKind::constant, fxId},
    {20, 4, FieldKind::constant, fxVersion},
    {24, 4, FieldKind::constant, numParameters},
    {28, 28, FieldKind::programName, 0},
    {56, 4, FieldKind::chunkSize, 0},
};
constexpr int programChunkOffset = 60;

/** The program-name field: this many bytes of the record's name, then the mark. */
constexpr int programNameBytes = 23;
constexpr char programNameMark = '-';

/** The readers look for the bank state's magic within this many leading bytes of a bank file,
    and for the program state's magic within this many of an arrangement file, which must hold
    at least as many bytes. */
constexpr int bankMagicSearch = 200;
constexpr int programMagicSearch = 300;
constexpr int smallestProgramFile = 300;

/** Builds a file: the header of the table, then the chunk. record gives the program name's
    bytes (programName fields only). */
template <size_t N>
juce::MemoryBlock build (const Field (&header)[N], int chunkOffset, const juce::MemoryBlock& chunk,
                         const juce::MemoryBlock& record = {})
{
    const auto total = (size_t)chunkOffset + chunk.getSize();
    juce::MemoryBlock file (total, true);
    auto* p = static_cast<juce::uint8*> (file.getData());
    auto put32 = [p] (int at, juce::uint32 v)
    {
        for (int i = 0; i < 4; ++i)
            p[at + i] = (juce::uint8) (v >> (24 - 8 * i));
    };
    for (const auto& f : header)
    {
        switch (f.kind)
        {
        case FieldKind::constant:
            put32 (f.offset, f.value);
            break;
        case FieldKind::restSize:
            put32 (f.offset, (juce::uint32) (total - 8));
            break;
        case FieldKind::chunkSize:
            put32 (f.offset, (juce::uint32)chunk.getSize());
            break;
        case FieldKind::zero:
            break;
        case FieldKind::programName:
        {
            const auto n = juce::jmin ((size_t)programNameBytes, record.getSize());
            if (n > 0)
                memcpy (p + f.offset, record.getData(), n);
            p[f.offset + programNameBytes] = (juce::uint8)programNameMark;
            break;
        }
        }
    }
    if (chunk.getSize() > 0)
        memcpy (p + chunkOffset, chunk.getData(), chunk.getSize());
    return file;
}
} // namespace PresetFileLayout
