#include "widgets/CategoryCells.h"

#include "model/ProgramTexts.h"

#include <iterator>

namespace
{
/** How the sheet row of a cell follows the second byte v. */
enum class RowRule
{
    zero,          // row 0
    vMinusOne2to4, // v - 1 when v is 2, 3 or 4, else 0
    v1to3,         // v when v is 1, 2 or 3, else 0
    oneWhenV2,     // 1 when v is 2, else 0
    oneWhenV1,     // 1 when v is 1, else 0
    v              // v as it is
};

struct CellRule
{
    int column; // -1: the category itself
    RowRule row;
};

int rowOf (RowRule rule, int v)
{
    switch (rule)
    {
    case RowRule::zero:
        return 0;
    case RowRule::vMinusOne2to4:
        return v >= 2 && v <= 4 ? v - 1 : 0;
    case RowRule::v1to3:
        return v >= 1 && v <= 3 ? v : 0;
    case RowRule::oneWhenV2:
        return v == 2 ? 1 : 0;
    case RowRule::oneWhenV1:
        return v == 1 ? 1 : 0;
    case RowRule::v:
        return v;
    }
    return 0;
}

// Category icons of the lists, by category byte 0-20; 21 and above take column c, row v.
constexpr CellRule listIconRules[] = {
    {0, RowRule::zero},          {1, RowRule::vMinusOne2to4}, {2, RowRule::v1to3},      {3, RowRule::oneWhenV2},
    {4, RowRule::vMinusOne2to4}, {9, RowRule::zero},          {10, RowRule::zero},      {17, RowRule::zero},
    {7, RowRule::zero},          {13, RowRule::zero},         {16, RowRule::zero},      {-1, RowRule::zero},
    {-1, RowRule::zero},         {-1, RowRule::oneWhenV2},    {-1, RowRule::oneWhenV2}, {-1, RowRule::zero},
    {-1, RowRule::zero},         {17, RowRule::oneWhenV1},    {-1, RowRule::zero},      {-1, RowRule::zero},
    {-1, RowRule::zero},
};

// Display faces, by category 0-10; any other category takes column category, row variant.
constexpr CellRule displayFaceRules[] = {
    {0, RowRule::zero},          {1, RowRule::vMinusOne2to4}, {2, RowRule::v1to3}, {3, RowRule::oneWhenV2},
    {4, RowRule::vMinusOne2to4}, {9, RowRule::zero},          {10, RowRule::zero}, {17, RowRule::zero},
    {7, RowRule::zero},          {13, RowRule::zero},         {16, RowRule::zero},
};

template <size_t n> juce::Point<int> cellOf (const CellRule (&rules)[n], int c, int v)
{
    if (c < 0 || c >= (int)n)
        return {c, v};
    const auto& rule = rules[c];
    return {rule.column < 0 ? c : rule.column, rowOf (rule.row, v)};
}

struct VariantNames
{
    int category;
    const char* names[4]; // variants 1-4
};

constexpr VariantNames variantNames[] = {
    {1, {"German", "Japanese", "Triple", nullptr}},      {2, {"77 Rhodes", "73 Rhodes", "Wurly", nullptr}},
    {3, {"Clavier", "Harpsichord", "Celeste", nullptr}}, {4, {"B3", "Farsifa", "Vox", "Pipe"}},
    {13, {"Acoustic", "Electric", nullptr, nullptr}},    {14, {"Acoustic", "Electric", nullptr, nullptr}},
};

constexpr int namedCategories = 11; // the display names categories 0-10
} // namespace

namespace CategoryCells
{
juce::Point<int> listIconCell (int c, int v)
{
    return cellOf (listIconRules, c, v);
}

juce::Point<int> displayFaceCell (int category, int variant)
{
    return cellOf (displayFaceRules, category, variant);
}

juce::String variantName (int category, int variant)
{
    if (variant < 1 || variant > 4)
        return {};
    for (const auto& row : variantNames)
        if (row.category == category)
            return row.names[variant - 1] != nullptr ? juce::String (row.names[variant - 1]) : juce::String();
    return {};
}

juce::String displayLabel (int category, int variant)
{
    const auto longName = category >= 0 && category < namedCategories ? categoryLongName (category) : juce::String();
    const auto variantText = variantName (category, variant);
    if (longName.isEmpty() || variantText.isEmpty())
        return longName + variantText;
    return longName + ": " + variantText;
}
} // namespace CategoryCells
