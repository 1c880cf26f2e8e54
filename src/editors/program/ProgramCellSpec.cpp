/*
 * Turns one row of a page's cell table into a cell's settings, and reads that row's value from a
 * byte image according to its source.
 */
#include "editors/program/ProgramCellSpec.h"

#include "widgets/TavCont.h"

int readCellSource (const ProgramCellSpec& spec, const ImageBytes& image)
{
    switch (spec.source)
    {
    case CellSource::none:
        return 0;
    case CellSource::unsignedByte:
        return image.u8 (spec.byte);
    case CellSource::signedByte:
        return image.s8 (spec.byte);
    case CellSource::negatedByte:
        // Example: a stored -12 shows as 12, so a downward range reads as a positive number.
        return -image.s8 (spec.byte);
    case CellSource::signedWord:
        return image.read (spec.byte, ValueKind::signedWord);
    case CellSource::bit:
        // Example: byte 0x12 gives 1 with mask 0x02 and 0 with mask 0x08.
        return (image.u8 (spec.byte) & spec.bitMask) != 0 ? 1 : 0;
    case CellSource::lowSevenBits:
        // Example: 0x85 gives 5, and bit 7 is left to any cell that reads it as a bit.
        return image.u8 (spec.byte) & 0x7f;
    }
    // Reached only for a source value outside the enum.
    return 0;
}

void applyCellSpec (TavCont& cell, const ProgramCellSpec& spec)
{
    cell.name = spec.label;
    cell.controlId = spec.controlId;
    cell.group = spec.group;
    cell.addrKind = spec.addrKind;
    cell.addrSub = spec.addrSub;
    cell.addr1 = spec.addr1;
    cell.addr2 = spec.addr2;
    cell.addr3 = spec.addr3;
    cell.sendType = spec.sendType;
    cell.valueTextId = spec.displayType;
    cell.minimum = spec.minimum;
    cell.maximum = spec.maximum;
    // The start value is both stored and set silently, so a new cell shows it without sending it.
    cell.value = spec.startValue;
    cell.setBoundsAndStyle (spec.x, spec.y, spec.w, spec.h, spec.style);
    cell.setValueSilently (spec.startValue);
}
