/*
 * Tests the WinMovCan window-tool strip and the courtain cover. The Tools wrapper swaps
 * quitApplication for a counter and attaches a ToolLog, which records each report as tag * 1000 +
 * code. So 1122 reads as listener 1, close (122); 1120 is minimise and 1121 is full screen. Tests
 * press, release and move the pointer, then check listener calls, quits, highlight flags and
 * painted pixels. One test saves an enlarged sheet of the strip for viewing.
 */
#include "support/WidgetTestSupport.h"
#include "skins/SkinImages.h"
#include "support/Snapshot.h"
#include "widgets/WinMovCan.h"
#include "widgets/courtain.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
struct ToolLog : winToolListener
{
    ToolLog (std::vector<int>& calls, int tagIn) : log (calls), tag (tagIn) {}
    // Tag 1 with code 121 gives 1121; this keeps listeners apart as long as codes stay below 1000.
    void windowToolClicked (WindowToolCode code) override { log.push_back (tag * 1000 + code); }
    std::vector<int>& log;
    int tag;
};

/** Window tools whose quitting is counted instead of quitting the test process. */
struct Tools
{
    Tools (bool threeTools, bool mainLayout, bool closeQuits) : tools (threeTools, mainLayout, closeQuits)
    {
        // The lambda captures this, so quits are counted in the Tools object that built it and the
        // test process keeps running.
        tools.quitApplication = [this] { ++quits; };
        tools.addListener (&listener);
    }
    // The listener is a member, so it is removed here before the strip could call it after it is
    // gone.
    ~Tools() { tools.removeListener (&listener); }

    // y 10 is inside the 22-pixel strip, and releaseY lets a case release elsewhere.
    void click (int pressX, int releaseX, int releaseY = 10)
    {
        press (tools, (float)pressX, 10.0f);
        release (tools, (float)releaseX, (float)releaseY);
    }

    WinMovCan tools;
    std::vector<int> calls;
    ToolLog listener{calls, 1};
    int quits = 0;
};

// The flags come in the order close, minimise, full screen.
std::vector<bool> highlights (const WinMovCan& t)
{
    return {t.closeHighlighted, t.minimiseHighlighted, t.fullScreenHighlighted};
}

// Compares columns x0 up to but not including x1 over the full height of a, reading b at the same
// points, so b must be at least as large.
bool sameColumns (const juce::Image& a, const juce::Image& b, int x0, int x1)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = x0; x < x1; ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;
    return true;
}

/** Scales an image up by a whole factor over the top bar's colour, for looking at. */
juce::Image enlarged (const juce::Image& image, int factor)
{
    // The output starts transparent and is then filled with the bar colour. Low-quality resampling
    // turns each source pixel into a plain factor-by-factor block.
    juce::Image out (juce::Image::ARGB, image.getWidth() * factor, image.getHeight() * factor, true);
    juce::Graphics g (out);
    g.fillAll (juce::Colour (0xff191919));
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImageTransformed (image, juce::AffineTransform::scale ((float)factor));
    return out;
}
} // namespace

// The three-tool strip is 70 by 22. Close covers x 0..17, minimise 18..34 and full screen 35
// onward. A tool acts only when the release falls in the zone of the press. A release exactly on
// the right or bottom edge (x 70 or y 22) still counts, while x 71, y 62 or -1 on either axis does
// not.
TEST (WinMovCan, ThreeToolStripActsOnAReleaseInTheZoneOfThePress)
{
    struct Case
    {
        const char* what;
        int pressX, releaseX, releaseY;
        std::vector<int> calls;
    };
    // clang-format off
    const Case cases[] = {
        {"close",                                 5,  5, 10, {1122}},
        {"close, last column of its zone",        17, 17, 10, {1122}},
        {"minimise at x 18",                      18, 18, 10, {1120}},
        {"minimise, pressed at 25, released 34",  25, 34, 10, {1120}},
        {"full screen at x 35",                   35, 35, 10, {1121}},
        {"full screen, released at the right edge", 40, 70, 10, {1121}},
        {"released on the bottom edge",           25, 25, 22, {1120}},
        {"close pressed, released on minimise",   5, 25, 10, {}},
        {"minimise pressed, released on full screen", 25, 40, 10, {}},
        {"released 40 pixels below the tool",     40, 40, 62, {}},
        {"released right of the tool",            40, 71, 10, {}},
        {"released left of the tool",             5, -1, 10, {}},
        {"released above the tool",               5, 5, -1, {}},
    };
    // clang-format on
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Tools t (true, true, false);
        ASSERT_EQ (t.tools.getWidth(), 70);
        ASSERT_EQ (t.tools.getHeight(), 22);
        t.click (c.pressX, c.releaseX, c.releaseY);
        EXPECT_EQ (t.calls, c.calls);
        EXPECT_EQ (t.quits, 0);
    }
}

TEST (WinMovCan, ListenersAreCalledLastAddedFirstAndAddedOnce)
{
    Tools t (true, true, false);
    ToolLog second (t.calls, 2);
    t.tools.addListener (&second);
    t.tools.addListener (&t.listener);
    t.click (40, 40);
    // The second listener, added last, is called first. Adding t.listener again does not make it
    // report twice.
    EXPECT_EQ (t.calls, (std::vector<int>{2121, 1121}));

    t.calls.clear();
    t.tools.removeListener (&second);
    t.click (20, 20);
    EXPECT_EQ (t.calls, (std::vector<int>{1120}));
}

TEST (WinMovCan, CloseOfTheMainWindowQuitsWithoutCallingListeners)
{
    Tools t (true, true, true);
    // A release off the close zone cancels the close, so nothing quits.
    t.click (5, 25); // pressed on close, released on minimise
    EXPECT_EQ (t.quits, 0);
    EXPECT_TRUE (t.calls.empty());

    // With closeQuits set, close quits and no listener hears of it.
    t.click (5, 5);
    EXPECT_EQ (t.quits, 1);
    EXPECT_TRUE (t.calls.empty());

    t.click (20, 20); // the other tools still report
    t.click (40, 40);
    EXPECT_EQ (t.calls, (std::vector<int>{1120, 1121}));
    EXPECT_EQ (t.quits, 1);

    WinMovCan fresh (true, true, true);
    // A newly built strip already has a quit function, so a test that clicks close with closeQuits
    // set must replace it.
    EXPECT_TRUE ((bool)fresh.quitApplication) << "quits through the framework unless replaced";
}

TEST (WinMovCan, CloseToolLayoutReportsCloseOnEveryRelease)
{
    // Both flags false selects the single close tool, where every release reports close, even one
    // far outside the strip.
    Tools t (false, false, false);
    EXPECT_EQ (t.tools.getLayout(), WinMovCan::Layout::closeTool);
    t.click (5, 5);
    t.click (40, 60, 62); // wherever the release lies
    EXPECT_EQ (t.calls, (std::vector<int>{1122, 1122}));
    EXPECT_EQ (t.tools.pressedCode, 122);
    EXPECT_EQ (t.tools.releasedCode, 122);

    // In this layout the pointer anywhere lights close.
    t.tools.mouseMove (mouseAt (t.tools, 45.0f, 10.0f));
    EXPECT_EQ (highlights (t.tools), (std::vector<bool>{true, false, false}));

    Tools quitting (false, false, true);
    quitting.click (5, 5);
    EXPECT_EQ (quitting.quits, 1);
    EXPECT_TRUE (quitting.calls.empty());
}

TEST (WinMovCan, MixedFlagsDrawNothingAndDoNothing)
{
    for (const auto& flags : {std::vector<bool>{true, false, false}, std::vector<bool>{false, true, true}})
    {
        // When the first two flags disagree, the layout is none: no reports, no highlight and an
        // entirely transparent paint.
        Tools t (flags[0], flags[1], flags[2]);
        EXPECT_EQ (t.tools.getLayout(), WinMovCan::Layout::none);
        t.click (5, 5);
        t.click (40, 40);
        t.tools.mouseMove (mouseAt (t.tools, 5.0f, 10.0f));
        EXPECT_TRUE (t.calls.empty());
        EXPECT_EQ (t.quits, 0);
        EXPECT_EQ (highlights (t.tools), (std::vector<bool>{false, false, false}));
        const auto image = paintOf (t.tools);
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                ASSERT_EQ (image.getPixelAt (x, y).getAlpha(), 0);
    }
}

TEST (WinMovCan, PointerHighlightsTheToolUnderItAndLightsOnlyThatCell)
{
    WinMovCan tools (true, true, true);
    // Tool cells are drawn 16 pixels wide, starting at x 0, 18 and 34. The zones differ from the
    // cells by one column: x 34 still highlights minimise, yet full screen's cell begins at 34.
    tools.setBounds (2, 1, 54, 22);
    const auto plain = paintOf (tools);

    struct Case
    {
        int x;
        std::vector<bool> lit;
        int cellLeft;
    };
    const Case cases[] = {{5, {true, false, false}, 0},
                          {18, {false, true, false}, 18},
                          {34, {false, true, false}, 18},
                          {35, {false, false, true}, 34},
                          {53, {false, false, true}, 34}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.x);
        tools.mouseMove (mouseAt (tools, (float)c.x, 10.0f));
        EXPECT_EQ (highlights (tools), c.lit);
        const auto lit = paintOf (tools);
        // Only the highlighted cell's 16 columns change; the columns on either side match the
        // plain paint.
        EXPECT_TRUE (sameColumns (lit, plain, 0, c.cellLeft));
        EXPECT_FALSE (sameColumns (lit, plain, c.cellLeft, c.cellLeft + 16));
        EXPECT_TRUE (sameColumns (lit, plain, c.cellLeft + 16, tools.getWidth()));
        // the strip is drawn two rows down
        EXPECT_TRUE (sameColumns (lit.getClippedImage ({0, 0, 54, 2}), plain.getClippedImage ({0, 0, 54, 2}), 0, 54));
    }
    // Leaving the strip clears every highlight and restores the plain paint.
    tools.mouseExit (mouseAt (tools, 60.0f, 10.0f));
    EXPECT_EQ (highlights (tools), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE (sameColumns (paintOf (tools), plain, 0, tools.getWidth()));
}

TEST (WinMovCan, StripImagesHoldThreeToolsInTheirCells)
{
    for (auto id : {SkinId::windowTools, SkinId::windowToolsLit})
    {
        // Both strip images are 53 by 17. The centre of each tool, at its windowToolLeft plus 8,
        // is opaque, while columns 16, 17 and 50..52 are transparent.
        const auto image = skinImage (id);
        ASSERT_EQ (image.getBounds(), juce::Rectangle<int> (0, 0, 53, 17));
        for (int tool = 0; tool < 3; ++tool)
            EXPECT_EQ (image.getPixelAt (windowToolLeft[tool] + 8, 8).getAlpha(), 255);
        for (int x : {16, 17, 50, 51, 52}) // between and after the cells
            for (int y = 0; y < 17; ++y)
                ASSERT_EQ (image.getPixelAt (x, y).getAlpha(), 0) << x << ", " << y;
    }
    // lit, each tool takes its own tint: close reddest, full screen bluest
    const auto lit = skinImage (SkinId::windowToolsLit);
    const auto close = lit.getPixelAt (windowToolLeft[0] + 4, 11), full = lit.getPixelAt (windowToolLeft[2] + 4, 11);
    EXPECT_GT (close.getRed(), close.getBlue());
    EXPECT_GT (full.getBlue(), full.getRed());
}

TEST (WinMovCan, Snapshots)
{
    // both layouts, plain and with each highlight, four times their size
    WinMovCan main (true, true, true), library (false, false, false);
    main.setBounds (2, 1, 54, 22);
    library.setBounds (0, 0, 70, 22);
    // Six 60-pixel slots, each holding a 56-pixel clip: the main strip plain, the main strip lit
    // at x 5, 25 and 45, then the close-tool strip plain and lit.
    juce::Image sheet (juce::Image::ARGB, 6 * 60, 22, true);
    {
        juce::Graphics g (sheet);
        int x = 0;
        auto put = [&g, &x] (WinMovCan& t)
        {
            g.drawImageAt (paintOf (t).getClippedImage ({0, 0, 56, 22}), x, 0);
            x += 60;
        };
        put (main);
        for (int hx : {5, 25, 45})
        {
            main.mouseMove (mouseAt (main, (float)hx, 10.0f));
            put (main);
        }
        put (library);
        library.mouseMove (mouseAt (library, 30.0f, 10.0f));
        put (library);
    }
    const auto file = saveTestImage (enlarged (sheet, 4), "window_tools");
    EXPECT_TRUE (file.existsAsFile());
}

TEST (courtain, CoversInTranslucentBlackAndReportsEveryPress)
{
    courtain cover;
    cover.setSize (40, 30);
    const auto image = paintOf (cover);
    // Corners and centre all read 0x99000000, so the whole area is covered in the same translucent
    // black.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{39, 29}, std::pair{20, 15}})
        EXPECT_EQ (image.getPixelAt (x, y).getARGB(), 0x99000000u);

    ChangeCounter counter (cover);
    press (cover, 5.0f, 5.0f);
    EXPECT_EQ (counter.deliver(), 1);
    // Two presses before delivery merge into one message, yet the counter totals two messages over
    // the test.
    press (cover, 6.0f, 6.0f);
    press (cover, 7.0f, 7.0f);
    EXPECT_EQ (counter.deliver(), 2) << "presses before the owner is called arrive as one message";
}
