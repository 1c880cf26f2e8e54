// SevenBitPacking: any bytes packed and unpacked again come back unchanged, every packed byte is
// a SysEx data byte, and any bytes (closing F7 or not) unpack within their bounds.
#include "model/SevenBitPacking.h"
#include "support/FuzzSupport.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    std::vector<juce::uint8> packed (SevenBitPacking::packedSize (size));
    SevenBitPacking::pack (data, size, packed.data());
    for (auto b : packed)
        fuzzsupport::require (b < 0x80, "packed bytes are data bytes");
    fuzzsupport::require (SevenBitPacking::unpackedSize (packed.size()) == size, "unpacked size of a packed size");
    std::vector<juce::uint8> back (size);
    SevenBitPacking::unpack (packed.data(), packed.size(), back.data());
    fuzzsupport::require (size == 0 || std::memcmp (back.data(), data, size) == 0, "pack then unpack");

    juce::MemoryBlock appended;
    SevenBitPacking::appendPacked (appended, data, size);
    fuzzsupport::require (appended.getSize() == packed.size() &&
                              (packed.empty() || std::memcmp (appended.getData(), packed.data(), packed.size()) == 0),
                          "appendPacked as pack");

    // The input itself taken as packed data.
    std::vector<juce::uint8> raw (SevenBitPacking::unpackedSize (size) + 1);
    SevenBitPacking::unpack (data, size, raw.data());
    juce::MemoryBlock out;
    unpack7BitData (out, juce::MemoryBlock (data, size));
    return 0;
}

void writeFuzzSeeds()
{
    juce::MemoryBlock seed;
    for (int i = 0; i < 64; ++i)
        seed.append (&i, 1);
    fuzzsupport::addSeed ("ramp", seed);
    fuzzsupport::addSeed ("one", juce::MemoryBlock ("\xff", 1));
}
