/*
 * Checks MR2Class::getValueText, which turns a display type and a raw value into the text shown
 * for that value. Each test lists TextCase rows and hands them to expectTexts, which runs every
 * row through one fixture-owned store. The tests cover how the type range picks the formatting,
 * types that fall back to the plain number, types that give empty text, value lists and curves,
 * numbers with units or offsets, named choices, and controller curves and switches.
 */
#include "model/MR2Class.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace
{
// One expectation row. The text is compared as a std::string, so an empty literal means
// getValueText must return an empty string for that type and value.
struct TextCase
{
    int type;
    int value;
    const char* text;
};

class ValueTextTest : public ::testing::Test
{
protected:
    // Every row is checked with EXPECT_EQ rather than ASSERT, so one mismatch does not hide the
    // rows after it. The streamed message names the display type and value because the rows carry
    // no other label.
    void expectTexts (std::initializer_list<TextCase> cases)
    {
        for (const auto& c : cases)
            EXPECT_EQ (store.getValueText (c.type, c.value).toStdString(), std::string (c.text))
                << "display type " << c.type << " value " << c.value;
    }

    // Used as constructed, with nothing loaded into it, so every expected text here is what
    // getValueText gives on a fresh object.
    MR2Class store;
};
} // namespace

// Pins the range boundaries. Negative types and types below 100 give the number. Type 400 names 0,
// 1 and 2, then falls back to the number. Types 600 to 743 and 785 up past 2000 give empty text.
// Type 744 shows value plus one (15 gives "Bank 16"). Type 777 gives empty text for -1.
TEST_F (ValueTextTest, DispatchByDisplayTypeRange)
{
    // The 778 and 779 rows differ in their switch rules. 778 reads every non-zero value, including
    // -1, as ON. 779 reads only -1 as OFF and prints other values as numbers.
    expectTexts ({
        {INT_MIN, 3, "3"},   {-1, 12, "12"},          {0, 7, "7"},
        {99, -5, "-5"},      {100, -5, "-5"},         {400, 0, "NONE"},
        {400, 1, "PROGRAM"}, {400, 2, "MULTI"},       {400, 3, "3"},
        {400, -1, "-1"},     {401, -9, "-9"},         {499, 5, "5"},
        {500, 0, "OFF"},     {519, 3, "Riff Zone 3"}, {520, 17, "Main Song"},
        {521, 4, "4"},       {599, -2, "-2"},         {600, 5, ""},
        {743, 1, ""},        {744, 0, "Bank 1"},      {744, 15, "Bank 16"},
        {777, 0, "C-1"},     {777, 60, "C4"},         {777, -1, ""},
        {778, 0, "OFF"},     {778, 2, "ON"},          {778, -1, "ON"},
        {779, -1, "OFF"},    {779, 0, "0"},           {779, 5, "5"},
        {780, -3, "-3 ST"},  {781, 7, "7 ct"},        {782, 50, "50%"},
        {783, -1, "NONE"},   {783, 0, "0"},           {784, -6, "-6 dB"},
        {785, 1, ""},        {1999, 1, ""},           {2000, 5, ""},
        {2000, 0, ""},
    });
}

// Types from 101 to 399 that have no text of their own print the decimal value with its sign.
TEST_F (ValueTextTest, UnnamedTypesBelow400GiveTheNumber)
{
    expectTexts ({{101, 5, "5"},
                  {110, -3, "-3"},
                  {133, 4, "4"},
                  {200, 9, "9"},
                  {215, 1, "1"},
                  {220, 2, "2"},
                  {241, 3, "3"},
                  {262, 1, "1"},
                  {300, 7, "7"},
                  {316, 2, "2"},
                  {399, -8, "-8"}});
}

// For each of these types, every value tried gives an empty juce::String, including INT_MIN and
// negatives.
TEST_F (ValueTextTest, TypesWithoutTextGiveTheEmptyText)
{
    const int emptyTypes[] = {112, 117, 123, 124, 125, 127, 202, 203, 205, 208, 216, 219, 221, 230, 240,
                              242, 244, 246, 248, 250, 251, 253, 257, 258, 263, 338, 341, 343, 367, 369};
    for (int t : emptyTypes)
        for (int v : {INT_MIN, -1, 0, 5})
            EXPECT_EQ (store.getValueText (t, v), juce::String()) << "display type " << t << " value " << v;
}

// Values outside a list or curve give empty text rather than a number. For example, 103 formats 0
// but gives nothing for 128, 254 formats 123 as "7200 ct" while 259 gives nothing for 124, and 336
// names 9 but gives nothing for 0.
TEST_F (ValueTextTest, CurvesAndListsByDisplayType)
{
    expectTexts ({
        {103, 0, "1.0 Key/s"},
        {103, 128, ""},
        {104, 20, "22 ct"},
        {204, -20, "-20 ct"},
        {254, 123, "7200 ct"},
        {259, 124, ""},
        {105, -1, "NONE"},
        {209, 1, "Mod Wheel"},
        {214, 65, "MIDI 65"},
        {243, 181, "ChIntKey"},
        {249, 182, ""},
        {252, 7, "Volume"},
        {319, 10, "Pan"},
        {337, 64, "Sustain"},
        {306, 100, "10 mS"},
        {307, 255, "3000 mS"},
        {308, 0, "0.010"},
        {309, 57, "440 Hz"},
        {310, 89, "INF"},
        {311, -128, "OFF"},
        {311, -95, "-47.5 dB"},
        {327, 6, "Solo"},
        {328, 7, "USB_MIDI+MIDI+LOCAL"},
        {329, 0, "---"},
        {332, 12, "Constant"},
        {336, 9, "Rvrs Crossfade"},
        {336, 0, ""},
        {355, 17, "Main Seq."},
        {357, 10, "Stop Wait"},
        {376, 0, "None"},
        {376, 33, "Any Local + MIDI"},
        {381, 0, "OFF"},
        {381, 255, "Soft Pd+ MW"},
        {386, 17, "CC Seq Zone 1"},
        {388, 34, "Any M"},
        {388, -1, ""},
    });
}

// Several types apply a fixed offset before printing. For 118, value 1 gives "-95 dB" and 96 gives
// "0 dB", so the value minus 96 is shown, with 0 as OFF. For 358, -2 gives "-1" and 0 gives "1",
// so value plus one is shown, with -1 as ALL. For 387, 0 gives "-1 dB".
TEST_F (ValueTextTest, NumbersWithUnitsAndOffsets)
{
    expectTexts ({
        {107, 0, "< 0 >"},
        {107, 5, "R: 5"},
        {107, -12, "L: 12"},
        {107, INT_MIN, "L: 2147483648"},
        {108, -3, "-3 dB"},
        {245, 6, "6 dB"},
        {118, 0, "OFF"},
        {118, 1, "-95 dB"},
        {118, 96, "0 dB"},
        {119, 100, "4 dB"},
        {126, 0, "dB"},
        {126, 1, "%"},
        {126, 2, "-94 dB"},
        {126, 96, "0 dB"},
        {207, 12, "12 ST"},
        {255, -12, "-12 ST"},
        {331, 0, "0 ST"},
        {256, -50, "-50 ct"},
        {324, 0, "Channel 1"},
        {324, 15, "Channel 16"},
        {333, 100, "100%"},
        {366, -5, "-5%"},
        {344, 0, "OFF"},
        {344, 3, "Arp 3"},
        {352, -1, "PROG"},
        {352, 5, "5 ST"},
        {353, -1, "PROG"},
        {353, 0, "0 ct"},
        {356, 8, "1/8"},
        {358, -2, "-1"},
        {358, -1, "ALL"},
        {358, 0, "1"},
        {359, 120, "120 bpm"},
        {387, 0, "-1 dB"},
        {387, 1, "0 dB"},
        {131, 3, "2"},
        {744, INT_MAX, "Bank 2147483648"},
    });
}

// Many types name their first few values and then switch to a numeric scale. For 106, 0 and 1 are
// named, 2 gives "1.4 Key/s" and 127 gives "3000.0 Key/s". For 303, 12 gives "1.2 mS" (tenths),
// while 256 gives empty text. The 320 row expects a trailing blank in "Zone Mutes ", which must
// match exactly.
TEST_F (ValueTextTest, NamedChoices)
{
    expectTexts ({
        {106, 0, "Fixed"},
        {106, 1, "+MIDI"},
        {106, 2, "1.4 Key/s"},
        {106, 127, "3000.0 Key/s"},
        {109, 0, "OFF"},
        {109, 1, "Tavr 1"},
        {109, 2, "Tavr 2"},
        {109, 3, "3 dB"},
        {120, 0, "Pre"},
        {120, 1, "Post"},
        {261, -1, "Post"},
        {121, 0, "MAIN"},
        {121, 1, "SEC."},
        {122, 0, "OFF"},
        {206, 1, "ON"},
        {260, -1, "ON"},
        {365, 0, "OFF"},
        {130, -1, "Current"},
        {130, 0, "Auto"},
        {130, 3, "Channel 3"},
        {131, -1, "Switch"},
        {131, 0, "Arp"},
        {131, 1, "CC Sequencer"},
        {131, 2, "Note/Chords"},
        {132, -1, "None"},
        {132, 0, "C -1"},
        {132, 60, "C 4"},
        {134, 0, "Off"},
        {134, 1, "On"},
        {135, -1, "Per Note"},
        {135, 0, "Auto"},
        {135, 4, "4"},
        {303, 0, "MASTER"},
        {303, 1, "MULTI"},
        {303, 12, "1.2 mS"},
        {303, 256, ""},
        {304, 0, "EQ=>Compressor"},
        {304, 1, "Compressor=>EQ"},
        {304, 190, "100 mS"},
        {305, 0, "Master FX Enabled"},
        {305, 1, "Master FX Bypassed"},
        {305, 2, "0.2 mS"},
        {312, -1, ""},
        {312, 0, "OUT"},
        {312, 1, "IN"},
        {312, 2, "RIGHT"},
        {312, 3, ""},
        {313, 0, "L+R"},
        {313, 1, "LEFT"},
        {313, 3, ""},
        {314, 0, "(L + R) / 2"},
        {314, 2, "RIGHT"},
        {314, 3, ""},
        {315, 0, "N"},
        {315, 1, "(Y)"},
        {315, 2, "Y"},
        {315, 3, ""},
        {317, 0, "Auto"},
        {317, 2, "B"},
        {317, 3, ""},
        {318, 0, "NO"},
        {318, 1, "YES"},
        {318, 2, "Breath"},
        {318, 182, ""},
        {320, 0, "Zone Mutes "},
        {320, 1, "QB8 Control"},
        {320, 2, "Once"},
        {320, 3, ""},
        {321, 0, "None"},
        {321, 1, "Forever"},
        {321, 2, "Once"},
        {321, 3, ""},
        {330, -2, "-2"},
        {330, -1, "NONE"},
        {330, 0, "0"},
        {354, -1, "NONE"},
        {354, 0, "0"},
        {363, -1, "NONE"},
        {363, 127, "G9"},
        {364, -1, "PRG"},
        {364, 3, "3"},
        {368, 0, "Internal"},
        {368, 1, "External"},
        {368, 2, ""},
        {370, 0, "AUTO"},
        {370, 7, "7"},
        {371, 0, "This Zone"},
        {371, 1, "All Zones"},
        {371, 2, "PRE"},
        {371, 3, ""},
        {372, 0, "Start/Stop"},
        {372, 1, "One Shot"},
        {372, 3, ""},
        {373, 0, "Parameter"},
        {373, 1, "Controller"},
        {373, 3, ""},
        {375, 0, "PRG"},
        {375, 1, "POST"},
        {375, 2, "PRE"},
        {375, 3, ""},
        {385, 0, "Traditional"},
        {385, 1, "Fixed"},
        {389, 0, "AUTO"},
        {389, 1, "A"},
        {389, 2, "B"},
        {389, 3, "3"},
    });
}

// Values at or below a per-type negative threshold give PER KEY: -2 for 339, any negative tried
// for 340, and -3 for 379. Type 380 instead names -3 to 0 and shows BPM for positive values. Past
// the end of each list the value prints as a number.
TEST_F (ValueTextTest, ControllerCurvesAndSwitches)
{
    expectTexts ({
        {339, -2, "PER KEY"},
        {339, -1, "NONE"},
        {339, 0, "Absolute"},
        {339, 1, "Relative"},
        {339, 2, "Compress"},
        {339, 9, "Rvrs Crossfade"},
        {339, 10, "10"},
        {340, -5, "PER KEY"},
        {340, 0, "One Section"},
        {340, 1, "Three Sections"},
        {340, 5, "Bump"},
        {340, 10, "10"},
        {377, -2, "PER KEY"},
        {377, -1, "NONE"},
        {377, 0, "Momentary"},
        {377, 1, "Linear"},
        {377, 9, "Rvrs Crossfade"},
        {377, 10, "10"},
        {378, -2, "PER KEY"},
        {378, -1, "NONE"},
        {378, 0, "Momentary"},
        {378, 1, "Toggled"},
        {378, 2, "2"},
        {379, -3, "PER KEY"},
        {379, -1, "NONE"},
        {379, 0, "OFF"},
        {379, 1, "ON"},
        {379, 2, "2"},
        {380, -3, "BPM"},
        {380, -2, "SEQUENCE"},
        {380, -1, "MULTI"},
        {380, 0, "EXTERNAL"},
        {380, 120, "BPM"},
        {382, -2, "PER KEY"},
        {382, -1, "OFF"},
        {382, 0, "MIDI CC"},
        {382, 1, "Notes/Chord"},
        {382, 2, "2"},
        {383, -1, "PER KEY"},
        {383, 0, "Both"},
        {383, 1, "Only SW"},
        {383, 2, "2"},
        {384, -1, "PER KEY"},
        {384, 0, "AUTO"},
        {384, 1, "1"},
    });
}
