/*
 * Snapshot tests render the common and FX pages, the full-size and small layer summary panels, and
 * single layer rows from program and layer images built with the support helpers. checkSnapshot
 * compares each rendering against a named snapshot. The last test renders a row twice, with keys
 * 0-127 and then a narrower zone, and checks that only the strip columns outside the zone change.
 */
#include "ProgramEditorTestSupport.h"
#include "editors/program/ButtonLayerClass.h"
#include "editors/program/ButtonLayerSm.h"
#include "editors/program/LayerSumCont.h"
#include "editors/program/LayerSumSm.h"
#include "editors/program/ProgComm_CommonCont.h"
#include "editors/program/ProgComm_FXCont.h"
#include "support/Snapshot.h"

using namespace programtest;

namespace
{
// The layer image sets the low key (byte 2), the high key (byte 3) and the level (byte 208), plus
// bit 0x20 of byte 7 when twoMaps is set and fixed values at bytes 143 and 139, before the name is
// written.
juce::MemoryBlock namedLayer (const std::string& name, int low, int high, int level, bool twoMaps)
{
    auto layer = layerWith ({{2, low}, {3, high}, {208, level}, {7, twoMaps ? 0x20 : 0}, {143, 3}, {139, 12}});
    setName (layer, name);
    return layer;
}
} // namespace

class PageSnapshotTest : public AppDataTest
{
protected:
    QuessaAudioProcessor processor;
    // This binds to the processor's state, which works only because processor is declared first
    // and so is built first.
    MidiCntrState& state = processor.state;
};

TEST_F (PageSnapshotTest, CommonPage)
{
    loadChannelProgram (state, 0,
                        programWith ({{62, 2}, {78, -12}, {63, 40}, {80, -6}, {83, 10}, {61, 0x0b}, {65, 1}}));
    ProgComm_CommonCont page (&state);
    page.setBounds (0, 0, 944, 106);
    page.loadChannel (0);
    checkSnapshot (page, 944, 106, "program_common_page");
}

TEST_F (PageSnapshotTest, FxPage)
{
    loadChannelProgram (state, 0,
                        programWith ({{108, 0x02}, {109, 0}, {110, 5}, {111, 0x85}, {112, 64}, {115, 1}, {122, 9}}));
    ProgComm_FXCont page (&state);
    page.setBounds (0, 0, 944, 106);
    page.loadChannel (0);
    checkSnapshot (page, 944, 106, "program_fx_page");
}

TEST_F (PageSnapshotTest, LayerPanels)
{
    LayerSumCont panel (&state);
    panel.setBounds (0, 0, 970, 350);
    panel.row (0).loadLayer (namedLayer ("Grand Piano L", 0, 127, 0, false), 0);
    panel.row (1).loadLayer (namedLayer ("LayerNameHere0123456", 36, 96, -12, true), 0);
    panel.row (2).loadLayer (namedLayer ("Strings Hi", 60, 72, -96, false), 0);
    panel.row (3).loadLayer (namedLayer ("Bass", 0, 47, 6, true), 0);
    checkSnapshot (panel, 970, 350, "program_layer_rows");

    LayerSumSm small (&state);
    small.setBounds (0, 0, 554, 160);
    small.row (0).loadLayer (namedLayer ("Grand Piano L", 0, 127, 0, false));
    small.row (1).loadLayer (namedLayer ("Strings Hi", 60, 72, -20, false));
    small.row (2).loadLayer (namedLayer ("Bass", 0, 47, 6, false));
    // The small panel is drawn with row 1 selected.
    small.selectedRow = 1;
    small.noSelection = false;
    checkSnapshot (small, 554, 160, "program_layer_rows_small");
}

namespace
{
/** The columns of a strip row whose pixels differ between two snapshots. */
std::vector<int> shadedColumns (const juce::Image& lit, const juce::Image& zoned, int left, int y)
{
    std::vector<int> out;
    // The 301 columns cover strip offsets 0 to 300, so the result lists offsets from left, not
    // image x values.
    for (int x = 0; x < 301; ++x)
        if (lit.getPixelAt (left + x, y) != zoned.getPixelAt (left + x, y))
            out.push_back (x);
    return out;
}

// These are the strip offsets in [0, 301) that fall outside [from, to), which are the columns
// expected to be shaded.
std::vector<int> outside (int from, int to)
{
    std::vector<int> out;
    for (int x = 0; x < 301; ++x)
        if (x < from || x >= to)
            out.push_back (x);
    return out;
}
} // namespace

TEST_F (PageSnapshotTest, TheStripIsShadedOutsideTheKeyZone)
{
    ButtonLayerClass row (&state, 0);
    row.setBounds (0, 0, 898, 46);
    // Keys 0 to 127 light the strip, giving the reference picture.
    row.loadLayer (namedLayer ("A", 0, 127, 0, false), 0);
    const auto lit = snapshotOf (row);
    row.loadLayer (namedLayer ("A", 36, 96, 0, false), 0);
    const auto zoned = snapshotOf (row);
    // keyStripPosition (36) = 84, keyStripPosition (97) = 227; the zone 0..127 lights the
    // strip up to keyStripPosition (128) = 299
    auto expected = outside (84, 227);
    // From 299 on, the strip is unlit in both pictures, so those columns never differ.
    expected.erase (std::remove_if (expected.begin(), expected.end(), [] (int x) { return x >= 299; }), expected.end());
    // The full row's strip starts at x 544 and is sampled on row y 27.
    EXPECT_EQ (shadedColumns (lit, zoned, 544, 27), expected);

    ButtonLayerSm small (&state, 0);
    small.setBounds (0, 0, 554, 32);
    small.loadLayer (namedLayer ("A", 0, 127, 0, false));
    const auto smallLit = snapshotOf (small);
    small.loadLayer (namedLayer ("A", 60, 72, 0, false));
    // Keys 60 to 72 keep columns 140 to 170 lit, and the same cut at 299 applies.
    auto smallExpected = outside (140, 171);
    smallExpected.erase (std::remove_if (smallExpected.begin(), smallExpected.end(), [] (int x) { return x >= 299; }),
                         smallExpected.end());
    // The small row's strip starts at x 242 and is sampled on row y 17.
    EXPECT_EQ (shadedColumns (smallLit, snapshotOf (small), 242, 17), smallExpected);
}
