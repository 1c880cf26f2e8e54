#include "FactoryBytes.h"
#include "FactoryPayloads.h"

#include <array>
#include <iterator>

// The factory multis: a 462-byte common block and zones that each play one factory program
// over a key range. Every zone carries controller and switch entries in both their full and
// their empty form, eight typed blocks, an arpeggiator block (classic, or step sequencer with
// its four step rows) and a riff block whose controller value list holds volume and pan, led by
// a modulation entry in some zones. Zones are well over 1000 bytes, so each indexes on its own.

namespace
{
struct Zone
{
    int program;
    int low, high;
    int volume, pan;
    bool stepArp;
};

struct Multi
{
    const char* name;
    std::vector<Zone> zones;
};

const Multi multis[] = {
    {"Piano & Strings", {{1, 0, 127, 110, 64, false}, {5, 0, 127, 80, 64, false}}},
    {"Bass / EP Split", {{9, 0, 47, 105, 60, false}, {2, 48, 127, 100, 68, false}}},
    {"Organ & Bass", {{4, 36, 127, 110, 64, false}, {9, 0, 35, 100, 64, false}}},
    {"Layered Pads", {{5, 0, 127, 90, 40, false}, {15, 0, 127, 90, 88, false}, {287, 0, 127, 70, 64, false}}},
    {"Brass Stack", {{6, 0, 127, 100, 64, false}, {16, 0, 127, 90, 64, false}}},
    {"Synth Lead Split", {{8, 60, 127, 110, 64, true}, {33, 0, 59, 100, 64, false}}},
    {"Grand Solo", {{1, 0, 127, 120, 64, false}}},
    {"Stage Four",
     {{1, 48, 127, 110, 64, false},
      {9, 0, 47, 100, 64, false},
      {5, 48, 127, 70, 64, false},
      {10, 0, 127, 90, 64, true}}},
    {"EP Arp Pad", {{2, 0, 127, 100, 64, true}, {15, 0, 127, 80, 64, false}}},
    {"Clav Funk", {{3, 36, 127, 105, 64, false}, {19, 0, 35, 105, 64, false}}},
    {"Mallet Choir", {{7, 0, 127, 90, 50, false}, {19, 0, 127, 90, 78, false}}},
    {"Sixteen Zones", {}},
};

constexpr int zoneCountByte = 67;
constexpr int commonSize = 462;
constexpr int riffLeadingModulation = 1;

Zone sixteenZone (int i)
{
    const int programs[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    return {programs[i], i * 8, i * 8 + 7, 100, 64, i % 5 == 3};
}

FactoryBytes arpeggiator (const Zone& zone, int index)
{
    FactoryBytes a;
    a.fill (52, 0);
    a.set (8, 0).set (9, 1).set (10, 1).set (11, 0).set (12, 0).set (15, 2).set (17, 4).set (19, 3);
    a.set16 (20, 12000 + 50 * index).set (23, 100).set (41, 1).set (49, 0);
    if (zone.stepArp)
    {
        // Step sequencer: one-byte lengths at 55, 61 + L1, 67 + L1 + L2 and 73 + L1 + L2 + L3,
        // each followed by its row and five fixed bytes (none after the last row).
        constexpr int steps = 8;
        a.set (45, 1).padTo (55);
        for (int row = 0; row < 4; ++row)
        {
            a.u8 (steps);
            for (int s = 0; s < steps; ++s)
                a.u8 (row == 0 ? (s * 5) % 13 : row == 1 ? 90 + s : row == 2 ? 24 : 1);
            if (row < 3)
                a.fill (5, 0);
        }
    }
    else
    {
        // Classic: four optional parts, each announced by a flag and a 16-bit length; the
        // second part is present.
        const int parts[4] = {0, 6, 0, 0};
        a.set (45, 0);
        for (int part = 0; part < 4; ++part)
        {
            a.u8 (parts[part] > 0 ? 1 : 0).u8 (0).u16 (parts[part]);
            a.fill ((size_t)parts[part], 0x10 + part);
            if (part < 3)
                a.fill (2, 0);
        }
    }
    return a;
}

FactoryBytes zoneBytes (const Zone& zone, int index)
{
    FactoryBytes z;
    z.fill (40, 0);
    z.set (2, 1).set (3, index).set (4, 0).set (5, 1).set (6, 2).set (8, 2).set (9, 2);
    z.set (18, zone.low).set (19, zone.high).set (23, zone.stepArp ? 1 : 0);
    z.set16 (27, 100).set (31, 0).set (32, 127).set (33, 1).set (34, 0);

    // Controller list: six full entries and two empty ones.
    const int controllers[] = {1, 11, 64, 66, 71, 73};
    z.u32 (8);
    for (int e = 0; e < 8; ++e)
    {
        if (e == 2 || e == 5)
        {
            z.u8 (0).u8 (0).u8 (0xff);
            continue;
        }
        FactoryBytes entry;
        entry.fill (53, 0);
        entry.set (2, 1).set16 (3, controllers[e % 6]).set16 (13, 0).set16 (15, 127).set (17, 0).set (20, 0);
        z.append (entry);
    }
    z.fill (4, 0);

    // Switch list: three full entries and three empty ones.
    z.u32 (6);
    for (int e = 0; e < 6; ++e)
    {
        if (e % 2 == 1)
        {
            z.u8 (0).u8 (0).u8 (0).u8 (0xff);
            continue;
        }
        FactoryBytes entry;
        entry.fill (157, 0);
        entry.set (3, 1).set16 (4, 80 + e).set16 (24, 0).set16 (26, 127).set (44, 0).set (53, 0);
        z.append (entry);
    }

    // Eight typed blocks: types 0-4, one of another type, 0 and 1.
    const int types[] = {0, 1, 2, 3, 4, 5, 0, 1};
    const int sizes[] = {10, 12, 21, 39, 9, 6, 10, 12};
    for (int b = 0; b < 8; ++b)
    {
        z.u8 (0).u8 (b).u32 ((uint32_t)types[b]);
        z.fill ((size_t)sizes[b] - 6, 0);
    }

    z.append (arpeggiator (zone, index));

    // Riff block: settings, program assign at 44-45, pitch bend down at 46, then the
    // controller value list (volume and pan, led by modulation in every other zone).
    FactoryBytes riff;
    riff.fill (51, 0);
    riff.set (1, 0).set16 (18, 12000).set16 (44, zone.program).set (46, 2);
    std::vector<std::array<int, 4>> entries;
    if (index % 2 == 0)
        entries.push_back ({0, riffLeadingModulation, 0, 0});
    entries.push_back ({0, 7, zone.volume, 0});
    entries.push_back ({0, 10, zone.pan, 0});
    if (index % 2 == 1)
        entries.push_back ({0, 11, 127, 0});
    riff.u16 ((int)entries.size());
    for (const auto& e : entries)
        riff.u8 (e[0]).u8 (e[1]).u8 (e[2]).u8 (e[3]);
    riff.u8 (0).u8 (0);
    z.append (riff);
    return z;
}
} // namespace

juce::MemoryBlock factoryMultiPayload (int slot)
{
    if (slot < 1 || slot > (int)std::size (multis))
        return {};
    const auto& multi = multis[slot - 1];
    auto zones = multi.zones;
    if (zones.empty())
        for (int i = 0; i < 16; ++i)
            zones.push_back (sixteenZone (i));

    FactoryBytes m;
    m.name (multi.name).text ("MLT");
    m.padTo (commonSize);
    m.set (zoneCountByte, (int)zones.size());
    for (int k = 0; k < 16; ++k)
        m.set16 ((size_t)(102 + 2 * k), 0).set16 ((size_t)(134 + 2 * k), 0);
    for (size_t i = 0; i < zones.size(); ++i)
        m.append (zoneBytes (zones[i], (int)i));
    m.fill (64, 0); // further setup data
    return m.block();
}
