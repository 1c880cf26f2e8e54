/*
 * Packs table values into fixed-size slot records and unpacks them again. Each record holds a name
 * in its first bytes, then fields at bytes 24 to 66 stored as big-endian 16-bit words or single
 * bytes. Encode and decode both pass through currentRecord, so the bytes that neither step writes
 * carry over from the last record.
 */
#include "link/PlugBank.h"

#include "link/ParameterTable.h"

namespace
{
enum class FieldWidth
{
    word, // unsigned 16-bit, big-endian
    byte  // low 8 bits written, read back as a signed byte
};

// One packed field: its offset in the record, the table row it carries and its width. The first 16
// entries are the program rows of the channels (16 × channel + 11).
struct RecordField
{
    int offset;
    int row;
    FieldWidth width;
};

// Bytes 24 to 66 of an ArrangementRecord and the rows they carry.
constexpr RecordField recordFields[] = {
    {24, 11, FieldWidth::word},
    {26, 27, FieldWidth::word},
    {28, 43, FieldWidth::word},
    {30, 59, FieldWidth::word},
    {32, 75, FieldWidth::word},
    {34, 91, FieldWidth::word},
    {36, 107, FieldWidth::word},
    {38, 123, FieldWidth::word},
    {40, 139, FieldWidth::word},
    {42, 155, FieldWidth::word},
    {44, 171, FieldWidth::word},
    {46, 187, FieldWidth::word},
    {48, 203, FieldWidth::word},
    {50, 219, FieldWidth::word},
    {52, 235, FieldWidth::word},
    {54, 251, FieldWidth::word},
    {56, ParameterTable::currentMultiRow, FieldWidth::word},
    {58, ParameterTable::modeRow, FieldWidth::byte},
    {59, ParameterTable::aux1OverrideChainRow, FieldWidth::word},
    {61, ParameterTable::aux1OverrideOnRow, FieldWidth::byte},
    {62, ParameterTable::aux1OverrideModRow, FieldWidth::byte},
    {63, ParameterTable::aux2OverrideChainRow, FieldWidth::word},
    {65, ParameterTable::aux2OverrideOnRow, FieldWidth::byte},
    {66, ParameterTable::aux2OverrideModRow, FieldWidth::byte},
};

// Character codes 20 to 159 are stored as they are; any other character becomes a space (32).
juce::uint8 recordCharacterCode (juce::juce_wchar c) noexcept
{
    return (c >= 20 && c <= 159) ? (juce::uint8)c : (juce::uint8)32;
}
} // namespace

PlugBank::PlugBank() = default;

PlugBank::~PlugBank()
{
    recordBlock.reset();
    currentRecord.reset();
}

bool PlugBank::hasSlot (int slot) const noexcept
{
    // A slot counts only when the block holds its whole record; e.g. a block of 2.5 records has
    // slots 0 and 1.
    return slot >= 0 && slot < numSlots && (size_t)(slot + 1) * recordSize <= recordBlock.getSize();
}

bool PlugBank::getRecord (int slot, juce::MemoryBlock& out) const
{
    if (! hasSlot (slot))
    {
        // On failure the output is left empty rather than holding earlier bytes.
        out.reset();
        return false;
    }

    out.replaceAll (static_cast<const char*> (recordBlock.getData()) + (size_t)slot * recordSize, recordSize);
    return true;
}

juce::String PlugBank::getSlotName (int slot) const
{
    if (! hasSlot (slot))
        return {};

    const auto* bytes = static_cast<const juce::uint8*> (recordBlock.getData()) + (size_t)slot * recordSize;
    juce::String name;
    name.preallocateBytes (nameLength * 2);
    // Each byte becomes one character by its code; padding spaces are kept and the name is not
    // trimmed.
    for (int i = 0; i < nameLength; ++i)
        name += juce::String::charToString ((juce::juce_wchar)bytes[i]);
    return name;
}

void PlugBank::setSlotName (int slot, const juce::String& name)
{
    if (! hasSlot (slot))
        return;

    writeName (static_cast<juce::uint8*> (recordBlock.getData()) + (size_t)slot * recordSize, name);
}

void PlugBank::writeName (juce::uint8* dest, const juce::String& name)
{
    auto p = name.getCharPointer();
    // A shorter name is padded with spaces and a longer one is cut at nameLength characters.
    for (int i = 0; i < nameLength; ++i)
        dest[i] = p.isEmpty() ? (juce::uint8)32 : recordCharacterCode (p.getAndAdvance());
}

void PlugBank::encodeRecord (juce::MemoryBlock& out, const ParameterTable& table, const juce::String& name, int slot)
{
    // currentRecord is reused once it has full size, so bytes outside the name and the fields keep
    // what the last encode or decode left in them. Only a record without full size is seeded from
    // the slot, or zeroed when the slot has none.
    if (currentRecord.getSize() != (size_t)recordSize)
    {
        // Take the slot's record; without one, start from a zeroed record.
        if (! getRecord (slot, currentRecord))
            currentRecord.setSize ((size_t)recordSize, true);
    }

    auto* bytes = static_cast<juce::uint8*> (currentRecord.getData());
    writeName (bytes, name);

    for (const auto& f : recordFields)
    {
        // Word fields keep the low 16 bits, high byte first (300 becomes 01 2C). Byte fields keep
        // the low 8 bits, so -1 is stored as FF.
        const auto v = (juce::uint32)table.value (f.row);
        if (f.width == FieldWidth::word)
        {
            bytes[f.offset] = (juce::uint8) ((v >> 8) & 0xff);
            bytes[f.offset + 1] = (juce::uint8) (v & 0xff);
        }
        else
        {
            bytes[f.offset] = (juce::uint8) (v & 0xff);
        }
    }

    out = currentRecord;
}

void PlugBank::decodeRecord (const juce::MemoryBlock& record, ParameterTable& table)
{
    // A record shorter than interpretedSize leaves both the table and currentRecord unchanged.
    if (record.getSize() < (size_t)interpretedSize)
        return;

    currentRecord = record;
    const auto* bytes = static_cast<const juce::uint8*> (currentRecord.getData());

    for (const auto& f : recordFields)
    {
        // Words are read back unsigned (0..65535) and bytes as signed (-128..127), so an FF mode
        // byte stores -1.
        const int v = f.width == FieldWidth::word ? (int)((bytes[f.offset] << 8) | bytes[f.offset + 1])
                                                  : (int)(juce::int8)bytes[f.offset];
        table.setValue (f.row, v);
    }
}
