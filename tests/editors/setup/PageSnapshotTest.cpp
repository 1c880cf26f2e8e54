/*
 * Renders each setup page, and a pair of assignment rows, into an image of a fixed size and
 * compares it with a stored reference PNG through checkSnapshot. The fixture builds one multi of
 * nine zones whose bytes differ from zone to zone, so that each zone page and mix column shows its
 * own values. It loads that multi into the processor's state before any test runs. Each test then
 * builds its page on that state, sizes it, loads a zone or columns and takes the snapshot.
 */
#include "SetupEditorTestSupport.h"
#include "editors/setup/Multi_Slider.h"
#include "editors/setup/Multi_Switch.h"
#include "editors/setup/Setp_Common.h"
#include "editors/setup/Setp_FX.h"
#include "editors/setup/Setp_Mix.h"
#include "editors/setup/Setp_Zone.h"
#include "support/Snapshot.h"

using namespace setuptest;

class SetupSnapshotTest : public AppDataTest
{
protected:
    SetupSnapshotTest()
    {
        // Zone i gets its index at byte 3 and a key range of 24 + 3i to 84 + 3i at bytes 18 and
        // 19, so zone 2 shows 30 to 90. Byte 2 is 1 for zone 1 and 2 for all the others. The byte
        // at p + 1 holds 12 + i, the byte the mix page's program row reads.
        const int p = riffOfBigZone() + 44;
        std::vector<ByteImage> zones;
        for (int i = 0; i < 9; ++i)
            zones.push_back (zoneWith (i, {{2, i == 1 ? 1 : 2},
                                           {3, i},
                                           {18, 24 + 3 * i},
                                           {19, 84 + 3 * i},
                                           {21, 0xff},
                                           {22, 0xf4 + i},
                                           {31, 10},
                                           {32, 110},
                                           {p, 0},
                                           {p + 1, 12 + i},
                                           {p + 11, 100},
                                           {p + 15, 64}}));
        auto setup = makeSetup (zones, 9);
        // Sixteen pairs of common bytes, from 103 and 135 in steps of two. The first of each pair
        // cycles 0, 10 .. 90 by i % 10 and the second runs 5i, from 0 to 75. The next statement
        // then overwrites byte 103, the loop's first value, with 0xff.
        for (int i = 0; i < 16; ++i)
            setup.set ((size_t)(103 + 2 * i), 10 * (i % 10)).set ((size_t)(135 + 2 * i), 5 * i);
        setup.set (102, 0xff).set (103, 0xff).set (46, 2).set (48, 5).set (54, 3);
        // This runs in the fixture's constructor, so every page built in a test reads this multi.
        loadMulti (state, setup);
    }

    QuessaAudioProcessor processor;
    // Members are initialised in declaration order, so this reference binds to a processor that is
    // already built.
    MidiCntrState& state = processor.state;
};

TEST_F (SetupSnapshotTest, ZonePage)
{
    Setp_Zone page (&state);
    page.setSize (840, 500);
    page.loadZone (2);
    checkSnapshot (page, 840, 500, "setup_zone_page.png");
}

TEST_F (SetupSnapshotTest, CommonPage)
{
    Setp_Common page (&state);
    page.setSize (840, 500);
    page.loadZone();
    checkSnapshot (page, 840, 500, "setup_common_page.png");
}

TEST_F (SetupSnapshotTest, MultiFxPage)
{
    Setp_FX page (&state);
    page.setSize (840, 500);
    page.loadZone();
    checkSnapshot (page, 840, 500, "setup_multi_fx_page.png");
}

TEST_F (SetupSnapshotTest, MixPage)
{
    Setp_Mix page (&state);
    page.setSize (840, 500);
    // The mix page fills one column per call, and only the first five of the nine zones are loaded
    // here. The status rule is applied once, after all the columns.
    for (int z = 0; z < 5; ++z)
        page.loadColumn (z);
    page.applyStatusRule();
    checkSnapshot (page, 840, 500, "setup_mix_page.png");
}

TEST_F (SetupSnapshotTest, AssignmentRows)
{
    juce::Component holder;
    holder.setSize (800, 180);
    // The last argument is the entry slot: slot 0 for the slider and slot 1 for the switch. Both
    // rows load zone 0.
    Multi_Slider slider (&state, "Pitch Up", 0);
    Multi_Switch sw (&state, "Switch 2", 1);
    slider.setBounds (0, 0, 800, 70);
    sw.setBounds (0, 72, 800, 108);
    holder.addAndMakeVisible (slider);
    holder.addAndMakeVisible (sw);
    slider.loadZone (0);
    sw.loadZone (0);
    checkSnapshot (holder, 800, 180, "setup_assignment_rows.png");
}
