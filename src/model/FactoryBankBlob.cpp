/*
 * Looks up the generated table of built-in banks by ObjectTypeCode and inflates the first entry of
 * that type into a new block of its recorded unpacked size; a type not in the table gives an empty
 * block.
 */
#include "model/FactoryBankBlob.h"

juce::MemoryBlock unpackFactoryBank (int type)
{
    for (int i = 0; i < factoryBankBlobCount; ++i)
    {
        const auto& blob = factoryBankBlobs[i];
        if (blob.type != type)
            continue;
        juce::MemoryInputStream packed (blob.packed, blob.packedSize, false);
        juce::GZIPDecompressorInputStream unpacker (packed);
        juce::MemoryBlock out (blob.size);
        size_t done = 0;
        while (done < blob.size)
        {
            const int n = unpacker.read (static_cast<char*> (out.getData()) + done,
                                         (int)juce::jmin ((size_t)1 << 20, blob.size - done));
            if (n <= 0)
                break;
            done += (size_t)n;
        }
        jassert (done == blob.size);
        // A stream that ends early leaves a shorter block, because the size is cut to the bytes
        // actually read.
        out.setSize (done);
        return out;
    }
    return {};
}
