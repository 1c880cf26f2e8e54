/*
 * Appends to one byte vector through chained calls, each returning the image, so a test writes a
 * layout from left to right. Numbers go most significant byte first. set and set16 patch earlier
 * offsets and grow the vector with zeros when an offset lies past the end.
 */
#pragma once

#include <cstdint>
#include <juce_core/juce_core.h>
#include <string>
#include <vector>

/** Builds object images byte by byte for the tests (big-endian numbers). */
struct ByteImage
{
    std::vector<uint8_t> bytes;

    size_t size() const { return bytes.size(); }
    ByteImage& u8 (int v)
    {
        bytes.push_back ((uint8_t)v);
        return *this;
    }
    /* Only the low 16 bits of v count, so u16 (0x0102) appends 0x01 and then 0x02. */
    ByteImage& u16 (int v) { return u8 ((v >> 8) & 0xff).u8 (v & 0xff); }
    ByteImage& u32 (uint32_t v) { return u16 ((int)(v >> 16)).u16 ((int)(v & 0xffff)); }
    ByteImage& fill (size_t count, int v = 0)
    {
        bytes.insert (bytes.end(), count, (uint8_t)v);
        return *this;
    }
    ByteImage& text (const std::string& s)
    {
        bytes.insert (bytes.end(), s.begin(), s.end());
        return *this;
    }
    /** Pads with zeros up to the given size. */
    ByteImage& padTo (size_t n)
    {
        if (bytes.size() < n)
            bytes.resize (n, 0);
        return *this;
    }
    ByteImage& set (size_t at, int v)
    {
        /* Grows the image so that index at exists; writing past the end leaves zero bytes in
           between. */
        padTo (at + 1);
        bytes[at] = (uint8_t)v;
        return *this;
    }
    ByteImage& set16 (size_t at, int v) { return set (at, (v >> 8) & 0xff).set (at + 1, v & 0xff); }
    ByteImage& append (const ByteImage& other)
    {
        bytes.insert (bytes.end(), other.bytes.begin(), other.bytes.end());
        return *this;
    }
    /** A virtual-parameter style record: id, value, text length, text. */
    ByteImage& record (uint32_t id, int value, const std::string& s)
    {
        /* Appends 8 + s.size() bytes: a 4-byte id, a 2-byte value, a 2-byte length, and then the
           text with no terminator. */
        return u32 (id).u16 (value).u16 ((int)s.size()).text (s);
    }

    juce::MemoryBlock block() const { return juce::MemoryBlock (bytes.data(), bytes.size()); }
};
