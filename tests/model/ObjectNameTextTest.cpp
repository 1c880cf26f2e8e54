/*
 * Loads every bank type of one MR2Class from tagged bank bytes in SetUp, then checks the text
 * getValueText gives for value types from 2000 up. The bankTags table drives both steps: its tags
 * build each bank file, its bankOf picks the bank object that loads it, and its type number is
 * written into the slot names that the tests expect back. The tests cover numbered names (the slot
 * number, a blank, then the 20-byte name), bare names, "NONE" for values of zero and below, empty
 * names for empty, short or absent slots, and the special texts "Current Program" and "Edited
 * Arp".
 */
#include "model/MR2Class.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
/** The slot tags of one bank type. Empty inner tags mean the plain layout. */
struct BankTags
{
    // Bank type passed to loadBytes; it is also written into the slot names, so each bank's names
    // differ.
    int type;
    // Outer tag word: the file opens with word + "Bank>" and closes with "<" + word + "Bank".
    const char* word;
    // Appended to word to form each slot tag, so slot 1 of the first row opens with
    // "Prog*Dat*>0001".
    const char* letters;
    // Written right after the slot digits and before the payload; innerClose mirrors it before the
    // closing slot tag.
    const char* innerOpen;
    const char* innerClose;
    // Picks the bank data inside the store that loads this type: three rows go through a pointer
    // member, the others through a plain member.
    ObjBankData* (*bankOf) (MR2Class&);
};

// Row 0 must stay the type-138 program row, because NamesSkipControlAndHighBytes builds its bank
// from bankTags[0].
const BankTags bankTags[] = {
    {138, "Prog*", "Dat*", "Prog_Dat*>", "<Prog_Dat*", [] (MR2Class& s) { return &s.programBank->bankData; }},
    {156, "FX***", "Data", "FX*-*Data>", "<FX*-*Data", [] (MR2Class& s) { return &s.fxChainBank->bankData; }},
    {112, "Song*", "Dat*", "", "", [] (MR2Class& s) { return &s.songBank.bankData; }},
    {163, "PatS*", "Dat*", "", "", [] (MR2Class& s) { return &s.shiftPatternBank.bankData; }},
    {164, "PatV*", "Dat*", "", "", [] (MR2Class& s) { return &s.velocityPatternBank.bankData; }},
    {103, "IntT*", "Dat*", "", "", [] (MR2Class& s) { return &s.intonationBank.bankData; }},
    {133, "KeyM*", "Dat*", "", "", [] (MR2Class& s) { return &s.keyMapBank.bankData; }},
    {155, "Set**", "Dat*", "Set*-Dat*>", "<Set*-Dat*", [] (MR2Class& s) { return &s.setupBank->bankData; }},
    {168, "Arp *", "Dat*", "", "", [] (MR2Class& s) { return &s.arpBank.bankData; }},
};

/** A 30-byte object payload whose 20-byte name is the given text padded with blanks. */
std::string payloadNamed (const std::string& name)
{
    // Pads, then cuts to 20, so "One of 138" (10 characters) gets 10 blanks and longer text is
    // truncated.
    auto payload = (name + std::string (20, ' ')).substr (0, 20);
    // Ten 0x01 bytes after the name make a 30-byte payload.
    return payload + std::string (10, '\x01');
}

/** A bank in tagged form with the given payloads in slots 1, 2, ... (an empty payload is an
    empty slot). */
juce::MemoryBlock taggedBank (const BankTags& tags, const std::vector<std::string>& payloads)
{
    // Outer open tag first; the slots follow, and the matching close tag comes last.
    std::string bank = std::string (tags.word) + "Bank>";
    for (size_t i = 0; i < payloads.size(); ++i)
    {
        // Slots are 1-based with four digits: i = 0 gives "0001".
        const auto digits = juce::String ((int)i + 1).paddedLeft ('0', 4).toStdString();
        bank += std::string (tags.word) + tags.letters + ">" + digits + tags.innerOpen;
        bank += payloads[i];
        // The closing slot tag repeats word, letters and digits after a "<".
        bank += std::string (tags.innerClose) + "<" + tags.word + tags.letters + digits;
    }
    bank += std::string ("<") + tags.word + "Bank";
    return juce::MemoryBlock (bank.data(), bank.size());
}

class ObjectNameTextTest : public ::testing::Test
{
protected:
    // ASSERT_TRUE ends SetUp at the first bank whose loadBytes fails; the streamed type names that
    // bank.
    void SetUp() override
    {
        // Each bank: slot 1 and 3 named after the bank's type, slot 2 empty, slot 4 too short
        // to hold a name.
        for (const auto& tags : bankTags)
        {
            const auto type = std::to_string (tags.type);
            // Slots 1 and 3 hold names, slot 2 is empty and slot 4 holds the 5-byte payload
            // "short".
            const auto bytes =
                taggedBank (tags, {payloadNamed ("One of " + type), "", payloadNamed ("Three of " + type), "short"});
            ASSERT_TRUE (tags.bankOf (store)->loadBytes (tags.type, bytes)) << type;
        }
    }

    // Shorthand for getValueText as a std::string.
    std::string text (int t, int v) { return store.getValueText (t, v).toStdString(); }

    // A fresh store for each test, filled by SetUp.
    MR2Class store;
};
} // namespace

TEST_F (ObjectNameTextTest, NumberedAndBareNamesOfEveryBank)
{
    // A numbered type, its bare twin one above it, and the bank whose names both show.
    struct Family
    {
        int numbered;
        int bare;
        int bank;
    };
    // Bank 168 with 2900 and 2901 is not listed, because 2900 shows "Edited Arp" for value 1; its
    // own test covers it.
    const Family families[] = {{2100, 2101, 138}, {2200, 2201, 156}, {2300, 2301, 112}, {2400, 2401, 163},
                               {2500, 2501, 164}, {2600, 2601, 103}, {2700, 2701, 133}, {2800, 2801, 155}};
    for (const auto& f : families)
    {
        SCOPED_TRACE (f.numbered);
        // For bank 138, "Three of 138" is 12 characters plus 8 blanks, giving 20.
        const auto three = ("Three of " + std::to_string (f.bank) + std::string (20, ' ')).substr (0, 20);
        EXPECT_EQ (text (f.numbered, 3), "3 " + three);
        EXPECT_EQ (text (f.bare, 3), three);
        // Zero and negative values give "NONE" in both the numbered and the bare form.
        EXPECT_EQ (text (f.numbered, 0), "NONE");
        EXPECT_EQ (text (f.bare, -4), "NONE");
        // An empty slot, a payload too short for a name and a slot beyond the bank give the
        // empty name.
        EXPECT_EQ (text (f.numbered, 2), "2 ");
        // The bare form of an empty slot is the empty string, with no number.
        EXPECT_EQ (text (f.bare, 2), "");
        EXPECT_EQ (text (f.numbered, 4), "4 ");
        // A value past the last slot keeps its number and blank; INT_MAX checks the top of the int
        // range.
        EXPECT_EQ (text (f.numbered, 9000), "9000 ");
        EXPECT_EQ (text (f.bare, INT_MAX), "");
    }
}

// Types 2100 to 2104 all show slot names; only 2103 and 2104 turn 0 and -1 into "Current Program",
// while 2100 and 2102 give "NONE".
TEST_F (ObjectNameTextTest, ProgramFormsAndCurrentProgram)
{
    const std::string one = "One of 138          ";
    EXPECT_EQ (text (2100, 1), "1 " + one);
    EXPECT_EQ (text (2101, 1), one);
    EXPECT_EQ (text (2102, 1), "1 " + one);
    EXPECT_EQ (text (2103, 1), "1 " + one);
    EXPECT_EQ (text (2104, 1), "1 " + one);
    EXPECT_EQ (text (2100, 0), "NONE");
    EXPECT_EQ (text (2102, 0), "NONE");
    EXPECT_EQ (text (2103, 0), "Current Program");
    EXPECT_EQ (text (2104, -1), "Current Program");
}

TEST_F (ObjectNameTextTest, ArpeggiatorNamesAndTheEditedArp)
{
    const std::string one = "One of 168          ";
    const std::string three = "Three of 168        ";
    // Value 1 of 2900 is "Edited Arp" rather than slot 1's name, while 2901 still shows slot 1's
    // name.
    EXPECT_EQ (text (2900, 1), "Edited Arp");
    EXPECT_EQ (text (2900, 3), "3 " + three);
    EXPECT_EQ (text (2900, 0), "NONE");
    EXPECT_EQ (text (2901, 1), one);
    EXPECT_EQ (text (2901, 3), three);
}

TEST_F (ObjectNameTextTest, OtherTypesAbove2000GiveTheNumberAndABlank)
{
    // 2000 gives the empty string, but types above it with no bank, including 2105 just past the
    // program family, give the number and a blank.
    EXPECT_EQ (text (2000, 3), "");
    EXPECT_EQ (text (2001, 3), "3 ");
    EXPECT_EQ (text (2950, 7), "7 ");
    EXPECT_EQ (text (2105, 1), "1 ");
    EXPECT_EQ (text (2950, 0), "NONE");
    EXPECT_EQ (text (INT_MAX, -1), "NONE");
    // getObjectNameText agrees with getValueText for such a type.
    EXPECT_EQ (store.getObjectNameText (2950, 7).toStdString(), "7 ");
}

TEST_F (ObjectNameTextTest, NamesSkipControlAndHighBytes)
{
    // Bytes 0 and 128-255 of a name are not shown.
    std::string name = "Mixed";
    // A zero byte inside the name.
    name += '\0';
    // Two bytes above 127.
    name += "\xc3\xa9";
    name += "Name";
    // 5 + 1 + 2 + 4 = 12 bytes so far, padded with 8 blanks to 20.
    name += std::string (20 - name.size(), ' ');
    const auto bytes = taggedBank (bankTags[0], {name + std::string (10, '\x01')});
    ASSERT_TRUE (store.programBank->bankData.loadBytes (138, bytes));
    // The three skipped bytes drop out, leaving 9 letters and the 8 blanks: 17 characters.
    EXPECT_EQ (text (2101, 1), "MixedName" + std::string (8, ' '));
}

TEST (ObjectNameTextUnloaded, BanksWithoutDataGiveEmptyNames)
{
    // No bank is loaded: the numbered form keeps its number, the bare setup form is empty, and
    // "Edited Arp" needs no bank data.
    MR2Class store;
    EXPECT_EQ (store.getValueText (2100, 5).toStdString(), "5 ");
    EXPECT_EQ (store.getValueText (2801, 5).toStdString(), "");
    EXPECT_EQ (store.getValueText (2900, 1).toStdString(), "Edited Arp");
}
