#pragma once

#include <juce_graphics/juce_graphics.h>

/** The stored form of a built-in image: its pixels exactly as the framework holds them in
    memory (premultiplied ARGB, or RGB for an opaque image), each row with the byte-wise
    difference to the pixel on its left, deflated. Reading it back is one inflate into the
    image's own rows: no colour conversion and no buffer in between.

    Layout: "VX7P", width and height (2 bytes each, little-endian), the pixel format
    (1 = RGB, 2 = ARGB), three zero bytes, then the zlib stream of height x width x stride bytes. */
namespace SkinPixels
{
/** Packs an RGB or ARGB image; an empty block for any other. */
juce::MemoryBlock pack (const juce::Image& image);

/** The image packed in data; an invalid image when data is not a whole packed image. */
juce::Image unpack (const void* data, size_t size);
} // namespace SkinPixels
