#pragma once

#include "model/ImageBytes.h"

#include <juce_core/juce_core.h>

/** Short name of a program category (0 none, 1-10); any other number as decimal text. */
juce::String categoryShortName (int number);

/** Long name of a program category, as the program editor shows it. */
juce::String categoryLongName (int number);

/** Text of length bytes of block from position; when the byte at position is below 15 as a
    signed byte (a length or flag byte), reading starts one byte later. Bytes 1..127 become
    characters, the others are skipped; only bytes inside the block are read. */
juce::String textFromBytes (const juce::MemoryBlock& block, int position, int length);
juce::String textFromBytes (const ImageBytes& bytes, juce::int64 position, int length);

/** Where the text that textFromBytes gives lies in the bytes as they stand: when every byte
    it reads is a character (1..127), data points at them and size is their count (size 0 for
    an empty text); otherwise data is nullptr. */
struct TextBytes
{
    const juce::uint8* data = nullptr;
    size_t size = 0;
};
TextBytes textBytesOf (const ImageBytes& bytes, juce::int64 position, int length);

/** True when textFromBytes would give text for these bytes; nothing is built to tell. */
bool textMatchesBytes (const juce::String& text, const ImageBytes& bytes, juce::int64 position, int length);

/** Name of one of the instrument's physical controllers by its number. */
juce::String physicalControllerName (int number);
