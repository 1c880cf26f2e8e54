#pragma once

#include <juce_core/juce_core.h>

/** The built-in table of effect codes: the four-character code of every effect id 0..1500 and
    the effect categories of the FX chain selector that each code puts a chain into. One table
    row per code drives the code text and the categories alike. */
namespace FxEffectCodes
{
/** The effect categories, in the order of the selector's category buttons. */
enum Category
{
    reverb,
    chorus,
    flanger,
    phaser,
    tremolo,
    panner,
    organ,
    delay,
    echo,
    distortion,
    compressor,
    enhancer,
    filter,
    drums,
    pitcher,
    guitar,
    eq,
    categoryCount
};

/** The highest effect id the table covers. */
constexpr int lastEffectId = 1500;

/** The button caption of a category ("Reverb" .. "EQ"); empty outside the categories. */
juce::String categoryName (int category);

/** The four-character code of an effect id, trailing blanks included: four blanks for an id of
    0..1500 without a code, an empty text for any other id. */
juce::String codeOf (int effectId);

/** The categories an effect id puts its chain into, as bits 1 << Category; 0 for an id
    without a code or outside 0..1500. */
juce::uint32 categoriesOf (int effectId);
} // namespace FxEffectCodes
