/*
 * Builds the bank file of one object type from a table of tag strings per type. It writes the
 * header, then for each requested slot an opening tag, optional inner tags round the payload and a
 * closing tag, then the trailer. All text goes out as raw UTF-8 bytes with no terminator.
 */
#include "model/TaggedBankFile.h"

namespace
{
// Only types 138, 155 and 156 have inner tags and so write wrapped entries; a type that is not
// listed gets no bank file.
const TaggedBankFile::Format formats[] = {
    {103, "IntT*", "Dat*", "", ""},
    {112, "Song*", "Dat*", "", ""},
    {133, "KeyM*", "Dat*", "", ""},
    {138, "Prog*", "Dat*", "Prog_Dat*>", "<Prog_Dat*"},
    {149, "Alg**", "Data", "", ""},
    {155, "Set**", "Dat*", "Set*-Dat*>", "<Set*-Dat*"},
    {156, "FX***", "Data", "FX*-*Data>", "<FX*-*Data"},
    {160, "MLTi*", "Dat*", "", ""},
    {163, "PatS*", "Dat*", "", ""},
    {164, "PatV*", "Dat*", "", ""},
    {168, "Arp *", "Dat*", "", ""},
};

void writeAscii (juce::OutputStream& out, const juce::String& text)
{
    out.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
}
} // namespace

const TaggedBankFile::Format* TaggedBankFile::formatOf (int type)
{
    for (auto& f : formats)
        if (f.type == type)
            return &f;
    return nullptr;
}

juce::String TaggedBankFile::header (const Format& format)
{
    return juce::String (format.tagWord) + "Bank>";
}

juce::String TaggedBankFile::trailer (const Format& format)
{
    return "<" + juce::String (format.tagWord) + "Bank";
}

juce::String TaggedBankFile::slotDigits (int slot)
{
    // Clamping keeps the field at four digits, so slot 7 gives "0007", 12345 gives "9999" and -3
    // gives "0000"; a five-letter tag word, four tag letters, one ">" and four digits make the 14
    // bytes of slotTagLength.
    return juce::String (juce::jlimit (0, 9999, slot)).paddedLeft ('0', 4);
}

juce::String TaggedBankFile::openingTag (const Format& format, int slot)
{
    return juce::String (format.tagWord) + format.tagLetters + ">" + slotDigits (slot);
}

juce::String TaggedBankFile::closingTag (const Format& format, int slot)
{
    return "<" + juce::String (format.tagWord) + format.tagLetters + slotDigits (slot);
}

void TaggedBankFile::writeEntry (juce::OutputStream& out, const Format& format, int slot, const void* payload,
                                 size_t payloadSize)
{
    writeAscii (out, openingTag (format, slot));
    if (format.isWrapped())
        writeAscii (out, format.innerOpening);
    if (payloadSize > 0)
        out.write (payload, payloadSize);
    if (format.isWrapped())
        writeAscii (out, format.innerClosing);
    writeAscii (out, closingTag (format, slot));
}

juce::MemoryBlock TaggedBankFile::build (int type, const std::vector<int>& slots,
                                         const std::function<juce::MemoryBlock (int)>& payloadFor)
{
    auto* format = formatOf (type);
    if (format == nullptr)
        return {};

    juce::MemoryOutputStream out;
    writeAscii (out, header (*format));
    for (int slot : slots)
    {
        // An empty payloadFor treats every slot as empty, so each entry is its tags alone.
        auto payload = payloadFor ? payloadFor (slot) : juce::MemoryBlock();
        writeEntry (out, *format, slot, payload.getData(), payload.getSize());
    }
    writeAscii (out, trailer (*format));
    return out.getMemoryBlock();
}
