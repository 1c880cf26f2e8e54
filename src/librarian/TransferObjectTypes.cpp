/*
 * Holds a fixed table of transfer parameters per object type and answers lookups on it. of
 * searches the table by type and returns a shared default row for any type not listed, and
 * clampRange uses a row's caps to bound a requested number range.
 */
#include "librarian/TransferObjectTypes.h"

namespace
{
using Row = TransferObjectTypes::Row;
// Types without their own caps use the largest id as cap, so only the lower bounds in clampRange
// act on them.
constexpr int noCap = TransferObjectTypes::largestId;

// clang-format off
constexpr Row rows[] = {
    // type  name                 first  last  fromCap toCap  itself stored  name   follow
    { 103, "Intonation Table",     1,    127,  noCap,  noCap, true,  true,  true,  false },
    { 112, "Songs",                1,   8191,  noCap,  noCap, true,  true,  true,  false },
    { 133, "Keymaps",           4096,   8191,  noCap,  noCap, true,  true,  true,  false },
    { 138, "Programs",          4096,   8191,  8190,   8191,  true,  true,  true,  false },
    { 149, "Algs",                 1,   2560,  noCap,  noCap, true,  true,  false, false },
    { 151, "FX Presets",           0,   4096,  noCap,  noCap, true,  false, false, false },
    { 155, "Multi",             4096,   8191,  8190,   8191,  true,  true,  true,  true  },
    { 156, "FX Chains",         4096,   8191,  8191,   8192,  true,  true,  true,  false },
    { 158, "Samples",              1,   8191,  noCap,  noCap, true,  true,  true,  false },
    { 163, "Shift Patterns",       1,   8191,  noCap,  noCap, true,  true,  true,  false },
    { 164, "Velocity Patterns",    1,   8191,  noCap,  noCap, true,  true,  true,  false },
    { 168, "",                     0,   4096,  noCap,  noCap, false, true,  true,  false },
};
// Returned for every unlisted type; it has no name and all flags false.
constexpr Row anyOther =
    {   0, "",                     0,   4096,  noCap,  noCap, false, false, false, false };
// clang-format on
} // namespace

// A linear search; the first row whose type matches wins.
const TransferObjectTypes::Row& TransferObjectTypes::of (int type)
{
    for (const auto& row : rows)
        if (row.type == type)
            return row;
    return anyOther;
}

// For example type 138 with 9000..9500 is capped to 8190..8191.
std::pair<int, int> TransferObjectTypes::clampRange (int type, int from, int to)
{
    const auto& row = of (type);
    from = juce::jmin (from, row.fromCap);
    to = juce::jmin (to, row.toCap);
    // The lower bound is at least 1, so a request from 0 starts at 1.
    from = juce::jmax (from, 1);
    // The end never lies before the start: a request of 5..2 becomes 5..5.
    to = juce::jmax (to, from);
    return {from, to};
}
