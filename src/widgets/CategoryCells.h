#pragma once

#include <juce_graphics/juce_graphics.h>

/** The pictures of a program's category in the object lists and the object display: the cell
    (column, row) of a sheet of 21 x 5 cells chosen by the category and its second byte (the
    variant), and the variant names the display adds to its label. */
namespace CategoryCells
{
/** Cell of the list's category icon sheet for category byte c and second byte v (unsigned). */
juce::Point<int> listIconCell (int c, int v);

/** Cell of the display's face sheet for a category and variant. */
juce::Point<int> displayFaceCell (int category, int variant);

/** Name of a variant of a category ("Japanese" for category 1, variant 2); empty for none. */
juce::String variantName (int category, int variant);

/** The label of the program display: the long category name (categories 0-10), then ": " and
    the variant name when there is one; the separator is left out when either part is empty. */
juce::String displayLabel (int category, int variant);
} // namespace CategoryCells
