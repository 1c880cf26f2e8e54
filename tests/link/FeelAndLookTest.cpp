/*
 * Tests the painting helpers by drawing into software images and checking the result pixel by
 * pixel. A fixture holds one FeelAndLook, whose palette colours, texture fills, bevels, frame band
 * and caption boxes are checked. drawBackingBox is checked for integer centring, the QelResor
 * shared images for their sizes and thumb states, and TavrRes for being an empty component. Frame
 * piece images load lazily on the first drawFrame and are reused afterwards, which the frame test
 * observes through frameImagesLoaded and image identity.
 */
#include "link/FeelAndLook.h"

#include "link/QelResor.h"
#include "link/TavrRes.h"
#include "skins/SkinTable.h"

#include <gtest/gtest.h>
#include <set>

namespace
{
// Creates an ARGB software image cleared to transparent black. It is filled only when a
// non-transparent colour is given, so tests can tell painted pixels from untouched ones by alpha 0
// or by the fill.
juce::Image blankImage (int w, int h, juce::Colour fill = juce::Colours::transparentBlack)
{
    juce::Image image (juce::Image::ARGB, w, h, true, juce::SoftwareImageType());
    if (! fill.isTransparent())
        image.clear (image.getBounds(), fill);
    return image;
}

juce::uint32 argb (const juce::Image& image, int x, int y)
{
    return image.getPixelAt (x, y).getARGB();
}

// Compares all four channels, alpha included, each within the tolerance.
bool sameColour (juce::Colour a, juce::Colour b, int tolerance)
{
    return std::abs ((int)a.getRed() - (int)b.getRed()) <= tolerance &&
           std::abs ((int)a.getGreen() - (int)b.getGreen()) <= tolerance &&
           std::abs ((int)a.getBlue() - (int)b.getBlue()) <= tolerance &&
           std::abs ((int)a.getAlpha() - (int)b.getAlpha()) <= tolerance;
}

struct PaintingTest : ::testing::Test
{
    FeelAndLook look;
};
} // namespace

TEST_F (PaintingTest, PaletteColours)
{
    EXPECT_EQ (look.screenColour.getARGB(), 0xff10181eu);
    EXPECT_EQ (look.boxColour.getARGB(), 0xff2a2a2au);
    EXPECT_EQ (look.pageColour.getARGB(), 0xff202328u);
    EXPECT_EQ (look.captionColour.getARGB(), 0xff141414u);
    EXPECT_EQ (look.editorColour.getARGB(), 0xff191919u);
}

TEST_F (PaintingTest, TextureColoursFillWithTheirTextureAtHalfSize)
{
    // These three colours each have a 200 × 200 texture; colours one step away from them fill
    // flat, as the next test shows.
    for (const juce::uint32 colour : {0xff202328u, 0xff191a1eu, 0xff424450u})
    {
        SCOPED_TRACE (juce::String::toHexString ((juce::int64)colour).toStdString());
        ASSERT_TRUE (look.textureFor (juce::Colour (colour)).isValid());
        ASSERT_EQ (look.textureFor (juce::Colour (colour)).getBounds(), juce::Rectangle<int> (0, 0, 200, 200));

        // 250 × 230 is larger than one 100-unit tile, so the fill must repeat in both directions.
        auto image = blankImage (250, 230);
        {
            juce::Graphics g (image);
            look.fillPanel (g, 0, 0, 250, 230, juce::Colour (colour), false);
        }
        // a grain, not a flat fill; opaque everywhere; the mean is the colour itself
        std::set<juce::uint32> seen;
        double red = 0, green = 0, blue = 0;
        for (int y = 0; y < 230; ++y)
            for (int x = 0; x < 250; ++x)
            {
                const auto p = image.getPixelAt (x, y);
                ASSERT_EQ (p.getAlpha(), 255) << x << "," << y;
                seen.insert (p.getARGB());
                red += p.getRed();
                green += p.getGreen();
                blue += p.getBlue();
            }
        // More than four distinct pixel values rules out a flat fill. The per-channel means must
        // stay within 1 of the requested colour.
        EXPECT_GT (seen.size(), 4u);
        const double n = 250.0 * 230.0;
        const juce::Colour c (colour);
        EXPECT_NEAR (red / n, c.getRed(), 1.0);
        EXPECT_NEAR (green / n, c.getGreen(), 1.0);
        EXPECT_NEAR (blue / n, c.getBlue(), 1.0);

        // each pixel is the mean of a 2 x 2 block of the texture: it shows at half size
        const auto texture = look.textureFor (juce::Colour (colour));
        // The fill shows the texture at half size. For example, pixel (150, 170) must be the mean
        // of texture pixels (100, 140), (101, 140), (100, 141) and (101, 141), because 300 and 340
        // wrap modulo 200.
        for (const auto& [x, y] : {std::pair{3, 5}, {99, 0}, {150, 170}})
        {
            int red4 = 0;
            for (int k = 0; k < 4; ++k)
                red4 += texture.getPixelAt ((2 * x + (k & 1)) % 200, (2 * y + (k >> 1)) % 200).getRed();
            EXPECT_NEAR (image.getPixelAt (x, y).getRed(), red4 / 4.0, 1.0) << x << "," << y;
        }

        // one 200-pixel tile shows in every 100 x 100 units
        for (const auto& [x, y] : {std::pair{0, 0}, {37, 12}, {99, 99}, {5, 64}})
        {
            // A full 200-pixel tile covers 100 units, so every pixel repeats at a distance of 100
            // in x, in y and diagonally.
            EXPECT_EQ (argb (image, x, y), argb (image, x + 100, y));
            EXPECT_EQ (argb (image, x, y), argb (image, x, y + 100));
            EXPECT_EQ (argb (image, x, y), argb (image, x + 100, y + 100));
        }
    }
}

TEST_F (PaintingTest, ColoursNearATextureColourFillFlat)
{
    // The colours differ by one unit from a texture colour, or are the box and editor palette
    // colours. None has a texture, so each must fill its rectangle exactly.
    for (const juce::uint32 colour : {0xff202329u, 0xff212328u, 0xff191a1fu, 0xff424350u, 0xff2a2a2au, 0xff191919u})
    {
        SCOPED_TRACE (juce::String::toHexString ((juce::int64)colour).toStdString());
        EXPECT_FALSE (look.textureFor (juce::Colour (colour)).isValid());
        auto image = blankImage (120, 90, juce::Colours::white);
        {
            juce::Graphics g (image);
            look.fillPanel (g, 10, 5, 100, 80, juce::Colour (colour), false);
        }
        const auto expected = colour;
        for (int y = 5; y < 85; ++y)
            for (int x = 10; x < 110; ++x)
                ASSERT_EQ (argb (image, x, y), expected) << x << "," << y;
        // These pixels lie just left of, right of and below the 100 × 80 rectangle at (10, 5), and
        // must stay white.
        EXPECT_EQ (argb (image, 9, 5), 0xffffffffu);
        EXPECT_EQ (argb (image, 110, 84), 0xffffffffu);
        EXPECT_EQ (argb (image, 10, 85), 0xffffffffu);
    }
}

TEST_F (PaintingTest, BevelPaintsDarkEdgesFirstThenLightOnes)
{
    const juce::uint32 fill = 0xff2a2a2a, black = 0xff000000, grey = 0xff575c63;
    auto image = blankImage (12, 6, juce::Colours::white);
    {
        juce::Graphics g (image);
        look.fillPanel (g, 0, 0, 10, 4, juce::Colour (fill), true);
    }
    // In the expected layout, the top row and left column are grey across their full length. The
    // right column below the top row and the bottom row right of the left column are black, and
    // the bottom-right corner keeps the fill.
    const juce::uint32 expected[4][10] = {
        {grey, grey, grey, grey, grey, grey, grey, grey, grey, grey},
        {grey, fill, fill, fill, fill, fill, fill, fill, fill, black},
        {grey, fill, fill, fill, fill, fill, fill, fill, fill, black},
        {grey, black, black, black, black, black, black, black, black, fill},
    };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ (argb (image, x, y), expected[y][x]) << x << "," << y;
    // Pixels just right of and below the 10 × 4 rectangle stay white.
    EXPECT_EQ (argb (image, 10, 0), 0xffffffffu);
    EXPECT_EQ (argb (image, 0, 4), 0xffffffffu);

    // a textured fill takes the same bevel
    auto textured = blankImage (12, 6);
    {
        juce::Graphics g (textured);
        // pageColour has a texture, so this checks that the bevel is drawn over a textured fill
        // too.
        look.fillPanel (g, 0, 0, 10, 4, look.pageColour, true);
    }
    EXPECT_EQ (argb (textured, 9, 0), grey);
    EXPECT_EQ (argb (textured, 4, 3), black);
    EXPECT_EQ (argb (textured, 9, 2), black);
}

TEST_F (PaintingTest, EmptyRectanglesFillNothing)
{
    // Zero and negative widths and heights must leave the transparent image untouched, with the
    // bevel on and for both textured and flat colours.
    for (const auto& [w, h] : {std::pair{0, 10}, {10, 0}, {-4, 10}, {10, -1}})
        for (const auto colour : {look.pageColour, look.boxColour})
        {
            auto image = blankImage (20, 20);
            {
                juce::Graphics g (image);
                look.fillPanel (g, 5, 5, w, h, colour, true);
            }
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x)
                    ASSERT_EQ (argb (image, x, y), 0u) << w << "x" << h;
        }
}

TEST (BackingBox, CentresTheBoxOnTheObjectRoundingHalvesTowardZero)
{
    struct Case
    {
        int x, y, w, h, innerW, innerH;
        juce::Rectangle<int> box;
    };
    // The box is w × h placed at x + (innerW − w) / 2 and y + (innerH − h) / 2 with truncating
    // integer division. Case 1 gives 100 − 4 = 96 and 50 − 3 = 47; case 3 gives (20 − 23) / 2 =
    // −1, so x is 99.
    const Case cases[] = {
        {100, 50, 220, 110, 212, 104, {96, 47, 220, 110}},
        {100, 50, 10, 10, 20, 30, {105, 60, 10, 10}}, // object larger: the box moves right and down
        {100, 50, 23, 17, 20, 14, {99, 49, 23, 17}},  // odd differences: 3 / 2 = 1
        {100, 50, 17, 11, 20, 14, {101, 51, 17, 11}}, // -3 / 2 = -1
    };
    for (const auto& c : cases)
    {
        auto image = blankImage (400, 200, juce::Colours::white);
        {
            juce::Graphics g (image);
            drawBackingBox (g, c.x, c.y, c.w, c.h, c.innerW, c.innerH);
        }
        juce::Rectangle<int> found;
        // Every pixel must be black or white. The bounds of all black pixels must equal the
        // expected box.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 400; ++x)
                if (argb (image, x, y) == 0xff000000u)
                    found = found.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1)
                                            : found.getUnion (juce::Rectangle<int> (x, y, 1, 1));
                else
                    ASSERT_EQ (argb (image, x, y), 0xffffffffu);
        EXPECT_EQ (found, c.box);
    }
}

TEST_F (PaintingTest, FrameBandLiesTwoToSixPixelsOutsideAtFullOpacity)
{
    // Frame images are not loaded until the first drawFrame.
    EXPECT_FALSE (look.frameImagesLoaded);
    const int x = 40, y = 30, w = 300, h = 200;
    auto image = blankImage (400, 300);
    {
        juce::Graphics g (image);
        // A translucent current colour must not leak into the frame, which is checked as fully
        // opaque below.
        g.setColour (juce::Colour (0x10ffffff)); // a translucent colour left by an earlier paint
        look.drawFrame (g, x, y, w, h);
    }
    EXPECT_TRUE (look.frameImagesLoaded);
    for (int i = 0; i < FeelAndLook::framePieceCount; ++i)
        EXPECT_TRUE (look.frameImages[(size_t)i].isValid());

    auto opaque = [&image] (int px, int py) { return image.getPixelAt (px, py).getAlpha() == 255; };
    auto clear = [&image] (int px, int py) { return image.getPixelAt (px, py).getAlpha() == 0; };

    // along each side, at several points, the band covers exactly offsets 3..6 outside
    for (int along : {12, 60, 150, 290})
    {
        SCOPED_TRACE (along);
        for (int d = 3; d <= 6; ++d)
        {
            EXPECT_TRUE (opaque (x + along, y - d));         // top
            EXPECT_TRUE (opaque (x + along, y + h - 1 + d)); // bottom
        }
        EXPECT_TRUE (clear (x + along, y - 7));
        EXPECT_TRUE (clear (x + along, y - 2));
        EXPECT_TRUE (clear (x + along, y + h + 1));
        EXPECT_TRUE (clear (x + along, y + h + 6));
        // The interior of the rectangle stays clear.
        EXPECT_TRUE (clear (x + along, y + h / 2));
    }
    for (int along : {12, 100, 190})
    {
        SCOPED_TRACE (along);
        for (int d = 3; d <= 6; ++d)
        {
            EXPECT_TRUE (opaque (x - d, y + along));         // left
            EXPECT_TRUE (opaque (x + w - 1 + d, y + along)); // right
        }
        EXPECT_TRUE (clear (x - 7, y + along));
        EXPECT_TRUE (clear (x - 2, y + along));
        EXPECT_TRUE (clear (x + w + 1, y + along));
        EXPECT_TRUE (clear (x + w + 6, y + along));
    }
    // the outer rim of the band is the darkest line, the ridge next to it the lightest
    const auto rim = image.getPixelAt (x + 100, y - 6), ridge = image.getPixelAt (x + 100, y - 5);
    EXPECT_LT (rim.getBrightness(), ridge.getBrightness());
    EXPECT_EQ (image.getPixelAt (x - 6, y + 100).getARGB(), rim.getARGB());
    EXPECT_EQ (image.getPixelAt (x + w + 5, y + 100).getARGB(), rim.getARGB());
    EXPECT_EQ (image.getPixelAt (x + 100, y + h + 5).getARGB(), rim.getARGB());

    // a second frame uses the images already loaded
    const auto first = look.frameImages[0];
    auto again = blankImage (400, 300);
    {
        juce::Graphics g (again);
        look.drawFrame (g, x, y, w, h);
    }
    // juce::Image equality compares the shared pixel data, so this passes only if the loaded image
    // is reused rather than loaded again.
    EXPECT_TRUE (look.frameImages[0] == first);
}

TEST_F (PaintingTest, FrameOfATinyRectangleDrawsOnlyItsCorners)
{
    auto image = blankImage (60, 60);
    {
        juce::Graphics g (image);
        // Edges 6 pixels long would come out at -2 after the corners; only the corner pieces are
        // expected to show.
        look.drawFrame (g, 20, 20, 6, 6); // edges would be -2 long
    }
    EXPECT_TRUE (image.getPixelAt (15, 16).getAlpha() == 255); // top-left corner band
    EXPECT_TRUE (image.getPixelAt (30, 29).getAlpha() == 255); // bottom-right corner band
}

TEST_F (PaintingTest, CaptionBoxHasItsTitleAndSideStrips)
{
    const int x = 20, y = 10, width = 92;
    auto image = blankImage (140, 240, juce::Colours::red);
    {
        juce::Graphics g (image);
        look.drawCaption (g, x, y, width, "BANK");
    }
    const auto caption = look.captionColour.getARGB();
    // The caption fills width × 210 rows from (x, y). Row y + 210 and the columns just outside the
    // box keep the red background.
    EXPECT_EQ (argb (image, x + width / 2, y + 100), caption);
    EXPECT_EQ (argb (image, x + width / 2, y + 209), caption);
    EXPECT_EQ (argb (image, x + width / 2, y + 210), 0xffff0000u);
    EXPECT_EQ (argb (image, x + width, y + 100), 0xffff0000u);
    EXPECT_EQ (argb (image, x - 1, y + 100), 0xffff0000u);

    // light strips down both sides, over the white outline
    for (int px : {x, x + 1, x + 2, x + width - 3, x + width - 2, x + width - 1})
        EXPECT_TRUE (sameColour (image.getPixelAt (px, y + 100), juce::Colour (0xffd9d9d9), 2)) << px;
    EXPECT_EQ (argb (image, x + 3, y + 100), caption);

    // the title is white text in the top 18 rows, nowhere below
    int whiteInTitle = 0, whiteBelow = 0;
    // Only the interior between the side strips is scanned. A brightness above 0.9 counts as title
    // text, which must fall in the first 18 rows.
    for (int py = y; py < y + 210; ++py)
        for (int px = x + 4; px < x + width - 4; ++px)
            if (image.getPixelAt (px, py).getBrightness() > 0.9f)
                (py < y + 18 ? whiteInTitle : whiteBelow)++;
    EXPECT_GT (whiteInTitle, 10);
    EXPECT_EQ (whiteBelow, 0);
}

TEST_F (PaintingTest, LongCaptionsStayInsideTheirBox)
{
    auto image = blankImage (200, 240, juce::Colours::red);
    {
        juce::Graphics g (image);
        look.drawCaption (g, 50, 10, 60, "A VERY LONG CATEGORY NAME THAT CANNOT FIT");
    }
    // Columns 49 and 110 lie just outside the 60-wide box at x 50, so the long title must be
    // clipped to the box.
    for (int py = 0; py < 240; ++py)
    {
        EXPECT_EQ (argb (image, 49, py), 0xffff0000u);
        EXPECT_EQ (argb (image, 110, py), 0xffff0000u);
    }
}

TEST (QelResorImages, SharedImagesHaveTheirSizes)
{
    QelResor res;
    struct Row
    {
        const juce::Image* image;
        int w, h;
    };
    // The knob strip is 7133 wide but holds 64 frames of 108 × 108, found at x = 108 × n.
    const Row rows[] = {
        {&res.buttonFrameImage, 200, 50}, {&res.buttonOffImage, 200, 50}, {&res.buttonOnImage, 200, 50},
        {&res.knobStripImage, 7133, 108}, {&res.knobBackImage, 48, 48},   {&res.indicatorStripImage, 300, 128},
    };
    for (const auto& r : rows)
    {
        ASSERT_TRUE (r.image->isValid());
        EXPECT_EQ (r.image->getWidth(), r.w);
        EXPECT_EQ (r.image->getHeight(), r.h);
    }
    // frames 0 to 63 of the knob strip are drawn, each different from the next
    const auto& knob = skinSpec (SkinId::knobStrip);
    EXPECT_EQ (knob.frames, 64);
    auto frame = [&res] (int n) { return res.knobStripImage.getClippedImage ({108 * n, 0, 108, 108}); };
    auto differs = [] (const juce::Image& a, const juce::Image& b)
    {
        for (int y = 0; y < 108; ++y)
            for (int x = 0; x < 108; ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return true;
        return false;
    };
    EXPECT_TRUE (differs (frame (0), frame (1)));
    EXPECT_TRUE (differs (frame (62), frame (63)));
    // The centre of the last frame is mostly opaque, so the strip's drawn frames reach frame 63.
    EXPECT_GT (res.knobStripImage.getPixelAt (108 * 63 + 54, 54).getAlpha(), 200);
}

TEST (QelResorImages, ShadowedImageDrawsTheThumbOfItsStateOverATranslucentBox)
{
    QelResor res;
    // the centre line of the thumb tells the states apart: 0 plain, 1 blue, 2 amber
    auto render = [&res] (int state, float scale)
    {
        auto image = blankImage (200, 200);
        juce::Graphics g (image);
        res.drawShadowedImage (g, 20, 30, 4, state, scale);
        return image;
    };

    const auto plain = render (0, 1.0f), blue = render (1, 1.0f), amber = render (2, 1.0f);
    // thumb at (20, 30), 33 x 16
    for (const auto* image : {&plain, &blue, &amber})
    {
        EXPECT_EQ (image->getPixelAt (21, 38).getAlpha(), 255);
        EXPECT_EQ (image->getPixelAt (50, 38).getAlpha(), 255);
        // A pixel at alpha 0x33 is covered only by the translucent box, which extends past the
        // thumb to the right and below it.
        EXPECT_EQ (image->getPixelAt (20 + 34, 38).getAlpha(), 0x33); // only the box, right of the thumb
        EXPECT_EQ (image->getPixelAt (19, 38).getAlpha(), 0);
        EXPECT_EQ (image->getPixelAt (40, 46).getAlpha(), 0x33); // the box reaches lower
        EXPECT_EQ (image->getPixelAt (30, 29).getAlpha(), 0);
    }
    // (36, 38) lies on the thumb's centre line, where the three states differ in colour.
    const auto line = [] (const juce::Image& image) { return image.getPixelAt (36, 38); };
    EXPECT_GT (line (plain).getBrightness(), 0.8f);
    EXPECT_LT (line (plain).getSaturation(), 0.2f);
    EXPECT_GT (line (blue).getBlue(), line (blue).getRed() + 80);
    EXPECT_GT (line (amber).getRed(), line (amber).getBlue() + 80);

    // scaled: vertical positions and sizes grow, horizontal positions stay
    const auto big = render (0, 2.0f);
    EXPECT_EQ (big.getPixelAt (40, 62).getAlpha(), 255); // the thumb starts at row 60
    EXPECT_EQ (big.getPixelAt (40, 59).getAlpha(), 0);
    EXPECT_EQ (big.getPixelAt (80, 90).getAlpha(), 255);  // 66 wide, 33 high
    EXPECT_EQ (big.getPixelAt (87, 75).getAlpha(), 0x33); // box 68 wide from x 25
    EXPECT_EQ (big.getPixelAt (94, 75).getAlpha(), 0);
}

TEST (QelResorImages, UnknownStatesDrawOnlyTheBox)
{
    QelResor res;
    // Neither 3, -1 nor 100 is one of the three thumb states.
    for (int state : {3, -1, 100})
    {
        auto image = blankImage (100, 60);
        {
            juce::Graphics g (image);
            res.drawShadowedImage (g, 10, 10, 0, state, 1.0f);
        }
        int boxPixels = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x)
            {
                const auto p = image.getPixelAt (x, y);
                // No pixel goes above the box's alpha, so no thumb was drawn.
                ASSERT_LE (p.getAlpha(), 0x33);
                boxPixels += p.getAlpha() == 0x33 ? 1 : 0;
            }
        // 34 x 15 box at (11, 12) with rounded corners
        EXPECT_GT (boxPixels, 34 * 15 - 60); // less the rounded corners
        EXPECT_LE (boxPixels, 34 * 15);
        EXPECT_EQ (image.getPixelAt (28, 19).getAlpha(), 0x33);
    }
}

TEST (TavrResHolder, IsAnEmptyComponent)
{
    // A default TavrRes has no children and empty bounds.
    TavrRes res;
    EXPECT_EQ (res.getNumChildComponents(), 0);
    EXPECT_TRUE (res.getBounds().isEmpty());
}
