/*
 * Builds the bytes of a factory object in a growing vector, appending values most significant byte
 * first, and lets later calls patch bytes at fixed offsets. Every append and patch returns the
 * builder, so calls chain. set and set16 first pad with zeros up to the patched position, so a
 * caller may write past the current end. block copies the finished bytes into a juce::MemoryBlock.
 */
#pragma once

#include <cstdint>
#include <juce_core/juce_core.h>
#include <string>
#include <vector>

/** Appends the bytes of a factory object, big-endian, and patches bytes in place. */
class FactoryBytes
{
public:
    size_t size() const { return bytes.size(); }

    FactoryBytes& u8 (int v)
    {
        bytes.push_back ((uint8_t)(v & 0xff));
        return *this;
    }
    FactoryBytes& u16 (int v) { return u8 (v >> 8).u8 (v); }
    /* The high and low halves go out as two 16-bit words, so 0x00010203 gives 00 01 02 03. */
    FactoryBytes& u32 (uint32_t v) { return u16 ((int)(v >> 16)).u16 ((int)(v & 0xffff)); }
    FactoryBytes& fill (size_t count, int v = 0)
    {
        bytes.insert (bytes.end(), count, (uint8_t)v);
        return *this;
    }
    /** The 20-byte object name, padded with blanks. */
    FactoryBytes& name (const std::string& s)
    {
        /* Exactly 20 bytes are written: longer names are cut, and shorter ones are filled with
           blanks. */
        for (size_t i = 0; i < 20; ++i)
            u8 (i < s.size() ? s[i] : ' ');
        return *this;
    }
    FactoryBytes& text (const std::string& s)
    {
        bytes.insert (bytes.end(), s.begin(), s.end());
        return *this;
    }
    FactoryBytes& padTo (size_t n)
    {
        if (bytes.size() < n)
            bytes.resize (n, 0);
        return *this;
    }
    /* Only the low byte is kept, so a value of 300 stores 44. */
    FactoryBytes& set (size_t at, int v)
    {
        padTo (at + 1);
        bytes[at] = (uint8_t)(v & 0xff);
        return *this;
    }
    /* The high byte goes at `at` and the low byte at at + 1, so 12000 (0x2EE0) stores 46 then 224. */
    FactoryBytes& set16 (size_t at, int v) { return set (at, v >> 8).set (at + 1, v); }
    FactoryBytes& append (const FactoryBytes& other)
    {
        bytes.insert (bytes.end(), other.bytes.begin(), other.bytes.end());
        return *this;
    }
    /** A virtual-parameter record: 32-bit id, 16-bit value, 16-bit text length, the text. */
    FactoryBytes& record (uint32_t id, int value, const std::string& s)
    {
        return u32 (id).u16 (value).u16 ((int)s.size()).text (s);
    }

    juce::MemoryBlock block() const { return juce::MemoryBlock (bytes.data(), bytes.size()); }

private:
    std::vector<uint8_t> bytes;
};
