#pragma once

#include "skins/SkinTable.h"

#include <future>
#include <initializer_list>
#include <juce_graphics/juce_graphics.h>
#include <vector>

/** Reads some built-in images on worker threads while the message thread goes on with other
    work: while this object lives, skinImage() of one of them takes the image read here
    (waiting for it if it is not ready yet) instead of reading it again. Made and destroyed on
    the message thread; images nobody asked for are dropped with it. */
class SkinPrefetch
{
public:
    explicit SkinPrefetch (std::initializer_list<SkinId> ids);
    ~SkinPrefetch();

    /** The image read ahead for id, taken out of the prefetch; an invalid image when no
        prefetch reads it. */
    static juce::Image take (SkinId id);

private:
    std::vector<SkinId> ids;

    JUCE_DECLARE_NON_COPYABLE (SkinPrefetch)
};
