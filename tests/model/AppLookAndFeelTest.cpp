#include "model/AppLookAndFeel.h"

#include <gtest/gtest.h>

TEST (AppLookAndFeel, ArialResolvesToAnInstalledMetricCompatibleFace)
{
    struct Case
    {
        bool bold, italic;
        const char* style;
    };
    for (const auto& c : { Case { false, false, "Regular" }, Case { true, false, "Bold" },
                           Case { false, true, "Italic" }, Case { true, true, "Bold Italic" } })
    {
        juce::Font font ("Arial", 14.0f, (c.bold ? juce::Font::bold : 0) | (c.italic ? juce::Font::italic : 0));
        auto face = AppLookAndFeel::resolveTypeface (font);
        ASSERT_NE (face, nullptr);
        EXPECT_EQ (face->getName(), "Liberation Sans") << c.style;
        EXPECT_EQ (face->getStyle(), c.style);
    }
}

TEST (AppLookAndFeel, TextDrawnInArialMeasuresLikeArial)
{
    AppLookAndFeel lf;
    juce::LookAndFeel::setDefaultLookAndFeel (&lf);
    // Arial's advance widths for "Hello" add up to 2.278 em, and a font's height here is its
    // ascent plus descent, 1.117 em: so 100 px of height measure 203.9 px of width.
    const auto width = juce::Font ("Arial", 100.0f, juce::Font::plain).getStringWidthFloat ("Hello");
    EXPECT_NEAR (width, 100.0f * 2.278f / 1.117f, 0.5f);
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}
