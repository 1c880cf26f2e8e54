#pragma once

#include <juce_core/juce_core.h>

/** One built-in factory bank, stored zlib-compressed; the table is generated in the build. */
struct FactoryBankBlob
{
    int type;                    // ObjectTypeCode
    const unsigned char* packed; // zlib stream of the whole bank in TaggedBankFile form
    size_t packedSize;
    size_t size; // bytes of the unpacked bank
};

extern const FactoryBankBlob factoryBankBlobs[];
extern const int factoryBankBlobCount;

/** A fresh copy of the factory bank of a type, or an empty block when there is none. */
juce::MemoryBlock unpackFactoryBank (int type);
