// The value texts of the object store: MR2Class::getValueText and MR2Class::getObjectNameText.

#include "model/MR2Class.h"
#include "model/ParDes.h"
#include "model/ValueRule.h"

namespace
{
using R = ValueRule;
// The two ends every open range below is written with; a row from lowest to highest covers
// whatever values the rows before it leave.
constexpr int lowest = ValueRule::lowest;
constexpr int highest = ValueRule::highest;

//==============================================================================
// Lines shared by several display types

constexpr ValueRule decibels[] = {R::number (lowest, highest, "", " dB")};
// Plain number lines differ only in their suffix, so a value of 12 in semitones reads 12 ST.
constexpr ValueRule semitones[] = {R::number (lowest, highest, "", " ST")};
constexpr ValueRule cents[] = {R::number (lowest, highest, "", " ct")};
constexpr ValueRule percent[] = {R::number (lowest, highest, "", "%")};
// Each list runs from narrow to wide: named values and bounded ranges come first and a
// lowest-to-highest row comes last, so here 0 reads OFF and every other value ON.
constexpr ValueRule offOn[] = {R::name (0, "OFF"), R::text (lowest, highest, "ON")};
// Any negative value reads NONE; zero and above go to the plain number row.
constexpr ValueRule noneBelowZero[] = {R::text (lowest, -1, "NONE"), R::number (lowest, highest)};

// These lines hand the whole range to one ParDes formatter, so the text of each such display type
// is whatever that formatter makes of the value.
constexpr ValueRule keyRate[] = {R::formatted (lowest, highest, ParDes::keyRateText)};
constexpr ValueRule detune[] = {R::formatted (lowest, highest, ParDes::centsText)};
constexpr ValueRule destination[] = {R::formatted (lowest, highest, ParDes::destinationName)};
constexpr ValueRule shortTime[] = {R::formatted (lowest, highest, ParDes::shortTimeText)};
constexpr ValueRule longTime[] = {R::formatted (lowest, highest, ParDes::longTimeText)};
constexpr ValueRule seconds[] = {R::formatted (lowest, highest, ParDes::secondsText)};
constexpr ValueRule frequency[] = {R::formatted (lowest, highest, ParDes::frequencyText)};
constexpr ValueRule ratio[] = {R::formatted (lowest, highest, ParDes::ratioText)};
constexpr ValueRule level[] = {R::formatted (lowest, highest, ParDes::levelText)};
constexpr ValueRule muteState[] = {R::formatted (lowest, highest, ParDes::muteStateName)};
constexpr ValueRule routing[] = {R::formatted (lowest, highest, ParDes::routingName)};
constexpr ValueRule bankMode[] = {R::formatted (lowest, highest, ParDes::bankModeName)};
constexpr ValueRule splitCurve[] = {R::formatted (lowest, highest, ParDes::splitCurveName)};
constexpr ValueRule velocityCurve[] = {R::formatted (lowest, highest, ParDes::curveName)};
constexpr ValueRule riffSource[] = {R::formatted (lowest, highest, ParDes::riffSourceName)};
constexpr ValueRule startMode[] = {R::formatted (lowest, highest, ParDes::startModeName)};
constexpr ValueRule input[] = {R::formatted (lowest, highest, ParDes::inputName)};
constexpr ValueRule source[] = {R::formatted (lowest, highest, ParDes::sourceName)};
constexpr ValueRule arpZone[] = {R::formatted (lowest, highest, ParDes::arpZoneName)};
constexpr ValueRule shortInput[] = {R::formatted (lowest, highest, ParDes::shortInputName)};
constexpr ValueRule note[] = {R::formatted (lowest, highest, ParDes::noteName)};

//==============================================================================
// Lines of single display types

constexpr ValueRule fixedOrMidi[] = {R::name (0, "Fixed"), R::name (1, "+MIDI"),
                                     R::formatted (lowest, highest, ParDes::keyRateText)};
// 0 is the centre mark, positive values get the R prefix, and negative values get the L prefix
// through the magnitude row.
constexpr ValueRule balance[] = {R::name (0, "< 0 >"), R::number (1, highest, "R: "), R::magnitude (lowest, -1, "L: ")};
constexpr ValueRule offOrTavr[] = {R::name (0, "OFF"), R::name (1, "Tavr 1"), R::name (2, "Tavr 2"),
                                   R::number (lowest, highest, "", " dB")};
// The name row comes first, so the number row never sees 0.
constexpr ValueRule offsetDecibels[] = {R::name (0, "OFF"), R::number (lowest, highest, "", " dB", 96)};
constexpr ValueRule prePost[] = {R::name (0, "Pre"), R::text (lowest, highest, "Post")};
constexpr ValueRule mainSecondary[] = {R::name (0, "MAIN"), R::text (lowest, highest, "SEC.")};
constexpr ValueRule decibelsOrPercent[] = {R::name (0, "dB"), R::name (1, "%"),
                                           R::number (lowest, highest, "", " dB", 96)};
// Every negative value shares the one word Current, 0 is Auto, and only 1 and up reach the Channel
// row.
constexpr ValueRule channelChoice[] = {R::text (lowest, -1, "Current"), R::name (0, "Auto"),
                                       R::number (1, highest, "Channel ")};
// Negatives read Switch, 0 to 2 have names, and any value above 2 goes to the number row.
constexpr ValueRule zoneFunction[] = {R::text (lowest, -1, "Switch"), R::name (0, "Arp"), R::name (1, "CC Sequencer"),
                                      R::name (2, "Note/Chords"), R::number (lowest, highest, "", "", 1)};
// The formatter is given only 0 and up; every negative value reads None.
constexpr ValueRule spacedNote[] = {R::text (lowest, -1, "None"), R::formatted (0, highest, ParDes::spacedNoteName)};
constexpr ValueRule offOnMixed[] = {R::name (0, "Off"), R::text (lowest, highest, "On")};
constexpr ValueRule perNote[] = {R::text (lowest, -1, "Per Note"), R::name (0, "Auto"), R::number (lowest, highest)};
constexpr ValueRule masterOrMulti[] = {R::name (0, "MASTER"), R::name (1, "MULTI"),
                                       R::formatted (lowest, highest, ParDes::shortTimeText)};
constexpr ValueRule dynamicsOrder[] = {R::name (0, "EQ=>Compressor"), R::name (1, "Compressor=>EQ"),
                                       R::formatted (lowest, highest, ParDes::shortTimeText)};
constexpr ValueRule masterFx[] = {R::name (0, "Master FX Enabled"), R::name (1, "Master FX Bypassed"),
                                  R::formatted (lowest, highest, ParDes::shortTimeText)};
constexpr ValueRule outInRight[] = {R::name (0, "OUT"), R::name (1, "IN"), R::name (2, "RIGHT")};
constexpr ValueRule stereoSide[] = {R::name (0, "L+R"), R::name (1, "LEFT"), R::name (2, "RIGHT")};
constexpr ValueRule monoSide[] = {R::name (0, "(L + R) / 2"), R::name (1, "LEFT"), R::name (2, "RIGHT")};
constexpr ValueRule yesNoMaybe[] = {R::name (0, "N"), R::name (1, "(Y)"), R::name (2, "Y")};
constexpr ValueRule autoAB[] = {R::name (0, "Auto"), R::name (1, "A"), R::name (2, "B")};
constexpr ValueRule noYesDestination[] = {R::name (0, "NO"), R::name (1, "YES"),
                                          R::formatted (lowest, highest, ParDes::destinationName)};
constexpr ValueRule muteSwitch[] = {R::name (0, "Zone Mutes "), R::name (1, "QB8 Control"), R::name (2, "Once")};
constexpr ValueRule repeat[] = {R::name (0, "None"), R::name (1, "Forever"), R::name (2, "Once")};
constexpr ValueRule channelNumber[] = {R::number (lowest, highest, "Channel ", "", -1)};
// Only -1 is named here; other negative values fall through to the number row, unlike
// noneBelowZero, where every negative reads NONE.
constexpr ValueRule noneAtMinusOne[] = {R::name (-1, "NONE"), R::number (lowest, highest)};
// -2 and below read PER KEY, -1 reads NONE, 0 to 9 read the curve names, and anything above 9
// shows its number.
constexpr ValueRule controlCurve[] = {
    R::text (lowest, -2, "PER KEY"), R::name (-1, "NONE"),         R::name (0, "Momentary"),
    R::name (1, "Linear"),           R::name (2, "Compress"),      R::name (3, "Expand"),
    R::name (4, "Crossfade"),        R::name (5, "Bump"),          R::name (6, "Rvrs Linear"),
    R::name (7, "Rvrs Expand"),      R::name (8, "Rvrs Compress"), R::name (9, "Rvrs Crossfade"),
    R::number (lowest, highest),
};
// Values 2 to 9 are not named here; asType refers them to display type 377, which the table maps
// to controlCurve.
constexpr ValueRule controlScale[] = {R::text (lowest, -2, "PER KEY"), R::name (-1, "NONE"),
                                      R::name (0, "Absolute"),         R::name (1, "Relative"),
                                      R::asType (2, 9, 377),           R::number (lowest, highest)};
constexpr ValueRule controlSections[] = {R::text (lowest, -2, "PER KEY"), R::name (-1, "NONE"),
                                         R::name (0, "One Section"),      R::name (1, "Three Sections"),
                                         R::asType (2, 9, 377),           R::number (lowest, highest)};
constexpr ValueRule arpNumber[] = {R::name (0, "OFF"), R::number (lowest, highest, "Arp ")};
// Negative values read PROG, the rest show as semitones.
constexpr ValueRule programSemitones[] = {R::text (lowest, -1, "PROG"), R::number (lowest, highest, "", " ST")};
constexpr ValueRule programCents[] = {R::text (lowest, -1, "PROG"), R::number (lowest, highest, "", " ct")};
constexpr ValueRule fraction[] = {R::number (lowest, highest, "1/")};
// Only -1 reads ALL; every other value goes to the number row.
constexpr ValueRule allOrChannel[] = {R::name (-1, "ALL"), R::number (lowest, highest, "", "", -1)};
constexpr ValueRule tempo[] = {R::number (lowest, highest, "", " bpm")};
constexpr ValueRule noteOrNone[] = {R::text (lowest, -1, "NONE"), R::formatted (0, highest, ParDes::noteName)};
constexpr ValueRule programOrNumber[] = {R::name (-1, "PRG"), R::number (lowest, highest)};
constexpr ValueRule clockSource[] = {R::name (0, "Internal"), R::name (1, "External")};
constexpr ValueRule autoOrNumber[] = {R::name (0, "AUTO"), R::number (lowest, highest)};
constexpr ValueRule zoneScope[] = {R::name (0, "This Zone"), R::name (1, "All Zones"), R::name (2, "PRE")};
constexpr ValueRule playMode[] = {R::name (0, "Start/Stop"), R::name (1, "One Shot"), R::name (2, "PRE")};
constexpr ValueRule assignKind[] = {R::name (0, "Parameter"), R::name (1, "Controller"), R::name (2, "PRE")};
constexpr ValueRule insertPoint[] = {R::name (0, "PRG"), R::name (1, "POST"), R::name (2, "PRE")};
constexpr ValueRule switchMode[] = {R::text (lowest, -2, "PER KEY"), R::name (-1, "NONE"), R::name (0, "Momentary"),
                                    R::name (1, "Toggled"), R::number (lowest, highest)};
constexpr ValueRule switchState[] = {R::text (lowest, -2, "PER KEY"), R::name (-1, "NONE"), R::name (0, "OFF"),
                                     R::name (1, "ON"), R::number (lowest, highest)};
// Only -2, -1 and 0 are named, so every other value reads BPM, including values below -2.
constexpr ValueRule tempoSource[] = {R::name (-2, "SEQUENCE"), R::name (-1, "MULTI"), R::name (0, "EXTERNAL"),
                                     R::text (lowest, highest, "BPM")};
constexpr ValueRule zoneOutput[] = {R::text (lowest, -2, "PER KEY"), R::name (-1, "OFF"), R::name (0, "MIDI CC"),
                                    R::name (1, "Notes/Chord"), R::number (lowest, highest)};
// Here PER KEY starts at -1, not at -2 as in switchMode and zoneOutput.
constexpr ValueRule switchScope[] = {R::text (lowest, -1, "PER KEY"), R::name (0, "Both"), R::name (1, "Only SW"),
                                     R::number (lowest, highest)};
constexpr ValueRule perKeyAuto[] = {R::text (lowest, -1, "PER KEY"), R::name (0, "AUTO"), R::number (lowest, highest)};
// 0 reads Traditional and every other value reads Fixed.
constexpr ValueRule tuningMode[] = {R::name (0, "Traditional"), R::text (lowest, highest, "Fixed")};
constexpr ValueRule decibelsLessOne[] = {R::number (lowest, highest, "", " dB", 1)};
constexpr ValueRule autoABNumber[] = {R::name (0, "AUTO"), R::name (1, "A"), R::name (2, "B"),
                                      R::number (lowest, highest)};
constexpr ValueRule objectMode[] = {R::name (0, "NONE"), R::name (1, "PROGRAM"), R::name (2, "MULTI"),
                                    R::number (lowest, highest)};
constexpr ValueRule bankNumber[] = {R::number (lowest, highest, "Bank ", "", -1)};
constexpr ValueRule offOrNumber[] = {R::text (lowest, -1, "OFF"), R::number (lowest, highest)};

// Types mapped to this list are still found by ValueRule::find, so they skip the decimal fallback
// that valueTypeText gives an unnamed type below 600.
constexpr ValueRule::List empty;

//==============================================================================
// Display types from 100 to 2000 with their lines. Display types 500-599 are the
// arpeggiator settings of ParDes; a type this table does not name gives the number below
// 600 and the empty text from 600 to 2000.

constexpr ValueRule::ForTypes displayTypes[] = {
    {103, 103, keyRate},
    {104, 104, detune},
    {105, 105, destination},
    {106, 106, fixedOrMidi},
    {107, 107, balance},
    {108, 108, decibels},
    {109, 109, offOrTavr},
    {112, 112, empty},
    {117, 117, empty},
    {118, 119, offsetDecibels},
    {120, 120, prePost},
    {121, 121, mainSecondary},
    {122, 122, offOn},
    {123, 125, empty},
    {126, 126, decibelsOrPercent},
    {127, 127, empty},
    {130, 130, channelChoice},
    {131, 131, zoneFunction},
    {132, 132, spacedNote},
    {134, 134, offOnMixed},
    {135, 135, perNote},
    {202, 203, empty},
    {204, 204, detune},
    {205, 205, empty},
    {206, 206, offOn},
    {207, 207, semitones},
    {208, 208, empty},
    {209, 214, destination},
    {216, 219, empty},
    {221, 240, empty},
    {242, 242, empty},
    {243, 243, destination},
    {244, 244, empty},
    {245, 245, decibels},
    {246, 248, empty},
    {249, 249, destination},
    {250, 251, empty},
    {252, 252, destination},
    {253, 253, empty},
    {254, 254, detune},
    {255, 255, semitones},
    {256, 256, cents},
    {257, 258, empty},
    {259, 259, detune},
    {260, 260, offOn},
    {261, 261, prePost},
    {263, 263, empty},
    {303, 303, masterOrMulti},
    {304, 304, dynamicsOrder},
    {305, 305, masterFx},
    {306, 306, shortTime},
    {307, 307, longTime},
    {308, 308, seconds},
    {309, 309, frequency},
    {310, 310, ratio},
    {311, 311, level},
    {312, 312, outInRight},
    {313, 313, stereoSide},
    {314, 314, monoSide},
    {315, 315, yesNoMaybe},
    {317, 317, autoAB},
    {318, 318, noYesDestination},
    {319, 319, destination},
    {320, 320, muteSwitch},
    {321, 321, repeat},
    {324, 324, channelNumber},
    {327, 327, muteState},
    {328, 328, routing},
    {329, 329, bankMode},
    {330, 330, noneAtMinusOne},
    {331, 331, semitones},
    {332, 332, splitCurve},
    {333, 333, percent},
    {336, 336, velocityCurve},
    {337, 337, destination},
    {338, 338, empty},
    {339, 339, controlScale},
    {340, 340, controlSections},
    {341, 343, empty},
    {344, 344, arpNumber},
    {352, 352, programSemitones},
    {353, 353, programCents},
    {354, 354, noneBelowZero},
    {355, 355, riffSource},
    {356, 356, fraction},
    {357, 357, startMode},
    {358, 358, allOrChannel},
    {359, 359, tempo},
    {363, 363, noteOrNone},
    {364, 364, programOrNumber},
    {365, 365, offOn},
    {366, 366, percent},
    {367, 367, empty},
    {368, 368, clockSource},
    {369, 369, empty},
    {370, 370, autoOrNumber},
    {371, 371, zoneScope},
    {372, 372, playMode},
    {373, 373, assignKind},
    {375, 375, insertPoint},
    {376, 376, input},
    {377, 377, controlCurve},
    {378, 378, switchMode},
    {379, 379, switchState},
    {380, 380, tempoSource},
    {381, 381, source},
    {382, 382, zoneOutput},
    {383, 383, switchScope},
    {384, 384, perKeyAuto},
    {385, 385, tuningMode},
    {386, 386, arpZone},
    {387, 387, decibelsLessOne},
    {388, 388, shortInput},
    {389, 389, autoABNumber},
    {400, 400, objectMode},
    {744, 744, bankNumber},
    {777, 777, note},
    {778, 778, offOn},
    {779, 779, offOrNumber},
    {780, 780, semitones},
    {781, 781, cents},
    {782, 782, percent},
    {783, 783, noneBelowZero},
    {784, 784, decibels},
};

// valueTypeText sends 500 to 599 to ParDes before the table is searched, so a row in that band
// would never be used.
constexpr int firstArpSettingType = 500;
constexpr int lastArpSettingType = 599;
// Below this an unnamed type shows its value in decimal; from here up to lastValueType it shows
// nothing.
constexpr int firstUnnamedEmptyType = 600;
// getValueText sends every type above this to getObjectNameText.
constexpr int lastValueType = 2000;

/** The text of every display type up to 2000: it depends on the display type and the value
    only. */
juce::String valueTypeText (int t, int v)
{
    if (t >= firstArpSettingType && t <= lastArpSettingType)
        return ParDes::arpSettingText (t, v);
    // The table's element count, passed along because find takes a pointer and a length.
    const auto count = sizeof (displayTypes) / sizeof (displayTypes[0]);
    // The rows are in rising order and never overlap, so a type matches at most one row, and a
    // range such as 209 to 214 shares one list. valueTypeText itself is handed to apply, so a rule
    // can produce the text of another display type.
    if (const auto* rules = ValueRule::find (displayTypes, count, t))
        return ValueRule::apply (*rules, v, valueTypeText);
    // For example, type 101 with value 42 gives 42, and type 700 gives the empty string whatever
    // the value.
    return t < firstUnnamedEmptyType ? ValueRule::decimal (v) : juce::String();
}

//==============================================================================
// Display types above 2000: the name of an object in a bank of the store.

struct ObjectNameType
{
    // Matched exactly, not as a range; each row holds one type above 2000.
    int displayType;
    int bankType;              // ObjectTypeCode of the bank that holds the names
    bool numbered;             // the slot number and a blank before the name
    const char* noObjectText;  // the text for values of 0 and below
    const char* firstSlotText; // when set: the text for value 1 in place of its name
};

// Also the text for values of 0 and below when the type has no row at all.
constexpr const char* none = "NONE";
constexpr const char* currentProgram = "Current Program";

// Most display types come in pairs on one bank, the even one with the slot number and the odd one
// without; 2102 to 2104 add more numbered forms on bank 138, two of them reading Current Program
// for an empty value. Every bank type here is a row of ObjBankData's bank table.
constexpr ObjectNameType objectNameTypes[] = {
    {2100, 138, true, none, nullptr},           {2101, 138, false, none, nullptr},
    {2102, 138, true, none, nullptr},           {2103, 138, true, currentProgram, nullptr},
    {2104, 138, true, currentProgram, nullptr}, {2200, 156, true, none, nullptr},
    {2201, 156, false, none, nullptr},          {2300, 112, true, none, nullptr},
    {2301, 112, false, none, nullptr},          {2400, 163, true, none, nullptr},
    {2401, 163, false, none, nullptr},          {2500, 164, true, none, nullptr},
    {2501, 164, false, none, nullptr},          {2600, 103, true, none, nullptr},
    {2601, 103, false, none, nullptr},          {2700, 133, true, none, nullptr},
    {2701, 133, false, none, nullptr},          {2800, 155, true, none, nullptr},
    {2801, 155, false, none, nullptr},          {2900, 168, true, none, "Edited Arp"},
    {2901, 168, false, none, nullptr},
};

// A straight search over the rows; a type with no row, such as 2105, gives nullptr, and the caller
// then falls back to the plain number and NONE texts.
const ObjectNameType* objectNameTypeOf (int t)
{
    for (const auto& row : objectNameTypes)
        if (row.displayType == t)
            return &row;
    return nullptr;
}
} // namespace

// Splits the display types at 2000: above it, a value names a slot in a bank; at or below it, the
// text comes from the rule tables.
juce::String MR2Class::getValueText (int t, int v)
{
    if (t > lastValueType)
        return getObjectNameText (t, v);
    return valueTypeText (t, v);
}

juce::String MR2Class::getObjectNameText (int t, int v)
{
    const auto* row = objectNameTypeOf (t);
    // Empty values are answered before any bank is touched: 2103 with 0 gives Current Program, and
    // an unknown type with -5 gives NONE.
    if (v <= 0)
        return row != nullptr ? row->noObjectText : none;
    // Built even when the type has no row, so an unknown type with value 12 shows 12 followed by a
    // blank.
    const auto number = ValueRule::decimal (v) + " ";
    if (row == nullptr)
        return number;
    // Replaces the whole text, number included: 2900 with value 1 shows Edited Arp, while 2901
    // with value 1 still looks up the slot's name.
    if (row->firstSlotText != nullptr && v == 1)
        return row->firstSlotText;

    // getRecordName takes the store's lock itself and gives a copy.
    const auto* bank = bankDataOf (row->bankType);
    // When bankDataOf gives no bank, or the slot has no name, the name stays empty; a numbered
    // type then shows only the number and its blank, and an unnumbered one shows the empty string.
    const auto name = bank != nullptr ? bank->getRecordName (v) : juce::String();
    // For 2100 and slot 5 named Piano this gives 5 Piano; for 2101 it gives Piano.
    return row->numbered ? number + name : name;
}
