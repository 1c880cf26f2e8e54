#include "FactoryBytes.h"
#include "FactoryPayloads.h"

#include <algorithm>
#include <iterator>
#include <set>

// The factory programs: programs 1-16 and every program that the built-in arrangements choose,
// each with its layers, its FX chains, a virtual-parameter block with an info record, and four
// or more controller assignments. Organ programs are of the tonewheel type (byte 157 = 120);
// program 1 uses all 32 layers.

namespace
{
// Programs that the five built-in arrangements choose, beside 1-16.
const int arrangementPrograms[] = {
    30,  739, 1951, 175,  397,  610,  515,  1077, 128,  706,  4,    277,  101,  777,  988, 115,
    148, 48,  1235, 1175, 130,  19,   108,  116,  145,  110,  253,  1513, 771,  1555, 33,  189,
    3,   528, 756,  835,  926,  1082, 1319, 1322, 1435, 1430, 1501, 1616, 1651, 1658, 606, 1,
    10,  287, 1247, 1268, 1275, 1749, 412,  580,  623,  651,  1243, 1276, 1748, 1280,
};
// Programs of the "Synths" and "Slow Pads" arrangements keep to their kind.
const int synthPrograms[] = {528, 756, 835, 926, 1082, 1319, 1322, 1435, 1430, 1501, 1616, 1651, 1658};
const int padPrograms[] = {287, 1247, 1268, 1275, 1749, 412, 580, 623, 651, 1243, 1276, 1748, 1280, 606};

constexpr int categoryCount = 10;
const char* const categoryNames[categoryCount][8] = {
    {"Concert Grand", "Studio Grand", "Bright Upright", "Warm Grand", "Honky Tonk", "Ballad Grand", "Rock Piano",
     "Felt Piano"},
    {"Tine EP", "Reed EP", "Suitcase EP", "Chorus EP", "Phaser Tines", "FM Ballad EP", "Wurly Drive", "Vintage Tines"},
    {"Funky Clav", "Wah Clav", "Clav Phaser", "Muted Clav", "Harpsichord", "Clav Drive", "Pulse Clav", "Dry Clav"},
    {"Full Drawbars", "Gospel Organ", "Jazz Organ", "Rock Organ", "Church Organ", "Soft 888", "Percussive B",
     "Combo Organ"},
    {"Lush Strings", "Slow Strings", "Warm Pad", "Glass Pad", "Choir Pad", "Analog Pad", "Evolving Pad",
     "Chamber Strings"},
    {"Brass Section", "Soft Horns", "Trumpet Solo", "Sax Section", "Flute", "Tenor Sax", "Stab Brass", "Clarinet"},
    {"Aah Choir", "Ooh Voices", "Vibraphone", "Marimba", "Music Box", "Celesta", "Kalimba", "Bell Tree"},
    {"Saw Lead", "Square Lead", "Sync Lead", "Poly Synth", "Brass Synth", "Pluck Synth", "Mono Lead", "Wide Detune"},
    {"Acoustic Bass", "Finger Bass", "Picked Bass", "Fretless", "Nylon Guitar", "Steel Guitar", "Clean Electric",
     "Synth Bass"},
    {"Studio Kit", "Brush Kit", "Room Kit", "Percussion", "Electro Kit", "Orchestral Perc", "Hand Drums", "Latin Kit"},
};
const char* const categoryInfo[categoryCount] = {
    "Sampled grand, velocity layers across the keyboard.",
    "Electric piano with bark at high velocities.",
    "Clavinet for funky comping.",
    "Tonewheel organ, drawbars on the sliders.",
    "Slow attack strings and pads.",
    "Brass and wind ensemble.",
    "Voices and mallets.",
    "Synthesizer for leads and comping.",
    "Guitars and basses.",
    "Drum kits and percussion over the keyboard.",
};

// FX chains by category: insert, AUX 1 (reverbs), AUX 2 (delays and modulation).
struct ChainChoice
{
    int insert, aux1, aux2;
};
const ChainChoice categoryChains[categoryCount] = {
    {15, 1, 4}, {16, 2, 4}, {17, 2, 5}, {11, 2, 0}, {6, 1, 4},
    {14, 3, 4}, {22, 1, 6}, {23, 3, 5}, {18, 2, 4}, {24, 2, 0},
};
const int layersByCategory[categoryCount] = {4, 2, 1, 1, 3, 2, 2, 2, 1, 1};

const char* const drawbarNames[] = {"16'", "5 1/3'", "8'", "4'", "2 2/3'", "2'", "1 3/5'", "1 1/3'", "1'"};
const int drawbarControllers[] = {19, 20, 21, 22, 23, 4, 5, 6, 7};
const int drawbarSettings[] = {127, 127, 127, 0, 0, 0, 0, 0, 0};

constexpr int organType = 120;
constexpr int layeredType = 0;
constexpr int synthSubsystem = 1;
constexpr int insertSubsystem = 4;
constexpr int firstChainParameterId = 40;

bool contains (const int* first, const int* last, int value)
{
    return std::find (first, last, value) != last;
}

const std::set<int>& factorySlots()
{
    static const std::set<int> slots = []
    {
        std::set<int> s;
        for (int i = 1; i <= 16; ++i)
            s.insert (i);
        s.insert (std::begin (arrangementPrograms), std::end (arrangementPrograms));
        return s;
    }();
    return slots;
}

/** Category of a factory slot: 1-16 run through the categories, the arrangements' synth and
    pad programs keep to their kind, the rest are spread by number. */
int categoryOf (int slot)
{
    if (contains (std::begin (synthPrograms), std::end (synthPrograms), slot))
        return 8;
    if (contains (std::begin (padPrograms), std::end (padPrograms), slot))
        return 5;
    if (slot <= 16)
        return 1 + (slot - 1) % categoryCount;
    return 1 + (slot * 7) % categoryCount;
}

/** The n-th program of a category (counting factory slots in ascending order). */
int indexInCategory (int slot)
{
    const int category = categoryOf (slot);
    int index = 0;
    for (int s : factorySlots())
    {
        if (s == slot)
            break;
        if (categoryOf (s) == category)
            ++index;
    }
    return index;
}

std::string programName (int slot)
{
    const int category = categoryOf (slot);
    const int index = indexInCategory (slot);
    std::string name = categoryNames[category - 1][index % 8];
    if (index >= 8)
        name += " " + std::to_string (index / 8 + 1);
    return name;
}

constexpr int layerNameStart = 290;
constexpr int keyMap2Word = 138, keyMap1Word = 142, layerLevelByte = 208;
constexpr int firstKeyMap = 1;
constexpr int songWord = 32, firstSong = 1;
constexpr int layerNameLength = 20;

FactoryBytes layer (int slot, int index, int layers)
{
    FactoryBytes l;
    const int span = 128 / layers;
    l.u8 (index).u8 (1);                                                         // velocity low
    l.u8 (index * span).u8 (index == layers - 1 ? 127 : (index + 1) * span - 1); // key range
    l.u8 (127);                                                                  // velocity high
    // The sound data, then the layer's name (bytes 290-309): the program's name and the
    // layer's number, padded with blanks.
    for (int i = 5; i < layerNameStart; ++i)
        l.u8 ((i * 13 + slot + index) % 128);
    auto name = programName (slot).substr (0, layerNameLength - 3) + " " + std::to_string (index + 1);
    name.resize ((size_t)layerNameLength, ' ');
    for (char c : name)
        l.u8 ((unsigned char)c);
    for (int i = layerNameStart + layerNameLength; i < 318; ++i)
        l.u8 ((i * 13 + slot + index) % 128);
    // The bytes that the layer rows show hold values of their rows: both key maps name the
    // first factory key map, and the level is 0 dB.
    l.set16 (keyMap2Word, firstKeyMap).set16 (keyMap1Word, firstKeyMap);
    l.set (layerLevelByte, 0);
    return l;
}
} // namespace

juce::MemoryBlock factoryProgramPayload (int slot)
{
    if (factorySlots().count (slot) == 0)
        return {};

    const int category = categoryOf (slot);
    const bool organ = category == 4 && indexInCategory (slot) % 8 != 4 && indexInCategory (slot) % 8 != 7;
    const int layers = slot == 1 ? 32 : layersByCategory[category - 1];
    const auto& chainsOfCategory = categoryChains[category - 1];

    FactoryBytes p;
    p.name (programName (slot));
    p.text ("MR2").u8 (0).u8 (0).text ("MR2");
    p.padTo (249);
    p.set (30, category).set (31, 0);
    p.set (60, layers);
    // The common values inside their rows' ranges: the first song, level 0 dB, pan centre.
    p.set16 (songWord, firstSong);
    p.set (80, 0).set (83, 0);
    p.set (108, 1).set16 (109, chainsOfCategory.insert);
    p.set (111, 0x80 | 40).set (112, 0x80 | 20);
    p.set16 (121, chainsOfCategory.aux1).set16 (133, chainsOfCategory.aux2);
    p.set (157, organ ? organType : layeredType);

    for (int i = 0; i < layers; ++i)
        p.append (layer (slot, i, layers));
    if (layers < 32)
        p.u8 (0);

    // Virtual-parameter block: the program's own parameters and its info record.
    FactoryBytes records;
    int count = 0;
    if (organ)
    {
        for (int d = 0; d < 9; ++d, ++count)
            records.record ((uint32_t)(d + 1), drawbarSettings[d], drawbarNames[d]);
    }
    else
    {
        for (const char* n : {"Brightness", "Attack", "Release", "Tone"})
            records.record ((uint32_t)(++count), 64, n);
    }
    records.record (128, 0, categoryInfo[category - 1]);
    ++count;
    p.u16 (0x0102).u16 (count).append (records);

    // Assignments: subsystem, parameter id, value, physical controller.
    FactoryBytes assignments;
    int entries = 0;
    if (organ)
    {
        for (int d = 0; d < 9; ++d, ++entries)
            assignments.u8 (synthSubsystem).u8 (d + 1).u8 (drawbarSettings[d]).u8 (drawbarControllers[d]);
    }
    else
    {
        const int knobs[] = {71, 73, 72, 79};
        for (int k = 0; k < 4; ++k, ++entries)
            assignments.u8 (synthSubsystem).u8 (k + 1).u8 (64).u8 (knobs[k]);
    }
    assignments.u8 (insertSubsystem).u8 (firstChainParameterId).u8 (64).u8 (78); // KNOB 5: insert FX
    ++entries;
    p.u16 (0x0003).u16 (entries).append (assignments);
    return p.block();
}
