/*
 * Maps effect ids 0..1500 to a four-character code and a set of category bits through a single row
 * table. Each row lists up to four inclusive id ranges. On the first lookup, these ranges are
 * expanded into an array that holds each id's row index, or -1, so each later lookup is a single
 * index. categoryName gives the caption of a category index, codeOf gives the code text and
 * categoriesOf gives the bits.
 */
#include "selectors/FxEffectCodes.h"

#include <array>

namespace
{
using namespace FxEffectCodes;

// Category c as a single bit: reverb is 1 and compressor is 1 << 10 = 1024.
constexpr juce::uint32 bit (Category c)
{
    return 1u << c;
}

// An inclusive id range: both ends belong to it, so {1, 2} covers ids 1 and 2.
struct FxEffectIdRange
{
    int first = -1;
    int last = -2; // an unused range holds no id
};

// One code: its text, up to four id ranges and the category bits it sets. Ranges left unwritten
// keep the default of first -1 and last -2.
struct FxEffectCodeRow
{
    const char* code;
    FxEffectIdRange ids[4];
    juce::uint32 categories;
};

// A row with none has a code text but puts a chain into no category list.
constexpr juce::uint32 none = 0;

// clang-format off
constexpr FxEffectCodeRow fxEffectCodeRows[] = {
    {"Rvrb", {{1, 2}, {4, 15}},                                 bit (reverb)},
    {"GRvb", {{3, 3}},                                          bit (reverb)},
    {"RvCm", {{50, 52}, {56, 56}},                              bit (reverb) | bit (compressor)},
    {"Vocl", {{53, 55}},                                        none},
    {"Lvrb", {{100, 103}},                                      bit (reverb)},
    {"GLvb", {{104, 104}},                                      bit (guitar)},
    {"DlyR", {{105, 106}},                                      bit (reverb) | bit (delay)},
    {"Dly ", {{150, 156}, {170, 174}, {190, 192}},              bit (delay)},
    {"Chor", {{200, 203}},                                      bit (chorus)},
    {"Flng", {{225, 227}},                                      bit (flanger)},
    {"Phsr", {{250, 251}, {253, 259}},                          bit (phaser)},
    {"Trem", {{270, 272}},                                      bit (tremolo)},
    {"Pan ", {{275, 278}},                                      bit (panner)},
    {"Ster", {{280, 282}},                                      bit (panner)},
    {"Filt", {{284, 284}, {360, 368}},                          bit (filter)},
    {"Guit", {{285, 285}, {310, 316}, {327, 327}},              bit (guitar)},
    {"QB8 ", {{290, 296}},                                      bit (organ)},
    {"Roto", {{297, 297}},                                      none},
    {"QB8a", {{298, 298}, {580, 580}},                          bit (organ)},
    {"QB8b", {{299, 299}},                                      bit (organ)},
    {"Dist", {{300, 305}, {323, 323}},                          bit (distortion)},
    {"Shpr", {{306, 307}},                                      none},
    {"QntA", {{308, 308}},                                      none},
    {"QntF", {{309, 309}},                                      none},
    {"DstC", {{317, 317}, {319, 319}},                          bit (distortion) | bit (chorus)},
    {"DstF", {{318, 318}, {320, 320}},                          none},
    {"FShp", {{321, 321}},                                      bit (flanger)},
    {"ShpR", {{322, 322}},                                      none},
    {"Cmpr", {{330, 337}, {345, 345}, {347, 348}},              bit (compressor)},
    {"Expd", {{340, 340}, {374, 375}},                          none},
    {"CmpX", {{341, 342}},                                      bit (compressor)},
    {"Gate", {{343, 344}},                                      none},
    {"EQ  ", {{350, 354}},                                      bit (eq)},
    {"Enhc", {{370, 371}},                                      bit (enhancer)},
    {"Stim", {{372, 373}},                                      none},
    {"RMod", {{380, 380}},                                      bit (reverb)},
    {"Pchr", {{381, 382}},                                      bit (pitcher) | bit (chorus)},
    {"PchR", {{383, 383}},                                      none},
    {"FPch", {{384, 384}},                                      none},
    {"Freq", {{385, 386}},                                      bit (pitcher)},
    {"PLFO", {{387, 387}},                                      bit (phaser)},
    {"Mod ", {{388, 389}},                                      none},
    {"Kaos", {{390, 390}},                                      bit (distortion)},
    {"Snth", {{392, 396}},                                      none},
    {"CDly", {{400, 402}, {405, 407}, {420, 422}, {425, 427}},  bit (chorus) | bit (delay)},
    {"CDRv", {{403, 403}, {408, 408}, {423, 423}, {428, 428}},  bit (chorus) | bit (reverb)},
    {"CRvb", {{404, 404}},                                      bit (chorus) | bit (reverb)},
    {"PchC", {{409, 412}, {429, 430}},                          bit (pitcher) | bit (chorus)},
    {"FDly", {{450, 452}, {455, 457}, {470, 472}, {475, 477}},  bit (delay)},
    {"FDRv", {{453, 453}, {458, 458}, {473, 473}, {478, 478}},  bit (flanger) | bit (reverb)},
    {"FRvb", {{454, 454}},                                      bit (flanger) | bit (reverb)},
    {"PchF", {{459, 461}, {479, 480}},                          bit (flanger)},
    {"Util", {{498, 499}},                                      none},
    {"TDst", {{500, 502}},                                      none},
    {"Reso", {{600, 600}},                                      none},
};
// clang-format on

constexpr const char* fxCategoryNames[] = {"Reverb", "Chorus", "Flanger", "Phaser",     "Tremolo",    "Panner",
                                           "Organ",  "Delay",  "Echo",    "Distortion", "Compressor", "Enhancer",
                                           "Filter", "Drums",  "Pitcher", "Guitar",     "EQ"};
// Keeps the caption table in step with the enum; adding a category without a caption fails to
// compile.
static_assert (std::size (fxCategoryNames) == categoryCount);

/** The row of an effect id, or nullptr: looked up in the 1501 entries built once from the rows. */
const FxEffectCodeRow* fxEffectRowOf (int effectId)
{
    // Built on the first call; C++ runs a function-local static initialiser once, even with
    // concurrent callers. Row indices fit in int8 because the table has far fewer than 128 rows.
    static const auto rowOfId = []
    {
        std::array<juce::int8, lastEffectId + 1> rows;
        // -1 marks an id that no row covers.
        rows.fill (-1);
        // Each range is clamped to 0..1500. An unused range {-1, -2} runs from 0 to -2 and adds
        // nothing. Where ranges overlap, the later row wins.
        for (int r = 0; r < (int)std::size (fxEffectCodeRows); ++r)
            for (const auto& range : fxEffectCodeRows[r].ids)
                for (int id = juce::jmax (0, range.first); id <= juce::jmin (lastEffectId, range.last); ++id)
                    rows[(size_t)id] = (juce::int8)r;
        return rows;
    }();
    // The bounds test comes before the array index.
    if (effectId < 0 || effectId > lastEffectId || rowOfId[(size_t)effectId] < 0)
        return nullptr;
    return &fxEffectCodeRows[rowOfId[(size_t)effectId]];
}
} // namespace

juce::String FxEffectCodes::categoryName (int category)
{
    // Index 0 gives "Reverb" and 16 gives "EQ"; any other value gives an empty text.
    return category >= 0 && category < categoryCount ? juce::String (fxCategoryNames[category]) : juce::String();
}

juce::String FxEffectCodes::codeOf (int effectId)
{
    // An id outside 0..1500 gives an empty text, which differs from the four blanks of an
    // uncovered id inside the range.
    if (effectId < 0 || effectId > lastEffectId)
        return {};
    const auto* row = fxEffectRowOf (effectId);
    // Id 52 lies in {50, 52} and gives "RvCm"; id 16 lies in no range and gives four blanks.
    return row != nullptr ? juce::String (row->code) : juce::String ("    ");
}

juce::uint32 FxEffectCodes::categoriesOf (int effectId)
{
    // Id 52 gives reverb | compressor = 1 + 1024 = 1025, and an uncovered or out-of-range id gives
    // 0. No row sets the echo or drums bit, so those bits never come back.
    const auto* row = fxEffectRowOf (effectId);
    return row != nullptr ? row->categories : none;
}
