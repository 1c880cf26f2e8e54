/*
 * Looks up a built-in image by id: the id indexes the embedded blob table, and the decoded image
 * comes from the framework's image cache, else from a running prefetch, else from unpacking the
 * blob here.
 */
#include "skins/SkinImages.h"

#include "skins/SkinPixels.h"
#include "skins/SkinPrefetch.h"

extern const SkinBlob skinBlobs[];

SkinBlob skinBlob (SkinId id)
{
    const auto index = static_cast<int> (id);
    // Ids outside the table, SkinId::count included, give an empty blob.
    if (index < 0 || index >= skinCount)
        return {nullptr, 0};
    return skinBlobs[index];
}

juce::Image skinImage (SkinId id)
{
    const auto blob = skinBlob (id);
    if (blob.data == nullptr || blob.size <= 0)
        return {};
    // shared like the framework's own images from memory: one copy while any widget holds it
    const auto hash = (juce::int64) (juce::pointer_sized_int)blob.data + blob.size;
    auto image = juce::ImageCache::getFromHashCode (hash);
    if (! image.isValid())
    {
        image = SkinPrefetch::take (id);
        if (! image.isValid())
            image = SkinPixels::unpack (blob.data, (size_t)blob.size);
        if (image.isValid())
            juce::ImageCache::addImageToCache (image, hash);
    }
    return image;
}
