/*
 * These tests build effect-chain images with makeChain and read them back through FxChainImage.
 * findEffectListStart finds the first marker. indexEffects lists the effects and returns the
 * offset where their list ends, and parameterBlockSize measures the block that starts there. The
 * last test corrupts counts and sizes to show that every read stays inside the image.
 */
#include "model/FxChainImage.h"
#include "support/ObjectImages.h"

#include <gtest/gtest.h>

namespace
{
// Wraps the test image in an ImageBytes view so that each check reads exactly c.size() bytes.
FxChainImage view (const ByteImage& c)
{
    return FxChainImage (ImageBytes (c.bytes.data(), c.size()));
}
} // namespace

TEST (FxChainImageTest, OneEffectAfterAMarkerAtThirtyEndsAt414)
{
    // With the marker at 30, the effect list begins at 30 + 350 = 380. One effect of 34 bytes ends
    // the list at 414.
    const auto c = makeChain (30, {13}, {"Time", "Mix"});
    juce::Array<FxEffectEntry> effects;
    EXPECT_EQ (view (c).findEffectListStart(), 30);
    const int end = view (c).indexEffects (effects);
    EXPECT_EQ (end, 414);
    ASSERT_EQ (effects.size(), 1);
    EXPECT_EQ (effects[0].offset, 380);
    EXPECT_EQ (effects[0].code, 1);
    EXPECT_EQ (effects[0].size, 34);
    EXPECT_EQ (c.bytes[414], 0x01);
    EXPECT_EQ (c.bytes[415], 0x02);
    // The parameter block here is 4 + 12 + 11 = 27 bytes.
    EXPECT_EQ (view (c).parameterBlockSize (end), 4 + 12 + 11);
}

TEST (FxChainImageTest, SeveralEffectsAndNoRecords)
{
    const auto c = makeChain (58, {0, 3, 20}, {});
    juce::Array<FxEffectEntry> effects;
    const int end = view (c).indexEffects (effects);
    ASSERT_EQ (effects.size(), 3);
    // The effects take 8, 14 and 48 bytes, so the second starts at 58 + 350 + 8 = 416 and the list
    // ends at 416 + 14 + 48 = 478.
    EXPECT_EQ (effects[1].offset, 58 + 350 + 8);
    EXPECT_EQ (effects[2].code, 3);
    EXPECT_EQ (end, 58 + 350 + 8 + 14 + 48);
    // With no records, the parameter block is just its 4-byte head.
    EXPECT_EQ (view (c).parameterBlockSize (end), 4);
}

TEST (FxChainImageTest, FirstMarkerWins)
{
    auto c = makeChain (46, {}, {});
    // Marker bytes written earlier, at 21 to 23, make the list start at 23 rather than at the
    // marker placed at 46.
    c.set (21, 0).set (22, 0).set (23, 0x14);
    EXPECT_EQ (view (c).findEffectListStart(), 23);
}

TEST (FxChainImageTest, NoChainOrNoMarker)
{
    // A 20-byte image has no list: the start is -1 and indexing returns 0 with no effects.
    ByteImage tiny;
    tiny.text ("Twenty bytes exactly");
    EXPECT_EQ (view (tiny).findEffectListStart(), -1);
    juce::Array<FxEffectEntry> effects;
    EXPECT_EQ (view (tiny).indexEffects (effects), 0);
    EXPECT_TRUE (effects.isEmpty());

    ByteImage noMarker;
    noMarker.text ("No marker here      ").padTo (500);
    // Without a marker, the start is -1, yet parameterBlockSize (0) still reports its 4-byte
    // minimum.
    EXPECT_EQ (view (noMarker).findEffectListStart(), -1);
    EXPECT_EQ (view (noMarker).parameterBlockSize (0), 4);
}

TEST (FxChainImageTest, EffectCountAndSizesBeyondTheChainStayInside)
{
    auto c = makeChain (30, {13}, {"Time"});
    // An effect count of 127 and a parameter size of 0x7fff both overstate what the image holds.
    // Only the one real effect is listed, and the end stays within the image.
    c.set (30 + 349, 127);     // claims 127 effects
    c.set16 (380 + 6, 0x7fff); // the first claims 65534 parameter bytes
    juce::Array<FxEffectEntry> effects;
    const int end = view (c).indexEffects (effects);
    EXPECT_EQ (effects.size(), 1);
    EXPECT_LE (end, (int)c.size());
    EXPECT_EQ (view (c).parameterBlockSize (end), 4);

    auto negative = makeChain (30, {13}, {});
    // A count byte with its high bit set is read as negative. No effects are listed, and the end
    // stays at the list start, 380.
    negative.set (30 + 349, 0x90); // negative count: no effects
    EXPECT_EQ (view (negative).indexEffects (effects), 380);
    EXPECT_TRUE (effects.isEmpty());

    // A record count that runs past the chain never measures past it.
    auto records = makeChain (30, {1}, {"Time"});
    const int e = view (records).indexEffects (effects);
    // A record count of 60000 after the list end is capped, so the block size becomes the rest of
    // the image.
    records.set16 ((size_t)e + 2, 60000);
    EXPECT_EQ (view (records).parameterBlockSize (e), (int)records.size() - e);
}
