#include "link/ChannelProgramParser.h"

#include "model/FxChainImage.h"
#include "model/ProgramImage.h"
#include "model/ProgramTexts.h"

#include <algorithm>

namespace
{
constexpr int rows = VirtualParameterTable::rowCount;
constexpr int headerSize = 4;           // 16-bit word, 16-bit record count
constexpr int minimumRecords = 20;      // header and records together
constexpr int assignmentHeaderSize = 4; // 16-bit word, 16-bit entry count
constexpr int minimumAssignments = 4;   // a shorter assignment list is not taken
constexpr int firstNamedSubsystem = 1, lastNamedSubsystem = 4;
constexpr int controllerCount = 128;
constexpr int bankSelectControllers[] = {0, 32};

/** Where a strip setting comes from in the program image. */
enum class Source
{
    imageValue,    // a value of the image, masked and shifted
    programNumber, // the program number itself
    programBank,   // program number / 128
    programInBank  // program number mod 128
};

struct StripSource
{
    int subId;
    Source source;
    int offset;
    ValueKind kind;
    int mask;
    int shift;
};

// clang-format off
constexpr StripSource stripSources[] = {
    { 0,  Source::imageValue,    ProgramImage::insertChainWord,  ValueKind::word,       0xffff, 0 },
    { 1,  Source::imageValue,    ProgramImage::insertOutputByte, ValueKind::byte,       0x01,   0 },
    { 3,  Source::imageValue,    ProgramImage::aux1ChainWord,    ValueKind::word,       0xffff, 0 },
    { 4,  Source::imageValue,    ProgramImage::aux1SendByte,     ValueKind::byte,       0x7f,   0 },
    { 5,  Source::imageValue,    ProgramImage::aux1SendByte,     ValueKind::byte,       0x80,   7 },
    { 6,  Source::imageValue,    ProgramImage::aux2ChainWord,    ValueKind::word,       0xffff, 0 },
    { 7,  Source::imageValue,    ProgramImage::aux2SendByte,     ValueKind::byte,       0x7f,   0 },
    { 8,  Source::imageValue,    ProgramImage::aux2SendByte,     ValueKind::byte,       0x80,   7 },
    { 9,  Source::imageValue,    ProgramImage::panByte,          ValueKind::signedByte, -1,     0 },
    { 10, Source::imageValue,    ProgramImage::levelByte,        ValueKind::signedByte, -1,     0 },
    { 11, Source::programNumber, 0, ValueKind::byte, 0, 0 },
    { 14, Source::programBank,   0, ValueKind::byte, 0, 0 },
    { 15, Source::programInBank, 0, ValueKind::byte, 0, 0 },
};
// clang-format on

struct SectionLists
{
    juce::Array<int>& ids;
    juce::Array<int>& values;
    juce::StringArray& names;
    int& count;
};

SectionLists programSection (VirtualParameterTable& t)
{
    return {t.programIds, t.programValues, t.programNames, t.programCount};
}

SectionLists chainSection (VirtualParameterTable& t, ChannelProgramParser::ChainSection section)
{
    switch (section)
    {
    case ChannelProgramParser::ChainSection::insert:
        return {t.insertIds, t.insertValues, t.insertNames, t.insertCount};
    case ChannelProgramParser::ChainSection::aux1:
        return {t.aux1Ids, t.aux1Values, t.aux1Names, t.aux1Count};
    case ChannelProgramParser::ChainSection::aux2:
        break;
    }
    return {t.aux2Ids, t.aux2Values, t.aux2Names, t.aux2Count};
}

/** list.set (index, value), without the call where the row exists. */
void put (juce::Array<int>& list, int index, int value)
{
    if (index < list.size())
        list.getRawDataPointer()[index] = value;
    else
        list.set (index, value);
}

/** Sets rows first .. rows - 1 of a list to 0, as set would. */
void clearFrom (juce::Array<int>& list, int first)
{
    if (list.size() >= rows)
        std::fill (list.begin() + first, list.begin() + rows, 0);
    else
        for (int i = first; i < rows; ++i)
            list.set (i, 0);
}

int bigEndian16 (const juce::uint8* p)
{
    return (p[0] << 8) | p[1];
}

/** Sets a name of a section list; a name that stays as it is is left alone, so an unchanged
    name costs no new string. */
void setName (juce::StringArray& names, int index, const ImageBytes& bytes, juce::int64 position, int length,
              RecordNamePool* pool)
{
    if (index < names.size() && textMatchesBytes (names[index], bytes, position, length))
        return;
    names.set (index,
               pool != nullptr ? pool->textOf (bytes, position, length) : textFromBytes (bytes, position, length));
}

void clearNamesFrom (juce::StringArray& names, int first)
{
    for (int i = first; i < rows; ++i)
        if (i >= names.size() || names[i].isNotEmpty())
            names.set (i, {});
}

/** Parses the records of a block (header first) into a section: at most the block's record
    count, at most 39, and only records that lie wholly in the block. */
void parseRecords (const ImageBytes& bytes, SectionLists section, RecordNamePool* pool)
{
    const int declared = bytes.u16 (2);
    int parsed = 0;
    juce::int64 position = headerSize;

    for (; parsed < declared && parsed < rows; ++parsed)
    {
        if (! bytes.contains (position, ProgramImage::recordHeaderSize))
            break;
        // The header lies in the block: its fields are read as they stand.
        const auto* header = bytes.data() + position;
        const int textLength = bigEndian16 (header + 6);
        const auto textPosition = position + ProgramImage::recordHeaderSize;
        if (textLength > 0 && ! bytes.contains (textPosition, textLength))
            break;

        const int value = bigEndian16 (header + 4);
        put (section.ids, parsed, bigEndian16 (header + 2)); // the id's low 16 bits
        put (section.values, parsed, value >= 128 ? -1 : value);
        setName (section.names, parsed, bytes, textPosition, textLength, pool);
        position = textPosition + textLength;
    }

    section.count = parsed;
    clearNamesFrom (section.names, parsed);
}

void clearRecords (SectionLists section)
{
    section.count = 0;
    clearNamesFrom (section.names, 0);
}

/** Parses the assignment list that starts at listStart (-1: none) into the table: every
    entry that lies wholly in the image, at most 39. A list of fewer than four such entries is
    not taken: it leaves no rows. The rows past the entries taken are cleared. */
void parseAssignments (const ImageBytes& image, juce::int64 listStart, VirtualParameterTable& table)
{
    int parsed = 0;
    if (listStart >= 0 && image.contains (listStart, assignmentHeaderSize))
    {
        const auto first = listStart + assignmentHeaderSize;
        const auto inImage = juce::jlimit ((juce::int64)0, (juce::int64)rows,
                                           (image.size() - first) / ProgramImage::assignmentEntrySize);
        int entries = juce::jlimit (0, (int)inImage, (int)image.s16 (listStart + 2));
        if (entries < minimumAssignments)
            entries = 0;
        for (; parsed < entries; ++parsed)
        {
            const auto entry = first + (juce::int64)ProgramImage::assignmentEntrySize * parsed;
            const auto* e = reinterpret_cast<const juce::int8*> (image.data() + entry);
            put (table.assignmentSubsystems, parsed, e[0]);
            put (table.assignmentIds, parsed, e[1]);
            put (table.assignmentValues, parsed, e[2]);
            put (table.assignmentControllers, parsed, e[3]);
        }
    }
    table.assignmentCount = parsed;
    for (auto* list :
         {&table.assignmentSubsystems, &table.assignmentIds, &table.assignmentValues, &table.assignmentControllers})
        clearFrom (*list, parsed);
}
} // namespace

std::vector<ChannelProgramParser::StripValue> ChannelProgramParser::stripValues (const ImageBytes& image, int program)
{
    std::vector<StripValue> result;
    result.reserve (std::size (stripSources));
    for (const auto& s : stripSources)
    {
        int value = 0;
        switch (s.source)
        {
        case Source::imageValue:
            value = (image.read (s.offset, s.kind) & s.mask) >> s.shift;
            break;
        case Source::programNumber:
            value = program;
            break;
        case Source::programBank:
            value = program / 128;
            break;
        case Source::programInBank:
            value = program % 128;
            break;
        }
        result.push_back ({s.subId, value});
    }
    return result;
}

void ChannelProgramParser::parseProgramBlock (const ImageBytes& image, VirtualParameterTable& table,
                                              RecordNamePool* pool)
{
    // Every parse leaves the program's own rows only: what the block does not hold reads empty.
    auto section = programSection (table);
    const ProgramImage program (image);
    const auto start = program.virtualBlockStart();
    if (start < 0 || image.size() <= start + 3)
    {
        clearRecords (section);
        parseAssignments (image, -1, table);
        return;
    }

    // The extent of the records, measured record by record; never past the image.
    const int declared = image.u16 (start + 2);
    juce::int64 end = start + headerSize;
    for (int i = 0; i < declared && end < image.size(); ++i)
        end += ProgramImage::recordHeaderSize + image.u16 (end + 6);

    if (declared > 0 && end - start >= minimumRecords)
        parseRecords (image.slice (start, end - start), section, pool);
    else
        clearRecords (section);

    // The assignment list after the records, when it holds four entries or more.
    parseAssignments (image, end, table);
}

void ChannelProgramParser::parseChainBlock (const juce::MemoryBlock& block, ChainSection section,
                                            VirtualParameterTable& table)
{
    parseChainBytes (ImageBytes (block), section, table);
}

void ChannelProgramParser::parseChainBytes (const ImageBytes& block, ChainSection section, VirtualParameterTable& table,
                                            RecordNamePool* pool)
{
    // A chain without a readable block has no rows.
    auto lists = chainSection (table, section);
    if (block.size() >= minimumRecords)
        parseRecords (block, lists, pool);
    else
        clearRecords (lists);
}

std::vector<ChannelProgramParser::ControllerName>
ChannelProgramParser::controllerNames (const VirtualParameterTable& table)
{
    bool taken[controllerCount] = {};
    for (int c : bankSelectControllers)
        taken[c] = true;

    std::vector<ControllerName> result;
    const int count = juce::jmin (table.assignmentCount, rows);
    result.reserve ((size_t)juce::jmax (0, count));
    for (int i = 0; i < count; ++i)
    {
        const int controller = table.assignmentControllers[i];
        if (controller < 0 || controller >= controllerCount)
            continue;
        const int subsystem = table.assignmentSubsystems[i];
        if (subsystem < firstNamedSubsystem || subsystem > lastNamedSubsystem || taken[controller])
            continue;

        taken[controller] = true;
        result.push_back ({controller, table.getAssignmentName (i), table.assignmentValues[i], subsystem});
    }
    return result;
}

juce::MemoryBlock ChannelProgramParser::chainParameterBlock (const ImageBytes& chain)
{
    const auto block = chainParameterBytes (chain);
    return juce::MemoryBlock (block.data(), (size_t)block.size());
}

ImageBytes ChannelProgramParser::chainParameterBytes (const ImageBytes& chain)
{
    const FxChainImage image (chain);
    if (image.findEffectListStart() < 0)
        return {};
    const int end = image.effectListEnd();
    return chain.slice (end, image.parameterBlockSize (end));
}
