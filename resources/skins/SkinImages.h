#pragma once

#include "skins/SkinTable.h"

#include <juce_graphics/juce_graphics.h>

/** The stored bytes of one built-in image (packed pixels, SkinPixels.h). */
struct SkinBlob
{
    const unsigned char* data;
    int size;
};

/** The embedded bytes of an image (generated in the build). */
SkinBlob skinBlob (SkinId id);

/** The decoded image, shared through the framework's image cache; an image that cannot
    be decoded is an invalid image, which draws nothing. */
juce::Image skinImage (SkinId id);
