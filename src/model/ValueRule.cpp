/*
 * Turns an integer into display text through ordered rule tables, and finds the table that serves
 * a display type.
 */
#include "model/ValueRule.h"

juce::String ValueRule::apply (List rules, int value, TypeText typeText)
{
    for (std::size_t i = 0; i < rules.count; ++i)
    {
        const auto& rule = rules.rules[i];
        if (! rule.holds (value))
            continue;

        // Widened, so that an offset applied to the outermost values cannot overflow.
        const long long shifted = (long long)value - rule.offset;
        // A number rule with offset 64 turns 60 into "-4"; formatted rules get the unshifted
        // value, and asType rules pass their offset as the other display type.
        switch (rule.kind)
        {
        case Kind::text:
            return rule.prefix;
        case Kind::number:
            return rule.prefix + decimal (shifted) + rule.suffix;
        case Kind::magnitude:
            return rule.prefix + decimal (shifted < 0 ? -shifted : shifted) + rule.suffix;
        case Kind::formatted:
            return rule.formatter != nullptr ? rule.formatter (value) : juce::String();
        case Kind::asType:
            return typeText != nullptr ? typeText (rule.offset, value) : juce::String();
        }
        return {};
    }
    return {};
}

const ValueRule::List* ValueRule::find (const ForTypes* table, std::size_t count, int t)
{
    for (std::size_t i = 0; i < count; ++i)
        if (t >= table[i].firstType && t <= table[i].lastType)
            return &table[i].rules;
    return nullptr;
}
