/*
 * Checks TaggedBankFile, which builds a bank as text tags around binary payloads: a header, then
 * for each slot an opening tag with a four-digit number, the payload and a matching closing tag,
 * then a trailer. formatOf maps a type number to its tag format, and some formats also wrap each
 * payload in inner tags.
 */
#include "model/TaggedBankFile.h"

#include <gtest/gtest.h>

namespace
{
// Copies the characters without a terminating zero, so the blocks compare byte for byte with the
// tag text.
juce::MemoryBlock bytesOf (const std::string& s)
{
    return juce::MemoryBlock (s.data(), s.size());
}

juce::MemoryBlock payloadOf (const std::string& s)
{
    return bytesOf (s);
}
} // namespace

TEST (TaggedBankFile, PlainBankIsByteExact)
{
    // Slot 2 gets an empty payload and is still framed by its tags.
    auto bank = TaggedBankFile::build (133, {1, 2},
                                       [] (int slot) { return slot == 1 ? payloadOf ("MAP") : juce::MemoryBlock(); });
    EXPECT_EQ (bank, bytesOf ("KeyM*Bank>"
                              "KeyM*Dat*>0001MAP<KeyM*Dat*0001"
                              "KeyM*Dat*>0002<KeyM*Dat*0002"
                              "<KeyM*Bank"));
}

TEST (TaggedBankFile, WrappedBankIsByteExact)
{
    auto bank = TaggedBankFile::build (138, {1, 2},
                                       [] (int slot) { return slot == 1 ? payloadOf ("PRG") : juce::MemoryBlock(); });
    // Type 138 wraps each payload in inner tags, even when the payload is empty.
    EXPECT_EQ (bank, bytesOf ("Prog*Bank>"
                              "Prog*Dat*>0001Prog_Dat*>PRG<Prog_Dat*<Prog*Dat*0001"
                              "Prog*Dat*>0002Prog_Dat*><Prog_Dat*<Prog*Dat*0002"
                              "<Prog*Bank"));
}

TEST (TaggedBankFile, TagsOfEveryType)
{
    struct Row
    {
        int type;
        const char *opening, *inner, *innerClose, *closing, *header, *trailer;
    };
    const Row rows[] = {
        {103, "IntT*Dat*>0001", "", "", "<IntT*Dat*0001", "IntT*Bank>", "<IntT*Bank"},
        {112, "Song*Dat*>0001", "", "", "<Song*Dat*0001", "Song*Bank>", "<Song*Bank"},
        {133, "KeyM*Dat*>0001", "", "", "<KeyM*Dat*0001", "KeyM*Bank>", "<KeyM*Bank"},
        {138, "Prog*Dat*>0001", "Prog_Dat*>", "<Prog_Dat*", "<Prog*Dat*0001", "Prog*Bank>", "<Prog*Bank"},
        {149, "Alg**Data>0001", "", "", "<Alg**Data0001", "Alg**Bank>", "<Alg**Bank"},
        {155, "Set**Dat*>0001", "Set*-Dat*>", "<Set*-Dat*", "<Set**Dat*0001", "Set**Bank>", "<Set**Bank"},
        {156, "FX***Data>0001", "FX*-*Data>", "<FX*-*Data", "<FX***Data0001", "FX***Bank>", "<FX***Bank"},
        {160, "MLTi*Dat*>0001", "", "", "<MLTi*Dat*0001", "MLTi*Bank>", "<MLTi*Bank"},
        {163, "PatS*Dat*>0001", "", "", "<PatS*Dat*0001", "PatS*Bank>", "<PatS*Bank"},
        {164, "PatV*Dat*>0001", "", "", "<PatV*Dat*0001", "PatV*Bank>", "<PatV*Bank"},
        {168, "Arp *Dat*>0001", "", "", "<Arp *Dat*0001", "Arp *Bank>", "<Arp *Bank"},
    };
    for (auto& r : rows)
    {
        SCOPED_TRACE (r.type);
        auto* f = TaggedBankFile::formatOf (r.type);
        ASSERT_NE (f, nullptr);
        EXPECT_EQ (TaggedBankFile::openingTag (*f, 1), r.opening);
        EXPECT_EQ (TaggedBankFile::closingTag (*f, 1), r.closing);
        EXPECT_EQ (juce::String (f->innerOpening), r.inner);
        EXPECT_EQ (juce::String (f->innerClosing), r.innerClose);
        EXPECT_EQ (TaggedBankFile::header (*f), r.header);
        EXPECT_EQ (TaggedBankFile::trailer (*f), r.trailer);
    }
    // Types without a format give nullptr.
    EXPECT_EQ (TaggedBankFile::formatOf (151), nullptr);
    EXPECT_EQ (TaggedBankFile::formatOf (158), nullptr);
    // The slot number is written as four digits, and 8192 fills all of them.
    EXPECT_EQ (TaggedBankFile::openingTag (*TaggedBankFile::formatOf (138), 8192), "Prog*Dat*>8192");
}
