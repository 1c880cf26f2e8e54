// Builds the built-in factory banks and writes them, compressed, into one C++ source file.
// Usage: vx7_factory_gen <output.cpp>. The output depends only on the payload builders, so the
// build is reproducible.

#include "FactoryPayloads.h"
#include "model/TaggedBankFile.h"

#include <cstdio>
#include <vector>

namespace
{
struct FactoryBank
{
    int type;                                    // ObjectTypeCode
    std::vector<std::pair<int, int>> slotRanges; // the slot tags the bank holds
    juce::MemoryBlock (*payload) (int slot);     // nullptr: every slot empty
};

const FactoryBank factoryBanks[] = {
    {103, {{1, 132}}, factoryIntonationPayload},
    {112, {{1, 8192}}, factorySongPayload},
    {133, {{1, 8192}}, factoryKeyMapPayload},
    {138, {{1, 8192}}, factoryProgramPayload},
    {149, {{1, 28}, {101, 176}}, factoryAlgorithmPayload},
    {155, {{1, 8192}}, factoryMultiPayload},
    {156, {{1, 8192}}, factoryFXChainPayload},
    {160, {{1, 8192}}, nullptr},
    {163, {{1, 8192}}, factoryShiftPatternPayload},
    {164, {{1, 8192}}, factoryVelocityPatternPayload},
    {168, {{1, 8192}}, factoryArpPayload},
};

constexpr int lastSlotOfEveryBank = 8192; // always empty

juce::MemoryBlock buildBank (const FactoryBank& bank)
{
    std::vector<int> slots;
    for (auto [first, last] : bank.slotRanges)
        for (int s = first; s <= last; ++s)
            slots.push_back (s);
    return TaggedBankFile::build (bank.type, slots,
                                  [&bank] (int slot)
                                  {
                                      if (bank.payload == nullptr || slot == lastSlotOfEveryBank)
                                          return juce::MemoryBlock();
                                      return bank.payload (slot);
                                  });
}

juce::MemoryBlock compress (const juce::MemoryBlock& data)
{
    juce::MemoryOutputStream packed;
    {
        juce::GZIPCompressorOutputStream zip (packed, 9);
        zip.write (data.getData(), data.getSize());
        zip.flush();
    }
    return packed.getMemoryBlock();
}

void writeArray (juce::MemoryOutputStream& out, const juce::String& name, const juce::MemoryBlock& data)
{
    out << "static const unsigned char " << name << "[] = {\n";
    auto* b = static_cast<const juce::uint8*> (data.getData());
    for (size_t i = 0; i < data.getSize(); ++i)
    {
        out << (int)b[i] << ",";
        if (i % 24 == 23)
            out << "\n";
    }
    out << "0 };\n\n";
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: vx7_factory_gen <output.cpp>\n");
        return 2;
    }

    juce::MemoryOutputStream out;
    out << "// Generated in the build by vx7_factory_gen from resources/factory. Do not edit.\n"
        << "#include \"model/FactoryBankBlob.h\"\n\n";

    juce::StringArray rows;
    for (auto& bank : factoryBanks)
    {
        const auto bytes = buildBank (bank);
        const auto packed = compress (bytes);
        const auto name = "factoryBank" + juce::String (bank.type);
        writeArray (out, name, packed);
        rows.add ("    { " + juce::String (bank.type) + ", " + name + ", " +
                  juce::String ((juce::int64)packed.getSize()) + ", " + juce::String ((juce::int64)bytes.getSize()) +
                  " },");
    }
    out << "const FactoryBankBlob factoryBankBlobs[] = {\n"
        << rows.joinIntoString ("\n") << "\n};\n\n"
        << "const int factoryBankBlobCount = " << rows.size() << ";\n";

    const juce::File target (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    target.getParentDirectory().createDirectory();
    if (! target.replaceWithData (out.getData(), out.getDataSize()))
    {
        std::fprintf (stderr, "vx7_factory_gen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
