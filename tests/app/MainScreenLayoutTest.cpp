// Where the main screen's layout pass puts the chrome and the pages, for any size.
#include "app/MainScreenLayout.h"

#include <gtest/gtest.h>

namespace
{
using R = juce::Rectangle<int>;
} // namespace

TEST (MainScreenLayoutTest, At1024By768)
{
    const auto l = MainScreenLayout::forSize (1024, 768);
    // At 1024 x 768 the top bar is 64 high, and the page area runs from 64 down to 768 - 20 = 748,
    // giving 768 - 84 = 684.
    EXPECT_EQ (l.topBar, R (0, 0, 1024, 64));
    EXPECT_EQ (l.windowTools, R (2, 1, 54, 22));
    EXPECT_EQ (l.pageArea, R (0, 64, 1024, 684));
    // The selector area starts 88 pixels below the page area and shares its bottom: 152 + 596 =
    // 748.
    EXPECT_EQ (l.selectorArea, R (0, 152, 1024, 596));
    EXPECT_EQ (l.editorArea, R (0, 64, 1024, 704));
    // The footer band starts 24 above the bottom. The footer strip starts one pixel higher, at
    // 743.
    EXPECT_EQ (l.footer, R (0, 744, 1024, 20));
    EXPECT_EQ (l.footerStrip, R (0, 743, 1024, 20));
    EXPECT_EQ (l.keyboardRaised, R (0, 308, 1024, 460));
    // keyboardPanelAt keeps the raised panel's full width and 460-pixel height and moves only its
    // top.
    EXPECT_EQ (l.keyboardPanelAt (200), R (0, 200, 1024, 460));
    EXPECT_EQ (l.valueEntryParking, R (-500, -500, 50, 50));
    EXPECT_EQ (l.aboutCover, R (0, 0, 1024, 768));
    EXPECT_EQ (l.writeDialogSize, juce::Point<int> (1024, 768));
    EXPECT_EQ (l.midiSetupSize, juce::Point<int> (1024, 684));
    // sizedAt places a size with its top-left corner at the given point.
    EXPECT_EQ (MainScreenLayout::sizedAt ({30, 40}, l.midiSetupSize), R (30, 40, 1024, 684));
    // The footer's bottom edge lies 4 pixels above the bottom of the screen.
    EXPECT_EQ (l.footer.getBottom(), 764);
}

TEST (MainScreenLayoutTest, EveryAreaFollowsTheSize)
{
    struct Case
    {
        int w, h;
    };
    // The sizes include smaller, larger and shorter-than-usual screens. Every area keeps its fixed
    // offsets and takes the rest of the width or height.
    for (auto c : {Case{1016, 760}, Case{1280, 1024}, Case{1028, 730}, Case{800, 600}, Case{1920, 1080}})
    {
        SCOPED_TRACE (juce::String (c.w) + " x " + juce::String (c.h));
        const auto l = MainScreenLayout::forSize (c.w, c.h);
        EXPECT_EQ (l.topBar, R (0, 0, c.w, 64));
        EXPECT_EQ (l.windowTools, R (2, 1, 54, 22));
        EXPECT_EQ (l.pageArea, R (0, 64, c.w, c.h - 84));
        EXPECT_EQ (l.selectorArea, R (0, 152, c.w, c.h - 172));
        EXPECT_EQ (l.editorArea, R (0, 64, c.w, c.h - 64));
        EXPECT_EQ (l.footer, R (0, c.h - 24, c.w, 20));
        EXPECT_EQ (l.footerStrip, R (0, c.h - 25, c.w, 20));
        EXPECT_EQ (l.keyboardRaised, R (0, c.h - 460, c.w, 460));
        EXPECT_EQ (l.aboutCover, R (0, 0, c.w, c.h));
        EXPECT_EQ (l.midiSetupSize, juce::Point<int> (c.w, c.h - 84));
        // Pages end where the footer's 20-pixel band begins.
        EXPECT_EQ (l.pageArea.getBottom(), c.h - 20);
        EXPECT_EQ (l.selectorArea.getBottom(), c.h - 20);
    }
}

// At 100 x 100 the page area still gets 100 - 84 = 16 pixels of height. The selector area would
// need 100 - 172 = -72, so it is clamped to 0. Zero and negative sizes must clamp the same way.
TEST (MainScreenLayoutTest, ASmallScreenGivesEmptyAreasNotNegativeOnes)
{
    for (auto [w, h] : {std::pair{100, 100}, std::pair{0, 0}, std::pair{-5, -5}})
    {
        const auto l = MainScreenLayout::forSize (w, h);
        for (auto r : {l.topBar, l.pageArea, l.selectorArea, l.editorArea, l.footer, l.aboutCover})
        {
            EXPECT_GE (r.getWidth(), 0);
            EXPECT_GE (r.getHeight(), 0);
        }
        EXPECT_GE (l.midiSetupSize.y, 0);
    }
    EXPECT_EQ (MainScreenLayout::forSize (100, 100).pageArea, R (0, 64, 100, 16));
    EXPECT_EQ (MainScreenLayout::forSize (100, 100).selectorArea, R (0, 152, 100, 0));
}
