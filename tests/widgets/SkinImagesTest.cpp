/*
 * Checks the embedded skin images. Each table entry's blob must start with the packed-pixel tag,
 * unpack to the listed size and format, and agree with what skinImage returns through the image
 * cache. Further tests cover the frame grids of the strip images, the meter column's colours, a
 * pack and unpack round trip with damaged inputs, the one-time handover of prefetched images, and
 * an id outside the table.
 */
#include "skins/SkinImages.h"

#include "skins/SkinPixels.h"
#include "skins/SkinPrefetch.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

TEST (SkinImages, EveryEmbeddedImageDecodesAtItsTableSize)
{
    // Collects every name so that a repeated one makes insert report false.
    std::set<std::string> names;
    for (const auto& spec : skinTable)
    {
        SCOPED_TRACE (spec.name);
        EXPECT_TRUE (names.insert (spec.name).second) << "names are unique";
        const auto blob = skinBlob (spec.id);
        ASSERT_NE (blob.data, nullptr);
        // The blob must be longer than eight bytes, because the four-byte tag checked below and
        // the bytes at 4 to 7 (the ones the damaged-header test overwrites) all belong to the
        // header.
        ASSERT_GT (blob.size, 8);
        // packed pixels, unpacked independently of the image cache
        EXPECT_EQ (std::string (reinterpret_cast<const char*> (blob.data), 4), "VX7P");
        const auto image = SkinPixels::unpack (blob.data, (size_t)blob.size);
        ASSERT_TRUE (image.isValid());
        // Opaque entries must come back as RGB with no alpha and all others as ARGB; the
        // hasAlphaChannel check below tests the same rule another way.
        EXPECT_EQ (image.getFormat(), skinIsOpaque (spec.id) ? juce::Image::RGB : juce::Image::ARGB);
        EXPECT_EQ (image.getWidth(), spec.width);
        EXPECT_EQ (image.getHeight(), spec.height);
        EXPECT_EQ (image.hasAlphaChannel(), ! skinIsOpaque (spec.id));
        // cells fit the image
        EXPECT_LE (spec.frameLeft + (spec.frames - 1) * spec.framePitch + spec.frameWidth, spec.width);
        // Only the bounds of the cached image are compared here; the prefetch test compares its
        // pixels.
        EXPECT_EQ (skinImage (spec.id).getBounds(), image.getBounds());
    }
}

TEST (SkinImages, StripsAndSheetsHaveTheirGrid)
{
    const auto& wheel = skinSpec (SkinId::wheelStrip);
    EXPECT_EQ (wheel.frames, 35);
    // The last of the 35 cells ends exactly at the strip's right edge: 1 + 2312 + 65 = 2378.
    EXPECT_EQ (wheel.frameLeft + 34 * wheel.framePitch + wheel.frameWidth, wheel.width); // 1 + 68 * 34 + 65

    // every wheel frame is drawn; the centre mark rises as the frames go on
    const auto strip = skinImage (SkinId::wheelStrip);
    // Returns the row of the centre mark in one frame by scanning the column through the cell's
    // middle and keeping the highest-scoring row, or -1 if no pixel scores above zero.
    auto markRow = [&] (int frame)
    {
        const int x = wheel.frameLeft + frame * wheel.framePitch + wheel.frameWidth / 2;
        int best = -1;
        float bestBlue = 0.0f;
        for (int y = 0; y < wheel.height; ++y)
        {
            const auto p = strip.getPixelAt (x, y);
            // Blue minus half the red, plus brightness, so bright bluish pixels beat reddish ones.
            const float blueness = p.getFloatBlue() - p.getFloatRed() * 0.5f + p.getBrightness();
            if (blueness > bestBlue)
            {
                bestBlue = blueness;
                best = y;
            }
        }
        return best;
    };
    // A smaller row is higher up, so frame 0 has its mark lowest and frame 34 highest, and the
    // middle frame 17 must be within 6 rows of half the height.
    EXPECT_GT (markRow (0), markRow (17));
    EXPECT_GT (markRow (17), markRow (34));
    EXPECT_NEAR (markRow (17), wheel.height / 2, 6);

    // The key-strip layouts must agree with the table widths of their images.
    EXPECT_EQ (keyStripLarge.stripWidth, skinSpec (SkinId::keyStripLarge).width);
    EXPECT_EQ (keyStripSmall.stripWidth, skinSpec (SkinId::keyStripSmall).width);
}

TEST (SkinImages, MeterColumnRunsFromRedAtTheTopToGreenBelow)
{
    const auto column = skinImage (SkinId::meterColumn);
    // Column 1 is sampled at the top row and at row 106, near the bottom.
    const auto top = column.getPixelAt (1, 0), bottom = column.getPixelAt (1, 106);
    EXPECT_GT (top.getRed(), top.getGreen());
    EXPECT_GT (bottom.getGreen(), bottom.getRed());
}

TEST (SkinImages, PackedPixelsComeBackExactlyAndDamagedOnesGiveNothing)
{
    for (const auto format : {juce::Image::RGB, juce::Image::ARGB})
    {
        // An odd 37-pixel width, cleared before it is filled.
        juce::Image image (format, 37, 5, true, juce::SoftwareImageType());
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                image.setPixelAt (x, y,
                                  juce::Colour ((juce::uint8) (x * 7), (juce::uint8) (y * 50), (juce::uint8) (x ^ y),
                                                (juce::uint8) (format == juce::Image::RGB ? 255 : x * 6)));
        const auto packed = SkinPixels::pack (image);
        const auto back = SkinPixels::unpack (packed.getData(), packed.getSize());
        ASSERT_EQ (back.getFormat(), format);
        ASSERT_EQ (back.getBounds(), image.getBounds());
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                EXPECT_EQ (back.getPixelAt (x, y).getARGB(), image.getPixelAt (x, y).getARGB());

        // cut short, or with a foreign header: no image, never a partial one
        EXPECT_FALSE (SkinPixels::unpack (packed.getData(), packed.getSize() - 8).isValid());
        EXPECT_FALSE (SkinPixels::unpack (packed.getData(), 12).isValid());
        auto foreign = packed;
        foreign[0] = 'X';
        EXPECT_FALSE (SkinPixels::unpack (foreign.getData(), foreign.getSize()).isValid());
        auto huge = packed; // a header asking for far more pixels than the bytes can hold
        // Setting bytes 4 to 7 to 0xff makes the header claim more pixels than the data holds.
        huge[4] = huge[5] = huge[6] = huge[7] = (char)0xff;
        EXPECT_FALSE (SkinPixels::unpack (huge.getData(), huge.getSize()).isValid());
    }
    // A single-channel image cannot be packed, so pack gives an empty block; a null pointer with
    // zero length gives no image.
    EXPECT_TRUE (SkinPixels::pack (juce::Image (juce::Image::SingleChannel, 4, 4, true)).isEmpty());
    EXPECT_FALSE (SkinPixels::unpack (nullptr, 0).isValid());
}

TEST (SkinImages, PrefetchedImagesAreTheSameImagesAndTakenOnce)
{
    // Frees any cached copies from earlier tests so that the first skinImage call below has to be
    // served from the prefetch.
    juce::ImageCache::releaseUnusedImages();
    {
        // The prefetch holds both ids only for the lifetime of this scope.
        const SkinPrefetch prefetch{SkinId::wheelStrip, SkinId::lcdCompact};
        const auto wheel = skinImage (SkinId::wheelStrip);
        const auto direct =
            SkinPixels::unpack (skinBlob (SkinId::wheelStrip).data, (size_t)skinBlob (SkinId::wheelStrip).size);
        ASSERT_EQ (wheel.getBounds(), direct.getBounds());
        for (int y = 0; y < direct.getHeight(); y += 7)
            for (int x = 0; x < direct.getWidth(); x += 5)
                ASSERT_EQ (wheel.getPixelAt (x, y).getARGB(), direct.getPixelAt (x, y).getARGB());
        // The skinImage call above already took the prefetched wheel, so a second take finds
        // nothing.
        EXPECT_FALSE (SkinPrefetch::take (SkinId::wheelStrip).isValid()) << "taken by the first request";
        EXPECT_TRUE (skinImage (SkinId::wheelStrip) == wheel) << "then shared through the cache";
        EXPECT_FALSE (SkinPrefetch::take (SkinId::knobBack).isValid()) << "never prefetched";
        // lcdCompact is never asked for: it goes with the prefetch
    }
    // Once the prefetch is destroyed, the unclaimed lcdCompact image is gone, yet skinImage still
    // decodes it from its blob.
    EXPECT_FALSE (SkinPrefetch::take (SkinId::lcdCompact).isValid());
    EXPECT_EQ (skinImage (SkinId::lcdCompact).getWidth(), skinSpec (SkinId::lcdCompact).width);
}

TEST (SkinImages, UnknownIdsGiveNothing)
{
    // SkinId::count is used here as an id outside the table.
    EXPECT_EQ (skinBlob (SkinId::count).data, nullptr);
    EXPECT_FALSE (skinImage (SkinId::count).isValid());
}
