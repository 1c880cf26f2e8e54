// The setup editor's frame against the simulated VX7: zone choice, page switches, the requests
// it sends, the instrument's replies as they come back, zone delete and duplicate with their
// boxes, waits and progress overlay.
#include "editors/setup/SetupEdit.h"

#include "SetupEditorTestSupport.h"
#include "editors/program/Arp_Cont.h"
#include "editors/program/Edit_Arp.h"
#include "editors/setup/Setp_Common.h"
#include "editors/setup/Setp_FX.h"
#include "editors/setup/Setp_Knobs.h"
#include "editors/setup/Setp_Mix.h"
#include "editors/setup/Setp_Wheel.h"
#include "editors/setup/Setp_Zone.h"
#include "link/MidiPortManager.h"
#include "model/SetupImage.h"
#include "support/MessagePump.h"
#include "support/Snapshot.h"
#include "widgets/LCD_Comp.h"
#include "widgets/progBarSM.h"

using namespace setuptest;

namespace
{
using SetupEditBytes = LoopbackMidiPorts::Bytes;

// Builds the 13-byte SysEx request, with the part at byte 9 and the zone at byte 10. The constants
// below use part 0 for the name, 1 for common, 2 for a zone, 5 for a zone's part 5 and 0x33 for
// the whole multi.
SetupEditBytes setupEditRequest (int part, int zone)
{
    return {0xf0, 0x07, 0x46, 0x08, 0x00, 0x0b, 0x00, 0x00, 0x00, (std::uint8_t)part, (std::uint8_t)zone, 0x00, 0xf7};
}
const SetupEditBytes setupEditName = setupEditRequest (0, 0);
const SetupEditBytes setupEditCommon = setupEditRequest (1, 0);
SetupEditBytes setupEditZone (int z)
{
    return setupEditRequest (2, z);
}
SetupEditBytes setupEditPart5 (int z)
{
    return setupEditRequest (5, z);
}
const SetupEditBytes setupEditWhole = setupEditRequest (0x33, 0);
// Differs from the other requests by 0x04 at byte 5 where they have 0x0b. On the COMMON page a
// zone choice sends it after the name.
const SetupEditBytes setupEditMaster{0xf0, 0x07, 0x46, 0x08, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf7};

// The four requests a zone choice on the ZONE page sends, in this order.
std::vector<SetupEditBytes> setupEditZoneRequests (int z)
{
    return {setupEditZone (z), setupEditPart5 (z), setupEditCommon, setupEditWhole};
}

// Nine control-change messages with status 0xb0: controller 115 first, then 111 to 114 and 116 to
// 119. The command (10 for delete and 9 for duplicate in these tests) goes at 112 and the zone
// index at 114.
std::vector<SetupEditBytes> setupEditZoneCommand (int command, int zone)
{
    return {{0xb0, 115, 4},
            {0xb0, 111, 0},
            {0xb0, 112, (std::uint8_t)command},
            {0xb0, 113, 64},
            {0xb0, 114, (std::uint8_t)zone},
            {0xb0, 116, 64},
            {0xb0, 117, 0},
            {0xb0, 118, 64},
            {0xb0, 119, 0}};
}
} // namespace

class SetupEditTest : public AppDataTest
{
protected:
    // Opens the first loopback output and the first input, binds the input to the state, and hands
    // the manager to the state.
    SetupEditTest()
    {
        manager.refreshDeviceList (true);
        manager.refreshDeviceList (false);
        manager.openDevice (false, 0);
        manager.openDevice (true, 0, &state);
        state.portManager = &manager;
        // The simulated instrument is on-line: the editor waits for its replies.
        state.targetFound = 1;
    }

    ~SetupEditTest() override
    {
        // The editor is destroyed first. Only then must the simulator be idle with no unexpected
        // message, and only then is the input closed and the manager unhooked from the state.
        editor.reset();
        EXPECT_TRUE (sim.waitUntilIdle());
        EXPECT_TRUE (sim.unexpected().empty());
        manager.closeDevice (true, manager.inputIndex);
        state.portManager = nullptr;
    }

    /** A multi of count zones, each with its own key range and program, in the multi being
        edited and in the instrument's edit buffer alike. */
    void loadZones (int count, std::vector<std::array<int, 4>> zone0Riff = {})
    {
        // Zone i gets its index at byte 3 and a key range of 20 + i to 90 + i. The byte at p + 1
        // holds 10 + i, which the MIX page's program row reads back.
        const int p = riffOfBigZone() + 44;
        std::vector<ByteImage> zones;
        std::vector<SetupEditBytes> simZones;
        for (int i = 0; i < count; ++i)
        {
            zones.push_back (zoneWith (i, {{2, 2}, {3, i}, {18, 20 + i}, {19, 90 + i}, {p, 0}, {p + 1, 10 + i}}));
            // A riff list replaces zone 0 with a big zone shape that carries those entries, so
            // that zone drops the bytes set above.
            if (i == 0 && ! zone0Riff.empty())
            {
                auto shape = bigZone (0);
                shape.riffEntries = zone0Riff;
                zones.back() = makeZone (shape);
            }
            simZones.push_back (zones.back().bytes);
        }
        const auto setup = makeSetup (zones);
        loadMulti (state, setup);
        // The simulator gets the setup's first 462 bytes as its common part plus each zone's
        // bytes, so its edit buffer starts equal to the multi being edited.
        sim.setEditMulti (SetupEditBytes (setup.bytes.begin(), setup.bytes.begin() + 462), simZones);
    }

    void open (int zones)
    {
        loadZones (zones);
        editor = std::make_unique<SetupEdit> (&state);
        editor->showAt (1, 0, 64, 1024, 704);
        settle();
        sent();
    }

    /** Runs the message loop until the exchange with the instrument has gone quiet. */
    void settle (int rounds = 3)
    {
        // Stops after three rounds in a row that send no new bytes, or after 100 rounds. A round
        // waits for the simulator and for delivery, then runs the message loop for 30 ms. Any new
        // bytes reset the quiet count to 0.
        for (int quiet = 0, all = 0; quiet < rounds && all < 100; ++all)
        {
            const auto before = ports.capturedBytes().size();
            EXPECT_TRUE (sim.waitUntilIdle());
            EXPECT_TRUE (ports.waitUntilDelivered());
            pumpFor (30);
            quiet = ports.capturedBytes().size() == before ? quiet + 1 : 0;
        }
    }

    /** Runs the message loop (timers included) until the condition holds. */
    bool runUntil (const std::function<bool()>& condition, int timeoutMs = 8000)
    {
        // Each poll first gives the simulator up to 100 ms to go idle, so its replies are in
        // before the condition is tested.
        return pumpUntil (
            [&]
            {
                sim.waitUntilIdle (100);
                return condition();
            },
            timeoutMs);
    }

    /** What went out since the last call, in order. */
    std::vector<SetupEditBytes> sent()
    {
        // Clearing the capture means each call returns only what followed the previous call. Many
        // tests call it just to discard traffic.
        auto bytes = ports.capturedBytes();
        ports.clearCaptured();
        return bytes;
    }

    /** The SysEx messages among them. */
    static std::vector<SetupEditBytes> sysexOf (const std::vector<SetupEditBytes>& all)
    {
        std::vector<SetupEditBytes> out;
        for (const auto& m : all)
            if (! m.empty() && m[0] == 0xf0)
                out.push_back (m);
        return out;
    }

    /** The zone data requests among them, by zone. */
    static std::vector<int> zoneRequestsOf (const std::vector<SetupEditBytes>& all)
    {
        std::vector<int> out;
        // A zone data request is 13 bytes long, with 0x0b at byte 5 and part 2 at byte 9. Byte 10
        // is its zone.
        for (const auto& m : all)
            if (m.size() == 13 && m[0] == 0xf0 && m[5] == 0x0b && m[9] == 2)
                out.push_back (m[10]);
        return out;
    }

    static bool contains (const std::vector<SetupEditBytes>& all, const std::vector<SetupEditBytes>& run)
    {
        // True when run appears as consecutive messages anywhere in all.
        return std::search (all.begin(), all.end(), run.begin(), run.end()) != all.end();
    }

    SetupEditBytes zoneBytes (int zone)
    {
        auto& multi = *state.objectStore.editMulti;
        const juce::ScopedLock sl (multi.getStoreLock());
        const auto& image = multi.zones[zone]->image;
        const auto* b = static_cast<const std::uint8_t*> (image.getData());
        return SetupEditBytes (b, b + image.getSize());
    }

    int countByte()
    {
        auto& multi = *state.objectStore.editMulti;
        const juce::ScopedLock sl (multi.getStoreLock());
        // The raw count byte, which can exceed the count the editor works with (a byte of 20 still
        // gives 16 zones).
        return (juce::uint8)multi.common->image[SetupImage::zoneCountByte];
    }

    // Calls the editor's handler directly with the button's id, as a click would.
    void press (QelBut& button) { editor->buttonClicked (&button, button.buttonId); }
    /** OK or CANCEL of the open message box. */
    void answer (bool ok)
    {
        // An open message box is required.
        auto& box = *editor->messageBox;
        auto& b = ok ? box.okButton : box.cancelButton;
        box.buttonClicked (&b, b.buttonId);
    }
    void command (int which) { press (*editor->commandButtons[which]); }
    void tab (int pageId)
    {
        for (auto* t : editor->tabs)
            if (t->buttonId == pageId)
                return press (*t);
        // Reached only when no tab carries pageId.
        FAIL() << "no tab " << pageId;
    }

    std::vector<bool> zoneButtonsShown() const
    {
        std::vector<bool> out;
        for (auto* b : editor->zoneButtons)
            out.push_back (b->isVisible());
        return out;
    }

    LoopbackMidiPorts ports;
    // Declaration order matters: the simulator and the manager are built on ports, which must
    // exist first. The editor, declared last, is destroyed first.
    SimulatedVx7 sim{ports};
    MidiPortManager manager{ports};
    QuessaAudioProcessor processor;
    MidiCntrState& state = processor.state;
    std::unique_ptr<SetupEdit> editor;
};

TEST_F (SetupEditTest, BuildsOnTheZonePageAndShowsTheMultisZones)
{
    loadZones (5);
    editor = std::make_unique<SetupEdit> (&state);
    // Building the editor, before showAt, already sends zone 0's four requests.
    EXPECT_EQ (sysexOf (sent()), setupEditZoneRequests (0));
    ASSERT_NE (editor->zonePage, nullptr);
    EXPECT_EQ (editor->zonePage->getBounds(), juce::Rectangle<int> (110, 160, 840, 500));
    EXPECT_FALSE (editor->commandButtons[SetupEdit::duplicateButton]->isVisible());
    EXPECT_FALSE (editor->commandButtons[SetupEdit::deleteZoneButton]->isVisible());

    // The last four arguments are the editor's bounds. Showing sets the screen code to 114, which
    // later appears as the group of its command words.
    editor->showAt (7, 0, 64, 1024, 704);
    EXPECT_EQ (state.screenCode, 114);
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 64, 1024, 704));
    EXPECT_EQ (editor->commandButtons[SetupEdit::exitButton]->getBounds(), juce::Rectangle<int> (944, 658, 60, 36));
    EXPECT_EQ (editor->nameDisplay->getBounds(), juce::Rectangle<int> (294, 14, 212, 104));
    EXPECT_EQ (editor->nameDisplay->name.trimEnd(), "Stage Split");
    // Showing sends zone 0's requests again, then a second whole-multi request.
    auto out = setupEditZoneRequests (0);
    out.push_back (setupEditWhole);
    EXPECT_EQ (sysexOf (sent()), out);
    EXPECT_EQ (zoneButtonsShown(), (std::vector<bool>{true, true, true, true, true}));
    EXPECT_TRUE (editor->zoneButtons[0]->lit);
    settle();
}

TEST_F (SetupEditTest, TheInstrumentsNameAndCommonBlockRepliesReachTheMulti)
{
    open (5);
    // Only the simulator's copy changes. The name and the two bytes reach the multi through the
    // replies to the two tab switches.
    auto common = sim.editMultiCommon();
    const std::string name = "Night Layers        ";
    std::copy (name.begin(), name.end(), common.begin());
    common[60] = 0x42;  // a byte of the name reply's packed part (23-67)
    common[300] = 0x99; // a byte of the common reply (68-461)
    sim.setEditMulti (common, sim.editMultiZones());

    tab (SetupEdit::commonPageId);
    tab (SetupEdit::fxPageId);
    settle();
    auto& multi = *state.objectStore.editMulti;
    EXPECT_EQ (multi.common->getName().trimEnd(), "Night Layers");
    const juce::ScopedLock sl (multi.getStoreLock());
    EXPECT_EQ ((juce::uint8)multi.common->image[60], 0x42);
    EXPECT_EQ ((juce::uint8)multi.common->image[300], 0x99);
    // The zone count byte is still 5 after the common reply.
    EXPECT_EQ ((juce::uint8)multi.common->image[SetupImage::zoneCountByte], 5);
}

TEST_F (SetupEditTest, AZonesPart5SetsTheSinglePadCell)
{
    open (5);
    sim.setZoneSinglePad (2, 1);
    sim.setZoneSinglePad (3, 0xff); // read as -1, below the cell's range
    // Choosing a zone sends its part 5 request, and the reply sets the single pad cell.
    press (*editor->zoneButtons[2]);
    settle();
    EXPECT_EQ (editor->zonePage->cell (Setp_Zone::singlePad).value, 1);
    press (*editor->zoneButtons[3]);
    settle();
    EXPECT_EQ (editor->zonePage->cell (Setp_Zone::singlePad).value, 0);
}

TEST_F (SetupEditTest, ShowsAZoneButtonForEachZoneItReaches)
{
    // There are at most five zone buttons: three zones show three, and five or eight zones show
    // all five.
    for (auto [zones, shown] : {std::pair<int, std::vector<bool>>{3, {true, true, true, false, false}},
                                {5, {true, true, true, true, true}},
                                {8, {true, true, true, true, true}}})
    {
        open (zones);
        EXPECT_EQ (zoneButtonsShown(), shown) << zones << " zones";
        press (*editor->zoneButtons[4]);
        // Pressing button 4 through the handler, even while it is hidden, makes the last zone
        // current when there are fewer than five.
        EXPECT_EQ (editor->currentZone, std::min (4, zones - 1));
        settle();
        // Each round builds a new editor on a freshly loaded multi.
        editor.reset();
    }
}

TEST_F (SetupEditTest, SwitchingZonesAndPagesSendsEachPagesRequests)
{
    open (5);

    // A zone button: the zone's requests, and the zone page shows the zone once it arrives.
    press (*editor->zoneButtons[2]);
    EXPECT_EQ (sysexOf (sent()), setupEditZoneRequests (2));
    EXPECT_TRUE (editor->zoneButtons[2]->lit);
    EXPECT_FALSE (editor->zoneButtons[0]->lit);
    settle();
    // Zone 2's key range, 22 to 92, shows only after settle has let the replies arrive.
    EXPECT_EQ (editor->zonePage->zone, 2);
    EXPECT_EQ (editor->zonePage->cell (Setp_Zone::keyZoneLow).value, 22);
    EXPECT_EQ (editor->zonePage->cell (Setp_Zone::keyZoneHigh).value, 92);
    sent();

    // COMMON: the name and zone 0, never the current zone; a zone choice there: name and master.
    tab (SetupEdit::commonPageId);
    // tabs[2] is the COMMON tab.
    EXPECT_TRUE (editor->tabs[2]->lit);
    EXPECT_EQ (sysexOf (sent()), (std::vector<SetupEditBytes>{setupEditName, setupEditZone (0)}));
    ASSERT_NE (editor->commonPage, nullptr);
    // Opening COMMON destroys the zone page. Only the open page exists.
    EXPECT_EQ (editor->zonePage, nullptr);
    settle();
    sent();
    press (*editor->zoneButtons[1]);
    // On COMMON a zone button sends the name and master requests, not the zone's four.
    EXPECT_EQ (sysexOf (sent()), (std::vector<SetupEditBytes>{setupEditName, setupEditMaster}));
    settle();
    sent();

    // MULTI FX: the common block.
    tab (SetupEdit::fxPageId);
    EXPECT_EQ (sysexOf (sent()), (std::vector<SetupEditBytes>{setupEditCommon}));
    ASSERT_NE (editor->fxPage, nullptr);
    settle();
    EXPECT_EQ (editor->openPageId, SetupEdit::fxPageId);
    // While MULTI FX is open, EXIT is kept always on top.
    EXPECT_TRUE (editor->commandButtons[SetupEdit::exitButton]->isAlwaysOnTop());

    // WHEEL and the other controller pages: the current zone's data.
    sent();
    tab (SetupEdit::wheelPageId);
    // The wheel page asks only for the current zone, 1, chosen on COMMON, and is placed like the
    // zone page.
    EXPECT_EQ (sysexOf (sent()), (std::vector<SetupEditBytes>{setupEditZone (1)}));
    ASSERT_NE (editor->wheelPage, nullptr);
    EXPECT_EQ (editor->fxPage, nullptr);
    EXPECT_EQ (editor->wheelPage->getBounds(), juce::Rectangle<int> (110, 160, 840, 500));
    settle();
    EXPECT_EQ (editor->wheelPage->zone, 1);
    sent();
    press (*editor->zoneButtons[3]);
    EXPECT_EQ (sysexOf (sent()), setupEditZoneRequests (3));
    // The wheel page takes zone 3 as soon as the button is pressed, before any reply.
    EXPECT_EQ (editor->wheelPage->zone, 3);
    settle();

    // The ribbon page (no tab opens it) keeps to zone 0: another zone sends nothing.
    sent();
    // showPage opens a page by id without a tab. The ribbon page asks only for the name.
    editor->showPage (editor->currentZone, SetupEdit::ribbonPageId);
    EXPECT_EQ (sysexOf (sent()), (std::vector<SetupEditBytes>{setupEditName}));
    settle();
    sent();
    press (*editor->zoneButtons[2]);
    // While the ribbon page is open, choosing zone 2 sends nothing and choosing zone 0 repeats the
    // name request.
    EXPECT_TRUE (sent().empty());
    press (*editor->zoneButtons[0]);
    EXPECT_EQ (sysexOf (sent()), (std::vector<SetupEditBytes>{setupEditName}));
    settle();

    // Ids 7, 10 and 16 open no page.
    editor->showPage (0, 7);
    EXPECT_EQ (editor->openPage(), nullptr);
    // openPageId still records 7, though openPage() is null.
    EXPECT_EQ (editor->openPageId, 7);

    tab (SetupEdit::zonePageId);
    settle();
    // Back on ZONE, the page shows zone 0, the zone chosen last.
    EXPECT_EQ (editor->zonePage->zone, 0);
}

TEST_F (SetupEditTest, TheMixPageAsksForEveryZoneOneByOneBehindTheOverlay)
{
    open (5);
    tab (SetupEdit::mixPageId);
    // Opening MIX raises an overlay with one segment per zone and sets waiting. At first only zone
    // 0's requests go out.
    ASSERT_NE (editor->progressOverlay, nullptr);
    EXPECT_EQ (editor->progressOverlay->segments, 5);
    EXPECT_TRUE (editor->waiting);
    EXPECT_EQ (sysexOf (sent()), setupEditZoneRequests (0));

    ASSERT_TRUE (runUntil ([&] { return editor->progressOverlay == nullptr; }));
    settle();
    // The rest of the zones are asked for one at a time, 1 to 4, before the overlay closes and
    // waiting clears.
    EXPECT_EQ (zoneRequestsOf (sent()), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE (editor->waiting);
    // Each column's program row reads 10 + z from the byte at p + 1.
    for (int z = 0; z < 5; ++z)
        EXPECT_EQ (editor->mixPage->control (Setp_Mix::programRow, z).value, 10 + z);
}

TEST_F (SetupEditTest, TheMixPageOpenedOnALaterZoneRefreshesEveryZoneOnce)
{
    open (5);
    press (*editor->zoneButtons[2]);
    settle();
    sent();
    tab (SetupEdit::mixPageId);
    ASSERT_TRUE (runUntil ([&] { return editor->progressOverlay == nullptr; }));
    settle();
    // Opened from zone 2, the pass runs 2, 3, 4, then wraps to 0 and 1, so each zone is asked for
    // once.
    EXPECT_EQ (zoneRequestsOf (sent()), (std::vector<int>{2, 3, 4, 0, 1}));
}

TEST_F (SetupEditTest, OnlyTheZoneTheOverlayWaitsForAdvancesIt)
{
    open (5);
    // The instrument's answer to the overlay's first request waits until the check is done.
    sim.holdReplies();
    tab (SetupEdit::mixPageId);
    // Zone 3's data arriving out of turn (the instrument announcing a zone of its own) is not
    // zone 0: the overlay stays where it is and asks for nothing.
    editor->progressStart = 0;
    // Feeds zone 3's own bytes into the multi and dispatches the notification at once, while the
    // replies to the overlay are held.
    state.objectStore.editMulti->setZoneData (juce::MemoryBlock (zoneBytes (3).data(), zoneBytes (3).size()), 3);
    state.objectStore.editMulti->dispatchPendingMessages();
    ASSERT_NE (editor->progressOverlay, nullptr);
    // No segment is lit, so the zone 3 notification did not advance the overlay.
    EXPECT_EQ (editor->progressOverlay->litCount, 0);
    sim.releaseHeldReplies();
    ASSERT_TRUE (runUntil ([&] { return editor->progressOverlay == nullptr; }));
    settle();
}

TEST_F (SetupEditTest, DeletingAZoneMirrorsItAndRefreshesEveryZoneFromIt)
{
    open (6);
    press (*editor->zoneButtons[1]);
    settle();
    sent();
    // Keeps the simulator's zones from before the delete, to compare afterwards.
    const auto before = sim.editMultiZones();

    command (SetupEdit::deleteZoneButton);
    ASSERT_NE (editor->messageBox, nullptr);
    // The box numbers zones from 1, so current index 1 is Zone 2.
    EXPECT_EQ (editor->messageBox->text, "Delete Zone 2 ?");
    EXPECT_EQ (editor->messageBox->boxId, 27);
    EXPECT_TRUE (sent().empty());

    answer (true);
    EXPECT_EQ (editor->messageBox->text, "Deleting...");
    EXPECT_FALSE (editor->messageBox->okButton.isVisible());
    // OK turns the box into a progress message without an OK button and sends command 10 for zone
    // index 1.
    EXPECT_EQ (sent(), setupEditZoneCommand (10, 1));

    // The message loop runs the 1200 ms wait; then the mirror, the name and zone 1, and the
    // overlay with a segment for each zone from the current one on.
    settle();
    // Holding the replies keeps the overlay open so its segments can be checked.
    sim.holdReplies();
    sent();
    ASSERT_TRUE (runUntil ([&] { return editor->messageBox == nullptr; }));
    EXPECT_EQ (countByte(), 5);
    EXPECT_EQ (zoneButtonsShown(), (std::vector<bool>{true, true, true, true, true}));
    ASSERT_NE (editor->progressOverlay, nullptr);
    // Four segments, for the current zone 1 and each zone after it among the five left.
    EXPECT_EQ (editor->progressOverlay->segments, 4);
    settle();
    sim.releaseHeldReplies();
    ASSERT_TRUE (runUntil ([&] { return editor->progressOverlay == nullptr; }));
    settle();
    const auto out = sent();
    EXPECT_EQ (zoneRequestsOf (out), (std::vector<int>{1, 2, 3, 4}));
    // The name request is the first SysEx sent after the delete.
    EXPECT_EQ (sysexOf (out)[0], setupEditName);

    // The multi holds what the instrument holds: zones 0, 2, 3, 4, 5 renumbered 0-4.
    const auto after = sim.editMultiZones();
    ASSERT_EQ (after.size(), 5u);
    for (int z = 0; z < 5; ++z)
    {
        EXPECT_EQ (zoneBytes (z), after[(size_t)z]) << "zone " << z;
        // Byte 3 of each zone holds its new index after renumbering.
        EXPECT_EQ (zoneBytes (z)[3], z);
    }
    // Old zone 3's byte 18 now belongs to zone 2.
    EXPECT_EQ (zoneBytes (2)[18], before[3][18]);
}

TEST_F (SetupEditTest, DeletingTheLastOfFiveZonesMovesToTheNewLastZone)
{
    open (5);
    press (*editor->zoneButtons[4]);
    settle();
    sent();
    command (SetupEdit::deleteZoneButton);
    answer (true);
    settle();
    sim.holdReplies();
    ASSERT_TRUE (runUntil ([&] { return editor->messageBox == nullptr; }));
    EXPECT_EQ (countByte(), 4);
    // Deleting the last zone makes the new last zone, index 3, current and lit, and hides button
    // 4. The overlay has one segment.
    EXPECT_EQ (editor->currentZone, 3);
    EXPECT_FALSE (editor->zoneButtons[4]->isVisible());
    EXPECT_TRUE (editor->zoneButtons[3]->lit);
    ASSERT_NE (editor->progressOverlay, nullptr);
    EXPECT_EQ (editor->progressOverlay->segments, 1);
    settle();
    sim.releaseHeldReplies();
    ASSERT_TRUE (runUntil ([&] { return editor->progressOverlay == nullptr; }));
    settle();
    EXPECT_EQ (zoneRequestsOf (sent()), (std::vector<int>{3}));
}

TEST_F (SetupEditTest, ACountByteAboveSixteenIsSixteenZonesAndDeletesOne)
{
    // A multi of 16 zones whose count byte (from a damaged bank file) says 20.
    loadZones (16);
    {
        auto& multi = *state.objectStore.editMulti;
        const juce::ScopedLock sl (multi.getStoreLock());
        multi.common->image[SetupImage::zoneCountByte] = 20;
    }
    editor = std::make_unique<SetupEdit> (&state);
    editor->showAt (1, 0, 64, 1024, 704);
    settle();
    ASSERT_EQ (countByte(), 20);
    // zoneCount caps the count byte at 16.
    EXPECT_EQ (editor->zoneCount(), 16);
    press (*editor->zoneButtons[4]);
    settle();
    sent();

    command (SetupEdit::deleteZoneButton);
    ASSERT_NE (editor->messageBox, nullptr);
    answer (true);
    ASSERT_TRUE (runUntil ([&] { return editor->messageBox == nullptr; }));
    // The count drops to 15, counted from the capped 16, not from the stored 20.
    EXPECT_EQ (countByte(), 15);
    EXPECT_EQ (editor->currentZone, 4);
    ASSERT_TRUE (runUntil ([&] { return editor->progressOverlay == nullptr; }));
    settle();
    // Zones 4 to 14, the current zone and every one after it among the 15 left, are asked for
    // again.
    EXPECT_EQ (zoneRequestsOf (sent()), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST_F (SetupEditTest, WithoutZonesANameReplyLeadsToNoFurtherNameRequest)
{
    loadZones (0);
    sim.tolerateUnansweredRequests (true); // the zones it does not have
    editor = std::make_unique<SetupEdit> (&state);
    editor->showAt (1, 0, 64, 1024, 704);
    settle();
    sent();
    // The ribbon page has no tab: it is opened as the frame opens it.
    for (const int page : {SetupEdit::commonPageId, SetupEdit::ribbonPageId})
    {
        editor->showPage (0, page);
        settle();
        const auto out = sysexOf (sent());
        // Each page sends exactly one name request, so the name's reply does not cause another.
        EXPECT_EQ (std::count (out.begin(), out.end(), setupEditName), 1) << "page " << page;
        EXPECT_EQ (editor->currentZone, 0);
    }
}

TEST_F (SetupEditTest, ZoneCommandsRefusedByTheirLimitsOrCancelledSendNothing)
{
    open (4);
    // With four zones delete opens no box. With sixteen, duplicate opens none.
    command (SetupEdit::deleteZoneButton);
    EXPECT_EQ (editor->messageBox, nullptr);
    editor.reset();

    open (16);
    command (SetupEdit::duplicateButton);
    EXPECT_EQ (editor->messageBox, nullptr);
    command (SetupEdit::deleteZoneButton);
    ASSERT_NE (editor->messageBox, nullptr);
    // Cancel closes the box. After 50 ms nothing has gone out and the count stays 16.
    answer (false);
    EXPECT_EQ (editor->messageBox, nullptr);
    pumpFor (50);
    EXPECT_TRUE (sent().empty());
    EXPECT_EQ (countByte(), 16);
}

TEST_F (SetupEditTest, DuplicatingAZoneAddsItAsTheLastZone)
{
    open (15);
    press (*editor->zoneButtons[3]);
    settle();
    sent();
    command (SetupEdit::duplicateButton);
    ASSERT_NE (editor->messageBox, nullptr);
    EXPECT_EQ (editor->messageBox->text, "Duplicate Zone 4  ?");
    answer (true);
    EXPECT_EQ (editor->messageBox->text, "Duplicating...");
    // Duplicate sends command 9 for zone index 3.
    EXPECT_EQ (sent(), setupEditZoneCommand (9, 3));

    // A second box, id 28, reads Receiving... by the time the count is 16 and the copy sits as the
    // last zone.
    ASSERT_TRUE (runUntil ([&] { return editor->messageBox != nullptr && editor->messageBox->boxId == 28; }));
    EXPECT_EQ (editor->messageBox->text, "Receiving...");
    EXPECT_EQ (countByte(), 16);
    auto copy = zoneBytes (3);
    copy[3] = 15;
    // The copy equals zone 3 except at byte 3, which holds its own index, 15.
    EXPECT_EQ (zoneBytes (15), copy);
    ASSERT_TRUE (runUntil ([&] { return editor->messageBox == nullptr; }));
    settle();
    const auto out = sysexOf (sent());
    // Once the box closes, the editor asks for the name and then zone 15, back to back.
    EXPECT_TRUE (contains (out, {setupEditName, setupEditZone (15)}));
    EXPECT_EQ (zoneBytes (15), sim.editMultiZones()[15]);
}

TEST_F (SetupEditTest, NotificationsOutsideTheTableChangeNothing)
{
    open (5);
    press (*editor->zoneButtons[4]);
    settle();
    sent();
    auto& multi = *state.objectStore.editMulti;
    for (int code : {18, 50, 99, 200})
        multi.recordChangeCode (code);
    multi.sendChangeMessage();
    multi.dispatchPendingMessages();
    EXPECT_TRUE (sent().empty());
    EXPECT_EQ (editor->currentZone, 4);

    // The name of a multi that now has 3 zones: zone index 2 becomes current.
    {
        const juce::ScopedLock sl (multi.getStoreLock());
        multi.common->image[SetupImage::zoneCountByte] = 3;
    }
    // Code 16, the name's notification, re-reads the count. With three zones the current index 4
    // falls to 2, which is then requested alone.
    multi.recordChangeCode (16);
    multi.sendChangeMessage();
    multi.dispatchPendingMessages();
    EXPECT_EQ (editor->currentZone, 2);
    EXPECT_TRUE (editor->zoneButtons[2]->lit);
    EXPECT_FALSE (editor->zoneButtons[3]->isVisible());
    EXPECT_EQ (editor->zonePage->zone, 2);
    EXPECT_EQ (zoneRequestsOf (sent()), (std::vector<int>{2}));
    settle();
}

TEST_F (SetupEditTest, AZoneRewrittenByIndexingIsWrittenBackOnceNotInALoop)
{
    open (5);
    auto& multi = *state.objectStore.editMulti;
    {
        const juce::ScopedLock sl (multi.getStoreLock());
        // The conversion mark on zone 0, followed by zone 0's data, makes the editor write the
        // zone back.
        multi.conversionMarks.set (0, 1);
    }
    multi.setZoneData (juce::MemoryBlock (zoneBytes (0).data(), zoneBytes (0).size()), 0);
    multi.dispatchPendingMessages();
    settle();
    const auto out = sysexOf (sent());
    int writes = 0;
    for (const auto& m : out)
        writes += m.size() > 13 && m[5] == 0x0b && m[9] == 2 && m[11] == 1 ? 1 : 0;
    EXPECT_EQ (writes, 1);
    // The write clears the mark, and the simulator then holds the same bytes as the multi.
    EXPECT_EQ (multi.conversionMarks[0], 0);
    EXPECT_EQ (sim.editMultiZones()[0], zoneBytes (0));

    // With the mark set on every indexing (a list whose entries all lead with controller 1),
    // the write's own notification does not write again.
    {
        const juce::ScopedLock sl (multi.getStoreLock());
        multi.conversionMarks.set (0, 1);
    }
    // MIX indexes every zone again. With the mark set once more, exactly one more write goes out.
    tab (SetupEdit::mixPageId);
    ASSERT_TRUE (runUntil ([&] { return editor->progressOverlay == nullptr; }));
    settle();
    writes = 0;
    for (const auto& m : sysexOf (sent()))
        writes += m.size() > 13 && m[5] == 0x0b && m[9] == 2 && m[11] == 1 ? 1 : 0;
    EXPECT_EQ (writes, 1);
}

TEST_F (SetupEditTest, AZoneWhoseRiffListIndexingRewritesIsWrittenBackOnce)
{
    // Every entry leads with controller 1: each conversion of the list is a change, and the
    // write-back's own zone notification, with the MIX page indexing the zones on each, must
    // not start a loop of writes.
    loadZones (5, {{0, 1, 30, 0}, {0, 1, 40, 0}, {0, 1, 50, 0}});
    editor = std::make_unique<SetupEdit> (&state);
    editor->showAt (1, 0, 64, 1024, 704);
    settle();
    tab (SetupEdit::mixPageId);
    ASSERT_TRUE (runUntil ([&] { return editor->progressOverlay == nullptr; }));
    settle();
    int writes = 0;
    for (const auto& m : sysexOf (sent()))
        writes += m.size() > 13 && m[5] == 0x0b && m[9] == 2 && m[11] == 1 ? 1 : 0;
    // One write in all, across the whole MIX pass.
    EXPECT_EQ (writes, 1);
}

TEST_F (SetupEditTest, CommandsAndValueListsReachTheMainScreenAsWords)
{
    state.parameterTable.setValue (2304, 0);
    open (5);
    press (*editor->zoneButtons[3]);
    settle();
    editor->events.clear();
    command (SetupEdit::exitButton);
    command (SetupEdit::writeButton);
    command (SetupEdit::importZoneButton);
    // Exit, write and import give one word each. Exit has kind 13 and group 0. Write has kind 20,
    // group 114 and value 1. Import has kind 22, group 114, value 1 and channel 3, with zone index
    // 3 current.
    const auto words = eventsOf (editor->events);
    ASSERT_EQ (words.size(), 3u);
    EXPECT_EQ (words[0].kind, 13);
    EXPECT_EQ (words[0].group, 0);
    EXPECT_EQ (words[1].kind, 20);
    EXPECT_EQ (words[1].group, 114);
    EXPECT_EQ (words[1].value, 1);
    EXPECT_EQ (words[2].kind, 22);
    EXPECT_EQ (words[2].group, 114);
    EXPECT_EQ (words[2].channel, 3);
    EXPECT_EQ (words[2].value, 1);
    editor->events.clear();

    // A cell's value list: the word passes up and the frame names the cell.
    auto& cell = editor->zonePage->cell (Setp_Zone::midiProgram);
    cell.requestValueList();
    // Delivered through the cell and then the page, the request ends in the editor's events. The
    // editor records the cell, and the page's own list stays empty.
    deliver ({&cell, editor->zonePage.get()});
    const auto up = eventsOf (editor->events);
    ASSERT_EQ (up.size(), 1u);
    EXPECT_EQ (up[0].kind, 19);
    EXPECT_EQ (editor->valueListCell, &cell);
    EXPECT_TRUE (editor->zonePage->events.isEmpty());

    // A row page's cell, by the row and cell the page recorded.
    editor->events.clear();
    tab (SetupEdit::knobPageId);
    // Opening a page clears valueListCell.
    EXPECT_EQ (editor->valueListCell, nullptr);
    settle();
    // Row 1, cell 2 of the knob page, found by the row and cell the page recorded.
    auto& rowCell = *editor->knobPage->rows[1]->cells[2];
    rowCell.requestValueList();
    deliver ({&rowCell, editor->knobPage.get()});
    ASSERT_EQ (eventsOf (editor->events).size(), 1u);
    EXPECT_EQ (editor->valueListCell, &rowCell);
    editor->events.clear();
    tab (SetupEdit::commonPageId);
    EXPECT_EQ (editor->valueListCell, nullptr);
    settle();
}

TEST_F (SetupEditTest, TheArpPageCoversTheEditorAndItsExitBringsBackTheZonePage)
{
    open (5);
    press (*editor->zoneButtons[1]);
    settle();
    tab (SetupEdit::arpPageId);
    ASSERT_NE (editor->arpPage, nullptr);
    // The ARP page takes arp context 13 and target 1, the current zone. It covers the whole editor
    // and hides EXIT.
    EXPECT_EQ (state.arpContext, 13);
    EXPECT_EQ (state.arpTarget, 1);
    EXPECT_EQ (editor->arpPage->getBounds(), editor->getLocalBounds());
    EXPECT_FALSE (editor->commandButtons[SetupEdit::exitButton]->isVisible());
    settle();

    // The panel's exit goes through the editor's own handler, which brings back the ZONE page and
    // EXIT.
    editor->buttonClicked (editor->arpPage->panel->exitButton.get(), Arp_Cont::exitButtonId);
    EXPECT_EQ (editor->arpPage, nullptr);
    ASSERT_NE (editor->zonePage, nullptr);
    EXPECT_TRUE (editor->commandButtons[SetupEdit::exitButton]->isVisible());
    EXPECT_EQ (editor->openPageId, SetupEdit::zonePageId);
    settle();

    // Hidden with the ARP page open and shown again: the ARP page is gone, and so is neither
    // the ZONE page nor the frame's EXIT.
    tab (SetupEdit::arpPageId);
    settle();
    // closeArpPage, then showAt, leaves no ARP page and restores ZONE and EXIT.
    editor->closeArpPage();
    EXPECT_EQ (editor->arpPage, nullptr);
    editor->showAt (0, 0, 64, 1024, 704);
    ASSERT_NE (editor->zonePage, nullptr);
    EXPECT_TRUE (editor->commandButtons[SetupEdit::exitButton]->isVisible());
    settle();
}

TEST_F (SetupEditTest, SnapshotsOfEveryPage)
{
    open (5);
    // Every tab in tabOrder, then the ids 3, 5, 9, 12, 14 and 18, which have no tab and are opened
    // with showPage.
    std::vector<int> ids (std::begin (SetupEdit::tabOrder), std::end (SetupEdit::tabOrder));
    for (int id : {3, 5, 9, 12, 14, 18})
        ids.push_back (id);
    for (int id : ids)
    {
        if (id == 3 || id == 5 || id == 9 || id == 12 || id == 14 || id == 18)
            editor->showPage (editor->currentZone, id);
        else
            tab (id);
        // Each page waits for any overlay to close before its snapshot is taken and saved.
        ASSERT_TRUE (runUntil ([&] { return editor->progressOverlay == nullptr; }));
        settle();
        const auto image = snapshotOf (*editor);
        EXPECT_EQ (image.getWidth(), 1024);
        EXPECT_TRUE (saveTestImage (image, "setup_editor_page_" + juce::String (id) + ".png").existsAsFile());
    }
}
