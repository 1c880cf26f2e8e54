// The setup editor as the user meets it on the main screen, against the simulated VX7: it
// comes back on a page with that page's tab lit after EXIT and EDIT, IMPORT ZONE and DONE, and
// the arpeggiator's EXIT; it counts the zones the instrument's multi has (not those of the bank
// copy it was chosen from), for the zone buttons, the cells' reads and the MIX page's writes;
// a multi without zones does not set off an endless exchange of name requests; and the
// instrument's replies before the editor is first opened leave each change code once.
#include "EndToEndSession.h"
#include "app/AboutPanel.h"
#include "app/AppBar.h"
#include "editors/program/Arp_Cont.h"
#include "editors/program/Edit_Arp.h"
#include "editors/setup/Setp_Common.h"
#include "editors/setup/Setp_Mix.h"
#include "editors/setup/Setp_Zone.h"
#include "editors/setup/SetupEdit.h"
#include "editors/setup/Stp_Copy.h"
#include "model/ObjMultiClass.h"
#include "model/subObjMltCommon.h"
#include "model/subObjZone.h"
#include "selectors/StpSelClass.h"
#include "support/Snapshot.h"
#include "widgets/LCD_Comp.h"
#include "widgets/TavCont.h"
#include "widgets/progBarSM.h"

#include <set>

struct EndToEndSetupZonesTest : EndToEndSession
{
    static constexpr int commonSize = 462, zoneCountByte = 67, statusByte = 2, zoneNumberByte = 3;
    static constexpr int muted = 1, active = 2;
    // Factory multis: "Layered Pads" has three zones, "Sixteen Zones" sixteen.
    static constexpr int threeZoneSlot = 4, sixteenZoneSlot = 12;

    /** Starts on-line and opens the setup selector with the MULTI tab. */
    StpSelClass& openSetupSelector()
    {
        start();
        EXPECT_TRUE (waitOnline());
        EXPECT_TRUE (pumpUntil ([this] { return ! screen().isAboutShown(); }, 10000));
        settle();
        click (*screen().getTopBar()->tab (AppBar::multiTabIndex));
        EXPECT_TRUE (pumpUntil ([this] { return screen().isSetupSelectorShown(); }, 5000));
        return *screen().getSetupSelector();
    }

    /** A click on a multi in the selector's list: the bank's copy becomes the multi being edited. */
    void chooseMulti (StpSelClass& selector, int slot, int zonesInBank)
    {
        ASSERT_TRUE (clickListRow (selector.list, slot));
        settle();
        ASSERT_EQ (state().objectStore.editMulti->getZoneCount(), zonesInBank);
    }

    /** The instrument's edit buffer holds the multi being edited with `statuses.size()` zones of
        those statuses: the bank copy's zones as far as it has them, then copies of its first. */
    void instrumentHolds (const std::vector<int>& statuses)
    {
        auto& multi = *state().objectStore.editMulti;
        Bytes common;
        std::vector<Bytes> zones;
        {
            const juce::ScopedLock sl (multi.getStoreLock());
            common = bytesOf (multi.common->image);
            const int inBank = multi.getZoneCount();
            for (int z = 0; z < (int)statuses.size(); ++z)
            {
                auto zone = bytesOf (multi.zones[z < inBank ? z : 0]->image);
                zone[statusByte] = (std::uint8_t)statuses[(size_t)z];
                zone[zoneNumberByte] = (std::uint8_t)z;
                zones.push_back (zone);
            }
        }
        ASSERT_EQ (common.size(), (size_t)commonSize);
        common[zoneCountByte] = (std::uint8_t)statuses.size();
        sim.setEditMulti (common, zones);
    }

    /** EDIT on the selector: the setup editor opens and its exchange with the instrument ends. */
    SetupEdit& edit (StpSelClass& selector)
    {
        click (*selector.commandButtons[StpSelClass::editCommand]);
        EXPECT_TRUE (pumpUntil ([this] { return screen().isSetupEditorShown(); }, 5000));
        settleQuietly();
        return *screen().getSetupEditor();
    }

    static QelBut& tabOf (SetupEdit& editor, int pageId)
    {
        for (auto* t : editor.tabs)
            if (t->buttonId == pageId)
                return *t;
        return *editor.tabs[0];
    }

    static std::vector<int> litTabs (const SetupEdit& editor)
    {
        std::vector<int> lit;
        for (auto* t : editor.tabs)
            if (t->lit)
                lit.push_back (t->buttonId);
        return lit;
    }

    static std::vector<bool> zoneButtonsShown (const SetupEdit& editor)
    {
        std::vector<bool> shown;
        for (auto* b : editor.zoneButtons)
            shown.push_back (b->isVisible());
        return shown;
    }

    /** Whether the ZONE page is open and on screen with its tab alone lit. */
    static bool showsZonePage (const SetupEdit& editor)
    {
        return editor.isShowing() && editor.zonePage != nullptr && editor.zonePage->isShowing() &&
               editor.openPageId == SetupEdit::zonePageId &&
               litTabs (editor) == std::vector<int>{SetupEdit::zonePageId};
    }

    std::vector<int> columnStatuses (SetupEdit& editor)
    {
        std::vector<int> out;
        for (int z = 0; z < Setp_Mix::columns; ++z)
            out.push_back (editor.mixPage->control (Setp_Mix::statusRow, z).value);
        return out;
    }

    int storedStatus (int zone)
    {
        auto& multi = *state().objectStore.editMulti;
        const juce::ScopedLock sl (multi.getStoreLock());
        const auto& image = multi.zones[zone]->image;
        return image.getSize() > (size_t)statusByte ? (int)(juce::uint8)image[statusByte] : -1;
    }

    /** The change codes waiting in the multi being edited. */
    std::vector<int> codesWaiting() const
    {
        auto& multi = *state().objectStore.editMulti;
        const juce::ScopedLock sl (multi.getStoreLock());
        return std::vector<int> (multi.changeCodes.begin(), multi.changeCodes.end());
    }

    /** How many name requests of the multi the instrument received since a mark. */
    size_t nameRequestsSince (size_t mark) const
    {
        size_t n = 0;
        for (const auto& m : receivedSince (mark))
            n += m.size() == 13 && m[5] == 0x0b && m[9] == 0 ? 1 : 0;
        return n;
    }
};

TEST_F (EndToEndSetupZonesTest, TheEditorComesBackOnAPageWithItsTabLit)
{
    auto& selector = openSetupSelector();
    chooseMulti (selector, threeZoneSlot, 3);
    instrumentHolds ({active, active, active});

    auto& editor = edit (selector);
    EXPECT_TRUE (showsZonePage (editor)) << "the first opening";

    // EXIT, then EDIT.
    click (*editor.commandButtons[SetupEdit::exitButton]);
    ASSERT_TRUE (pumpUntil ([this] { return screen().isSetupSelectorShown(); }, 5000));
    EXPECT_FALSE (screen().isSetupEditorShown());
    edit (selector);
    EXPECT_TRUE (showsZonePage (editor)) << "after EXIT and EDIT";

    // Another tab, EXIT and EDIT.
    click (tabOf (editor, SetupEdit::mixPageId));
    settleQuietly();
    EXPECT_EQ (litTabs (editor), std::vector<int>{SetupEdit::mixPageId});
    click (*editor.commandButtons[SetupEdit::exitButton]);
    ASSERT_TRUE (pumpUntil ([this] { return screen().isSetupSelectorShown(); }, 5000));
    edit (selector);
    EXPECT_TRUE (showsZonePage (editor)) << "after MIX, EXIT and EDIT";

    // IMPORT ZONE, then DONE, which lies whole inside the dialog.
    click (*editor.commandButtons[SetupEdit::importZoneButton]);
    ASSERT_TRUE (pumpUntil ([this] { return screen().isZoneCopyShown(); }, 5000));
    settle();
    auto* dialog = screen().getZoneCopy();
    ASSERT_NE (dialog, nullptr);
    EXPECT_TRUE (dialog->getLocalBounds().contains (dialog->doneButton->getBounds()))
        << dialog->doneButton->getBounds().toString() << " in " << dialog->getLocalBounds().toString();
    EXPECT_TRUE (clickListRow (*dialog->list, sixteenZoneSlot));
    settle();
    EXPECT_TRUE (dialog->getLocalBounds().contains (dialog->doneButton->getBounds())) << "after a choice";
    saveTestImage (snapshotOf (*dialog), "EndToEndSetupZones_import_zone_dialog");
    click (*dialog->doneButton);
    ASSERT_TRUE (pumpUntil ([this] { return screen().isSetupEditorShown() && ! screen().isZoneCopyShown(); }, 5000));
    settleQuietly();
    EXPECT_TRUE (showsZonePage (editor)) << "after IMPORT ZONE and DONE";

    // The arpeggiator page covers the editor; its own EXIT brings back the ZONE page and its tab.
    click (tabOf (editor, SetupEdit::arpPageId));
    settleQuietly();
    ASSERT_NE (editor.arpPage, nullptr);
    EXPECT_EQ (litTabs (editor), std::vector<int>{SetupEdit::arpPageId});
    click (*editor.arpPage->panel->exitButton);
    settleQuietly();
    EXPECT_TRUE (showsZonePage (editor)) << "after the arpeggiator's EXIT";
    EXPECT_TRUE (editor.commandButtons[SetupEdit::exitButton]->isShowing());
    saveTestImage (snapshotOf (editor), "EndToEndSetupZones_editor");
}

TEST_F (EndToEndSetupZonesTest, TheInstrumentsMultiWithMoreZonesThanTheBankCopyIsShownAndStoredWhole)
{
    auto& selector = openSetupSelector();
    chooseMulti (selector, threeZoneSlot, 3);
    instrumentHolds ({active, active, active, active, muted});
    auto& editor = edit (selector);
    EXPECT_EQ (zoneButtonsShown (editor), (std::vector<bool>{true, true, true, false, false})) << "the bank copy's";

    // The COMMON page asks for the name, whose reply brings the instrument's count.
    click (tabOf (editor, SetupEdit::commonPageId));
    settleQuietly();
    EXPECT_EQ (zoneButtonsShown (editor), std::vector<bool> (5, true));
    click (tabOf (editor, SetupEdit::zonePageId));
    settleQuietly();

    // Zone 4, which the bank copy does not have, shows what the instrument sent.
    click (*editor.zoneButtons[3]);
    settleQuietly();
    ASSERT_NE (editor.zonePage, nullptr);
    EXPECT_EQ (editor.zonePage->cell (Setp_Zone::status).value, active);
    EXPECT_TRUE (editor.zonePage->cell (Setp_Zone::keyZoneLow).isShowing());

    // The MIX page shows every zone as it is; a column made active is sent and stored.
    click (tabOf (editor, SetupEdit::mixPageId));
    settleQuietly();
    ASSERT_NE (editor.mixPage, nullptr);
    EXPECT_EQ (columnStatuses (editor), (std::vector<int>{active, active, active, active, muted}));
    EXPECT_TRUE (editor.mixPage->control (Setp_Mix::volumeRow, 3).isShowing());
    const auto mark = sim.received().size();
    click (editor.mixPage->control (Setp_Mix::statusRow, 4));
    settle();
    EXPECT_EQ (editor.mixPage->control (Setp_Mix::statusRow, 4).value, active);
    EXPECT_EQ (channelMessagesSince (mark), wireStream (0, {5, 4, 0, 0, 0}, active));
    EXPECT_EQ (storedStatus (4), active) << "the edit is kept in the multi being edited";
}

TEST_F (EndToEndSetupZonesTest, TheInstrumentsMultiWithFewerZonesThanTheBankCopyShowsNoStaleZones)
{
    auto& selector = openSetupSelector();
    chooseMulti (selector, sixteenZoneSlot, 16);
    instrumentHolds ({active, active, active, active, active});
    auto& editor = edit (selector);
    click (tabOf (editor, SetupEdit::commonPageId));
    settleQuietly();
    click (tabOf (editor, SetupEdit::mixPageId));
    settleQuietly();
    ASSERT_NE (editor.mixPage, nullptr);
    EXPECT_EQ (columnStatuses (editor), std::vector<int> (5, active));

    // Zones 4 and 5 go on the instrument; the COMMON page's name request brings the count.
    instrumentHolds ({active, active, active});
    click (tabOf (editor, SetupEdit::commonPageId));
    settleQuietly();
    EXPECT_EQ (zoneButtonsShown (editor), (std::vector<bool>{true, true, true, false, false}));

    // The MIX page opened again reads zones 4 and 5 as absent.
    click (tabOf (editor, SetupEdit::mixPageId));
    settleQuietly();
    ASSERT_NE (editor.mixPage, nullptr);
    EXPECT_EQ (columnStatuses (editor), (std::vector<int>{active, active, active, muted, muted}));
    EXPECT_FALSE (editor.mixPage->control (Setp_Mix::volumeRow, 3).isShowing());
}

TEST_F (EndToEndSetupZonesTest, AMultiWithoutZonesAsksForItsNameOnlyWhenTheUserDoes)
{
    auto& selector = openSetupSelector();
    chooseMulti (selector, threeZoneSlot, 3);
    instrumentHolds ({});
    // A zone it does not have the instrument leaves unanswered.
    sim.tolerateUnansweredRequests (true);
    auto& editor = edit (selector);

    // The COMMON page asks for the name once; its reply brings the count 0.
    const auto mark = sim.received().size();
    click (tabOf (editor, SetupEdit::commonPageId));
    ASSERT_NE (editor.commonPage, nullptr);
    for (int i = 0; i < 20; ++i)
        settle();
    EXPECT_EQ (nameRequestsSince (mark), 1u) << "the COMMON page's own request, and no other";
    EXPECT_EQ (editor.currentZone, 0);
    EXPECT_EQ (zoneButtonsShown (editor), std::vector<bool> (5, false));
}

TEST_F (EndToEndSetupZonesTest, TheMixPagesWaitForTheZonesEndsAndIsNotShownOffLine)
{
    auto& selector = openSetupSelector();
    chooseMulti (selector, threeZoneSlot, 3);
    instrumentHolds ({active, muted, active});
    auto& editor = edit (selector);

    // On-line the overlay waits for the zones; when none comes it goes after the reply time-out.
    sim.holdReplies();
    click (tabOf (editor, SetupEdit::mixPageId));
    settle();
    ASSERT_NE (editor.mixPage, nullptr);
    ASSERT_NE (editor.progressOverlay, nullptr);
    EXPECT_TRUE (editor.progressOverlay->isShowing());
    EXPECT_TRUE (pumpUntil ([&] { return editor.progressOverlay == nullptr && ! editor.waiting; }, 10000));
    sim.releaseHeldReplies();
    settleQuietly();

    // The next click reaches the page under it.
    const auto mark = sim.received().size();
    click (editor.mixPage->control (Setp_Mix::statusRow, 1));
    settle();
    EXPECT_EQ (channelMessagesSince (mark), wireStream (0, {5, 1, 0, 0, 0}, active));
}

TEST_F (EndToEndSetupZonesTest, OffLineTheMixPageHasNoOverlay)
{
    // No instrument on the ports.
    ports.removePort (true, sim.inputId);
    ports.removePort (false, sim.outputId);
    start();
    pumpFor (500);
    // Without an answer the cover searches the ports; a click puts it away.
    if (screen().isAboutShown())
        click (*screen().getAboutPanel());
    ASSERT_TRUE (pumpUntil ([this] { return ! screen().isAboutShown(); }, 10000));
    EXPECT_FALSE (screen().getFooterStatus().endsWith ("ON-LINE"));
    click (*screen().getTopBar()->tab (AppBar::multiTabIndex));
    ASSERT_TRUE (pumpUntil ([this] { return screen().isSetupSelectorShown(); }, 5000));
    auto& selector = *screen().getSetupSelector();
    chooseMulti (selector, threeZoneSlot, 3);
    click (*selector.commandButtons[StpSelClass::editCommand]);
    ASSERT_TRUE (pumpUntil ([this] { return screen().isSetupEditorShown(); }, 5000));
    auto& editor = *screen().getSetupEditor();

    click (tabOf (editor, SetupEdit::mixPageId));
    pumpFor (100);
    ASSERT_NE (editor.mixPage, nullptr);
    EXPECT_EQ (editor.progressOverlay, nullptr);
    EXPECT_FALSE (editor.waiting);
    saveTestImage (snapshotOf (editor), "EndToEndSetupZones_mix_offline");

    // A click on a column's Status reaches it.
    auto& status = editor.mixPage->control (Setp_Mix::statusRow, 0);
    const int before = status.value;
    click (status);
    EXPECT_NE (status.value, before);
}

// The instrument's multi-part replies (name, common block, zones, zones' part 5) before any setup
// editor is opened: the multi's list of change codes holds each code once, however many replies
// come, and the editor opened after them takes the list, shows what arrived and gets the replies
// that come while it is open.
TEST_F (EndToEndSetupZonesTest, RepliesWhileNoEditorIsOpenLeaveTheChangeCodesBounded)
{
    constexpr int zones = 3, rounds = 60, nameCode = 16, commonCode = 17, part5CodeBase = 100;
    constexpr size_t commonReplyFrom = 68, commonMark = 100, keyLowByte = 18;
    auto& selector = openSetupSelector();
    chooseMulti (selector, threeZoneSlot, zones);
    instrumentHolds ({active, active, active});
    ASSERT_EQ (screen().getSetupEditor(), nullptr) << "no setup editor listens for the codes";
    const auto before = codesWaiting();

    auto common = sim.editMultiCommon();
    auto zoneImages = sim.editMultiZones();
    ASSERT_EQ (zoneImages.size(), (size_t)zones);
    // The single-pad switch of a zone's part 5 (0 or 1) alternates round by round.
    const auto padOf = [] (int zone, int round) { return (zone + round) % 2; };
    const auto lastPad = [&padOf] (int zone) { return padOf (zone, rounds - 1); };
    for (int round = 0; round < rounds; ++round)
    {
        const auto name = juce::String ("Replies ") + juce::String (round);
        for (size_t i = 0; i < 20; ++i)
            common[i] = (std::uint8_t) (i < (size_t)name.length() ? name[(int)i] : ' ');
        common[commonMark] = (std::uint8_t)round;
        sim.send (SimulatedVx7::multiNameReply (common));
        sim.send (SimulatedVx7::multiPartReply (1, 0, Bytes (common.begin() + (long)commonReplyFrom, common.end())));
        for (int z = 0; z < zones; ++z)
        {
            zoneImages[(size_t)z][keyLowByte] = (std::uint8_t) (20 + z + round);
            sim.send (SimulatedVx7::multiPartReply (2, z, zoneImages[(size_t)z]));
            sim.send (SimulatedVx7::multiPartReply (5, z, SimulatedVx7::zonePart5Data (padOf (z, round))));
        }
    }
    settle();
    auto& multi = *state().objectStore.editMulti;
    {
        const juce::ScopedLock sl (multi.getStoreLock());
        ASSERT_EQ (bytesOf (multi.zones[zones - 1]->image), zoneImages[zones - 1]) << "the replies were taken";
        ASSERT_EQ ((int)multi.common->image[commonMark], rounds - 1);
        ASSERT_EQ ((int)(juce::int8)multi.part5ZoneBytes[zones - 1], lastPad (zones - 1));
    }

    // Each code once, not once a reply, none of them lost.
    const auto waiting = codesWaiting();
    EXPECT_LE (waiting.size(), before.size() + 2 + 2 * zones);
    const std::set<int> distinct (waiting.begin(), waiting.end());
    EXPECT_EQ (distinct.size(), waiting.size()) << "no code twice";
    for (int code : {nameCode, commonCode, 0, 1, 2, part5CodeBase, part5CodeBase + 1, part5CodeBase + 2})
        EXPECT_EQ (distinct.count (code), 1u) << code;

    // The instrument holds what it sent; the editor opened now takes the list and shows it.
    sim.setEditMulti (common, zoneImages);
    for (int z = 0; z < zones; ++z)
        sim.setZoneSinglePad (z, lastPad (z));
    auto& editor = edit (selector);
    EXPECT_TRUE (codesWaiting().empty()) << "the editor took the list";
    ASSERT_NE (editor.zonePage, nullptr);
    EXPECT_EQ (editor.nameDisplay->name.trim(), juce::String ("Replies ") + juce::String (rounds - 1));
    EXPECT_EQ (editor.zonePage->cell (Setp_Zone::keyZoneLow).value, 20 + rounds - 1);
    EXPECT_EQ (editor.zonePage->cell (Setp_Zone::singlePad).value, lastPad (0));

    // A zone and its part 5 that the instrument sends while the editor is open reach it.
    zoneImages[0][keyLowByte] = 5;
    sim.setEditMulti (common, zoneImages);
    sim.setZoneSinglePad (0, 1 - lastPad (0));
    sim.send (SimulatedVx7::multiPartReply (2, 0, zoneImages[0]));
    sim.send (SimulatedVx7::multiPartReply (5, 0, SimulatedVx7::zonePart5Data (1 - lastPad (0))));
    settleQuietly();
    EXPECT_EQ (editor.zonePage->cell (Setp_Zone::keyZoneLow).value, 5);
    EXPECT_EQ (editor.zonePage->cell (Setp_Zone::singlePad).value, 1 - lastPad (0));
    EXPECT_TRUE (codesWaiting().empty());
}
