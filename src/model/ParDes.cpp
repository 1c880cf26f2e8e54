/*
 * Turns raw parameter values into the texts the editor shows. Unit values go through
 * piecewise-linear curves: each is a table of inclusive value ranges searched in order, and the
 * first match either gives a fixed text or computes a number that numberText prints with the
 * curve's unit. Named and ranged values go through ValueRule tables handed to ValueRule::apply;
 * arpeggiator and riff settings first pick their table by display type 500-520. A value that no
 * curve segment covers gives empty text. A factory at the end builds the look-and-feel for popup
 * menus.
 */
#include "model/ParDes.h"

#include "model/AppLookAndFeel.h"
#include "model/ValueRule.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace
{
using R = ValueRule;
// ValueRule's own range ends, used here wherever a segment or rule runs open to one side.
constexpr int lowest = ValueRule::lowest;
constexpr int highest = ValueRule::highest;

//==============================================================================
// Number texts

constexpr int kShortest = -1;

/** x fixed with `decimals` digits after the point, or, with kShortest, with up to six
    significant digits and no trailing zeros or point. Independent of the C locale. */
juce::String numberText (double x, int decimals)
{
    std::ostringstream out;
    // The classic locale keeps the point as the decimal separator and adds no digit grouping,
    // whatever global locale the program runs under.
    out.imbue (std::locale::classic());
    // Default float format with precision 6 acts like %g: six significant digits, with trailing
    // zeros and a bare point dropped, so 1 + 0.1 * 3, held as 1.3000000000000003, prints 1.3 and 0
    // prints 0.
    if (decimals == kShortest)
        out << std::setprecision (6) << x;
    else
        out << std::fixed << std::setprecision (decimals) << x;
    return out.str();
}

//==============================================================================
// Unit curves: piecewise linear, x = base + step * (v - knee) on each segment.

struct CurveSegment
{
    // Inclusive bounds of the values this segment covers.
    int from;
    int to;
    // The result at v = knee; step is added for each unit of v beyond it.
    double base;
    double step;
    int knee;
    // Digits after the point, or kShortest for the %g-style text.
    int decimals;
    const char* fixedText; // when set: the whole text of the segment, unit included
};

// A computed segment; fixedText stays null so text() uses the formula.
constexpr CurveSegment line (int from, int to, double base, double step, int knee, int decimals)
{
    return {from, to, base, step, knee, decimals, nullptr};
}
// A segment that yields only its text; the numeric fields are zeroed and never read.
constexpr CurveSegment fixedText (int from, int to, const char* text)
{
    return {from, to, 0.0, 0.0, 0, 0, text};
}

struct Curve
{
    // Points at a segment array that must outlive the curve; every curve here wraps a
    // namespace-level constexpr array.
    const CurveSegment* segments;
    std::size_t count;
    const char* unit;
    bool singlePrecision; // the value is rounded to single precision before printing

    // Takes the array by reference, so count is the array's own length and cannot disagree with
    // it.
    template <std::size_t N>
    constexpr Curve (const CurveSegment (&s)[N], const char* u, bool single = false)
        : segments (s), count (N), unit (u), singlePrecision (single)
    {
    }

    juce::String text (int v) const
    {
        // Segments are tried in order and the first whose range holds v wins, so a catch-all range
        // must come last, as in levelSegments.
        for (std::size_t i = 0; i < count; ++i)
        {
            const auto& s = segments[i];
            if (v < s.from || v > s.to)
                continue;
            // Fixed text is returned whole, without the curve's unit; the ratio texts carry their
            // own :1.
            if (s.fixedText != nullptr)
                return s.fixedText;
            // Worked example on keyRateSegments: v = 25 falls in 23..31, so x = 6 + 0.5 * (25 -
            // 23) = 7, printed with one decimal as 7.0 Key/s.
            double x = s.base + s.step * ((double)v - s.knee);
            // x is replaced by the nearest float value, so the printed digits are those of a
            // single-precision result.
            if (singlePrecision)
                x = (double)(float)x;
            return numberText (x, s.decimals) + unit;
        }
        // A value outside every segment gives empty text, for example any negative v on the time
        // curves.
        return {};
    }
};

// Thirteen segments whose step grows from 0.2 to 200: v = 20 gives 1 + 0.2 * 20 = 5.0 Key/s, and v
// = 21 gives 5 + 0.3 * 1 = 5.3 Key/s.
constexpr CurveSegment keyRateSegments[] = {
    line (lowest, 20, 1, 0.2, 0, 1),    line (21, 22, 5, 0.3, 20, 1),     line (23, 31, 6, 0.5, 23, 1),
    line (32, 47, 10, 1, 31, 1),        line (48, 59, 26, 2, 47, 1),      line (60, 61, 53, 3, 60, 1),
    line (62, 70, 60, 5, 62, 1),        line (71, 86, 100, 10, 70, 1),    line (87, 98, 280, 20, 87, 1),
    line (99, 100, 530, 30, 99, 1),     line (101, 109, 600, 50, 101, 1), line (110, 125, 1100, 100, 110, 1),
    line (126, 127, 2800, 200, 126, 1),
};
// The curve's unit is appended to every computed text, so each key rate ends in Key/s.
constexpr Curve keyRateCurve (keyRateSegments, " Key/s");

// Detune: c = step * v + base. The negative side is not the mirror of the positive side.
constexpr CurveSegment centsSegments[] = {
    line (-19, 19, 0, 1, 0, 0),
    line (20, 34, -18, 2, 0, 0),
    line (35, 45, -120, 5, 0, 0),
    line (46, 55, -350, 10, 0, 0),
    line (56, 65, -900, 20, 0, 0),
    line (66, 77, -2850, 50, 0, 0),
    line (78, 117, -6700, 100, 0, 0),
    line (118, 118, 5300, 0, 0, 0),
    line (119, 121, -54000, 500, 0, 0),
    line (122, 122, 6700, 0, 0, 0),
    line (123, 123, 7200, 0, 0, 0),
    line (-34, -20, 20, 2, 0, 0),
    line (-44, -35, 125, 5, 0, 0),
    line (-54, -45, 350, 10, 0, 0),
    line (-64, -55, 900, 20, 0, 0),
    line (-76, -65, 2850, 50, 0, 0),
    line (-117, -77, 6700, 100, 0, 0),
    line (-118, -118, -5300, 0, 0, 0),
    line (lowest, -119, 54300, 500, 0, 0),
};
// With knee 0 every segment reads c = base + step * v: v = 20 gives -18 + 40 = 22 ct, v = -20
// gives 20 - 40 = -20 ct, and v = 119 gives -54000 + 59500 = 5500 ct. Values 118, 122, 123 and
// -118 are single values with step 0, and values above 123 give empty text.
constexpr Curve centsCurve (centsSegments, " ct");

// Tenths of a millisecond up to 99, then whole steps: v = 5 gives 0.5 mS, v = 150 gives 10 + 50 =
// 60 mS, and v = 255 gives 100 + 130 = 230 mS.
constexpr CurveSegment shortTimeSegments[] = {
    line (0, 99, 0, 0.1, 0, kShortest),
    line (100, 189, 10, 1, 100, 0),
    line (190, 255, 100, 2, 190, 0),
};
constexpr Curve shortTimeCurve (shortTimeSegments, " mS");

// Knee 0 again, so x = base + step * v: v = 60 gives 60 mS, v = 175 gives -1250 + 1750 = 500 mS,
// and v = 255 gives -22500 + 25500 = 3000 mS.
constexpr CurveSegment longTimeSegments[] = {
    line (0, 59, 0, 1, 0, 0),         line (60, 102, -60, 2, 0, 0),      line (103, 174, -375, 5, 0, 0),
    line (175, 224, -1250, 10, 0, 0), line (225, 244, -10250, 50, 0, 0), line (245, 255, -22500, 100, 0, 0),
};
constexpr Curve longTimeCurve (longTimeSegments, " mS");

// Seconds: the first 25 steps are a table, the rest are lines.
constexpr double shortSeconds[] = {0.010, 0.010, 0.011, 0.013, 0.014, 0.015, 0.015, 0.016, 0.018,
                                   0.019, 0.020, 0.021, 0.024, 0.025, 0.028, 0.030, 0.031, 0.034,
                                   0.035, 0.038, 0.040, 0.041, 0.044, 0.045, 0.048};
// 25, the number of table entries, so the table covers v = 0..24 and secondsSegments start at 25.
constexpr int shortSecondsCount = (int)(sizeof (shortSeconds) / sizeof (shortSeconds[0]));

// Digits shrink as values grow: v = 25 gives 0.050, v = 35 gives 0.10, and v = 151 gives 0.5 +
// 0.05 * 91 = 5.05; the unit is empty.
constexpr CurveSegment secondsSegments[] = {
    line (25, 34, 0.05, 0.005, 25, 3),
    line (35, 44, 0.1, 0.01, 35, 2),
    line (45, 59, 0.2, 0.02, 45, 2),
    line (60, 151, 0.5, 0.05, 60, 2),
};
// The only curve here that rounds to single precision, like the float-rounded short table in
// secondsText.
constexpr Curve secondsCurve (secondsSegments, "", true);

// Ratios print with kShortest, so v = 0 gives 1:1, v = 5 gives 1.5:1, and v = 84 gives 10 + 0.5 *
// 19 = 19.5:1; values 85..89 are fixed texts that bring their own :1 or read INF.
constexpr CurveSegment ratioSegments[] = {
    line (0, 39, 1, 0.1, 0, kShortest),    line (40, 64, 5, 0.2, 40, kShortest),
    line (65, 84, 10, 0.5, 65, kShortest), fixedText (85, 85, "20.0:1"),
    fixedText (86, 86, "30.0:1"),          fixedText (87, 87, "50.0:1"),
    fixedText (88, 88, "100.0:1"),         fixedText (89, 89, "INF"),
};
constexpr Curve ratioCurve (ratioSegments, ":1");

// Order matters: the last segment spans every value, -128..-96 included, so the two specific
// segments must come before it. v = -100 gives 48 - 100 = -52.0 dB, while v = -95 falls to the
// last segment and gives -47.5 dB.
constexpr CurveSegment levelSegments[] = {
    fixedText (-128, -128, "OFF"),
    line (-127, -96, 48, 1, 0, 1),
    line (lowest, highest, 0, 0.5, 0, 1),
};
constexpr Curve levelCurve (levelSegments, " dB");

// The equal-tempered frequency of MIDI note v + 12, rounded to the nearest hertz, for v from
// -2 (where the instrument shows 14) to 127.
constexpr int noteFrequencies[] = {
    14,    15,    16,    17,    18,    19,    21,    22,    23,    24,    26,    28,    29,    31,    33,
    35,    37,    39,    41,    44,    46,    49,    52,    55,    58,    62,    65,    69,    73,    78,
    82,    87,    92,    98,    104,   110,   117,   123,   131,   139,   147,   156,   165,   175,   185,
    196,   208,   220,   233,   247,   262,   277,   294,   311,   330,   349,   370,   392,   415,   440,
    466,   494,   523,   554,   587,   622,   659,   698,   740,   784,   831,   880,   932,   988,   1047,
    1109,  1175,  1245,  1319,  1397,  1480,  1568,  1661,  1760,  1865,  1976,  2093,  2217,  2349,  2489,
    2637,  2794,  2960,  3136,  3322,  3520,  3729,  3951,  4186,  4435,  4699,  4978,  5274,  5588,  5920,
    6272,  6645,  7040,  7459,  7902,  8372,  8870,  9397,  9956,  10548, 11175, 11840, 12544, 13290, 14080,
    14917, 15804, 16744, 17740, 18795, 19912, 21096, 22351, 23680, 25088,
};
// The step stored at index 0 of noteFrequencies; tabledFrequency subtracts it, so v = -2 reads
// index 0 (14 Hz) and v = 57 reads index 59 (440 Hz).
constexpr int firstFrequencyStep = -2;
// Fails the build if an entry is added or lost, because the index is never checked at run time.
static_assert (sizeof (noteFrequencies) / sizeof (noteFrequencies[0]) == 130, "one frequency per step -2..127");

juce::String tabledFrequency (int v)
{
    // Indexes without a bounds check, so v must lie in -2..127; the formatted rule below is given
    // exactly that range.
    return juce::String (noteFrequencies[v - firstFrequencyStep]) + " Hz";
}

// Below -2 the text is 0 Hz or 8 Hz, and above 127 it is 0 Hz; only -2..127 reads the table.
constexpr ValueRule frequencyRules[] = {
    R::text (lowest, -21, "0 Hz"),
    R::text (-20, -3, "8 Hz"),
    R::formatted (firstFrequencyStep, 127, tabledFrequency),
    R::text (128, highest, "0 Hz"),
};

//==============================================================================
// Note names

constexpr const char* noteNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// Octaves count from -1 (v / 12 - 1), so v = 60 gives C and 4 and v = 0 gives C and -1. A negative
// v gives empty text, which also keeps v % 12 from going negative.
juce::String noteNameWith (int v, const char* separator)
{
    if (v < 0)
        return {};
    return juce::String (noteNames[v % 12]) + separator + juce::String (v / 12 - 1);
}

//==============================================================================
// Name lists

constexpr ValueRule destinationRules[] = {
    R::name (-1, "NONE"),
    R::name (0, "Bank"),
    R::name (1, "Mod Wheel"),
    R::name (2, "Breath"),
    R::name (4, "Foot"),
    R::name (5, "Port Time"),
    R::name (6, "Data"),
    R::name (7, "Volume"),
    R::name (8, "Balance"),
    R::name (10, "Pan"),
    R::name (11, "Expression"),
    R::name (16, "Control A"),
    R::name (17, "Control B"),
    R::name (18, "Control C"),
    R::name (19, "Control D"),
    R::name (32, "Bank MSB"),
    R::name (64, "Sustain"),
    R::name (66, "Sostenut"),
    R::name (67, "Soft Ped"),
    R::name (68, "Legato Sw"),
    R::name (69, "Freeze"),
    R::name (84, "Portamento"),
    R::name (91, "GM Reverb"),
    R::name (93, "GM Chorus"),
    R::name (96, "Data Incr"),
    R::name (97, "Data Decr"),
    R::name (98, "NRegParL"),
    R::name (99, "NRegParM"),
    R::name (100, "RegParL"),
    R::name (101, "RegParM"),
    R::name (120, "Sound OFF"),
    R::name (121, "Rst Cntrs"),
    R::name (122, "Local"),
    R::name (123, "Notes OFF"),
    R::name (124, "Poly"),
    R::name (125, "Omni"),
    R::name (126, "Mono ON"),
    R::name (127, "Mono OFF"),
    R::name (128, "Pitch"),
    R::name (129, "Pitch Rev"),
    R::name (130, "Pitch Up"),
    R::name (131, "Pitch Down"),
    R::name (132, "Pressure"),
    R::name (133, "Tempo"),
    R::name (134, "Key Num"),
    R::name (135, "Key Vel"),
    R::name (136, "Prog Incr"),
    R::name (137, "Prog Decr"),
    R::name (138, "Prog Goto"),
    R::name (139, "Multi Incr"),
    R::name (140, "Multi Decr"),
    R::name (141, "Multi GoTo"),
    R::name (142, "Start"),
    R::name (143, "Stop"),
    R::name (144, "Continue"),
    R::name (145, "Transp Up"),
    R::name (146, "Transp Down"),
    R::name (147, "Arp ON"),
    R::name (148, "Unused"),
    R::name (149, "Mute Zn"),
    R::name (150, "Arp Order"),
    R::name (151, "Arp Beats"),
    R::name (152, "Arp Shift"),
    R::name (153, "Arp Limit"),
    R::name (154, "Arp Lmt Op"),
    R::name (155, "Arp Vel"),
    R::name (156, "Arp Dur"),
    R::name (157, "Latch"),
    R::name (158, "Latch 2"),
    R::name (159, "Arp Gliss"),
    R::name (160, "Sus Latch"),
    R::name (161, "Panic"),
    R::name (162, "Solo Zone"),
    R::text (163, 167, "Unused"),
    R::name (168, "Tap Tempo"),
    R::name (169, "QB8 Mutes"),
    R::name (170, "-Arp Shift"),
    R::name (171, "Shift Patt"),
    R::name (172, "Shift Bank"),
    R::name (173, "Vel Patt"),
    R::name (174, "Vel Bank"),
    R::name (175, "Vel Fixed"),
    R::name (176, "Shift Key Num"),
    R::name (177, "Shift Key"),
    R::name (178, "Shift Key Num+Vel"),
    R::name (179, "Favorites"),
    R::name (180, "ChInt"),
    R::name (181, "ChIntKey"),
    R::number (lowest, -2, "MIDI "),
    R::number (0, 127, "MIDI "),
};

// -1 and 0 share OFF; the named codes run to 132 and then 252..255, and the MIDI-numbered ranges
// lowest..-2 and 1..127 overlap the named codes below 128.
constexpr ValueRule sourceRules[] = {
    R::text (-1, 0, "OFF"),       R::name (1, "Mod Wheel"),
    R::name (2, "Breath"),        R::name (4, "Foot"),
    R::name (5, "Port Time"),     R::name (6, "Data"),
    R::name (7, "Volume"),        R::name (8, "Balance"),
    R::name (10, "Pan"),          R::name (11, "Expression"),
    R::name (16, "Control A"),    R::name (17, "Control B"),
    R::name (18, "Control C"),    R::name (19, "Control D"),
    R::name (32, "Chan St"),      R::name (33, "MPress"),
    R::name (34, "BMPRESS"),      R::name (35, "PWheel"),
    R::name (36, "Bi-Mw1"),       R::name (37, "AbsPw1"),
    R::name (43, "Vol Ctl"),      R::name (44, "Bal Ctl"),
    R::name (45, "Pan Ctl"),      R::name (46, "Chan Cnt"),
    R::name (47, "A Clk4"),       R::name (48, "~AClk4"),
    R::name (49, "BClk4"),        R::name (50, "~BCkl4"),
    R::name (51, "A CLk2"),       R::name (52, "~A Ckl2"),
    R::name (53, "BCkl2"),        R::name (54, "~BCkl2"),
    R::name (55, "Tempo"),        R::name (56, "AClock"),
    R::name (57, "~A Clk"),       R::name (58, "BClock"),
    R::name (59, "~ Bckl"),       R::name (60, "GPhase1"),
    R::name (61, "GPhase2"),      R::name (62, "GRand1"),
    R::name (63, "GRand2"),       R::name (64, "Sustain"),
    R::name (65, "Port Sw"),      R::name (66, "Sos Ped"),
    R::name (67, "Soft Ped"),     R::name (68, "Legato Sw"),
    R::name (69, "Frez Pd"),      R::name (80, "Control E"),
    R::name (81, "Control F"),    R::name (82, "Control G"),
    R::name (83, "Control H"),    R::name (91, "FX Depth"),
    R::name (96, "Note St"),      R::name (97, "Key St"),
    R::name (98, "Key Num"),      R::name (99, "BKeyNum"),
    R::name (100, "Attvel"),      R::name (101, "InvAVel"),
    R::name (102, "PPress"),      R::name (103, "BPPress"),
    R::name (104, "RelVel"),      R::name (105, "B-AVel"),
    R::name (106, "VTrig1"),      R::name (107, "VTrig2"),
    R::name (108, "RandV1"),      R::name (109, "RandV2"),
    R::name (110, "ASR1"),        R::name (111, "ASR2"),
    R::name (112, "FUN1"),        R::name (113, "FUN2"),
    R::name (114, "LFO1"),        R::name (115, "LFO1PH"),
    R::name (116, "LFO2"),        R::name (117, "Data+MP"),
    R::name (118, "FUN 3"),       R::name (119, "FUN 4"),
    R::name (120, "AMPENV"),      R::name (121, "ENV2"),
    R::name (122, "ENV3"),        R::name (123, "Loop St"),
    R::name (124, "PB Rate"),     R::name (125, "Atk State"),
    R::name (126, "Rel Stat"),    R::name (127, "ON"),
    R::name (128, "-ON"),         R::name (129, "GKeyNum"),
    R::name (130, "GAttVel"),     R::name (131, "GLowKey"),
    R::name (132, "GHiKey"),      R::name (252, "Roll Off"),
    R::name (253, "MPrs+MW"),     R::name (254, "Slider 9 + Sw 9"),
    R::name (255, "Soft Pd+ MW"), R::number (lowest, -2, "MIDI "),
    R::number (1, 127, "MIDI "),
};

// Only 1, 2, 5 and 6 have names; no rule here covers any other value.
constexpr ValueRule muteStateRules[] = {
    R::name (1, "Muted"),
    R::name (2, "Active"),
    R::name (5, "Solo + Muted"),
    R::name (6, "Solo"),
};

// Each combined name belongs to the sum of its parts' values: 1 LOCAL, 2 MIDI and 4 USB_MIDI give
// 3, 5, 6 and 7.
constexpr ValueRule routingRules[] = {
    R::name (1, "LOCAL"),
    R::name (2, "MIDI"),
    R::name (3, "MIDI+LOCAL"),
    R::name (4, "USB_MIDI"),
    R::name (5, "USB_MIDI+LOCAL"),
    R::name (6, "USB_MIDI MIDI"),
    R::name (7, "USB_MIDI+MIDI+LOCAL"),
};

constexpr ValueRule bankModeRules[] = {
    R::name (0, "---"), R::name (1, "Ctl 0"), R::name (2, "Ctl 32"), R::name (3, "Ctl 0/32"), R::name (4, "Z4300"),
};

constexpr ValueRule splitCurveRules[] = {
    R::name (0, "OFF"),       R::name (1, "Linear"), R::name (2, "1 of 2"),  R::name (3, "2 of 2"),
    R::name (4, "1 of 3"),    R::name (5, "2 of 3"), R::name (6, "3 of 3"),  R::name (7, "1 of 4"),
    R::name (8, "2 of 4"),    R::name (9, "3 of 4"), R::name (10, "4 of 4"), R::name (11, "Inverse"),
    R::name (12, "Constant"),
};

// Names start at 1; 0 and values past 9 have no rule.
constexpr ValueRule curveRules[] = {
    R::name (1, "Linear"),      R::name (2, "Compress"),      R::name (3, "Expand"),
    R::name (4, "Crossfade"),   R::name (5, "Bump"),          R::name (6, "Rvrs Linear"),
    R::name (7, "Rvrs Expand"), R::name (8, "Rvrs Compress"), R::name (9, "Rvrs Crossfade"),
};

// Code 17 sits between the two numbered ranges 1..16 and 18..33.
constexpr ValueRule riffSourceRules[] = {
    R::name (0, "First Available"),     R::number (1, 16, "Riff "),     R::name (17, "Main Seq."),
    R::number (18, 33, "Arp ", "", 17), R::name (34, "First Riff Avl"), R::name (35, "First Arp Avl"),
};

constexpr ValueRule startModeRules[] = {
    R::name (0, "-----"),         R::name (1, "Down Beat"), R::name (2, "Any Beat"),   R::name (3, "DownBeat Wait"),
    R::name (4, "Any Beat Wait"), R::name (5, "Start"),     R::name (6, "Loop"),       R::name (7, "Stop"),
    R::name (8, "Start Wait"),    R::name (9, "Loop Wait"), R::name (10, "Stop Wait"),
};

// The same codes as shortInputRules with longer texts, except that here every value up to 0 reads
// None, while the short list names only 0.
constexpr ValueRule inputRules[] = {
    R::text (lowest, 0, "None"),
    R::number (1, 16, "", " Local + MIDI"),
    R::number (17, 32, "", " MIDI", 16),
    R::name (33, "Any Local + MIDI"),
    R::name (34, "Any MIDI"),
};

constexpr ValueRule shortInputRules[] = {
    R::name (0, "None"),     R::number (1, 16, "", " L+M"), R::number (17, 32, "", " M", 16),
    R::name (33, "Any L+M"), R::name (34, "Any M"),
};

constexpr ValueRule arpZoneRules[] = {
    R::name (0, "Switches"),
    R::number (1, 16, "Arp Zone "),
    R::number (17, 32, "CC Seq Zone ", "", 16),
};

//==============================================================================
// Arpeggiator and riff settings, display types 500-599

constexpr ValueRule plainNumber[] = {R::number (lowest, highest)};
// 0 reads OFF and every other value reads ON; fixedPatternRules below follows the same pattern.
constexpr ValueRule offOn[] = {R::name (0, "OFF"), R::text (lowest, highest, "ON")};

constexpr ValueRule arpModeRules[] = {
    R::name (0, "Keys"),         R::name (1, "Overplay"),    R::name (2, "Arpeg"),    R::name (3, "Add"),
    R::name (4, "Auto"),         R::name (5, "Pedals"),      R::name (6, "AutoHold"), R::name (7, "1NoteAuto"),
    R::name (8, "1NoteAutoLow"), R::name (9, "1NoteAutoHi"),
};
constexpr ValueRule arpOrderRules[] = {
    R::name (0, "Played"),  R::name (1, "Upwards"),       R::name (2, "Downwards"),
    R::name (3, "UpDown"),  R::name (4, "UpDown Repeat"), R::name (5, "Random"),
    R::name (6, "Shuffle"), R::name (7, "Walking"),       R::name (8, "Simultaneous"),
};
constexpr ValueRule fractionRules[] = {R::number (lowest, highest, "1/")};
constexpr ValueRule arpStyleRules[] = {R::name (-1, "Off"), R::name (0, "Classic"), R::name (1, "Step Sequencer")};
constexpr ValueRule arpShiftModeRules[] = {
    R::name (0, "Stop"),        R::name (1, "Reset"),          R::name (2, "Unipolar"),      R::name (3, "Bipolar"),
    R::name (4, "Float Reset"), R::name (5, "Float Unipolar"), R::name (6, "Float Bipolar"),
};
constexpr ValueRule fixedPatternRules[] = {R::name (0, "Fixed"), R::text (lowest, highest, "Pattern")};
constexpr ValueRule algPatternRules[] = {R::name (0, "Alg"), R::name (1, "Pattern")};
constexpr ValueRule percentRules[] = {R::number (lowest, highest, "", "%")};
// Values 0..6 are single names, and 7..23 fall in three numbered ranges; 23 is the highest value
// covered.
constexpr ValueRule arpVelocityRules[] = {
    R::name (0, "First"),
    R::name (1, "Played"),
    R::name (2, "Last"),
    R::name (3, "Aftertouch"),
    R::name (4, "MIDI 109"),
    R::name (5, "Fixed"),
    R::name (6, "Pattern"),
    R::number (7, 10, "Human", "", 6),
    R::number (11, 14, "Chimp", "", 10),
    R::number (15, 23, "MissNotes", "", 14),
};
constexpr ValueRule semitoneRules[] = {R::number (lowest, highest, "", " ST")};
// -1 and 0 read NONE; the closing number rule spans every value.
constexpr ValueRule arpRhythmRules[] = {
    R::text (-1, 0, "NONE"),    R::name (1, "Long-Short"), R::name (2, "Long-2Short"),
    R::name (3, "Long-3Short"), R::name (4, "6 Short"),    R::name (5, "8 Short"),
    R::name (6, "12 Short"),    R::name (7, "16 Short"),   R::number (lowest, highest),
};
// Tempos under 20 read System.
constexpr ValueRule arpTempoRules[] = {R::text (lowest, 19, "System"), R::number (20, highest, "", " bpm")};
// The .0 prefix before 0..9 keeps two digits after the point, so 5 reads .05 and 12 reads .12.
constexpr ValueRule hundredthsRules[] = {R::number (lowest, 9, ".0"), R::number (10, highest, ".")};
// Negative values read NONE rather than the empty text ParDes::noteName gives for them.
constexpr ValueRule arpNoteRules[] = {R::text (lowest, -1, "NONE"), R::formatted (0, highest, ParDes::noteName)};
// Values 3..35 are shown as display type 520, whose riffZoneRules name every value from 0 to 35.
constexpr ValueRule riffStartRules[] = {
    R::name (0, "NONE"),
    R::name (1, "Down Beat"),
    R::name (2, "Any Beat"),
    R::asType (3, 35, 520),
};
constexpr ValueRule riffZoneRules[] = {
    R::name (0, "First Riff/Sng/Arp"),
    R::number (1, 4, "Riff Zone "),
    R::number (5, 16, "(Riff Zone ", ")"),
    R::name (17, "Main Song"),
    R::number (18, 21, "Arp Zone ", "", 17),
    R::number (22, 33, "(Arp Zone ", ")", 17),
    R::name (34, "First Riff"),
    R::name (35, "First Arp"),
};

// Each entry maps one display type to its list; types 500..520 are all covered, one entry each.
constexpr ValueRule::ForTypes arpSettingTypes[] = {
    {500, 500, offOn},
    {501, 501, arpModeRules},
    {502, 502, arpOrderRules},
    {503, 503, plainNumber},
    {504, 504, fractionRules},
    {505, 505, arpStyleRules},
    {506, 506, arpShiftModeRules},
    {507, 507, fixedPatternRules},
    {508, 508, algPatternRules},
    {509, 509, percentRules},
    {510, 510, plainNumber},
    {511, 511, arpVelocityRules},
    {512, 512, semitoneRules},
    {513, 513, arpRhythmRules},
    {514, 514, plainNumber},
    {515, 515, arpTempoRules},
    {516, 516, hundredthsRules},
    {517, 517, plainNumber},
    {518, 518, arpNoteRules},
    {519, 519, riffStartRules},
    {520, 520, riffZoneRules},
};

//==============================================================================
// Mixer and effect settings

constexpr ValueRule mixerSettingRules[] = {
    R::name (200, "Insert"),    R::name (201, "Insert Out"),  R::name (202, "FX Alloc"),
    R::name (203, "AUX 1 FXC"), R::name (204, "Aux 1 Level"), R::name (205, "AUX 1 Out"),
    R::name (206, "AUX 2 FXC"), R::name (207, "Aux 2 Level"), R::name (208, "AUX 2 Out"),
    R::name (209, "Pan"),       R::name (210, "Level"),       R::name (211, "Program"),
    R::name (212, "Solo"),      R::name (213, "Mute"),        R::name (215, "Program Bank"),
    R::name (216, "RFU"),       R::name (217, "Program No."), R::number (lowest, highest, "Index "),
};

//==============================================================================
// Popup menus

constexpr juce::uint32 popupBackground = 0xff000000;
constexpr juce::uint32 popupText = 0xffffffff;
constexpr juce::uint32 popupHighlight = 0xff808080;
} // namespace

ParDes::ParDes() = default;
ParDes::~ParDes() = default;

// Note name with no space: 61 gives C#4.
juce::String ParDes::noteName (int v)
{
    return noteNameWith (v, "");
}

// As noteName, with a space before the octave: 61 gives C# 4.
juce::String ParDes::spacedNoteName (int v)
{
    return noteNameWith (v, " ");
}

juce::String ParDes::keyRateText (int v)
{
    return keyRateCurve.text (v);
}

juce::String ParDes::centsText (int v)
{
    return centsCurve.text (v);
}

juce::String ParDes::shortTimeText (int v)
{
    return shortTimeCurve.text (v);
}

juce::String ParDes::longTimeText (int v)
{
    return longTimeCurve.text (v);
}

juce::String ParDes::secondsText (int v)
{
    // Values 0..24 come from the short table, each rounded to float like the curve values and
    // printed with three decimals: v = 3 gives 0.013.
    if (v >= 0 && v < shortSecondsCount)
        return numberText ((double)(float)shortSeconds[v], 3);
    return secondsCurve.text (v);
}

juce::String ParDes::frequencyText (int v)
{
    return ValueRule::apply (frequencyRules, v);
}

juce::String ParDes::ratioText (int v)
{
    return ratioCurve.text (v);
}

juce::String ParDes::levelText (int v)
{
    return levelCurve.text (v);
}

juce::String ParDes::destinationName (int v)
{
    return ValueRule::apply (destinationRules, v);
}

juce::String ParDes::sourceName (int v)
{
    return ValueRule::apply (sourceRules, v);
}

juce::String ParDes::muteStateName (int v)
{
    return ValueRule::apply (muteStateRules, v);
}

juce::String ParDes::routingName (int v)
{
    return ValueRule::apply (routingRules, v);
}

juce::String ParDes::bankModeName (int v)
{
    return ValueRule::apply (bankModeRules, v);
}

juce::String ParDes::splitCurveName (int v)
{
    return ValueRule::apply (splitCurveRules, v);
}

juce::String ParDes::curveName (int v)
{
    return ValueRule::apply (curveRules, v);
}

juce::String ParDes::riffSourceName (int v)
{
    return ValueRule::apply (riffSourceRules, v);
}

juce::String ParDes::startModeName (int v)
{
    return ValueRule::apply (startModeRules, v);
}

juce::String ParDes::inputName (int v)
{
    return ValueRule::apply (inputRules, v);
}

juce::String ParDes::shortInputName (int v)
{
    return ValueRule::apply (shortInputRules, v);
}

juce::String ParDes::arpZoneName (int v)
{
    return ValueRule::apply (arpZoneRules, v);
}

juce::String ParDes::arpSettingText (int t, int v)
{
    // The number of entries in the type table, as find needs it.
    const auto count = sizeof (arpSettingTypes) / sizeof (arpSettingTypes[0]);
    // When find yields no table for the type, the value prints as a plain decimal.
    if (const auto* rules = ValueRule::find (arpSettingTypes, count, t))
        return ValueRule::apply (*rules, v, &ParDes::arpSettingText);
    return ValueRule::decimal (v);
}

juce::String ParDes::mixerSettingName (int setting)
{
    return ValueRule::apply (mixerSettingRules, setting);
}

// The caller owns the returned look-and-feel and, as JUCE requires, must keep it alive while any
// menu uses it.
std::unique_ptr<juce::LookAndFeel_V2> ParDes::createPopupLookAndFeel()
{
    auto look = std::make_unique<AppLookAndFeel>();
    // Opaque black background; items and headers share the white text colour, and a highlighted
    // item sits on mid grey.
    look->setColour (juce::PopupMenu::backgroundColourId, juce::Colour (popupBackground));
    look->setColour (juce::PopupMenu::textColourId, juce::Colour (popupText));
    look->setColour (juce::PopupMenu::headerTextColourId, juce::Colour (popupText));
    look->setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (popupHighlight));
    look->setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (popupText));
    return look;
}
