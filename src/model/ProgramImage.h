#pragma once

#include "model/ImageBytes.h"

/** The byte image of a program, as held in a program-bank slot and in a channel's edit
    object: name and common block, up to 32 layers of 318 bytes, then the virtual-parameter
    block with its records and the controller-assignment list.

    Every reader is bounded by the image: bytes past its end read as 0, a layer count
    outside 0..32 gives no readable block, and walks never leave the image. */
class ProgramImage
{
public:
    static constexpr int nameLength = 20;
    static constexpr int categoryByte = 30;
    static constexpr int secondCategoryByte = 31;
    static constexpr int layerCountByte = 60;
    static constexpr int programTypeByte = 157;
    static constexpr int organProgramType = 120;
    static constexpr int firstLayerByte = 249;
    static constexpr int layerSize = 318;
    static constexpr int maxLayers = 32;
    /** Where the block starts when all 32 layers are present (no separator byte). */
    static constexpr int fullBlockStart = 10425;
    /** Where the block starts after n < 32 layers: 250 + 318 n (one separator byte). */
    static constexpr int blockStartBase = 250;

    static constexpr int levelByte = 80;
    static constexpr int panByte = 83;
    static constexpr int insertOutputByte = 108;
    static constexpr int insertChainWord = 109;
    static constexpr int aux1SendByte = 111;
    static constexpr int aux2SendByte = 112;
    static constexpr int aux1ChainWord = 121;
    static constexpr int aux2ChainWord = 133;

    /** A record: id (32 bits), value (16 bits), text length L (16 bits), L text bytes. */
    static constexpr int recordHeaderSize = 8;
    static constexpr int infoRecordId = 128;
    /** Bytes 01 02 that open the block and 00 03 that open the assignment list. */
    static constexpr int blockMarker = 0x0102;
    static constexpr int assignmentMarker = 0x0003;
    static constexpr int assignmentEntrySize = 4;

    explicit ProgramImage (ImageBytes imageBytes) : bytes (imageBytes) {}

    /** Byte 60 as a signed byte; 0 for an image shorter than 61 bytes. */
    int layerCount() const;

    /** Block start for a layer count: 250 + 318 n for n in 0..31, 10425 for 32, -1 otherwise. */
    static juce::int64 blockStartFor (int layers);

    /** B of this image, or -1 when the layer count is outside 0..32. */
    juce::int64 virtualBlockStart() const;

    /** k, the 16-bit record count at B + 2 (0 without a readable block). */
    int recordCount() const;

    /** Start of record index (0-based) by walking the records, never past the image's end. */
    juce::int64 recordStart (int index) const;

    /** The 16-bit text length of the record at position. */
    int recordTextLength (juce::int64 recordPosition) const { return bytes.u16 (recordPosition + 6); }

    /** R: just past the records, where the assignment list begins; clipped to the image. */
    juce::int64 recordsEnd() const;

    /** m, the signed 16-bit assignment count at R + 2, 0 when the image ends before it. */
    int rawAssignmentCount() const;

    /** The 20 name bytes, bytes 1..127 as characters, others skipped. */
    juce::String getName() const;

    /** The program's info text for list views: "***" for more than 100 records, "-" when no
        record among them has 128 in the low byte of its id, else that record's text with
        control bytes, bytes above 127 and the at sign shown as blanks. */
    juce::String infoText() const;
    static constexpr int maxListedRecords = 100;

    bool isOrgan() const { return bytes.u8 (programTypeByte) == organProgramType; }

    const ImageBytes& image() const { return bytes; }

private:
    ImageBytes bytes;
};
