#pragma once

#include <climits>
#include <cstddef>
#include <juce_core/juce_core.h>

/** One line of a value-text table: every value from `from` to `to` (both included) gives
    the text that `kind` builds. A table is a constant array of lines searched in order;
    the first line that holds the value decides, and a value that no line holds gives the
    empty text.

    - text:      `prefix` is the whole text.
    - number:    `prefix`, the number (value - `offset`) in plain decimal, `suffix`.
    - magnitude: like number, but the number is printed without its sign.
    - formatted: the text of `formatter` for the value.
    - asType:    the text of the same value under the display type `offset`. */
struct ValueRule
{
    enum class Kind
    {
        text,
        number,
        magnitude,
        formatted,
        asType
    };

    using Formatter = juce::String (*) (int);
    /** Gives the text of a value under another display type (for Kind::asType). */
    using TypeText = juce::String (*) (int type, int value);

    int from;
    int to;
    Kind kind;
    const char* prefix;
    const char* suffix;
    int offset;
    Formatter formatter;

    bool holds (int value) const noexcept { return value >= from && value <= to; }

    static constexpr int lowest = INT_MIN;
    static constexpr int highest = INT_MAX;

    static constexpr ValueRule text (int from, int to, const char* words)
    {
        return {from, to, Kind::text, words, "", 0, nullptr};
    }
    static constexpr ValueRule name (int value, const char* words) { return text (value, value, words); }
    static constexpr ValueRule number (int from, int to, const char* prefix = "", const char* suffix = "",
                                       int offset = 0)
    {
        return {from, to, Kind::number, prefix, suffix, offset, nullptr};
    }
    static constexpr ValueRule magnitude (int from, int to, const char* prefix, const char* suffix = "")
    {
        return {from, to, Kind::magnitude, prefix, suffix, 0, nullptr};
    }
    static constexpr ValueRule formatted (int from, int to, Formatter formatter)
    {
        return {from, to, Kind::formatted, "", "", 0, formatter};
    }
    static constexpr ValueRule asType (int from, int to, int displayType)
    {
        return {from, to, Kind::asType, "", "", displayType, nullptr};
    }

    /** The lines of one table. */
    struct List
    {
        const ValueRule* rules = nullptr;
        std::size_t count = 0;

        template <std::size_t N> constexpr List (const ValueRule (&table)[N]) : rules (table), count (N) {}
        constexpr List() = default;
    };

    /** The lines that serve the display types from `firstType` to `lastType`. */
    struct ForTypes
    {
        int firstType;
        int lastType;
        List rules;
    };

    /** The text of value by the first line of rules that holds it; empty when none does.
        typeText serves Kind::asType lines and may be null when a table has none. */
    static juce::String apply (List rules, int value, TypeText typeText = nullptr);

    /** The lines for display type t in a table of display-type ranges, or null when the
        table does not name t. */
    static const List* find (const ForTypes* table, std::size_t count, int t);

    /** The number n in plain decimal, with a leading "-" when negative. */
    static juce::String decimal (long long n) { return juce::String ((juce::int64)n); }
};
