/*
 * Checks a button widget's notifications and painting by driving it with simulated presses and
 * rendering it to images whose pixels are compared or probed. A recording listener writes a shared
 * log, so the tests can check the order in which listeners are called and what each one saw. Three
 * local helpers read rendered images: one fetches a pixel, one counts differing pixels and one
 * finds light caption text in a row. The tests cover listener order and de-duplication, the
 * no-press-look flag, style aliasing, tab, panel and drop-down drawing, the framework-backed
 * style, shadows, painting at tiny sizes and the font helpers.
 */
#include "widgets/QelBut.h"

#include "support/WidgetTestSupport.h"
#include "widgets/WidgetPaint.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
// Appends its tag to a log shared with other listeners, so one vector shows the call order across
// listeners; it also keeps the source, id and pressed flag from the latest call.
struct RecordingListener : qelbutListener
{
    RecordingListener (std::vector<int>& log, int tag) : log (log), tag (tag) {}
    void buttonClicked (QelBut* source, int buttonId) override
    {
        log.push_back (tag);
        lastSource = source;
        lastId = buttonId;
        // Read inside the callback to show whether the button already counts as pressed at the
        // moment it notifies.
        pressedAtCall = source->pressed;
    }
    std::vector<int>& log;
    int tag;
    QelBut* lastSource = nullptr;
    int lastId = -1;
    bool pressedAtCall = false;
};

juce::Colour pixel (const juce::Image& img, int x, int y)
{
    return img.getPixelAt (x, y);
}

// Compares exact colours over a's dimensions, so both images must be the same size.
int differingPixels (const juce::Image& a, const juce::Image& b)
{
    int n = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                ++n;
    return n;
}

// A row has ink when a visible pixel is within 40 of ink on every channel and brighter than 0.6;
// against a darker body this picks out light caption text.
bool rowHasInk (const juce::Image& img, int y, juce::Colour ink)
{
    for (int x = 0; x < img.getWidth(); ++x)
    {
        const auto p = img.getPixelAt (x, y);
        if (p.getAlpha() > 0 && std::abs ((int)p.getRed() - (int)ink.getRed()) < 40 &&
            std::abs ((int)p.getGreen() - (int)ink.getGreen()) < 40 &&
            std::abs ((int)p.getBlue() - (int)ink.getBlue()) < 40 && p.getBrightness() > 0.6f)
            return true;
    }
    return false;
}
} // namespace

// Listeners are called last-added first, so b logs before a, and adding a a second time leaves one
// entry, so exactly two tags appear.
TEST (QelBut, FiresOnPressLastListenerFirstAndAddsOnce)
{
    QelBut button ("Go", 42, 7, false, 20, 12.0f);
    std::vector<int> log;
    RecordingListener a (log, 1), b (log, 2);
    button.addListener (&a);
    button.addListener (&b);
    button.addListener (&a); // already there
    button.setLayoutBounds (0, 0, 80, 30);

    // The notification comes on the press, while the button already counts as pressed; the release
    // at the end adds nothing to the log.
    press (button, 10, 10);
    EXPECT_EQ (log, (std::vector<int>{2, 1}));
    EXPECT_EQ (b.lastSource, &button);
    EXPECT_EQ (b.lastId, 42);
    EXPECT_TRUE (b.pressedAtCall);
    EXPECT_TRUE (button.pressed);

    release (button, 10, 10);
    EXPECT_FALSE (button.pressed);
    EXPECT_EQ (log.size(), 2u); // the release reports nothing
}

TEST (QelBut, NoPressLookStillFiresButKeepsTheLook)
{
    // The fourth argument is true here: the press still notifies, but the pressed flag stays false
    // and the painted image matches the one taken before the press.
    QelBut button ("Hold", 3, 7, true, 20, 12.0f);
    button.setLayoutBounds (0, 0, 80, 30);
    const auto before = paintOf (button);
    std::vector<int> log;
    RecordingListener a (log, 1);
    button.addListener (&a);
    press (button, 5, 5);
    EXPECT_EQ (log.size(), 1u);
    EXPECT_FALSE (button.pressed);
    EXPECT_EQ (differingPixels (before, paintOf (button)), 0);
}

TEST (QelBut, StyleSevenIsStyleTwelveWithoutImages)
{
    // Style 7 is stored as 12, with no marker and no inner framework button, so the two buttons
    // paint identically pixel for pixel.
    QelBut seven ("OK", 0, 7, false, 20, 12.0f);
    QelBut twelve ("OK", 0, 12, false, 20, 12.0f);
    EXPECT_EQ (seven.style, 12);
    EXPECT_FALSE (seven.showMarker);
    EXPECT_EQ (seven.textButton, nullptr);
    seven.setLayoutBounds (0, 0, 80, 30);
    twelve.setLayoutBounds (0, 0, 80, 30);
    const auto img = paintOf (seven);
    EXPECT_EQ (differingPixels (img, paintOf (twelve)), 0);
    // the box is 20 high, centred: rows 5..24; the outline is grey when not lit
    EXPECT_EQ (pixel (img, 40, 2).getAlpha(), 0);
    EXPECT_EQ (pixel (img, 40, 27).getAlpha(), 0);
    EXPECT_EQ (pixel (img, 40, 5), juce::Colour (0xff7e7e7e));
    EXPECT_EQ (pixel (img, 40, 24), juce::Colour (0xff7e7e7e));
    // Lighting changes only the outline colour, shown at the box's top edge, row 5.
    seven.lit = true;
    EXPECT_EQ (pixel (paintOf (seven), 40, 5), juce::Colour (0xff0063e8));
}

TEST (QelBut, TabButtonPlacesItsCaptionByHeight)
{
    // A 30-high tab in a 40-high area puts its caption above the body with a clear gap at row 17;
    // a 20-high tab in a 20-high area draws the caption over its body.
    QelBut tall ("MIXER", 1, 6, false, 30, 12.0f);
    tall.setLayoutBounds (0, 0, 100, 40);
    EXPECT_TRUE (tall.showMarker);
    const auto tallImg = paintOf (tall);
    // caption in the top 14 rows, body in the bottom 20, nothing between
    bool captionTop = false;
    for (int y = 0; y < 14; ++y)
        captionTop = captionTop || rowHasInk (tallImg, y, juce::Colours::white);
    EXPECT_TRUE (captionTop);
    EXPECT_EQ (pixel (tallImg, 50, 17).getAlpha(), 0);
    EXPECT_GT (pixel (tallImg, 50, 30).getAlpha(), 0);

    QelBut flat ("MIXER", 1, 6, false, 20, 12.0f);
    flat.setLayoutBounds (0, 0, 100, 20);
    const auto flatImg = paintOf (flat);
    bool captionOverBody = false;
    for (int y = 0; y < 20; ++y)
        captionOverBody = captionOverBody || rowHasInk (flatImg, y, juce::Colours::white);
    EXPECT_TRUE (captionOverBody);
}

TEST (QelBut, TabMarkerLightsWhenLit)
{
    QelBut b ("", 1, 6, false, 20, 12.0f);
    b.setLayoutBounds (0, 0, 100, 20);
    const auto off = paintOf (b);
    b.lit = true;
    const auto on = paintOf (b);
    // the lit marker (12 x 8 at (84, 6)) is pale blue and brighter than the dim one
    const auto litPixel = pixel (on, 90, 10);
    EXPECT_GT (litPixel.getBlue(), litPixel.getRed());
    EXPECT_GT (litPixel.getBrightness(), pixel (off, 90, 10).getBrightness() + 0.3f);
}

TEST (QelBut, PanelButtonWithUnknownVariantShowsNoFace)
{
    // Style 23 with litVariant 0 paints a red face and 1 a blue one; variant 3 paints no face, so
    // the probe pixel is less opaque while the frame is still drawn.
    QelBut b ("ARP", 5, 23, false, 20, 12.0f);
    b.setLayoutBounds (0, 0, 100, 31);
    b.lit = true;
    b.litVariant = 3;
    const auto noFace = paintOf (b);
    b.litVariant = 1;
    const auto blue = paintOf (b);
    b.litVariant = 0;
    const auto red = paintOf (b);
    // y = 3: the face fills the inside of the frame; probe the middle above the caption
    const auto p3 = pixel (noFace, 30, 7), p1 = pixel (blue, 30, 7), p0 = pixel (red, 30, 7);
    EXPECT_LT (p3.getAlpha(), p1.getAlpha());
    EXPECT_GT (p1.getBlue(), p1.getRed());
    EXPECT_GT (p0.getRed(), p0.getBlue());
    // frame and outline are there in every case
    EXPECT_EQ (pixel (noFace, 50, 3), juce::Colour (0xff191922));
}

TEST (QelBut, FrameworkStyleFiresOnPressOfTheInnerButton)
{
    QelBut b ("OK", 1111, 140, false, 20, 13.0f);
    ASSERT_NE (b.textButton, nullptr);
    b.setLayoutBounds (10, 20, 100, 19);
    // The inner button starts 5 pixels above the outer component's top and is 22 high, while the
    // outer bounds stay exactly as laid out.
    EXPECT_EQ (b.textButton->getBounds(), juce::Rectangle<int> (0, -5, 100, 22));
    EXPECT_EQ (b.getBounds(), juce::Rectangle<int> (10, 20, 100, 19));
    EXPECT_EQ (b.textButton->findColour (juce::TextButton::buttonColourId), juce::Colour (0xff5a6163));
    b.setVisible (true);

    std::vector<int> log;
    RecordingListener a (log, 1), c (log, 2);
    b.addListener (&a);
    b.addListener (&c);
    juce::Component& inner = *b.textButton;
    // A mouse-down on the inner button is enough to notify, last-added listener first, with id
    // 1111; the mouse-up adds nothing.
    inner.mouseDown (mouseAt (inner, 5, 8, {5, 8}));
    EXPECT_EQ (log, (std::vector<int>{2, 1}));
    EXPECT_EQ (a.lastId, 1111);
    inner.mouseUp (mouseAt (inner, 5, 8, {5, 8}));
    EXPECT_EQ (log.size(), 2u);

    // clicks of any other button reported to it are ignored
    juce::TextButton other;
    b.buttonClicked (&other);
    EXPECT_EQ (log.size(), 2u);
}

TEST (QelBut, ShadowOnlyForVisibleDropDowns)
{
    // Draws only the shadow, with an offset of 4, into a blank 200 x 60 image and returns the
    // image with its count of non-transparent pixels.
    auto shadowPixels = [] (QelBut& b)
    {
        juce::Image img (juce::Image::ARGB, 200, 60, true);
        juce::Graphics g (img);
        b.drawShadow (g, 4);
        int n = 0;
        for (int y = 0; y < img.getHeight(); ++y)
            for (int x = 0; x < img.getWidth(); ++x)
                n += img.getPixelAt (x, y).getAlpha() > 0 ? 1 : 0;
        return std::make_pair (n, img);
    };

    QelBut dd ("Bank", 1, 24, false, 20, 12.0f);
    dd.setLayoutBounds (10, 10, 100, 30);
    dd.setVisible (true);
    auto [count, img] = shadowPixels (dd);
    EXPECT_GT (count, 0);
    // (10 + 4 + 1, 10 + 5) size 99 x 23
    EXPECT_GT (img.getPixelAt (60, 16).getAlpha(), 0);
    // Row 13 lies above the shadow's top at 15, and x = 12 lies left of its start at 15, so both
    // stay transparent.
    EXPECT_EQ (img.getPixelAt (60, 13).getAlpha(), 0);
    EXPECT_EQ (img.getPixelAt (12, 25).getAlpha(), 0);

    // Hiding the drop-down removes its shadow; the tab style draws none even when visible.
    dd.setVisible (false);
    EXPECT_EQ (shadowPixels (dd).first, 0);

    QelBut tab ("Tab", 1, 6, false, 20, 12.0f);
    tab.setLayoutBounds (10, 10, 100, 30);
    tab.setVisible (true);
    EXPECT_EQ (shadowPixels (tab).first, 0);
}

TEST (QelBut, DropDownsDrawTheirBodyAndCaption)
{
    QelBut dark ("Dark", 1, 24, false, 20, 12.0f);
    QelBut light ("Light", 1, 25, false, 20, 12.0f);
    dark.setLayoutBounds (0, 0, 100, 24);
    light.setLayoutBounds (0, 0, 100, 24);
    // Styles 24 and 25 share the outline but differ in body brightness at the same probe point:
    // below 0.35 for one and above 0.6 for the other.
    const auto d = paintOf (dark), l = paintOf (light);
    EXPECT_EQ (pixel (d, 50, 2), juce::Colour (0xff090911)); // outline at y = 2
    EXPECT_LT (pixel (d, 20, 12).getBrightness(), 0.35f);
    EXPECT_GT (pixel (l, 20, 12).getBrightness(), 0.6f);
}

TEST (QelBut, TinyAndUnplacedButtonsPaintSafely)
{
    // Covers the styles used above plus 3 and 99, at widths 0 to 5: first sized without layout
    // bounds, then laid out w x w with every state flag set and a negative litVariant.
    for (int style : {6, 7, 23, 24, 25, 140, 3, 99})
        for (int w : {0, 1, 3, 4, 5})
        {
            QelBut b ("Caption", 1, style, false, 20, 12.0f);
            b.setSize (w + 1, 30); // without layout bounds: captions have no room
            EXPECT_TRUE (paintOf (b).isValid());
            b.setLayoutBounds (0, 0, w, w);
            b.pressed = true;
            b.lit = true;
            b.litVariant = -2;
            // A zero-size layout is painted only through the unplaced case, so the second validity
            // check runs for positive widths only.
            if (w > 0)
            {
                EXPECT_TRUE (paintOf (b).isValid());
            }
        }
}

TEST (WidgetPaint, ArialResolvesToLiberationSans)
{
    // The Arial helper keeps the requested name while resolving to Liberation Sans, and an empty
    // name passed to the generic helper falls back to the default sans-serif name.
    const auto font = WidgetPaint::arial (12.0f);
    EXPECT_EQ (font.getTypefaceName(), "Arial");
    ASSERT_NE (font.getTypefacePtr(), nullptr);
    EXPECT_EQ (font.getTypefacePtr()->getName(), "Liberation Sans");
    // metric-compatible widths: "OK" at 12 is about 16 pixels wide
    EXPECT_NEAR (font.getStringWidthFloat ("OK"), 16.0f, 1.5f);
    EXPECT_EQ (WidgetPaint::font ("", 12.0f).getTypefaceName(), juce::Font::getDefaultSansSerifFontName());
}
