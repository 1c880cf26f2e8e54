#pragma once

#include <cstddef>
#include <cstdint>

/* The bank-file targets: the input is written as the bank file of one ObjectTypeCode and read
   by the bank's file reader (ObjBankData::loadFile, which MR2Class::loadBank runs); every slot is then read (record,
   name, sizes, bytes, lists) and written back unchanged. Invariants: loading the same bytes from memory indexes the
   same slots; writing every record back leaves the bank's bytes as they were; and the bank's bytes loaded again give
   the same bytes and the same records. */
int fuzzBankFile (int type, const uint8_t* data, size_t size);

/** Seeds: the built-in factory bank of the type cut after a few slots, and whole when small. */
void writeBankSeeds (int type);

#define VX7_BANK_FUZZ_TARGET(type)                                                                                     \
    extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)                                           \
    {                                                                                                                  \
        return fuzzBankFile (type, data, size);                                                                        \
    }                                                                                                                  \
    void writeFuzzSeeds()                                                                                              \
    {                                                                                                                  \
        writeBankSeeds (type);                                                                                         \
    }
