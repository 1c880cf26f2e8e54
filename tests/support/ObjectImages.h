/*
 * Builds program, zone, setup and chain images with ByteImage for the parser tests. Each builder
 * writes a fixed-size header of padded name and marker bytes and patches a few header offsets. It
 * then appends variable sections whose counts come from its arguments. makeZone also stores, in an
 * optional ZoneExpect, the offsets where its sections begin and its total length, so a test can
 * check a parser's walk against them. makeSetup places zones built by makeZone after its own
 * header.
 */
#pragma once

#include "model/SetupImage.h"
#include "support/ByteImage.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

// Program, zone, multi and FX chain images for the tests, built byte by byte.

struct Assignment
{
    // makeProgram writes each field as one byte, so only the low byte of a larger value survives.
    int subsystem, id, value, controller;
};

/** A program of n layers (layer i filled with i + 1) with the given records and assignments. */
inline ByteImage makeProgram (int layers, const std::vector<std::pair<uint32_t, std::string>>& records,
                              const std::vector<Assignment>& assignments, int type = 0)
{
    ByteImage p;
    // The name is padded to 20 characters, and the header is padded to 249 bytes before the
    // layers.
    p.text ("Test Program        ").text ("MR2").padTo (249);
    p.set (60, layers).set (157, type).set (30, 2);
    // Each layer is 318 bytes filled with its 1-based number, so three layers occupy bytes 249 to
    // 1202.
    for (int i = 0; i < layers; ++i)
        p.fill (318, i + 1);
    // Fewer than 32 layers add one zero byte after them; a full 32-layer program has none.
    if (layers < 32)
        p.u8 (0);
    // The record section is a 0x0102 word, then a count word, then records whose value is always
    // 5.
    p.u16 (0x0102).u16 ((int)records.size());
    for (const auto& [id, text] : records)
        p.record (id, 5, text);
    // Next come a 0x0003 word, the assignment count, and four bytes per assignment.
    p.u16 (0x0003).u16 ((int)assignments.size());
    for (const auto& a : assignments)
        p.u8 (a.subsystem).u8 (a.id).u8 (a.value).u8 (a.controller);
    return p;
}

struct ZoneShape
{
    int number = 0;
    // One entry per controller slot: true writes a 3-byte empty entry, false a 53-byte full one.
    std::vector<bool> controllersEmpty;
    std::vector<bool> switchesEmpty;
    std::vector<uint32_t> blockTypes = {0, 1, 2, 3, 4, 9, 0, 1};
    bool longArp = true;
    // These are the lengths of the four arp parts; the arp block is 74 bytes plus their sum.
    std::array<int, 4> arpLengths{0, 0, 0, 0};
    std::vector<std::array<int, 4>> riffEntries;
    int tempoWord = 12000;
};

/** Where the walk must find things, computed independently while building. */
struct ZoneExpect
{
    // Offsets from the zone's first byte. switchList is just after the switch count word, arp and
    // riff are the starts of those blocks, and length is the zone's total size.
    size_t switchList, arp, riff, length;
};

inline ByteImage makeZone (const ZoneShape& s, ZoneExpect* expect = nullptr)
{
    ByteImage z;
    z.fill (40, 0);
    // Patches the 40-byte zone header, with the zone number at byte 3.
    z.set (3, s.number).set (2, 0xfe).set (4, 0x90).set16 (11, 0xff00).set (8, 0x11).set (17, 0x80);
    z.u32 ((uint32_t)s.controllersEmpty.size());
    int entry = 0;
    for (bool empty : s.controllersEmpty)
    {
        if (empty)
            z.u8 (0xaa).u8 (0xbb).u8 (0xff);
        else
        {
            ByteImage e;
            e.fill (53, 0);
            // set16 of -2 stores 0xff 0xfe, because the shifts keep only the low 16 bits.
            e.set (2, 1).set16 (3, 1000 + entry).set16 (13, -2).set16 (15, 300).set (20, 0xf0).set (22, 5).set (17, 7);
            z.append (e);
        }
        // entry also counts empty slots, so with {false, true, false} the full entries carry 1000
        // and 1002.
        ++entry;
    }
    z.u32 (0xdeadbeef);
    z.u32 ((uint32_t)s.switchesEmpty.size());
    // Taken after the count word, so it points at the first switch entry.
    const size_t switchList = z.size();
    entry = 0;
    for (bool empty : s.switchesEmpty)
    {
        if (empty)
            z.u8 (1).u8 (2).u8 (3).u8 (0xff);
        else
        {
            ByteImage e;
            e.fill (157, 0);
            e.set (3, 2)
                .set16 (4, 2000 + entry)
                .set (2, 0x81)
                .set (44, 44)
                .set (45, 45)
                .set (52, 52)
                .set (53, 0xfd)
                .set (54, 54);
            z.append (e);
        }
        ++entry;
    }
    for (uint32_t type : s.blockTypes)
    {
        z.u8 (0).u8 (0).u32 (type);
        // Each typed block is a 6-byte head (two zero bytes and the 32-bit type) filled out to
        // SetupImage::typedBlockSize (type) bytes.
        z.fill ((size_t)SetupImage::typedBlockSize (type) - 6, 0x33);
    }
    const size_t arp = z.size();
    ByteImage a;
    if (s.longArp)
    {
        const auto& l = s.arpLengths;
        // In the long layout each part's length byte is followed by that many zero bytes. With
        // bigZone's {2, 0, 5, 1}, the block is 82 bytes and the length bytes sit at 55, 63, 69 and
        // 80.
        a.fill ((size_t)(74 + l[0] + l[1] + l[2] + l[3]), 0x00);
        a.set (45, 1);
        a.set (55, l[0]).set ((size_t)(61 + l[0]), l[1]).set ((size_t)(67 + l[0] + l[1]), l[2]);
        a.set ((size_t)(73 + l[0] + l[1] + l[2]), l[3]);
    }
    else
    {
        const auto& x = s.arpLengths;
        a.fill ((size_t)(74 + x[0] + x[1] + x[2] + x[3]), 0x00);
        a.set (45, 0);
        int extra = 0;
        for (int part = 0; part < 4; ++part)
        {
            // Each flag sits 6 bytes on, plus the lengths of the earlier parts. With {2, 0, 5, 1}
            // the flags land at 52, 60, 66 and 77. An empty part gets 0x80 and a length word of
            // 999, a non-empty one 1 and its length.
            const size_t flag = (size_t)(52 + 6 * part + extra);
            a.set (flag, x[(size_t)part] > 0 ? 1 : 0x80).set16 (flag + 2, x[(size_t)part] > 0 ? x[(size_t)part] : 999);
            extra += x[(size_t)part];
        }
    }
    a.set16 (20, s.tempoWord).set (17, 17).set (25, 0xff);
    z.append (a);
    const size_t riff = z.size();
    ByteImage r;
    r.fill (51, 0);
    r.set (1, 0xff).set16 (18, -500).set16 (44, 1234).set (46, 0xfb).set (22, 22);
    // After 51 fixed bytes come the entry count word, four bytes per entry and two closing zero
    // bytes.
    r.u16 ((int)s.riffEntries.size());
    for (const auto& e : s.riffEntries)
        r.u8 (e[0]).u8 (e[1]).u8 (e[2]).u8 (e[3]);
    r.u8 (0).u8 (0);
    z.append (r);
    if (expect != nullptr)
        *expect = {switchList, arp, riff, z.size()};
    return z;
}

/** A zone big enough to be indexed (six full switch entries) with a riff list [1, 7, 10]. */
inline ZoneShape bigZone (int number)
{
    ZoneShape s;
    s.number = number;
    s.controllersEmpty = {false, true, false};
    s.switchesEmpty = {true, false, false, false, false, false, false, true};
    // These lengths make an arp block of 74 + 8 = 82 bytes.
    s.arpLengths = {2, 0, 5, 1};
    s.riffEntries = {{0, 1, 30, 0}, {0, 7, 100, 0}, {0, 10, 64, 0}};
    return s;
}

inline ByteImage makeSetup (const std::vector<ByteImage>& zones, int countByte = -1)
{
    ByteImage m;
    m.text ("Stage Split         ").text ("MLT").padTo (462);
    // A negative countByte writes the real zone count; any other value lets a test make the count
    // disagree with the zones.
    m.set (67, countByte >= 0 ? countByte : (int)zones.size());
    m.set (70, 3).set (86, 4).set (71, 0).set (87, 9).set16 (294, -20).set (301, 0x81).set (303, 0x55);
    for (const auto& z : zones)
        m.append (z);
    m.fill (32, 0x77); // further setup data
    return m;
}

/** A chain whose marker is at p, with effects of the given word counts and a parameter block
    of the given record texts. */
inline ByteImage makeChain (int p, const std::vector<int>& wordCounts, const std::vector<std::string>& records)
{
    ByteImage c;
    c.text ("Hall Reverb         ").padTo ((size_t)p + 1);
    // The marker is two zero bytes followed by 0x14 at p, so p must be at least 2.
    c.set ((size_t)p - 2, 0).set ((size_t)p - 1, 0).set ((size_t)p, 0x14);
    // The effects start at p + 349 with a count byte. Each effect then has a code counting up from
    // 1, two zero words, its word count w, and 2 × w bytes of 0x40.
    c.padTo ((size_t)p + 349);
    c.u8 ((int)wordCounts.size());
    int code = 1;
    for (int w : wordCounts)
    {
        c.u16 (code++).u16 (0).u16 (0).u16 (w);
        c.fill ((size_t)(2 * w), 0x40);
    }
    c.u16 (0x0102).u16 ((int)records.size());
    for (size_t i = 0; i < records.size(); ++i)
        c.record ((uint32_t)i + 1, 64, records[i]);
    return c;
}
