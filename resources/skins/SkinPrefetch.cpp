/*
 * Decodes chosen built-in images on std::async threads ahead of use. All prefetch objects share
 * one mutex-guarded map from id to pending future. The constructor adds futures, take removes one
 * and waits for it, and the destructor removes its own ids' futures.
 */
#include "skins/SkinPrefetch.h"

#include "skins/SkinImages.h"
#include "skins/SkinPixels.h"

#include <map>
#include <mutex>

namespace
{
struct SkinPrefetchPending
{
    std::mutex lock;
    std::map<SkinId, std::future<juce::Image>> images;
};

SkinPrefetchPending& skinPrefetchPending()
{
    static SkinPrefetchPending pending;
    return pending;
}
} // namespace

SkinPrefetch::SkinPrefetch (std::initializer_list<SkinId> idsToRead) : ids (idsToRead)
{
    auto& pending = skinPrefetchPending();
    const std::lock_guard<std::mutex> hold (pending.lock);
    for (const auto id : ids)
    {
        const auto blob = skinBlob (id);
        // An id that is already pending is not started twice, and an id without a blob gets no
        // task.
        if (blob.data != nullptr && pending.images.count (id) == 0)
            pending.images[id] =
                std::async (std::launch::async, [blob] { return SkinPixels::unpack (blob.data, (size_t)blob.size); });
    }
}

SkinPrefetch::~SkinPrefetch()
{
    std::vector<std::future<juce::Image>> unused;
    {
        auto& pending = skinPrefetchPending();
        const std::lock_guard<std::mutex> hold (pending.lock);
        for (const auto id : ids)
        {
            const auto found = pending.images.find (id);
            if (found != pending.images.end())
            {
                unused.push_back (std::move (found->second));
                pending.images.erase (found);
            }
        }
    }
    // The waits come after the lock is released, so other threads can still use the map while a
    // decode runs.
    for (auto& image : unused)
        image.wait();
}

juce::Image SkinPrefetch::take (SkinId id)
{
    std::future<juce::Image> image;
    {
        auto& pending = skinPrefetchPending();
        const std::lock_guard<std::mutex> hold (pending.lock);
        const auto found = pending.images.find (id);
        if (found == pending.images.end())
            return {};
        image = std::move (found->second);
        pending.images.erase (found);
    }
    // The wait happens outside the lock. A future is taken only once, so a second take for the
    // same id returns an invalid image.
    return image.get();
}
