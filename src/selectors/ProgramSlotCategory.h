#pragma once

class ObjBankData;

/** The category and variant bytes of a program slot (bytes 30 and 31 of its payload, signed):
    both 0 when the slot spans fewer than 50 bytes or the bank does not hold the byte. */
struct ProgramSlotCategory
{
    int category = 0;
    int variant = 0;

    static ProgramSlotCategory of (const ObjBankData& bank, int slot);
};
