/*
 * Turns program-image numbers and bytes into display text: category names from a table indexed by
 * number, controller names from a number-to-name table, and name fields stored as raw bytes. The
 * byte readers share textRange, which skips a leading length or flag byte, and textBytesOf, which
 * checks whether every byte in that range is a character. When every byte is one, textFromBytes
 * and textMatchesBytes use the bytes in place. Otherwise they walk the range and keep only bytes
 * 1..127.
 */
#include "model/ProgramTexts.h"

#include "model/ImageBytes.h"

#include <cstring>
#include <string>

namespace
{
struct CategoryNames
{
    const char* shortName;
    const char* longName;
};

// The index is the category number, with 0 as the dashed no-category entry, so the entries must
// stay in this order.
constexpr CategoryNames categoryNames[] = {
    {"-----------", "-----------"},
    {"PIANO", "PIANO"},
    {"E.PIANO", "E. PIANO"},
    {"CLAV", "CLAV"},
    {"ORGAN", "ORGAN"},
    {"STR/PADS", "STRINGS / PADS"},
    {"BRS/WINDS", "BRASS / WINDS"},
    {"VOX/MISC", "VOICES / MISC"},
    {"LEADS/SYNTH", "LEADS / SYNTH"},
    {"GUIT/BASS", "GUITAR / BASS"},
    {"DRUMS/PERC", "DRUMS / PERC"},
};

struct ControllerName
{
    int number;
    const char* name;
};

// Searched in order and the first match wins; a number not listed gets a generated name.
constexpr ControllerName controllerNames[] = {
    {1, "MOD WHEEL"},    {2, "BREATH"},     {11, "CC PEDAL"},     {12, "KNOB 6"},      {13, "KNOB 7"},
    {16, "KNOB 15"},     {19, "SWITCH 2"},  {20, "SWITCH 3"},     {22, "KNOB 8"},      {23, "KNOB 9"},
    {24, "KNOB 10"},     {25, "KNOB 11"},   {26, "KNOB 12"},      {27, "KNOB 13"},     {28, "KNOB 14"},
    {29, "VARIATION"},   {30, "SWITCH 1"},  {31, "SWITCH 4"},     {64, "SW.PEDAL 1a"}, {66, "SW.PEDAL 1b/2a"},
    {67, "SW.PEDAL 2b"}, {71, "KNOB 1"},    {72, "KNOB 3"},       {73, "KNOB 2"},      {78, "KNOB 5"},
    {79, "KNOB 4"},      {80, "SWITCH 6"},  {81, "SWITCH 7"},     {82, "SWITCH 8"},    {83, "SWITCH 9"},
    {85, "SWITCH 10"},   {86, "SWITCH 11"}, {87, "SWITCH 12"},    {89, "SWITCH 13"},   {90, "SWITCH 14"},
    {92, "SWITCH 5"},    {94, "SWITCH 15"}, {128, "Description"},
};

juce::String categoryName (int number, bool longForm)
{
    // Out-of-range numbers, such as 11 or -1, come back as their decimal text.
    if (number < 0 || number >= (int)std::size (categoryNames))
        return juce::String (number);
    return longForm ? categoryNames[number].longName : categoryNames[number].shortName;
}
} // namespace

juce::String categoryShortName (int number)
{
    return categoryName (number, false);
}

juce::String categoryLongName (int number)
{
    return categoryName (number, true);
}

namespace
{
/** The positions [first, second) that textFromBytes reads (length above 0). */
std::pair<juce::int64, juce::int64> textRange (const ImageBytes& bytes, juce::int64 position, int length)
{
    juce::int64 start = position;
    // Any first byte below 15 as a signed value is skipped as a prefix, and that includes every
    // byte of 128 or more. For example, a byte of 5 followed by "AB" is read from the next
    // position.
    if (bytes.s8 (position) < 15)
        ++start;
    // Both ends are clamped to the image, so the range can be shorter than length or empty (start
    // at or past end).
    return {juce::jmax ((juce::int64)0, start), juce::jmin (start + length, bytes.size())};
}

/** Codes 1-127 are ASCII, so the kept bytes are the text's UTF-8 as they stand. */
bool isTextByte (juce::uint8 c)
{
    return c >= 1 && c <= 127;
}

/** True when every one of the n bytes is a text byte (so the text is the bytes themselves);
    eight bytes are tested at a time. */
bool allTextBytes (const juce::uint8* bytes, size_t n)
{
    constexpr juce::uint64 ones = 0x0101010101010101ull, highBits = 0x8080808080808080ull;
    size_t i = 0;
    // Whole words are tested first. The zero-byte term flags a byte only when some byte of the
    // word is really zero or has its high bit set, so a word fails exactly when the byte loop
    // would fail on it.
    for (; i + 8 <= n; i += 8)
    {
        juce::uint64 w;
        // memcpy reads the eight bytes with no alignment requirement on the image data.
        std::memcpy (&w, bytes + i, 8);
        // A high bit set, or a zero byte (the usual test: (w - ones) & ~w & highBits).
        if (((w & highBits) | ((w - ones) & ~w & highBits)) != 0)
            return false;
    }
    // The last n mod 8 bytes are tested one at a time.
    for (; i < n; ++i)
        if (! isTextByte (bytes[i]))
            return false;
    return true;
}
} // namespace

juce::String textFromBytes (const juce::MemoryBlock& block, int position, int length)
{
    return textFromBytes (ImageBytes (block), position, length);
}

TextBytes textBytesOf (const ImageBytes& bytes, juce::int64 position, int length)
{
    // Pointing at a static byte keeps data non-null for an empty text, so size 0 stays distinct
    // from the nullptr that tells callers to filter.
    static const juce::uint8 none = 0;
    if (length < 1)
        return {&none, 0};
    const auto [start, end] = textRange (bytes, position, length);
    if (start >= end)
        return {&none, 0};
    const auto* first = bytes.data() + start;
    const auto count = (size_t)(end - start);
    // An empty TextBytes (data nullptr) means at least one byte must be dropped, so callers fall
    // back to filtering byte by byte.
    return allTextBytes (first, count) ? TextBytes{first, count} : TextBytes{};
}

juce::String textFromBytes (const ImageBytes& bytes, juce::int64 position, int length)
{
    // Fast path: bytes 1..127 are already valid UTF-8 and are converted in one call.
    if (const auto text = textBytesOf (bytes, position, length); text.data != nullptr)
        return juce::String::fromUTF8 (reinterpret_cast<const char*> (text.data), (int)text.size);

    const auto [start, end] = textRange (bytes, position, length);
    std::string text;
    for (auto i = start; i < end; ++i)
        if (const auto c = bytes.data()[i]; isTextByte (c))
            text.push_back ((char)c);
    return juce::String::fromUTF8 (text.data(), (int)text.size());
}

bool textMatchesBytes (const juce::String& text, const ImageBytes& bytes, juce::int64 position, int length)
{
    const char* expected = text.toRawUTF8();
    // When the bytes stand as they are, the length and byte comparison decides. strlen counts the
    // UTF-8 text up to its terminating zero.
    if (const auto kept = textBytesOf (bytes, position, length); kept.data != nullptr)
        return std::strlen (expected) == kept.size && std::memcmp (expected, kept.data, kept.size) == 0;

    const auto [start, end] = textRange (bytes, position, length);
    // Kept bytes are matched in order against the text. The text must then be at its terminator,
    // so a text with more characters than the kept bytes fails.
    for (auto i = start; i < end; ++i)
        if (const auto c = bytes.data()[i]; isTextByte (c) && *expected++ != (char)c)
            return false;
    return *expected == 0;
}

juce::String physicalControllerName (int number)
{
    if (number < 0)
        return "NONE";
    for (const auto& entry : controllerNames)
        if (entry.number == number)
            return entry.name;
    // A number with no table entry gets a generated name: up to 127 it is "CONTROLLER #n", and
    // above that "CC# n". For example, 128 is in the table, but 129 gives "CC# 129".
    if (number <= 127)
        return "CONTROLLER #" + juce::String (number);
    return "CC# " + juce::String (number);
}
