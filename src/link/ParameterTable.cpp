/*
 * Builds every row from three templates: the strip rows are copied once per channel, one shared
 * controller template serves all controller rows, and ten rows are global. Values are atomic cells
 * read and written relaxed, and name texts go through the chosen lock. All other columns are
 * written only in the constructor. A row outside the defined range reads as 0 or an empty text.
 */
#include "link/ParameterTable.h"

namespace
{
using P = ParameterTable;

// The fixed columns of one row; fill copies them into each row built from the template and adds
// class, channel, subId and address.
struct RowTemplate
{
    int sendKind, minimum, maximum, initialValue, displayType;
    const char* nameCode;
};

// The 16 strip settings, the same on each channel (indexed by subId).
constexpr RowTemplate stripTemplate[ParameterTable::stripRowsPerChannel] = {
    {P::insertChainStream, 0, 8192, 0, 2200, "216"},  // insert FX chain
    {P::addressStream, 0, 1, 0, 778, "201"},          // insert output
    {P::addressStream, 0, 1, 0, 778, "202"},          // FX allocation
    {P::aux1ChainStream, 0, 8192, 0, 2200, "216"},    // AUX 1 FX chain
    {P::addressStream, 0, 100, 0, 782, "204"},        // AUX 1 level
    {P::addressStream, 0, 1, 0, 778, "205"},          // AUX 1 output
    {P::aux2ChainStream, 0, 8192, 0, 2200, "216"},    // AUX 2 FX chain
    {P::addressStream, 0, 120, 0, 118, "207"},        // AUX 2 level
    {P::addressStream, 0, 1, 0, 778, "208"},          // AUX 2 output
    {P::addressStream, -64, 64, 0, 107, "209"},       // pan
    {P::addressStream, -96, 24, 0, 108, "210"},       // level
    {P::programSelect, 1, 8191, 0, 2100, "211"},      // program (full number)
    {P::notSent, 0, 1, 0, 778, "212"},                // solo
    {P::notSent, 0, 1, 0, 778, "213"},                // mute
    {P::programBankStored, 0, 31, 0, 744, "215"},     // program bank
    {P::programInBankStored, 0, 127, 0, 2102, "217"}, // program within the bank
};

// All controller rows share this template; fill sets subId and address to the controller number,
// and only these rows may be renamed later.
constexpr RowTemplate controllerTemplate = {P::controllerMessage, 0, 127, 0, 0, ""};

// Rows 2304 to 2313.
constexpr RowTemplate globalTemplate[ParameterTable::numGlobalRows] = {
    {P::multiSelect, 1, 127, 1, 2800, "410"},              // current multi
    {P::modeStream, 1, 2, 1, 400, "400"},                  // mode: 1 program, 2 multi
    {P::aux1OverrideChainStored, 1, 2048, 1, 2200, "402"}, // AUX 1 override FX chain
    {P::aux1OverrideOnStored, 0, 1, 0, 778, "403"},        // AUX 1 override on/off
    {P::aux1OverrideModStored, 0, 255, 0, 0, "404"},       // AUX 1 override modulation
    {P::aux2OverrideChainStored, 1, 2048, 1, 2200, "405"}, // AUX 2 override FX chain
    {P::aux2OverrideOnStored, 0, 1, 0, 778, "406"},        // AUX 2 override on/off
    {P::aux2OverrideModStored, 0, 255, 0, 0, "407"},       // AUX 2 override modulation
    {P::multiBankStored, 0, 31, 1, 744, "409"},            // multi bank number
    {P::multiProgramStored, 0, 127, 1, 2800, "408"},       // multi program number
};
} // namespace

// nameLock refers to the lock passed in, or to ownNameLock when none is given.
ParameterTable::ParameterTable (juce::CriticalSection* lock) : nameLock (lock != nullptr ? *lock : ownNameLock)
{
    // Every cell of the full capacity starts at 0, including the unused cells 2314..4999.
    for (auto& v : values)
        v.store (0, std::memory_order_relaxed);

    int row = 0;
    // Each call fills the next row and advances the counter, so row numbers follow the fill order:
    // strip rows 0..255, controller rows 256..2303, global rows 2304..2313. E.g. channel 2,
    // controller 7 lands on 256 + 2*128 + 7 = 519, as controllerRow computes.
    const auto fill = [this, &row] (const RowTemplate& t, int rowClass, int channel, int sub, int address)
    {
        const auto r = (size_t)row++;
        values[r].store (t.initialValue, std::memory_order_relaxed);
        subIds[r] = sub;
        sendKinds[r] = t.sendKind;
        addresses[r] = address;
        classes[r] = rowClass;
        channels[r] = (juce::uint8)channel;
        minimums[r] = t.minimum;
        maximums[r] = t.maximum;
        displayTypes[r] = t.displayType;
        nameCodes[r] = t.nameCode;
    };

    for (int ch = 0; ch < numChannels; ++ch)
        for (int s = 0; s < stripRowsPerChannel; ++s)
            fill (stripTemplate[s], stripClass, ch, s, 0);

    for (int ch = 0; ch < numChannels; ++ch)
        for (int c = 0; c < controllersPerChannel; ++c)
            fill (controllerTemplate, controllerClass, ch, c, c);

    for (int g = 0; g < numGlobalRows; ++g)
        fill (globalTemplate[g], globalClass, 0, g, 0);

    // The fill order must give exactly numRows rows, matching stripRow, controllerRow and the
    // GlobalRow numbers.
    jassert (row == numRows);
    std::atomic_thread_fence (std::memory_order_release);
}

ParameterTable::~ParameterTable() = default;

int ParameterTable::value (int row) const noexcept
{
    // A relaxed load reads the value whole but gives no ordering against other rows.
    return isRow (row) ? values[(size_t)row].load (std::memory_order_relaxed) : 0;
}

void ParameterTable::setValue (int row, int newValue) noexcept
{
    if (isRow (row))
        values[(size_t)row].store (newValue, std::memory_order_relaxed);
}

juce::String ParameterTable::nameCode (int row) const
{
    if (! isRow (row))
        return {};

    const juce::ScopedLock sl (nameLock);
    return nameCodes[(size_t)row];
}

void ParameterTable::setNameCode (int row, const juce::String& name)
{
    // Strip and global names keep the texts their templates set.
    if (! isRow (row) || classes[(size_t)row] != controllerClass)
        return;

    const juce::ScopedLock sl (nameLock);
    nameCodes[(size_t)row] = name;
}

float ParameterTable::normalisedValue (int row) const noexcept
{
    if (! isRow (row))
        return 0.0f;

    // The span is computed in double so a wide range cannot overflow int, and a zero span returns
    // 0 instead of dividing. E.g. pan at -32 in -64..64 gives 32/128 = 0.25. Nothing clamps the
    // result, so a value outside the range falls outside 0..1.
    const auto span = (double)maximums[(size_t)row] - (double)minimums[(size_t)row];
    if (span == 0.0)
        return 0.0f;

    return (float)(((double)value (row) - (double)minimums[(size_t)row]) / span);
}
