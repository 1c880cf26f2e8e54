/*
 * Checks the text ParDes gives for raw parameter values. These are note names, curve-mapped units
 * (keys per second, cents, milliseconds, seconds, hertz, ratio, decibels) and names looked up in
 * lists for controllers, modes, sources, inputs, arpeggiator and mixer settings. Each case pairs
 * an input with the exact string expected, so the tables pin the knee points of each curve and the
 * values just past each list's ends, where most formatters return an empty string. The last test
 * checks the look object ParDes builds for popup menus.
 */
#include "model/ParDes.h"

#include "model/AppLookAndFeel.h"

#include <climits>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// One input value and the exact text the formatter must return for it.
struct Case
{
    int value;
    const char* text;
};

using Formatter = juce::String (*) (int);

// Compares as std::string and tags each failure with its value, so a bad row in a long table can
// be found.
void expectTexts (Formatter format, const std::vector<Case>& cases)
{
    for (const auto& c : cases)
        EXPECT_EQ (format (c.value).toStdString(), std::string (c.text)) << "value " << c.value;
}
} // namespace

TEST (ParDesNotes, NamesAndOctaves)
{
    // The cases fit octave = value / 12 - 1 with the note from value % 12: 61 gives 61 / 12 - 1 =
    // 4 and note 1, so C#4. Negative values, down to INT_MIN, give an empty string.
    expectTexts (ParDes::noteName, {{0, "C-1"},
                                    {11, "B-1"},
                                    {12, "C0"},
                                    {60, "C4"},
                                    {61, "C#4"},
                                    {69, "A4"},
                                    {127, "G9"},
                                    {-1, ""},
                                    {INT_MIN, ""}});
    // The spaced form puts a space before the octave, also before the -1 octave, and is likewise
    // empty for negatives.
    expectTexts (ParDes::spacedNoteName, {{60, "C 4"}, {0, "C -1"}, {-1, ""}});
}

TEST (ParDesCurves, KeyRateEveryKnee)
{
    // Rows sit on either side of each knee where the step size changes. From 0 to 20 the rate
    // rises by 0.2 from 1.0 (1 gives 1.2, 20 gives 5.0). Below 0 the same line goes on, so -10
    // gives 1.0 - 10 * 0.2 = -1.0. Later segments step more coarsely up to 3000.0 at 127, and 128
    // or more gives an empty string.
    expectTexts (ParDes::keyRateText, {{-10, "-1.0 Key/s"},
                                       {0, "1.0 Key/s"},
                                       {1, "1.2 Key/s"},
                                       {20, "5.0 Key/s"},
                                       {21, "5.3 Key/s"},
                                       {22, "5.6 Key/s"},
                                       {23, "6.0 Key/s"},
                                       {31, "10.0 Key/s"},
                                       {32, "11.0 Key/s"},
                                       {47, "26.0 Key/s"},
                                       {48, "28.0 Key/s"},
                                       {59, "50.0 Key/s"},
                                       {60, "53.0 Key/s"},
                                       {61, "56.0 Key/s"},
                                       {62, "60.0 Key/s"},
                                       {70, "100.0 Key/s"},
                                       {71, "110.0 Key/s"},
                                       {86, "260.0 Key/s"},
                                       {87, "280.0 Key/s"},
                                       {98, "500.0 Key/s"},
                                       {99, "530.0 Key/s"},
                                       {100, "560.0 Key/s"},
                                       {101, "600.0 Key/s"},
                                       {109, "1000.0 Key/s"},
                                       {110, "1100.0 Key/s"},
                                       {125, "2600.0 Key/s"},
                                       {126, "2800.0 Key/s"},
                                       {127, "3000.0 Key/s"},
                                       {128, ""},
                                       {INT_MAX, ""}});
}

TEST (ParDesCurves, CentsBothSidesAsTheInstrumentShowsThem)
{
    // Positive values up to 19 read as themselves. After that the steps widen at each knee (20
    // gives 22, 35 gives 55, 78 gives 1100) until 123, and 124 is past the end. The negative side
    // follows its own table rather than mirroring the positive one: -34 gives -48 where 34 gives
    // 50.
    expectTexts (ParDes::centsText, {{0, "0 ct"},
                                     {19, "19 ct"},
                                     {20, "22 ct"},
                                     {34, "50 ct"},
                                     {35, "55 ct"},
                                     {45, "105 ct"},
                                     {46, "110 ct"},
                                     {55, "200 ct"},
                                     {56, "220 ct"},
                                     {65, "400 ct"},
                                     {66, "450 ct"},
                                     {77, "1000 ct"},
                                     {78, "1100 ct"},
                                     {117, "5000 ct"},
                                     {118, "5300 ct"},
                                     {119, "5500 ct"},
                                     {121, "6500 ct"},
                                     {122, "6700 ct"},
                                     {123, "7200 ct"},
                                     {124, ""},
                                     {-19, "-19 ct"},
                                     {-20, "-20 ct"},
                                     {-34, "-48 ct"},
                                     {-35, "-50 ct"},
                                     {-44, "-95 ct"},
                                     {-45, "-100 ct"},
                                     {-54, "-190 ct"},
                                     {-55, "-200 ct"},
                                     {-64, "-380 ct"},
                                     {-65, "-400 ct"},
                                     {-76, "-950 ct"},
                                     {-77, "-1000 ct"},
                                     {-117, "-5000 ct"},
                                     {-118, "-5300 ct"},
                                     {-119, "-5200 ct"},
                                     {-120, "-5700 ct"},
                                     {INT_MIN, "-1073741769700 ct"}});
}

TEST (ParDesCurves, ShortAndLongTimes)
{
    // shortTimeText shows tenths of a millisecond below 100 (1 gives 0.1 mS, 99 gives 9.9 mS) and
    // whole milliseconds from 100 on. It accepts only 0 to 255.
    expectTexts (ParDes::shortTimeText, {{-1, ""},
                                         {0, "0 mS"},
                                         {1, "0.1 mS"},
                                         {10, "1 mS"},
                                         {99, "9.9 mS"},
                                         {100, "10 mS"},
                                         {189, "99 mS"},
                                         {190, "100 mS"},
                                         {255, "230 mS"},
                                         {256, ""}});
    // longTimeText reads values up to 60 directly as milliseconds and then widens its steps at
    // each knee, reaching 3000 mS at 255. Like the short form it is empty outside 0 to 255.
    expectTexts (ParDes::longTimeText, {{-1, ""},
                                        {0, "0 mS"},
                                        {59, "59 mS"},
                                        {60, "60 mS"},
                                        {102, "144 mS"},
                                        {103, "140 mS"},
                                        {174, "495 mS"},
                                        {175, "500 mS"},
                                        {224, "990 mS"},
                                        {225, "1000 mS"},
                                        {244, "1950 mS"},
                                        {245, "2000 mS"},
                                        {255, "3000 mS"},
                                        {256, ""}});
}

TEST (ParDesCurves, Seconds)
{
    // Values below 35 print three decimals and later ones two (34 gives 0.095, 35 gives 0.10).
    // Both 0 and 1 give 0.010, and the range ends at 151.
    expectTexts (ParDes::secondsText, {{-1, ""},
                                       {0, "0.010"},
                                       {1, "0.010"},
                                       {2, "0.011"},
                                       {5, "0.015"},
                                       {13, "0.025"},
                                       {24, "0.048"},
                                       {25, "0.050"},
                                       {26, "0.055"},
                                       {34, "0.095"},
                                       {35, "0.10"},
                                       {44, "0.19"},
                                       {45, "0.20"},
                                       {59, "0.48"},
                                       {60, "0.50"},
                                       {61, "0.55"},
                                       {63, "0.65"},
                                       {151, "5.05"},
                                       {152, ""}});
}

TEST (ParDesCurves, FrequencyOfNotes)
{
    // The cases fit note numbers where 57 gives 440 Hz and 45, twelve lower, gives half of that.
    // Out-of-range inputs give "0 Hz" rather than an empty string, and -20 and -3 both give 8 Hz.
    expectTexts (ParDes::frequencyText, {{INT_MIN, "0 Hz"},
                                         {-21, "0 Hz"},
                                         {-20, "8 Hz"},
                                         {-3, "8 Hz"},
                                         {-2, "14 Hz"},
                                         {-1, "15 Hz"},
                                         {0, "16 Hz"},
                                         {9, "28 Hz"},
                                         {45, "220 Hz"},
                                         {57, "440 Hz"},
                                         {127, "25088 Hz"},
                                         {128, "0 Hz"}});
}

TEST (ParDesCurves, RatioAndLevel)
{
    // The ratio rises by 0.1 from 1:1 (39 gives 1 + 3.9 = 4.9:1). The exact 5 and 10 points print
    // with no decimal. From 85 it shows one decimal on wide steps, 89 is INF, and 90 or any
    // negative is empty.
    expectTexts (ParDes::ratioText, {{-1, ""},
                                     {0, "1:1"},
                                     {1, "1.1:1"},
                                     {39, "4.9:1"},
                                     {40, "5:1"},
                                     {41, "5.2:1"},
                                     {64, "9.8:1"},
                                     {65, "10:1"},
                                     {66, "10.5:1"},
                                     {84, "19.5:1"},
                                     {85, "20.0:1"},
                                     {86, "30.0:1"},
                                     {87, "50.0:1"},
                                     {88, "100.0:1"},
                                     {89, "INF"},
                                     {90, ""}});
    // Each step is half a decibel (25 gives 12.5 dB) and -128 reads as OFF. Between -127 and -96 a
    // separate scale applies, so -127 gives -79.0 dB rather than -63.5. -129 falls back to the
    // half-step rule: -64.5 dB.
    expectTexts (ParDes::levelText, {{-129, "-64.5 dB"},
                                     {-128, "OFF"},
                                     {-127, "-79.0 dB"},
                                     {-96, "-48.0 dB"},
                                     {-95, "-47.5 dB"},
                                     {0, "0.0 dB"},
                                     {25, "12.5 dB"},
                                     {127, "63.5 dB"}});
}

TEST (ParDesLists, ControllerDestinationsAndSources)
{
    // -1 is NONE. Other negatives and unnamed numbers print as "MIDI n", even INT_MIN. Named slots
    // include 0 and 127, several slots from 148 to 167 read Unused, and 182 or more is empty.
    expectTexts (ParDes::destinationName, {{INT_MIN, "MIDI -2147483648"},
                                           {-2, "MIDI -2"},
                                           {-1, "NONE"},
                                           {0, "Bank"},
                                           {3, "MIDI 3"},
                                           {65, "MIDI 65"},
                                           {127, "Mono OFF"},
                                           {148, "Unused"},
                                           {163, "Unused"},
                                           {167, "Unused"},
                                           {178, "Shift Key Num+Vel"},
                                           {181, "ChIntKey"},
                                           {182, ""},
                                           {INT_MAX, ""}});
    // Both -1 and 0 read OFF and 127 reads ON. 133 to 251 are empty, 252 to 255 carry names, and
    // 256 is empty again.
    expectTexts (ParDes::sourceName, {{-2, "MIDI -2"},
                                      {-1, "OFF"},
                                      {0, "OFF"},
                                      {3, "MIDI 3"},
                                      {127, "ON"},
                                      {132, "GHiKey"},
                                      {133, ""},
                                      {251, ""},
                                      {252, "Roll Off"},
                                      {254, "Slider 9 + Sw 9"},
                                      {255, "Soft Pd+ MW"},
                                      {256, ""}});
}

TEST (ParDesLists, ModesAndCurves)
{
    // Some lists start at index 1 and give an empty string for 0. Gaps inside a list are empty
    // too, as 3 and 4 are for muteStateName.
    expectTexts (ParDes::muteStateName,
                 {{0, ""}, {1, "Muted"}, {2, "Active"}, {3, ""}, {5, "Solo + Muted"}, {6, "Solo"}, {7, ""}});
    expectTexts (ParDes::routingName, {{0, ""}, {1, "LOCAL"}, {7, "USB_MIDI+MIDI+LOCAL"}, {8, ""}});
    expectTexts (ParDes::bankModeName, {{-1, ""}, {0, "---"}, {4, "Z4300"}, {5, ""}});
    expectTexts (ParDes::splitCurveName, {{-1, ""}, {0, "OFF"}, {12, "Constant"}, {13, ""}});
    expectTexts (ParDes::curveName, {{0, ""}, {1, "Linear"}, {9, "Rvrs Crossfade"}, {10, ""}});
    expectTexts (ParDes::startModeName, {{-1, ""}, {0, "-----"}, {10, "Stop Wait"}, {11, ""}});
}

TEST (ParDesLists, SourcesInputsAndZones)
{
    // 1 to 16 are riffs, 17 is the main sequence, and 18 to 33 map to arps 1 to 16 (n - 17). 34
    // and 35 are the last named entries.
    expectTexts (ParDes::riffSourceName, {{-1, ""},
                                          {0, "First Available"},
                                          {1, "Riff 1"},
                                          {16, "Riff 16"},
                                          {17, "Main Seq."},
                                          {18, "Arp 1"},
                                          {33, "Arp 16"},
                                          {34, "First Riff Avl"},
                                          {35, "First Arp Avl"},
                                          {36, ""}});
    // 1 to 16 are local plus MIDI and 17 to 32 map to MIDI channel n - 16. INT_MIN and 0 both read
    // None here, while the short form below gives an empty string for -1.
    expectTexts (ParDes::inputName, {{INT_MIN, "None"},
                                     {0, "None"},
                                     {1, "1 Local + MIDI"},
                                     {16, "16 Local + MIDI"},
                                     {17, "1 MIDI"},
                                     {32, "16 MIDI"},
                                     {33, "Any Local + MIDI"},
                                     {34, "Any MIDI"},
                                     {35, ""}});
    // Same layout as inputName with abbreviated labels.
    expectTexts (ParDes::shortInputName, {{-1, ""},
                                          {0, "None"},
                                          {1, "1 L+M"},
                                          {16, "16 L+M"},
                                          {17, "1 M"},
                                          {32, "16 M"},
                                          {33, "Any L+M"},
                                          {34, "Any M"},
                                          {35, ""}});
    // 0 is the switches, 1 to 16 arp zones, and 17 to 32 map to CC sequencer zones n - 16.
    expectTexts (ParDes::arpZoneName, {{-1, ""},
                                       {0, "Switches"},
                                       {1, "Arp Zone 1"},
                                       {16, "Arp Zone 16"},
                                       {17, "CC Seq Zone 1"},
                                       {32, "CC Seq Zone 16"},
                                       {33, ""}});
}

TEST (ParDesLists, ArpeggiatorSettings)
{
    // A setting type plus a value, since arpSettingText applies a different rule for each type
    // number.
    struct TypedCase
    {
        int type;
        int value;
        const char* text;
    };
    // Types with no list print the value, plain or with a unit or format: 504 as 1/n, 509 with %,
    // 512 with ST, 516 as a two-digit fraction (5 gives .05). Unknown type 599 also prints its
    // value. Type 500 is OFF only for 0 and ON for anything else, negatives included. 513 reads -1
    // and 0 as NONE. 515 shows System below 20. 519 and 520 put riff zones 5 to 16 and arp zones 5
    // to 16 in parentheses, while zones 1 to 4 are plain.
    const TypedCase cases[] = {
        {500, 0, "OFF"},
        {500, -1, "ON"},
        {500, 5, "ON"},
        {501, 0, "Keys"},
        {501, 9, "1NoteAutoHi"},
        {501, 10, ""},
        {501, -1, ""},
        {502, 0, "Played"},
        {502, 8, "Simultaneous"},
        {502, 9, ""},
        {503, -7, "-7"},
        {504, 16, "1/16"},
        {505, -1, "Off"},
        {505, 0, "Classic"},
        {505, 1, "Step Sequencer"},
        {505, 2, ""},
        {506, 0, "Stop"},
        {506, 6, "Float Bipolar"},
        {506, 7, ""},
        {507, 0, "Fixed"},
        {507, 3, "Pattern"},
        {508, 0, "Alg"},
        {508, 1, "Pattern"},
        {508, 2, ""},
        {509, 50, "50%"},
        {510, 12, "12"},
        {511, 0, "First"},
        {511, 6, "Pattern"},
        {511, 7, "Human1"},
        {511, 10, "Human4"},
        {511, 11, "Chimp1"},
        {511, 14, "Chimp4"},
        {511, 15, "MissNotes1"},
        {511, 23, "MissNotes9"},
        {511, 24, ""},
        {512, -12, "-12 ST"},
        {513, -2, "-2"},
        {513, -1, "NONE"},
        {513, 0, "NONE"},
        {513, 1, "Long-Short"},
        {513, 7, "16 Short"},
        {513, 8, "8"},
        {514, 3, "3"},
        {515, 19, "System"},
        {515, 20, "20 bpm"},
        {516, 5, ".05"},
        {516, 10, ".10"},
        {516, 99, ".99"},
        {517, 1, "1"},
        {518, -1, "NONE"},
        {518, 60, "C4"},
        {519, 0, "NONE"},
        {519, 1, "Down Beat"},
        {519, 2, "Any Beat"},
        {519, 3, "Riff Zone 3"},
        {519, 5, "(Riff Zone 5)"},
        {519, 35, "First Arp"},
        {519, 36, ""},
        {519, -1, ""},
        {520, -1, ""},
        {520, 0, "First Riff/Sng/Arp"},
        {520, 1, "Riff Zone 1"},
        {520, 4, "Riff Zone 4"},
        {520, 5, "(Riff Zone 5)"},
        {520, 16, "(Riff Zone 16)"},
        {520, 17, "Main Song"},
        {520, 18, "Arp Zone 1"},
        {520, 21, "Arp Zone 4"},
        {520, 22, "(Arp Zone 5)"},
        {520, 33, "(Arp Zone 16)"},
        {520, 34, "First Riff"},
        {520, 35, "First Arp"},
        {520, 36, ""},
        {521, 4, "4"},
        {599, -3, "-3"},
    };
    // Tags failures with both type and value, because the same value reads differently under each
    // type.
    for (const auto& c : cases)
        EXPECT_EQ (ParDes::arpSettingText (c.type, c.value).toStdString(), std::string (c.text))
            << "type " << c.type << " value " << c.value;
}

TEST (ParDesLists, MixerSettings)
{
    // Named ids lie from 200 to 217 with gaps. Any unnamed id, negatives included, prints as
    // "Index n".
    expectTexts (ParDes::mixerSettingName, {{199, "Index 199"},
                                            {200, "Insert"},
                                            {204, "Aux 1 Level"},
                                            {208, "AUX 2 Out"},
                                            {213, "Mute"},
                                            {214, "Index 214"},
                                            {215, "Program Bank"},
                                            {217, "Program No."},
                                            {218, "Index 218"},
                                            {-3, "Index -3"}});
}

TEST (ParDesPopup, BlackMenuWithGreyHighlightThatResolvesArial)
{
    // Each call builds a new look, so two menus never share one object. The look is an
    // AppLookAndFeel with a black menu, white text and a mid-grey highlight.
    auto first = ParDes::createPopupLookAndFeel();
    auto second = ParDes::createPopupLookAndFeel();
    ASSERT_NE (first, nullptr);
    EXPECT_NE (first.get(), second.get());

    // Colours compare as ARGB words with full alpha: 0xff000000 is black and 0xff808080 is
    // mid-grey.
    EXPECT_EQ (first->findColour (juce::PopupMenu::backgroundColourId).getARGB(), 0xff000000u);
    EXPECT_EQ (first->findColour (juce::PopupMenu::textColourId).getARGB(), 0xffffffffu);
    EXPECT_EQ (first->findColour (juce::PopupMenu::headerTextColourId).getARGB(), 0xffffffffu);
    EXPECT_EQ (first->findColour (juce::PopupMenu::highlightedBackgroundColourId).getARGB(), 0xff808080u);
    EXPECT_EQ (first->findColour (juce::PopupMenu::highlightedTextColourId).getARGB(), 0xffffffffu);

    // Colours it does not set keep the look's defaults.
    AppLookAndFeel plain;
    EXPECT_EQ (first->findColour (juce::TextButton::buttonColourId),
               plain.findColour (juce::TextButton::buttonColourId));

    // The popup look resolves "Arial" as the application's look does.
    ASSERT_NE (dynamic_cast<AppLookAndFeel*> (first.get()), nullptr);
    // The face must match what AppLookAndFeel::resolveTypeface picks for the same font, so popup
    // menus draw with the application's fonts.
    juce::Font arial ("Arial", 14.0f, juce::Font::plain);
    auto face = first->getTypefaceForFont (arial);
    ASSERT_NE (face, nullptr);
    EXPECT_EQ (face->getName(), AppLookAndFeel::resolveTypeface (arial)->getName());

    // A popup menu takes the look without complaint.
    juce::PopupMenu menu;
    menu.setLookAndFeel (first.get());
    menu.addItem (1, "ON");
    EXPECT_EQ (menu.getNumItems(), 1);
}
