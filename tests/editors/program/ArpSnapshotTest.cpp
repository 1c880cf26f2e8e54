/*
 * Renders the arpeggiator edit page at 1024x684 in four states and compares each render with a
 * stored snapshot of the given name. The fixture's build writes the arpeggiator context and a
 * target of 0 into the processor's state, then creates a fresh Edit_Arp and sizes both the page
 * and its panel. check snapshots whatever page currently holds, so every test calls build before
 * check. Each test loads arpeggiator bytes or bank contents before rendering, and the step test
 * re-renders after expanding a row.
 */
#include "ArpTestSupport.h"
#include "editors/program/APC_Container.h"
#include "editors/program/ArpPGrid.h"
#include "editors/program/Arp_Cont.h"
#include "editors/program/Edit_Arp.h"
#include "editors/program/SeqArp_Cont.h"
#include "model/TaggedBankFile.h"
#include "support/Snapshot.h"

using namespace programtest;
using namespace arptest;

class ArpSnapshotTest : public AppDataTest
{
protected:
    QuessaAudioProcessor processor;
    // A reference into processor, so it must stay declared after processor for the member to exist
    // when the reference binds.
    MidiCntrState& state = processor.state;

    // Each call replaces any earlier page; the context is narrowed to one byte.
    Edit_Arp& build (int context)
    {
        state.arpContext = (juce::uint8)context;
        state.arpTarget = 0;
        page = std::make_unique<Edit_Arp> (&state);
        page->setBounds (0, 0, 1024, 684);
        // The panel is sized separately because sizing the page alone is not relied on to lay out
        // the panel.
        page->panel->setBounds (0, 0, 1024, 684);
        return *page;
    }

    // Dereferences page, so build must run first.
    void check (const char* name) { checkSnapshot (*page, 1024, 684, name); }

    std::unique_ptr<Edit_Arp> page;
};

TEST_F (ArpSnapshotTest, OffLayout)
{
    // Offset 41 after the 4-byte header is the byte the layouts differ in: 0xff here, 0 in the
    // classic block, and 1 as stepBlock writes it.
    build (1).panel->loadArpData (arpBlock ({{41, 0xff}}));
    check ("arp_off");
}

TEST_F (ArpSnapshotTest, ClassicLayout)
{
    build (1).panel->loadArpData (arpBlock ({{4, 36},
                                             {5, 96},
                                             {6, 1},
                                             {7, 1},
                                             {8, 2},
                                             {13, 24},
                                             {15, 80},
                                             {16, 0x2e},
                                             {17, 0xf4},
                                             {18, 5},
                                             {19, 100},
                                             {21, 12},
                                             {22, 24},
                                             {23, 1},
                                             {26, 0},
                                             {37, 0},
                                             {41, 0}}));
    check ("arp_classic");
}

TEST_F (ArpSnapshotTest, StepSequencerLayout)
{
    // Twenty steps of varied values. Notes cycle from -36 to 48 in steps of 12 (i = 3 gives 0).
    // Velocities alternate, for example i = 0 gives 100 and i = 1 gives -37. Beats cycle through
    // 4, 8, 16 and 64.
    std::vector<int> notes, velocities, durations, beats;
    for (int i = 0; i < 20; ++i)
    {
        notes.push_back ((i % 8) * 12 - 36);
        velocities.push_back (i % 2 == 0 ? 100 - 4 * i : -40 + 3 * i);
        durations.push_back (20 + 4 * i);
        beats.push_back (i % 4 == 0 ? 4 : i % 4 == 1 ? 8 : i % 4 == 2 ? 16 : 64);
    }
    auto block = stepBlock (20, notes, velocities, durations, beats);
    // The 4 + skips the header; these offsets are not among the ones stepBlock writes, so they are
    // set by hand.
    static_cast<juce::uint8*> (block.getData())[4 + 16] = 0x2e;
    static_cast<juce::uint8*> (block.getData())[4 + 6] = 1;
    static_cast<juce::uint8*> (block.getData())[4 + 4] = 48;
    static_cast<juce::uint8*> (block.getData())[4 + 5] = 84;
    build (1).panel->loadArpData (block);
    check ("arp_step_sequencer");

    // Same page, re-rendered with the duration row expanded instead of the default one.
    page->panel->stepContainer->expandRow (SeqArp_Cont::durationCode);
    check ("arp_step_sequencer_duration");
}

TEST_F (ArpSnapshotTest, PresetChooser)
{
    std::vector<int> slots;
    std::map<int, juce::MemoryBlock> payloads;
    const char* names[] = {"Up Down", "Broken Chords", "Bass Walk", "Trance Gate", "Random Sparkle"};
    for (int i = 0; i < 20; ++i)
    {
        // A zeroed 100-byte record whose first 20 bytes hold the space-padded name, for example
        // "Broken Chords 7" for i = 6. Byte 61 is 1 for every third preset, and byte 71 is 8 + i.
        juce::MemoryBlock b (100, true);
        auto* p = static_cast<juce::uint8*> (b.getData());
        juce::String name = juce::String (names[i % 5]) + " " + juce::String (i + 1);
        for (int c = 0; c < 20; ++c)
            p[c] = (juce::uint8) (c < name.length() ? name[c] : ' ');
        p[61] = (juce::uint8) (i % 3 == 0 ? 1 : 0);
        p[71] = (juce::uint8) (8 + i);
        // Sparse slots 3, 10, 17 up to 136 test a bank with gaps.
        slots.push_back (3 + i * 7);
        payloads[3 + i * 7] = b;
    }
    // The bank is filled before build so the chooser lists these presets when it opens.
    state.objectStore.arpBank.bankData.loadBytes (
        168, TaggedBankFile::build (168, slots, [&] (int s) { return payloads[s]; }));
    build (1);
    page->openChooser();
    // The selection is set directly on the list, without a click.
    page->chooser->list().selectedRow = 2;
    check ("arp_preset_chooser");
}
