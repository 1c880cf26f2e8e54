#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class ParameterTable;

/** The 64 arrangements: a holder (never shown) of the record block with 64
    ArrangementRecords of 300 bytes, slot s at bytes 300 s to 300 s + 299, and of the
    current record, the arrangement last decoded or encoded. Both blocks are empty when the
    state object is built; the application shell fills the record block at start.

    ArrangementRecord (numbers big-endian):
      0-23   name, one byte per character (code points 20-159 as they are, others blank)
      24-55  the program of channel 0-15 (16-bit)          rows 16 ch + 11
      56-57  current multi (16-bit)                        row 2304
      58     mode                                          row 2305
      59-60  AUX 1 override FX chain (16-bit)              row 2306
      61     AUX 1 override on/off                         row 2307
      62     AUX 1 override modulation                     row 2308
      63-64  AUX 2 override FX chain (16-bit)              row 2309
      65     AUX 2 override on/off                         row 2310
      66     AUX 2 override modulation                     row 2311
      67-299 carried along unchanged from the current record

    Every slot operation checks the slot (0..63) against the block as it stands: a slot
    the block does not hold reads as no bytes or an empty name and is never written. */
class PlugBank : public juce::Component
{
public:
    static constexpr int numSlots = 64;
    static constexpr int recordSize = 300;
    static constexpr int nameLength = 24;
    static constexpr int interpretedSize = 67;
    static constexpr int blockSize = numSlots * recordSize;

    PlugBank();
    ~PlugBank() override;

    /** Whether the record block holds the slot (0..63). */
    bool hasSlot (int slot) const noexcept;

    /** out becomes a copy of the slot's 300 bytes; empty when the block lacks the slot.
        Returns whether it held the slot. */
    bool getRecord (int slot, juce::MemoryBlock& out) const;

    /** The slot's 24 name bytes as characters (trailing blanks stay); empty when the
        block lacks the slot. */
    juce::String getSlotName (int slot) const;

    /** Stores the name (cut to 24 characters, padded with blanks; an empty name is 24
        blanks) into the slot; the rest of the record is untouched. */
    void setSlotName (int slot, const juce::String& name);

    /** Builds a record from the table's rows with the given name, taking bytes 67-299 from
        the current record (or from the slot when the current record is not a whole record),
        and copies it into out. */
    void encodeRecord (juce::MemoryBlock& out, const ParameterTable& table, const juce::String& name, int slot);

    /** Writes a record into the table's rows; sends and queues nothing. A record shorter
        than 67 bytes changes nothing. */
    void decodeRecord (const juce::MemoryBlock& record, ParameterTable& table);

    /** The 24 name bytes of a name: cut to 24 characters, padded with blanks, each
        character stored as its code point when it lies in 20-159, else as a blank. */
    static void writeName (juce::uint8* dest, const juce::String& name);

    /** The 64 records, slot 0 first. */
    juce::MemoryBlock recordBlock;
    /** The arrangement last decoded or encoded. */
    juce::MemoryBlock currentRecord;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlugBank)
};
