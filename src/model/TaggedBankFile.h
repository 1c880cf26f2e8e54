#pragma once

#include <functional>
#include <juce_core/juce_core.h>
#include <vector>

/** The one file form of a whole bank of instrument objects: a header, one tagged entry per
    slot in ascending slot order, and a trailer. Plain entries hold the payload between an
    opening and a closing slot tag; wrapped entries add an inner pair of tags round it.
    Slot tags carry the slot number as four zero-padded decimal digits. */
class TaggedBankFile
{
public:
    /** The tags of one object type. */
    struct Format
    {
        int type;                 // ObjectTypeCode
        const char* tagWord;      // five characters
        const char* tagLetters;   // four characters
        const char* innerOpening; // ten characters, empty for plain entries
        const char* innerClosing; // ten characters, empty for plain entries

        bool isWrapped() const { return innerOpening[0] != 0; }
    };

    static constexpr int slotTagLength = 14;
    static constexpr int innerTagLength = 10;
    static constexpr int headerLength = 10;

    /** The format of an ObjectTypeCode, or nullptr for a type that has no bank file. */
    static const Format* formatOf (int type);

    /** "Prog*Bank>" */
    static juce::String header (const Format& format);
    /** "<Prog*Bank" */
    static juce::String trailer (const Format& format);
    /** "Prog*Dat*>0001" */
    static juce::String openingTag (const Format& format, int slot);
    /** "<Prog*Dat*0001" */
    static juce::String closingTag (const Format& format, int slot);
    /** The four zero-padded digits of a slot number ("0001" .. "8193"). */
    static juce::String slotDigits (int slot);

    /** Appends one slot entry (tags and payload) to a stream. */
    static void writeEntry (juce::OutputStream& out, const Format& format, int slot, const void* payload,
                            size_t payloadSize);

    /** A whole bank of the type: header, an entry for each listed slot (in the order given) with
        the payload payloadFor returns for it (empty for an empty slot), trailer. An unknown type
        gives an empty block. */
    static juce::MemoryBlock build (int type, const std::vector<int>& slots,
                                    const std::function<juce::MemoryBlock (int slot)>& payloadFor);
};
