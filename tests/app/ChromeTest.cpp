// The main screen's chrome without a window: the top bar with its tabs, bar button and
// window tools, and the footer with its status text, key player and drag handle.
#include "app/AppBar.h"
#include "app/AppFoot.h"
#include "app/AppSetBarBut.h"
#include "link/QuessaAudioProcessor.h"
#include "performance/KeyPlayClass.h"
#include "skins/SkinImages.h"
#include "support/AppDataSandbox.h"
#include "support/Snapshot.h"
#include "support/sim/LoopbackMidiPorts.h"
#include "widgets/WidgetPaint.h"
#include "support/WidgetTestSupport.h"
#include "widgets/WinMovCan.h"

#include <gtest/gtest.h>

namespace
{
// The loopback ports are declared before the processor so that it opens them rather than the
// system's ports.
class ChromeTest : public AppDataTest
{
protected:
    LoopbackMidiPorts ports; // no system MIDI ports
    QuessaAudioProcessor processor;
    MidiCntrState& state = processor.state;
};

struct InkBox
{
    // The box starts inverted, so an image with no matching pixel gives zero pixels and right
    // below left.
    int left = 100000, top = 100000, right = -1, bottom = -1, pixels = 0;
};

/** Where the image has near-white pixels. */
InkBox whiteInk (const juce::Image& image)
{
    InkBox box;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto p = image.getPixelAt (x, y);
            // A pixel counts as ink only at alpha 128 or more, brightness 0.6 or more and
            // saturation 0.2 or less; 0xffbbbbbb (brightness about 0.73, no saturation) counts,
            // while 0xff191919 is too dark.
            if (p.getAlpha() < 128 || p.getBrightness() < 0.6f || p.getSaturation() > 0.2f)
                continue;
            ++box.pixels;
            box.left = juce::jmin (box.left, x);
            box.right = juce::jmax (box.right, x);
            box.top = juce::jmin (box.top, y);
            box.bottom = juce::jmax (box.bottom, y);
        }
    return box;
}

/** The footer as the main screen shows it: over the footer band of the strip. */
juce::Image footerOverStrip (AppFoot& footer)
{
    // The image is two pixels taller than the footer, and the footer's snapshot is drawn one pixel
    // down over the strip.
    juce::Image image (juce::Image::ARGB, footer.getWidth(), footer.getHeight() + 2, true);
    juce::Graphics g (image);
    g.fillAll (juce::Colour (0xff191919));
    // A source column 10 pixels wide from the strip's footer band is stretched across the whole
    // footer width.
    g.drawImage (skinImage (SkinId::footerStrip), 0, 0, footer.getWidth(), footerBandHeight, 0, footerBandTop, 10,
                 footerBandHeight);
    g.drawImageAt (footer.createComponentSnapshot (footer.getLocalBounds(), true, 1.0f), 0, 1);
    return image;
}
} // namespace

TEST_F (ChromeTest, TopBarHoldsItsSevenTabsAsTheTableSays)
{
    AppBar bar (&state);
    EXPECT_EQ (bar.getBounds(), juce::Rectangle<int> (0, 0, 1024, 64));
    struct Tab
    {
        int index;
        const char* text;
        int id;
        int x;
    };
    // The rows are in display order, not index order: indices 4 and 5 sit left of 2 and 3. The x
    // positions step by 101, except for a 127 step between MULTI and MIXER, and only indices 0 and
    // 1 use lit variant 1.
    const Tab tabs[] = {{0, "PROGRAM", 301, 40},   {1, "MULTI", 302, 141}, {4, "MIXER", 816, 268},
                        {5, "CONTROLS", 817, 369}, {2, "MIDI", 77, 496},   {3, "KEYS", 967, 597},
                        {6, "ABOUT", 888, 724}};
    for (const auto& t : tabs)
    {
        SCOPED_TRACE (t.text);
        auto* tab = bar.tab (t.index);
        ASSERT_NE (tab, nullptr);
        EXPECT_EQ (tab->getParentComponent(), &bar);
        EXPECT_EQ (tab->text, t.text);
        EXPECT_EQ (tab->buttonId, t.id);
        EXPECT_EQ (tab->style, 23);
        EXPECT_EQ (tab->boxHeight, 20);
        EXPECT_EQ (tab->fontSize, 13.0f);
        EXPECT_EQ (tab->textColour, juce::Colour (0xffeeeeee));
        EXPECT_TRUE (tab->noPressLook);
        EXPECT_TRUE (tab->isVisible());
        EXPECT_EQ (tab->getBounds(), juce::Rectangle<int> (t.x, 12, 96, 44));
        EXPECT_EQ (tab->layoutBounds, juce::Rectangle<int> (t.x, 12, 96, 44));
        EXPECT_EQ (tab->litVariant, t.index < 2 ? 1 : 0);

        // a press on the tab stores its id and tells the owner once
        ChangeCounter counter (bar);
        press (*tab, 10.0f, 20.0f);
        release (*tab, 10.0f, 20.0f);
        EXPECT_EQ (bar.command, t.id);
        EXPECT_EQ (counter.deliver(), 1);
    }
    EXPECT_EQ (AppBar::programTabIndex, 0);
    EXPECT_EQ (AppBar::multiTabIndex, 1);

    EXPECT_EQ (bar.barButton().getBounds(), juce::Rectangle<int> (2, 20, 36, 36));
    EXPECT_EQ (bar.windowTools().getBounds(), juce::Rectangle<int> (2, 1, 54, 22));
    EXPECT_EQ (bar.windowTools().getLayout(), WinMovCan::Layout::threeTools);
}

TEST_F (ChromeTest, TabsClickedBeforeTheOwnerIsCalledLeaveOnlyTheLastCommand)
{
    AppBar bar (&state);
    ChangeCounter counter (bar);
    // Two presses before delivery collapse into one change message, and the bar keeps only the
    // last command, the KEYS id.
    press (*bar.tab (2), 10.0f, 20.0f); // MIDI
    press (*bar.tab (3), 10.0f, 20.0f); // KEYS
    EXPECT_EQ (counter.deliver(), 1);
    EXPECT_EQ (bar.command, 967);

    // a button that is not one of the tabs is ignored
    QelBut stranger ("X", 5, 23, true, 20, 13.0f);
    // Id 5 belongs to no tab, so no message is posted and the command keeps the KEYS id.
    bar.buttonClicked (&stranger, 5);
    EXPECT_EQ (counter.deliver(), 1);
    EXPECT_EQ (bar.command, 967);
}

TEST_F (ChromeTest, BarButtonAndDragsStoreTheirCommands)
{
    AppBar bar (&state);
    ChangeCounter counter (bar);

    // The bar button first stores its own command and posts its own message; the bar takes the
    // command and posts one change only once the button's pending messages are dispatched.
    release (bar.barButton(), 18.0f, 18.0f);
    EXPECT_EQ (bar.barButton().command, 128);
    EXPECT_EQ (counter.deliver(), 0) << "the bar hears of its button first";
    bar.barButton().dispatchPendingMessages();
    EXPECT_EQ (bar.command, 128);
    EXPECT_EQ (counter.deliver(), 1);

    // A press only records pressPosition; the drag that follows stores command 123 and the drag
    // position, and pressPosition keeps the press point.
    press (bar, 900.0f, 30.0f);
    EXPECT_EQ (bar.pressPosition, juce::Point<int> (900, 30));
    EXPECT_EQ (counter.deliver(), 1) << "a press alone posts nothing";
    drag (bar, 930.0f, 41.0f, {900.0f, 30.0f});
    EXPECT_EQ (bar.command, 123);
    EXPECT_EQ (bar.dragPosition, juce::Point<int> (930, 41));
    EXPECT_EQ (counter.deliver(), 2);
    EXPECT_EQ (bar.pressPosition, juce::Point<int> (900, 30));
}

TEST_F (ChromeTest, TopBarCloseToolQuitsTheApplicationItself)
{
    AppBar bar (&state);
    int quits = 0;
    // The quit hook is replaced so that the test counts quits instead of ending the process.
    bar.windowTools().quitApplication = [&quits] { ++quits; };
    struct Listener : winToolListener
    {
        void windowToolClicked (WindowToolCode code) override { codes.push_back (code); }
        std::vector<int> codes;
    } listener;
    bar.windowTools().addListener (&listener);
    // The tool at x 5 calls only the quit hook, and the tool at x 20 reaches the listener with
    // code 120, so quits and listener codes each hold one entry.
    press (bar.windowTools(), 5.0f, 10.0f);
    release (bar.windowTools(), 5.0f, 10.0f);
    press (bar.windowTools(), 20.0f, 10.0f);
    release (bar.windowTools(), 20.0f, 10.0f);
    EXPECT_EQ (quits, 1);
    EXPECT_EQ (listener.codes, std::vector<int>{120});
    // The listener is removed before it goes out of scope.
    bar.windowTools().removeListener (&listener);
}

TEST_F (ChromeTest, TopBarSnapshot)
{
    AppBar bar (&state);
    bar.tab (AppBar::programTabIndex)->lit = true;
    // The program tab is lit and the pointer hovers over the first window tool, so the snapshot
    // shows both states.
    bar.windowTools().mouseMove (mouseAt (bar.windowTools(), 5.0f, 10.0f));
    const auto image = snapshotOf (bar);
    ASSERT_EQ (image.getBounds(), juce::Rectangle<int> (0, 0, 1024, 64));
    saveTestImage (image, "top_bar");
    EXPECT_EQ (image.getPixelAt (900, 30).getARGB(), 0xff191919u) << "the bar's own colour";
    // The bar button's three lines lie 6 pixels apart, at y 29, 35 and 41, with the bar's own
    // colour between them at y 38.
    EXPECT_EQ (image.getPixelAt (12, 29).getARGB(), 0xffbbbbbbu) << "the bar button's first line";
    EXPECT_EQ (image.getPixelAt (12, 35).getARGB(), 0xffbbbbbbu);
    EXPECT_EQ (image.getPixelAt (12, 41).getARGB(), 0xffbbbbbbu);
    EXPECT_EQ (image.getPixelAt (12, 38).getARGB(), 0xff191919u) << "between the lines";
    // The clipped area spans x 40 to 820, from the first tab's left edge to the last tab's right
    // edge (724 + 96).
    const auto captions = whiteInk (image.getClippedImage ({40, 12, 780, 44}));
    EXPECT_GT (captions.pixels, 200) << "the tabs' captions";
}

TEST_F (ChromeTest, FooterHoldsTheKeyPlayerAndIsADragHandle)
{
    AppFoot footer (&state);
    footer.setBounds (0, 744, 1024, 20);
    auto& player = footer.keyPlayer();
    EXPECT_EQ (player.getParentComponent(), &footer);
    EXPECT_TRUE (player.isVisible());
    EXPECT_EQ (player.getBounds(), juce::Rectangle<int> (400, 0, 200, 20));
    EXPECT_TRUE (player.getWantsKeyboardFocus());
    // Alpha is zero, so the key player's background is fully transparent.
    EXPECT_EQ (player.backgroundColour.getARGB(), 0x000a0a0au);
    EXPECT_EQ (player.textColour.getARGB(), 0xffffffffu);
    EXPECT_TRUE (footer.statusText.isEmpty());

    ChangeCounter counter (footer);
    struct Step
    {
        const char* what;
        std::function<void()> act;
        int code;
        juce::Point<int> position;
    };
    // Each mouse event posts one message and sets a code: 124 for a press, 125 for a drag and 126
    // for a release. Drag positions may fall outside the footer, as y -30 shows, and the message
    // count grows by one with each step.
    const Step steps[] = {
        {"press", [&footer] { press (footer, 100.0f, 10.0f); }, 124, {100, 10}},
        {"drag",
         [&footer] {
             drag (footer, 130.0f, 4.0f, {100.0f, 10.0f});
         },
         125,
         {130, 4}},
        {"drag on",
         [&footer] {
             drag (footer, 160.0f, -30.0f, {100.0f, 10.0f});
         },
         125,
         {160, -30}},
        {"release", [&footer] { release (footer, 160.0f, -30.0f); }, 126, {160, -30}},
        {"a new press starts from where it lies", [&footer] { press (footer, 50.0f, 12.0f); }, 124, {50, 12}},
        {"a click without a drag", [&footer] { release (footer, 50.0f, 12.0f); }, 126, {50, 12}},
    };
    int messages = 0;
    for (const auto& s : steps)
    {
        SCOPED_TRACE (s.what);
        s.act();
        EXPECT_EQ (footer.dragCode, s.code);
        EXPECT_EQ (footer.dragPosition, s.position);
        EXPECT_EQ (counter.deliver(), ++messages);
    }
}

TEST_F (ChromeTest, FooterPaintsOnlyItsStatusText)
{
    AppFoot footer (&state);
    footer.setBounds (0, 744, 1024, 20);

    // With no status text the footer draws nothing at all, so every pixel stays transparent.
    const auto empty = snapshotOf (footer);
    for (int y = 0; y < empty.getHeight(); ++y)
        for (int x = 0; x < empty.getWidth(); ++x)
            ASSERT_EQ (empty.getPixelAt (x, y).getAlpha(), 0) << x << ", " << y;

    footer.statusText = "OFF-LINE";
    const auto ink = whiteInk (snapshotOf (footer));
    EXPECT_GT (ink.pixels, 30);
    EXPECT_GE (ink.left, 10);
    EXPECT_LE (ink.left, 12);
    EXPECT_GE (ink.top, 3);
    EXPECT_LE (ink.bottom, 16);
    EXPECT_LT (ink.right, 80);

    // the same text at height 11 draws the same ink
    juce::Image reference (juce::Image::ARGB, 1024, 20, true);
    {
        juce::Graphics g (reference);
        g.setColour (juce::Colours::white);
        g.setFont (WidgetPaint::arial (11.0f));
        g.drawText ("OFF-LINE", 10, 3, 500, 14, juce::Justification::centredLeft, false);
    }
    const auto expected = whiteInk (reference);
    EXPECT_EQ (ink.left, expected.left);
    EXPECT_EQ (ink.right, expected.right);
    EXPECT_EQ (ink.pixels, expected.pixels);
}

// The area runs over the footer's whole height: the text is drawn from y 3 to 17, and an
// area that stopped at y 10 would leave the lower half of an old text on the screen.
TEST_F (ChromeTest, FooterTextAreaCoversTheTextUpToEightHundredPixels)
{
    AppFoot footer (&state);
    footer.setBounds (0, 744, 1024, 20);
    // The text area starts at x 10 and is min(800, width - 10) wide: 1024 gives 800, 500 gives
    // 490, and 8 gives an empty area.
    EXPECT_EQ (footer.textArea(), juce::Rectangle<int> (10, 0, 800, 20));
    footer.setSize (500, 20);
    EXPECT_EQ (footer.textArea(), juce::Rectangle<int> (10, 0, 490, 20));
    footer.setSize (8, 20);
    EXPECT_TRUE (footer.textArea().isEmpty());
    // Repainting an empty text area must pass without effect.
    footer.repaintText(); // nothing to repaint, and no harm
}

TEST_F (ChromeTest, FooterSnapshot)
{
    AppFoot footer (&state);
    footer.setBounds (0, 744, 1024, 20);
    footer.statusText = "VX7: ON-LINE";
    // A note held on the key player shows its look in the saved footer image.
    footer.keyPlayer().playNote (0);
    const auto image = footerOverStrip (footer);
    saveTestImage (image, "footer");
    // the strip's top edge line lies above its shade
    const auto strip = skinImage (SkinId::footerStrip);
    // Row footerBandTop is darker than the row below it, and row +2 is brighter than row +18, so
    // the strip fades darker toward the bottom of the band.
    EXPECT_LT (strip.getPixelAt (5, footerBandTop).getBrightness(),
               strip.getPixelAt (5, footerBandTop + 1).getBrightness());
    EXPECT_GT (strip.getPixelAt (5, footerBandTop + 2).getBrightness(),
               strip.getPixelAt (5, footerBandTop + 18).getBrightness());
}
