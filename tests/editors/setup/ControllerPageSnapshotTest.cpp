/*
 * Renders each setup controller page on zone 0 of a crafted multi and compares it with a stored
 * snapshot at 840 by 500. The constructor builds the same multi for every test. It marks all of
 * zone 0's controllers and switches non-empty, writes an active riff at the offset that makeZone
 * reports, and sets common bytes. After loading the multi, it edits zone 0's entries in the edit
 * multi so the pages show destinations, off values and per-key velocities. Each test builds one
 * page, loads zone 0 (the ribbon page through reload) and checks its picture.
 */
#include "SetupEditorTestSupport.h"
#include "editors/setup/Setp_KeyTrig.h"
#include "editors/setup/Setp_Knobs.h"
#include "editors/setup/Setp_Pads.h"
#include "editors/setup/Setp_PedalSW.h"
#include "editors/setup/Setp_Ribbon.h"
#include "editors/setup/Setp_Riff.h"
#include "editors/setup/Setp_Switches.h"
#include "editors/setup/Setp_Wheel.h"
#include "support/Snapshot.h"

using namespace setuptest;

class ControllerPageSnapshotTest : public AppDataTest
{
protected:
    ControllerPageSnapshotTest()
    {
        auto shape = bigZone (0);
        // 25 controllers and 46 switches are marked as not empty, so every row of the pages is
        // drawn filled.
        shape.controllersEmpty.assign (25, false);
        shape.switchesEmpty.assign (46, false);
        ZoneExpect where;
        // makeZone reports the zone's offsets in where, and the riff bytes below are placed
        // relative to where.riff.
        auto zone = makeZone (shape, &where);
        // an active riff: song 3, trigger C2..C5, release D2..D4, root C3, fixed tempo 96.00
        const std::pair<int, int> riff[] = {{1, 1},  {2, 0},  {3, 0},     {4, 0},     {5, 3},     {6, 1},
                                            {7, 1},  {9, 48}, {10, 36},   {11, 72},   {12, 38},   {13, 62},
                                            {16, 2}, {17, 1}, {18, 0x25}, {19, 0x80}, {22, 0xff}, {32, 100}};
        for (auto [at, v] : riff)
            zone.set (where.riff + (size_t)at, v);
        auto setup = makeSetup ({zone, makeZone (bigZone (1))});
        setup.set (38, 1).set (26, 1).set (27, 1).set (28, 64).set (32, 10).set (36, 100);
        loadMulti (state, setup);

        // The edits go into the edit multi loaded above, which the pages read. As indexed here,
        // entries take 10 slots per controller and long entries take 100.
        auto& z = *state.objectStore.editMulti->zones[0];
        z.setEntryValue (0 * 10 + 0, 12);  // pitch up: a destination
        z.setEntryValue (1 * 10 + 7, -1);  // pitch down: off
        z.setEntryValue (12 * 10 + 0, 40); // ribbon sector 2
        for (int slot : {5, 17, 1, 3})
            z.setLongEntryValue (slot * 100 + 7, 0);
        z.setLongEntryValue (4 * 100 + 7, -1);
        z.setLongEntryValue (18 * 100 + 7, 1); // key 1: notes with per-key velocities
        z.setLongEntryValue (18 * 100 + 18, -1);
        z.setLongEntryValue (19 * 100 + 7, 0);
        z.setLongEntryValue (20 * 100 + 7, -1);
    }

    void check (juce::Component& c, const char* name)
    {
        // The component is sized to the snapshot's own size before it is drawn.
        c.setSize (840, 500);
        checkSnapshot (c, 840, 500, name);
    }

    // The state is a reference into the processor, so the processor must be declared first to be
    // built before the reference binds.
    QuessaAudioProcessor processor;
    MidiCntrState& state = processor.state;
};

TEST_F (ControllerPageSnapshotTest, WheelPage)
{
    Setp_Wheel page (&state);
    page.loadZone (0);
    check (page, "setup_wheel_page.png");
}

TEST_F (ControllerPageSnapshotTest, KnobPage)
{
    Setp_Knobs page (&state);
    page.loadZone (0);
    check (page, "setup_knob_page.png");
}

TEST_F (ControllerPageSnapshotTest, PedalSwitchPage)
{
    Setp_PedalSW page (&state);
    page.loadZone (0);
    check (page, "setup_pedal_switch_page.png");
}

TEST_F (ControllerPageSnapshotTest, SwitchPage)
{
    Setp_Switches page (&state);
    page.loadZone (0);
    check (page, "setup_switch_page.png");
}

TEST_F (ControllerPageSnapshotTest, PadsPage)
{
    Setp_Pads page (&state);
    page.loadZone (0);
    check (page, "setup_pads_page.png");
}

TEST_F (ControllerPageSnapshotTest, KeyTriggerPage)
{
    Setp_KeyTrig page (&state);
    page.loadZone (0);
    check (page, "setup_key_trigger_page.png");
}

TEST_F (ControllerPageSnapshotTest, RibbonPage)
{
    Setp_Ribbon page (&state);
    page.reload();
    check (page, "setup_ribbon_page.png");
}

TEST_F (ControllerPageSnapshotTest, RiffPage)
{
    Setp_Riff page (&state);
    page.loadZone (0);
    check (page, "setup_riff_page.png");
}
