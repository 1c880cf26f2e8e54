#pragma once

#include "model/BoundedFileRead.h"
#include "model/ImageBytes.h"

#include <juce_core/juce_core.h>
#include <vector>

/** The slot bank inside every bank class: the whole bank in TaggedBankFile form and the
    payload offset of each slot. Every operation takes the object-store lock for its whole
    run and returns copies, so callers never hold a reference into the store. */
class ObjBankData
{
public:
    /** The parameters of one bank type, one row per ObjectTypeCode that has a bank file. */
    struct BankParameters
    {
        int type;           // ObjectTypeCode
        int slotCount;      // slots the bank indexes
        int categoryOffset; // payload offset of the category byte
        int secondCategoryOffset;
        int sizeAdd; // payload size = span + sizeAdd - sizeSubtract
        int sizeSubtract;
        int payloadSkip; // from the start of a slot tag to its payload
        juce::File (*filePath)();
    };

    /** The row of a type, or nullptr for a type without a bank (151, 158 and all others). */
    static const BankParameters* parametersOf (int type);

    explicit ObjBankData (juce::CriticalSection& storeLock);

    /** The largest bank read from its file or held: a larger file is not read, and a record
        that would make the bank larger is not stored, so a bank written is read back. */
    static constexpr size_t largestBank = BoundedFileRead::largestRecordFile;

    /** Replaces the bank by the given bytes of the type and indexes its slot tags; each tag
        search resumes after the previous tag. An unknown type changes nothing and gives false. */
    bool loadBytes (int bankType, juce::MemoryBlock source);

    /** As loadBytes, from the whole of a file; false (and the bank unchanged) when the file does
        not exist, is empty, too large or cannot be read whole. */
    bool loadFile (int bankType, const juce::File& file);

    /** The number of slots whose tag was found. */
    int countFoundSlots() const;

    juce::MemoryBlock getRecord (int slot) const;
    /** The bytes getRecord gives, read in place where the record lies wholly in the bank's
        bytes (a view valid while the caller holds the object-store lock and the bank is not
        changed); a record that runs past them is copied by getRecord into spare and viewed. */
    ImageBytes getRecordView (int slot, juce::MemoryBlock& spare) const;
    void removeRecordData (int slot);
    void replaceRecord (int slot, const juce::MemoryBlock& data, const void* prefix, size_t prefixLength);
    juce::MemoryBlock getRecordBytes (int slot, int offset, int size) const;
    juce::String getRecordName (int slot) const;
    juce::Array<int> listSlots (int mode, int range) const;
    juce::MemoryBlock getBankBytes() const;

    /** The info text of the program in a slot of the program bank, for list views: "-" for an
        empty slot or a program without an info record, "***" for more than 100 records. */
    juce::String getProgramInfoText (int slot) const;

    /** The payload size of a slot; a slot that holds nothing or whose extent is unknown gives 0
        or less. A slot whose successor's tag does not exist is sized from its own closing tag. */
    int getPayloadSize (int slot) const;
    /** The span of a slot: its payload size plus the tag bytes up to the next payload. */
    int getSpan (int slot) const;
    /** The offset of a slot's payload, 0 when its tag was not found or the slot is outside. */
    int getSlotOffset (int slot) const;

    /** The span an object slot (program, multi, FX chain) needs to hold an object. */
    static constexpr int objectSlotMinimumSpan = 50;
    /** A view of the payload of a slot whose span is at least minimumSpan, clipped to the bank's
        bytes; an empty view otherwise. Valid while the caller holds the object-store lock. */
    ImageBytes slotImage (int slot, int minimumSpan = objectSlotMinimumSpan) const;

    juce::MemoryBlock bytes;
    juce::uint32 type = 0;
    std::vector<int> slotOffsets;
    int searchEnd = 0;
    juce::MemoryBlock tag;
    int tagLength = 0;
    int searchPos = 0;
    int slotCount = 0;
    int categoryOffset = 0;
    int secondCategoryOffset = 0;
    int sizeAdd = 0;
    int sizeSubtract = 0;
    int payloadSkip = 0;

    /** Set when the bank file existed but held none of the bank's slot tags, so the factory bank
        was taken instead: the file is left alone and must not be overwritten by this bank. */
    bool fileRejected = false;

    juce::CriticalSection& storeLock;

private:
    struct Extent
    {
        int offset = 0;
        int payload = 0; // < 1 or offset 0: nothing held
        int span = 0;
        bool known = false; // the payload's end is known
    };
    Extent extentOf (int slot) const;
    /** An opening slot tag found in a bank: its position and slot number. */
    struct TagHit
    {
        int pos;
        int slot;
    };
    static void collectTags (const juce::uint8* data, int from, int lastStart, const juce::uint8* prefix,
                             std::vector<TagHit>& hits);
    void commitLoad (int bankType, juce::MemoryBlock source, const std::vector<TagHit>& hits);
    int categoryOf (int slot) const;

    JUCE_DECLARE_NON_COPYABLE (ObjBankData)
};

/** A new block holding size bytes of source from start. An empty source, a size below 1, a
    start outside the source or a size larger than the source give an empty block; bytes of the
    range beyond the source's end read as 0. */
juce::MemoryBlock sliceBytes (const juce::MemoryBlock& source, int start, int size);
