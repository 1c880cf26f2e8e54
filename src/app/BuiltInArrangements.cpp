/*
 * Builds the built-in arrangement data byte by byte. makeRecord lays out one 300-byte record: the
 * name, sixteen big-endian program numbers, the globals and a fixed tail. presetFile wraps a
 * preset's record in an fxProgram file. recordBlock copies the record back out of each preset file
 * at recordOffset, then adds blank records, to fill the 64 slots. Because the record is read back
 * from the file, the stored records match what presetFile produces.
 */
#include "app/BuiltInArrangements.h"

namespace
{
// The record layout is the name in bytes 0-23, the programs in bytes 24-55 (16 channels of 2 bytes
// each) and the globals in bytes 56-66.
constexpr int nameLength = 24;
constexpr int programsOffset = 24;
constexpr int globalsOffset = 56;
constexpr int globalsSize = 11;

// Record bytes 56-66: rows 2304-2311 (multi, mode, the two AUX overrides).
constexpr std::array<juce::uint8, globalsSize> presetGlobals{0x00, 0x01, 0x01, 0x00, 0x00, 0x00,
                                                             0x00, 0x00, 0x00, 0x00, 0x00};
constexpr std::array<juce::uint8, globalsSize> blankGlobals{0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                            0x00, 0x7F, 0x00, 0x00, 0x40};

// Record bytes 67-299, the same in every built-in record: these bytes, every other one 0.
struct RecordByte
{
    int offset;
    juce::uint8 value;
};
constexpr RecordByte commonTail[] = {{69, 0x40},  {78, 0x6F},  {79, 0x22},  {80, 0x65},  {82, 0x1F}, {84, 0x14},
                                     {191, 0x7F}, {194, 0x40}, {207, 0x02}, {210, 0x2D}, {212, 0x31}};

const char* const blankName = "------------------------";

juce::MemoryBlock makeRecord (const juce::String& name, const std::array<int, 16>& programs,
                              const std::array<juce::uint8, globalsSize>& globals)
{
    // The block starts zero-filled, so every byte not set below stays 0.
    juce::MemoryBlock record ((size_t)BuiltInArrangements::recordSize, true);
    auto* bytes = static_cast<juce::uint8*> (record.getData());

    for (int i = 0; i < nameLength; ++i)
        bytes[i] = (juce::uint8) (i < name.length() ? name[i] : ' ');
    for (size_t ch = 0; ch < programs.size(); ++ch)
    {
        // The high byte comes first: program 739 on channel 2 goes to bytes 26 and 27 as 0x02,
        // 0xE3.
        bytes[programsOffset + 2 * ch] = (juce::uint8) ((programs[ch] >> 8) & 0xff);
        bytes[programsOffset + 2 * ch + 1] = (juce::uint8) (programs[ch] & 0xff);
    }
    for (int i = 0; i < globalsSize; ++i)
        bytes[globalsOffset + i] = globals[(size_t)i];
    for (const auto& b : commonTail)
        bytes[b.offset] = b.value;
    return record;
}

void appendBigEndian32 (juce::MemoryBlock& out, juce::uint32 value)
{
    const juce::uint8 b[] = {(juce::uint8) (value >> 24), (juce::uint8) (value >> 16), (juce::uint8) (value >> 8),
                             (juce::uint8)value};
    out.append (b, sizeof (b));
}

void appendText (juce::MemoryBlock& out, const char* text)
{
    out.append (text, std::strlen (text));
}
} // namespace

const std::array<BuiltInArrangements::Preset, BuiltInArrangements::presetCount> BuiltInArrangements::presets{{
    {"Starters", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
    {"Meat", {30, 739, 1951, 175, 397, 610, 515, 1077, 128, 706, 4, 277, 101, 777, 988, 115}},
    {"Potatoes", {148, 48, 1235, 1175, 130, 19, 108, 116, 145, 110, 253, 1513, 771, 1555, 33, 189}},
    {"Synths", {3, 528, 756, 777, 835, 926, 1082, 1319, 1322, 1435, 1430, 1501, 1616, 1651, 1658, 606}},
    {"Slow Pads", {1, 10, 287, 1247, 1268, 1275, 1749, 412, 580, 623, 651, 1243, 1276, 1748, 1280, 606}},
}};

juce::MemoryBlock BuiltInArrangements::presetFile (int index)
{
    if (index < 0 || index >= presetCount)
        return {};

    const auto& preset = presets[(size_t)index];
    juce::MemoryBlock file;
    appendText (file, "CcnK");
    // The count leaves out the first eight bytes: 389 - 8 = 381.
    appendBigEndian32 (file, presetFileSize - 8);
    appendText (file, "FPCh");
    appendBigEndian32 (file, 1);
    appendText (file, "Z431");
    appendBigEndian32 (file, 0x00010002);
    appendBigEndian32 (file, 2314);

    const auto record = makeRecord (preset.name, preset.programs, presetGlobals);
    file.append (record.getData(), nameLength); // the program name: the record's name field
    appendBigEndian32 (file, 0);                // and four zero bytes

    const char* const chunkTitle = "Z40xxPluginSettingsVersion100";
    // The chunk size is the title plus the record: 29 + 300 = 329.
    appendBigEndian32 (file, (juce::uint32) (std::strlen (chunkTitle) + recordSize));
    appendText (file, chunkTitle);
    file.append (record.getData(), record.getSize());

    // The parts add up to 389: 28 header bytes, 24 name bytes plus 4 zeros, 4 for the chunk size,
    // 29 of title and 300 of record.
    jassert ((int)file.getSize() == presetFileSize);
    return file;
}

juce::MemoryBlock BuiltInArrangements::blankRecord()
{
    std::array<int, 16> programs;
    programs.fill (1);
    return makeRecord (blankName, programs, blankGlobals);
}

juce::MemoryBlock BuiltInArrangements::recordBlock()
{
    // The records depend on nothing but the presets built into the program: made once.
    static const juce::MemoryBlock records = []
    {
        juce::MemoryBlock block;
        for (int slot = 0; slot < slotCount; ++slot)
        {
            if (slot < presetCount)
            {
                const auto file = presetFile (slot);
                // The 89 bytes before the record are skipped, so slots 0-4 hold the files' bytes
                // 89-388.
                block.append (static_cast<const char*> (file.getData()) + recordOffset, (size_t)recordSize);
            }
            else
            {
                const auto blank = blankRecord();
                block.append (blank.getData(), blank.getSize());
            }
        }
        return block;
    }();
    return records;
}
