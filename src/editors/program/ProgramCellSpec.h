#pragma once

#include "model/ImageBytes.h"

#include <juce_core/juce_core.h>

class TavCont;

/** Where a page cell takes its value in a byte image (a program image or a layer's bytes). */
enum class CellSource
{
    none,         ///< not loaded from the image
    unsignedByte, ///< one byte, 0..255
    signedByte,   ///< one byte, -128..127
    negatedByte,  ///< one signed byte, shown negated
    signedWord,   ///< big-endian 16 bits, the first byte carries the sign
    bit,          ///< one bit of a byte, as 0 or 1
    lowSevenBits, ///< bits 0-6 of a byte
};

/** One cell of a program editor page: caption, control id and group, parameter address,
    send type, range, value text, bounds and style, and where its value stands in the image.
    The pages build, load and bind their cells from a table of these. */
struct ProgramCellSpec
{
    const char* label;
    int controlId;
    int group;
    int addrKind, addrSub, addr1, addr2, addr3; // addrKind 0: not bound, sends nothing
    int sendType;
    int minimum, maximum;
    int startValue;
    int displayType;
    int x, y, w, h;
    int style;
    CellSource source;
    int byte;    ///< first byte of the value
    int bitMask; ///< for CellSource::bit
};

/** The value the cell this row describes shows for the image; any byte beyond the image
    reads 0. */
int readCellSource (const ProgramCellSpec& spec, const ImageBytes& image);

/** Gives a cell the caption, id, group, address, send type, range, start value, value text,
    bounds and style of its table row. */
void applyCellSpec (TavCont& cell, const ProgramCellSpec& spec);
