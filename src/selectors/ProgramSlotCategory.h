#pragma once

class ObjBankData;

/** The category and variant bytes of a slot, at the offsets the bank defines for them (a
    program's bytes 30 and 31, an FX chain's or multi's byte 26), signed: both 0 when the slot
    spans fewer than 50 bytes or the bank does not hold the byte. */
struct ProgramSlotCategory
{
    int category = 0;
    int variant = 0;

    static ProgramSlotCategory of (const ObjBankData& bank, int slot);
};
