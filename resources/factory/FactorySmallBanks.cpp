/*
 * Builds the payloads of the small factory banks: tunings, key maps, shift patterns, velocity
 * patterns, songs and algorithms. Each builder returns an empty block for a slot outside its
 * table. Otherwise it returns a 20-byte blank-padded name followed by a body, with curve filling a
 * table by calling a function on each index, words splitting 16-bit values and named appending
 * each value as one byte. Algorithms differ: they are fixed 24-byte records with no name.
 */
#include "FactoryPayloads.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

namespace
{
juce::MemoryBlock named (const juce::String& name, const std::vector<int>& body)
{
    auto block = factoryObjectName (name);
    for (int v : body)
    {
        // Only the low 8 bits of each value are kept, so body values are expected to be already
        // reduced to bytes.
        const auto byte = (juce::uint8) (v & 0xff);
        block.append (&byte, 1);
    }
    return block;
}

/** Big-endian 16-bit values. */
std::vector<int> words (const std::vector<int>& values)
{
    std::vector<int> out;
    for (int v : values)
    {
        // Negative values come out as 16-bit two's complement, so a deviation of -137 gives 0xFF
        // then 0x77.
        out.push_back ((v >> 8) & 0xff);
        out.push_back (v & 0xff);
    }
    return out;
}

template <typename F> std::vector<int> curve (int count, F f)
{
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back (f (i));
    return out;
}

// Tunings: deviation of each note C .. B from equal temperament in tenths of a cent.
struct Tuning
{
    const char* name;
    int tenths[12];
};
const Tuning tunings[] = {
    {"Equal Temperament", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Just Major", {0, 117, 39, 156, -137, -20, -98, 20, 137, -156, 176, -117}},
    {"Pythagorean", {0, 137, 39, -98, 78, -20, 117, 20, 156, 59, -39, 98}},
    {"Meantone 1/4", {103, -137, 34, 205, -34, 137, -103, 68, -171, 0, 171, -68}},
    {"Werckmeister III", {0, -98, -78, -59, -98, -20, -117, -39, -78, -117, -39, -78}},
    {"Kirnberger III", {0, -98, -68, -59, -137, -20, -98, -34, -78, -103, -39, -117}},
    {"Vallotti", {59, 0, 20, 39, -20, 78, -20, 39, 20, 0, 59, -39}},
};

const char* keyMapNames[] = {"Standard", "Inverted", "Octave Down", "Octave Up"};
const char* shiftNames[] = {"No Shift", "Minor Third", "Fifth", "Octave"};
const char* velocityNames[] = {"Linear", "Soft", "Hard", "Fixed 100"};
const char* songNames[] = {"Metronome 4/4", "Metronome 3/4"};
} // namespace

juce::MemoryBlock factoryObjectName (const juce::String& name)
{
    juce::MemoryBlock block (20);
    block.fillWith (' ');
    // The substring limits characters, but the copy is also capped at 20 bytes, because a
    // character can take several UTF-8 bytes; bytes not copied stay blank.
    auto utf8 = name.substring (0, 20).toRawUTF8();
    block.copyFrom (utf8, 0, juce::jmin ((size_t)20, strlen (utf8)));
    return block;
}

juce::MemoryBlock factoryIntonationPayload (int slot)
{
    if (slot < 1 || slot > (int)std::size (tunings))
        return {};
    const auto& t = tunings[slot - 1];
    return named (t.name, words (std::vector<int> (std::begin (t.tenths), std::end (t.tenths))));
}

juce::MemoryBlock factoryKeyMapPayload (int slot)
{
    if (slot < 1 || slot > (int)std::size (keyMapNames))
        return {};
    // Target key of each of the 128 keys.
    auto map = curve (128,
                      [slot] (int key)
                      {
                          // Slot 2 mirrors the keyboard (key 0 to 127). Slots 3 and 4 move an
                          // octave and clamp at the ends, so in slot 3 key 60 gives 48 and key 5
                          // gives 0.
                          switch (slot)
                          {
                          case 2:
                              return 127 - key;
                          case 3:
                              return juce::jmax (0, key - 12);
                          case 4:
                              return juce::jmin (127, key + 12);
                          default:
                              return key;
                          }
                      });
    return named (keyMapNames[slot - 1], map);
}

juce::MemoryBlock factoryShiftPatternPayload (int slot)
{
    if (slot < 1 || slot > (int)std::size (shiftNames))
        return {};
    static const int shifts[] = {0, 3, 7, 12};
    // Shift in semitones of each note C .. B, offset by 64.
    return named (shiftNames[slot - 1], curve (12, [slot] (int) { return 64 + shifts[slot - 1]; }));
}

juce::MemoryBlock factoryVelocityPatternPayload (int slot)
{
    if (slot < 1 || slot > (int)std::size (velocityNames))
        return {};
    // Output velocity of each input velocity 0 .. 127.
    auto table = curve (128,
                        [slot] (int v)
                        {
                            const double x = v / 127.0;
                            // For v = 32, x is about 0.252: slot 2 gives 127 * 0.502, rounded to
                            // 64, and slot 3 gives 127 * 0.0635, rounded to 8.
                            switch (slot)
                            {
                            case 2:
                                return juce::roundToInt (127.0 * std::sqrt (x));
                            case 3:
                                return juce::roundToInt (127.0 * x * x);
                            case 4:
                                // Velocity 0 stays 0, so a zero input keeps its value in the fixed
                                // pattern.
                                return v == 0 ? 0 : 100;
                            default:
                                return v;
                            }
                        });
    return named (velocityNames[slot - 1], table);
}

// The arpeggiator presets are built in FactoryArpeggiators.cpp.

juce::MemoryBlock factorySongPayload (int slot)
{
    if (slot < 1 || slot > (int)std::size (songNames))
        return {};
    // Tempo (bpm, 16 bits), beats per bar, bars, click note, accent velocity, normal velocity.
    std::vector<int> body = words ({120});
    // With the tempo word 0, 120 this makes a 7-byte body after the name.
    for (int v : {slot == 1 ? 4 : 3, 1, 37, 120, 90})
        body.push_back (v);
    return named (songNames[slot - 1], body);
}

juce::MemoryBlock factoryAlgorithmPayload (int slot)
{
    // Algorithms are 24-byte records without a name: the record's own number, the operator
    // count, then for each of six operators its modulation target (0 = carrier) and feedback.
    const bool firstRange = slot >= 1 && slot <= 28;
    const bool secondRange = slot >= 101 && slot <= 176;
    if (! firstRange && ! secondRange)
        return {};
    // Slots 101..176 map to n = 1..76, so both ranges share the same shapes.
    const int n = firstRange ? slot : slot - 100;
    juce::MemoryBlock record (24, true);
    auto* b = static_cast<juce::uint8*> (record.getData());
    // The slot number itself, not n, is stored big-endian in the first two bytes.
    b[0] = (juce::uint8) (slot >> 8);
    b[1] = (juce::uint8) (slot & 0xff);
    b[2] = 6;
    for (int op = 0; op < 6; ++op)
    {
        // For n = 8, carriers is 2, so operators 4 and 5 sound. Operators 0..3 target op + 3 (3,
        // 4, 5, 6), and operator 0's feedback is 8 % 8 = 0.
        const int carriers = 1 + (n - 1) % 6; // the last `carriers` operators sound
        const bool isCarrier = op >= 6 - carriers;
        b[3 + op * 2] = (juce::uint8) (isCarrier ? 0 : juce::jmin (6, op + 2 + (n / 7) % 2));
        b[4 + op * 2] = (juce::uint8) (op == 0 ? (n % 8) : 0);
    }
    // Operators fill bytes 3..14, so byte 15 is free for the range flag, and bytes 16..23 stay
    // zero.
    b[15] = (juce::uint8) (secondRange ? 1 : 0);
    return record;
}
