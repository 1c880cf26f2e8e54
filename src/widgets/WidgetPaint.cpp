/*
 * Supplies the widgets' font lookup and two ways to draw part of an image. One is a direct,
 * guarded draw. The other keeps pre-scaled copies in one process-wide map guarded by a mutex. The
 * cached path falls back to the direct one when no scaling is needed or the display is not one
 * pixel per point.
 */
#include "widgets/WidgetPaint.h"

#include <map>
#include <mutex>
#include <tuple>

namespace WidgetPaint
{
juce::Font font (const juce::String& name, float height, int styleFlags)
{
    // An empty name falls back to the platform's default sans-serif face.
    const auto face = name.isEmpty() ? juce::Font::getDefaultSansSerifFontName() : name;
    return juce::Font (face, height, styleFlags);
}

juce::Font arial (float height, int styleFlags)
{
    return font ("Arial", height, styleFlags);
}

void drawImagePart (juce::Graphics& g, const juce::Image& image, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                    int sh)
{
    // These early exits keep empty or off-image rectangles from ever reaching the framework's
    // draw.
    if (! image.isValid() || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
        return;
    if (! image.getBounds().intersects (juce::Rectangle<int> (sx, sy, sw, sh)))
        return;
    g.drawImage (image, dx, dy, dw, dh, sx, sy, sw, sh);
}

namespace
{
struct ScaledPartCache
{
    using Key = std::tuple<const juce::ImagePixelData*, int, int, int, int, int, int>;
    /** The source is held so that its pixel data (the key) outlives the entry. */
    std::map<Key, std::pair<juce::Image, juce::Image>> parts;
    std::mutex lock;
    static constexpr size_t maxParts = 1024;
};

ScaledPartCache& scaledPartCache()
{
    static ScaledPartCache cache;
    return cache;
}
} // namespace

void drawImagePartCached (juce::Graphics& g, const juce::Image& image, int dx, int dy, int dw, int dh, int sx, int sy,
                          int sw, int sh)
{
    // A part drawn at the same size needs no scaling. On a scaled display, a copy made at point
    // size would be drawn enlarged.
    if ((dw == sw && dh == sh) || g.getInternalContext().getPhysicalPixelScaleFactor() != 1.0f)
        return drawImagePart (g, image, dx, dy, dw, dh, sx, sy, sw, sh);
    if (! image.isValid() || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
        return;
    if (! image.getBounds().intersects (juce::Rectangle<int> (sx, sy, sw, sh)))
        return;

    juce::Image scaled;
    {
        auto& cache = scaledPartCache();
        const std::lock_guard<std::mutex> hold (cache.lock);
        // The key joins the source pixels, the source rectangle and the target size, so one image
        // drawn at two sizes gives two entries.
        const ScaledPartCache::Key key{image.getPixelData(), sx, sy, sw, sh, dw, dh};
        auto found = cache.parts.find (key);
        if (found == cache.parts.end())
        {
            // At 1024 entries the whole map is dropped rather than trimmed.
            if (cache.parts.size() >= ScaledPartCache::maxParts)
                cache.parts.clear();
            // The same scaling onto clear pixels: at a whole-pixel offset it gives the pixels
            // the direct draw gives, which then blend onto the target as they would have.
            juce::Image part (juce::Image::ARGB, dw, dh, true, juce::SoftwareImageType());
            {
                juce::Graphics pg (part);
                pg.drawImage (image, 0, 0, dw, dh, sx, sy, sw, sh);
            }
            found = cache.parts.emplace (key, std::make_pair (image, part)).first;
        }
        // The Image handle shares the stored pixels, so the draw after the lock is released uses
        // the cached part.
        scaled = found->second.second;
    }
    g.drawImageAt (scaled, dx, dy);
}
} // namespace WidgetPaint
