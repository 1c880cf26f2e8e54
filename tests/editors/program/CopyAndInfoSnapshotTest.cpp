/*
 * Renders three program editor screens and compares them with stored snapshots: the FX edit frame,
 * the layer copy page before and after a source program and layer are chosen, and the virtual
 * parameter table. Each test fills the bank or channel data in state, opens the page for a
 * 1024x768 area and snapshots a height that matches where that page sits.
 */
#include "ProgramEditorTestSupport.h"
#include "editors/program/ButtonLayerSm.h"
#include "editors/program/FxEditClass.h"
#include "editors/program/LayerSumSm.h"
#include "editors/program/Prg_Copy.h"
#include "editors/program/VinfoPclass.h"
#include "editors/program/vptGrid.h"
#include "model/TaggedBankFile.h"
#include "support/Snapshot.h"
#include "widgets/QelGrid.h"

using namespace programtest;

class CopyAndInfoSnapshotTest : public AppDataTest
{
protected:
    QuessaAudioProcessor processor;
    MidiCntrState& state = processor.state;
};

TEST_F (CopyAndInfoSnapshotTest, FxEditFrame)
{
    FxEditClass frame (&state);
    frame.open (0, 3, 12, 1024, 768);
    // Opened for 768 rows, the frame takes 704 of them below the top band, as FxEditFrameTest's
    // bounds show.
    checkSnapshot (frame, 1024, 704, "program_fx_edit_frame");
}

TEST_F (CopyAndInfoSnapshotTest, LayerCopyPage)
{
    // An 18-layer program with 318-byte layers from byte 249. Each layer gets a 20-byte name at
    // +290, values 12 x (k % 5) and 60 + 12 x (k % 5) at +2 and +3, and -3k at +208. For k = 2 the
    // name starts at 1175 and the 20-character name fills it exactly.
    auto source = makeProgram (18, {}, {});
    const char* names[] = {"Grand Piano", "Soft Strings", "LayerNameHere0123456", "Warm Pad", "Bells"};
    for (int k = 0; k < 18; ++k)
    {
        const std::string name = std::string (names[k % 5]) + std::string (20, ' ');
        for (size_t i = 0; i < 20; ++i)
            source.set (249 + 318 * (size_t)k + 290 + i, name[i]);
        source.set (249 + 318 * (size_t)k + 2, 12 * (k % 5)).set (249 + 318 * (size_t)k + 3, 60 + 12 * (k % 5));
        source.set (249 + 318 * (size_t)k + 208, -3 * k);
    }
    std::vector<int> slots;
    // Forty bank slots, 1 to 40, each built from the same source.
    for (int s = 1; s <= 40; ++s)
        slots.push_back (s);
    state.objectStore.programBank->bankData.loadBytes (
        138, TaggedBankFile::build (138, slots,
                                    [&] (int s)
                                    {
                                        // Copies per slot so each gets its own "Source s" name in
                                        // bytes 0 to 19.
                                        auto p = source;
                                        const auto n = ("Source " + std::to_string (s) + std::string (20, ' '));
                                        for (size_t i = 0; i < 20; ++i)
                                            p.set (i, n[i]);
                                        return p.block();
                                    }));
    // Channel 0 holds a 4-layer program for the copy to land in.
    loadChannelProgram (state, 0, makeProgram (4, {}, {}).block());

    Prg_Copy page (&state, 0, 2);
    page.open (1024, 768);
    checkSnapshot (page, 1024, 744, "program_layer_copy_empty");

    page.list().selectById (3, true);
    // The pending messages are handled so the selection takes effect before the layer row is
    // pressed.
    page.list().dispatchPendingMessages();
    auto& row = page.layers().row (1);
    press (row, 100.0f, 10.0f);
    // Events queued by the row and the layer list are delivered in that order.
    deliver ({&row, &page.layers()});
    checkSnapshot (page, 1024, 744, "program_layer_copy");
}

TEST_F (CopyAndInfoSnapshotTest, VirtualParameterTable)
{
    std::vector<Assignment> assignments = {
        {0, 1, 64, 7}, {1, 2, -1, 1}, {4, 3, 100, 11}, {12, 4, 0, 127}, {13, 5, 5, 74}};
    std::vector<std::pair<uint32_t, std::string>> records = {
        {1, "Master Volume"}, {2, "Filter Cutoff"}, {3, "Insert Dry/Wet"}, {4, "Layer 8 Drive"}, {5, "Spare"}};
    loadChannelProgram (state, 1, makeProgram (1, records, assignments).block());
    auto& table = *state.objectStore.channelPrograms[1]->virtualParameters;
    table.programCount = (int)records.size();
    table.assignmentCount = (int)assignments.size();
    // One loop fills both records and assignments by the same index, so both lists must stay the
    // same length (five here).
    for (int i = 0; i < (int)assignments.size(); ++i)
    {
        table.programIds.set (i, (int)records[(size_t)i].first);
        table.programNames.set (i, records[(size_t)i].second);
        table.assignmentIds.set (i, assignments[(size_t)i].id);
        table.assignmentSubsystems.set (i, assignments[(size_t)i].subsystem);
        table.assignmentValues.set (i, assignments[(size_t)i].value);
        table.assignmentControllers.set (i, assignments[(size_t)i].controller);
    }

    VinfoPclass page (&state);
    page.open (1, 1024, 768);
    press (page.grid(), 670.0f, 50.0f);
    // The press events are cleared so only the render is checked.
    page.grid().events.clear();
    checkSnapshot (page, 1024, 704, "program_virtual_parameter_table");
}
