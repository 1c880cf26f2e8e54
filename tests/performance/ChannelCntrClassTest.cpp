/*
 * Checks ChannelCntrClass, a strip of knobs whose values are set by index. knobFrame maps a value
 * to an image frame, bandOf gives the area a knob change repaints, and setValue stores into the
 * values array, with index 100 updating pitchValue instead. Indices with no knob get an empty band
 * and change nothing.
 */
#include "performance/ChannelCntrClass.h"

#include "support/Snapshot.h"

#include <gtest/gtest.h>

TEST (ChannelCntrClassTest, KnobFramesAndBands)
{
    // 127 maps to the last frame, 62, and negative values clamp to frame 0.
    EXPECT_EQ (ChannelCntrClass::knobFrame (127), 62);
    EXPECT_EQ (ChannelCntrClass::knobFrame (0), 0);
    EXPECT_EQ (ChannelCntrClass::knobFrame (-5), 0);

    // A strip with a null owner is enough for layout and value checks. Scale 0.5 sets the sizes
    // that the band numbers assume.
    ChannelCntrClass strip (nullptr, 3);
    strip.setBounds (0, 0, 240, 79);
    strip.scale = 0.5f;
    EXPECT_EQ (strip.pitchValue, 64);
    EXPECT_EQ (strip.modValue, 0);

    // knobs 0-4 repaint the whole strip; the others the band of their cell column, from the
    // knob's own left edge 3 pixels before the column's x
    EXPECT_EQ (strip.bandOf (2), strip.getLocalBounds());
    EXPECT_EQ (strip.bandOf (9), juce::Rectangle<int> (141, 0, 14, 79));
    EXPECT_EQ (strip.bandOf (41), juce::Rectangle<int> (72, 0, 14, 79));
    // Index 100 gets a smaller band, 8 wide and 40 high at y 31; index 101 gets the same band 14
    // pixels further right.
    EXPECT_EQ (strip.bandOf (100), juce::Rectangle<int> (16, 31, 8, 40));
    EXPECT_EQ (strip.bandOf (101), juce::Rectangle<int> (30, 31, 8, 40));
    for (int unknown : {-1, 15, 29, 45, 50, 99, 102})
        EXPECT_TRUE (strip.bandOf (unknown).isEmpty()) << unknown;

    strip.setValue (9, 127);
    strip.setValue (41, 1);
    strip.setValue (100, 127);
    EXPECT_EQ (strip.values[9], 127);
    EXPECT_EQ (strip.values[41], 1);
    EXPECT_EQ (strip.pitchValue, 127);

    juce::int8 before[45];
    std::copy (std::begin (strip.values), std::end (strip.values), before);
    // The 45-byte copy shows that an unknown index leaves the values array, pitchValue and
    // modValue untouched.
    strip.setValue (50, 99);
    EXPECT_TRUE (std::equal (std::begin (before), std::end (before), std::begin (strip.values)));
    EXPECT_EQ (strip.pitchValue, 127);
    EXPECT_EQ (strip.modValue, 0);
}

TEST (ChannelCntrClassTest, Snapshot)
{
    ChannelCntrClass strip (nullptr, 11);
    strip.setBounds (0, 0, 240, 79);
    strip.scale = 0.5f;
    for (int k = 0; k < 15; ++k)
        strip.setValue (k, k * 9);
    for (int k : {0, 3, 7, 11})
        strip.setValue (30 + k, 127);
    strip.setValue (101, 90);
    const auto image = snapshotOf (strip);
    saveTestImage (image, "channel_strip");
    // the mark under switch 3 (cell column 3, row 0)
    EXPECT_EQ (image.getPixelAt (121 + 2, 22).getARGB(), 0xff80d2ffu);
    EXPECT_NE (image.getPixelAt (121 + 2, 47).getARGB(), 0xff80d2ffu);
}
