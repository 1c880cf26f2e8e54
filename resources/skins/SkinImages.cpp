#include "skins/SkinImages.h"

extern const SkinBlob skinBlobs[];

SkinBlob skinBlob (SkinId id)
{
    const auto index = static_cast<int> (id);
    if (index < 0 || index >= skinCount)
        return {nullptr, 0};
    return skinBlobs[index];
}

juce::Image skinImage (SkinId id)
{
    const auto blob = skinBlob (id);
    if (blob.data == nullptr || blob.size <= 0)
        return {};
    return juce::ImageCache::getFromMemory (blob.data, blob.size);
}
