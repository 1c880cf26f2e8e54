// The program editors on the real main screen in its window, with the simulated VX7: the change
// codes of a channel's program reach the open editor whichever editor was built first, replies
// while no editor is open leave each code once, the drawbars follow the controllers the
// instrument sends, the parameter table view shows the rows of the program on the channel only
// (none for fewer than four assignments), the layered editor's display names the program
// chosen on the computer, the wheel over a small layer row changes nothing, a step count
// beyond Number Steps stays inside it, and every EXIT lies in the window at every size and
// does what its caption says.
#include "EndToEndSession.h"
#include "editors/program/APC_Container.h"
#include "editors/program/ArpSeqRow.h"
#include "editors/program/Arp_Cont.h"
#include "editors/program/B3drawers.h"
#include "editors/program/ButtonLayerClass.h"
#include "editors/program/ButtonLayerSm.h"
#include "editors/program/Edit_Arp.h"
#include "editors/program/FxEditClass.h"
#include "editors/program/LayerSumCont.h"
#include "editors/program/LayerSumSm.h"
#include "editors/program/Pad_Edit.h"
#include "editors/program/Prg_Copy.h"
#include "editors/program/ProgComm_FXCont.h"
#include "editors/program/ProgramEdit.h"
#include "editors/program/ProgramQB8Edit.h"
#include "editors/program/SeqArp_Cont.h"
#include "editors/program/VinfoPclass.h"
#include "editors/program/vptGrid.h"
#include "link/ParameterTable.h"
#include "model/ObjProgramBankClass.h"
#include "model/ObjProgramEditClass.h"
#include "model/ProgramImage.h"
#include "model/VirtualParameterTable.h"
#include "selectors/iPrgSelClass.h"
#include "support/ObjectImages.h"
#include "support/Snapshot.h"
#include "widgets/LCD_Comp.h"
#include "widgets/LscrollClass.h"
#include "widgets/QelCont.h"
#include "widgets/TavCont.h"
#include "widgets/i_Control.h"

struct ProgramEditorRoutesTest : EndToEndSession
{
    /** Starts the application with the instrument on-line, past the start-up cover. */
    void startOnline()
    {
        start();
        ASSERT_TRUE (waitOnline());
        ASSERT_TRUE (pumpUntil ([this] { return ! screen().isAboutShown(); }, 10000));
        settle();
        // The editors ask for parts of the channel's program that this instrument does not
        // hold unless a test gives them; those requests stay unanswered.
        sim.tolerateUnansweredRequests (true);
    }

    ObjBankData& programs() const { return state().objectStore.programBank->bankData; }

    /** A factory program that is an organ program or a layered one. */
    int factoryProgram (bool organ) const
    {
        for (const int slot : programs().listSlots (4, 0))
        {
            const auto record = bytesOf (programs().getRecord (slot));
            if (record.size() > 400 && record[60] >= 1 && (record[157] == 120) == organ)
                return slot;
        }
        return 0;
    }

    /** Plays a program on a channel, as the program selector applies it. */
    void play (int channel, int program)
    {
        screen().applyChannelProgram (channel, program, true);
        settle();
    }

    /** Opens the editor of the channel's program through the main screen. */
    void openEditor (int channel)
    {
        screen().showProgramEditor (true, channel);
        settleQuietly();
    }

    /** Opens the editor of each channel in turn (building it the first time) and leaves it with
        its EXIT, then opens the first again. */
    void editInTurnAndReturn (int first, int second)
    {
        for (const int channel : {first, second})
        {
            openEditor (channel);
            auto& m = screen();
            ASSERT_TRUE (m.isOrganEditorShown() || m.isLayeredEditorShown());
            click (m.isOrganEditorShown() ? *m.getOrganEditor()->exitButton
                                          : m.getLayeredEditor()->button (ProgramEdit::exitButton));
            ASSERT_FALSE (m.isOrganEditorShown() || m.isLayeredEditorShown());
        }
        openEditor (first);
    }

    /** The centre of a component in the window's coordinates, and whether the window would
        hand a click there to that component (or one inside it). */
    static bool reachable (juce::Component& c, juce::Point<int>* centreOut = nullptr)
    {
        if (! c.isShowing())
            return false;
        auto* top = c.getTopLevelComponent();
        const auto centre = top->getLocalPoint (&c, c.getLocalBounds().getCentre());
        if (centreOut != nullptr)
            *centreOut = centre;
        if (! top->getLocalBounds().contains (centre))
            return false;
        auto* hit = top->getComponentAt (centre);
        return hit == &c || (hit != nullptr && c.isParentOf (hit));
    }

    /** An arpeggiator block of the program's part 6: the 4 header bytes, then the data. */
    static Bytes arpPart (std::initializer_list<std::pair<int, int>> bytes, size_t dataSize = 60)
    {
        Bytes part (4 + dataSize, 0);
        part[4 + 16] = 0x2e; // tempo 120.00
        part[4 + 17] = 0xe0;
        for (auto [at, v] : bytes)
            part[(size_t)(4 + at)] = (std::uint8_t) (v & 0xff);
        return part;
    }

    /** Sets the insert FX chain of the channel's program and has its edit object announce the
        common block (code 32), as the object store does. */
    void announceCommonBlock (int channel, int insertChain)
    {
        auto& program = *state().objectStore.channelPrograms[channel];
        {
            const juce::ScopedLock lock (program.getStoreLock());
            auto* bytes = static_cast<juce::uint8*> (program.image.getData());
            bytes[109] = (juce::uint8) (insertChain >> 8);
            bytes[110] = (juce::uint8) (insertChain & 0xff);
            program.recordChangeCode (32);
        }
        program.sendChangeMessage();
        pumpFor (50);
    }

    /** The ARP page of the open editor gets its data (code 36) and the FX strip its common
        block (code 32). */
    void expectCodesReach (Edit_Arp* (*arpPageOf) (MainComp&), ProgComm_FXCont& fx, int channel,
                           const std::function<void()>& pressArp)
    {
        sim.setProgramPart (channel, 6, arpPart ({{13, 7}, {41, 0}, {4, 30}, {5, 90}}));
        pressArp();
        settleQuietly();
        auto* page = arpPageOf (screen());
        ASSERT_NE (page, nullptr);
        EXPECT_EQ (page->panel->control (Arp_Cont::beats).value, 7) << "the ARP page shows its data (code 36)";
        EXPECT_EQ (page->panel->control (Arp_Cont::keyZoneLow).value, 30);
        EXPECT_TRUE (page->panel->control (Arp_Cont::beats).isVisible());

        announceCommonBlock (channel, 12);
        EXPECT_EQ (fx.cell (ProgComm_FXCont::insertChain).value, 12) << "the FX strip reloads (code 32)";
    }

    static Edit_Arp* organArp (MainComp& m) { return m.getOrganEditor()->arpPage.get(); }
    static Edit_Arp* layeredArp (MainComp& m) { return m.getLayeredEditor()->arpPage.get(); }

    /** Builds one editor, then the other, leaves both and opens the first again: the codes of
        its channel's program reach it. */
    void expectCodesReachTheEditorBuiltFirst (bool organFirst)
    {
        constexpr int layeredChannel = 2, organChannel = 5;
        startOnline();
        play (layeredChannel, factoryProgram (false));
        play (organChannel, factoryProgram (true));
        if (organFirst)
        {
            editInTurnAndReturn (organChannel, layeredChannel);
            ASSERT_TRUE (screen().isOrganEditorShown());
            auto& organ = *screen().getOrganEditor();
            expectCodesReach (organArp, *organ.fxPage, organChannel, [&] { click (*organ.arpButton); });
            return;
        }
        editInTurnAndReturn (layeredChannel, organChannel);
        ASSERT_TRUE (screen().isLayeredEditorShown());
        auto& layered = *screen().getLayeredEditor();
        expectCodesReach (layeredArp, *layered.fxPage, layeredChannel,
                          [&] { click (layered.button (ProgramEdit::arpButton)); });
    }
};

// An organ program edited before a layered one: the organ editor is built first, the layered
// editor after it; both close, and the organ editor opens again while the layered one is closed.
TEST_F (ProgramEditorRoutesTest, AClosedLayeredEditorLeavesTheOrganEditorItsCodes)
{
    expectCodesReachTheEditorBuiltFirst (true);
}

// The other build order: the layered editor first, the organ editor after it.
TEST_F (ProgramEditorRoutesTest, AClosedOrganEditorLeavesTheLayeredEditorItsCodes)
{
    expectCodesReachTheEditorBuiltFirst (false);
}

// The instrument's program-part replies while no editor is open: the channel's list of change
// codes holds each code once, however many replies come, and an editor opened after them takes
// the list and gets the codes of its channel as before.
TEST_F (ProgramEditorRoutesTest, RepliesWhileNoEditorIsOpenLeaveTheChangeCodesBounded)
{
    constexpr int channel = 2, rounds = 60;
    startOnline();
    play (channel, factoryProgram (false));
    ASSERT_FALSE (screen().isOrganEditorShown() || screen().isLayeredEditorShown());
    auto& program = *state().objectStore.channelPrograms[channel];
    const auto codesWaiting = [&program]
    {
        const juce::ScopedLock lock (program.getStoreLock());
        return program.changeCodes.size();
    };

    // Layers 0 to 3 (codes 0-3), the virtual-parameter block (33), the arpeggiator block (36)
    // and the pad settings (37), each many times.
    for (int round = 0; round < rounds; ++round)
    {
        for (int layer = 0; layer < 4; ++layer)
            sim.send (SimulatedVx7::programPartReply (channel, 1, layer, Bytes (318, (std::uint8_t)round)));
        sim.send (SimulatedVx7::programPartReply (channel, 4, 0, Bytes (40, (std::uint8_t)round)));
        sim.send (SimulatedVx7::programPartReply (channel, 6, 0, arpPart ({})));
        sim.send (SimulatedVx7::programPartReply (channel, 11, 0, Bytes (300, (std::uint8_t)round)));
    }
    settle();
    {
        const juce::ScopedLock lock (program.getStoreLock());
        const Bytes lastLayer (318, (std::uint8_t) (rounds - 1));
        ASSERT_EQ (bytesOf (program.layers[3]->data), lastLayer) << "the replies were taken";
    }
    EXPECT_LE (codesWaiting(), 7) << "each code once, not once a reply";

    openEditor (channel);
    ASSERT_TRUE (screen().isLayeredEditorShown());
    EXPECT_EQ (codesWaiting(), 0) << "the editor takes the list when it opens";
    auto& layered = *screen().getLayeredEditor();
    expectCodesReach (layeredArp, *layered.fxPage, channel, [&] { click (layered.button (ProgramEdit::arpButton)); });
    EXPECT_EQ (codesWaiting(), 0);
}

TEST_F (ProgramEditorRoutesTest, DrawbarsFollowTheControllersTheInstrumentSends)
{
    constexpr int channel = 6;
    startOnline();
    play (channel, factoryProgram (true));
    openEditor (channel);
    auto& bars = *screen().getOrganEditor()->drawbars;
    auto& twoFeet = bars.bar (5);   // "2'": controller 4
    auto& eightFeet = bars.bar (2); // "8'": controller 21

    // Controller 4 = 64 and controller 21 = 90 on the channel move "2'" and "8'".
    sim.send ({(std::uint8_t) (0xb0 + channel), 4, 64});
    sim.send ({(std::uint8_t) (0xb0 + channel), 21, 90});
    settle();
    EXPECT_EQ (twoFeet.value, 64);
    EXPECT_EQ (eightFeet.value, 90);

    // The same controller on another channel moves nothing.
    sim.send ({0xb2, 4, 100});
    settle();
    EXPECT_EQ (twoFeet.value, 64);

    // A drag after that starts from where the instrument left the bar: one wheel step up.
    const auto mark = sim.received().size();
    juce::Point<int> centre;
    ASSERT_TRUE (reachable (twoFeet, &centre));
    wheel (twoFeet, 1.0f);
    settle();
    const auto sent = channelMessagesSince (mark);
    ASSERT_FALSE (sent.empty());
    EXPECT_EQ (sent.back(), (Bytes{(std::uint8_t) (0xb0 + channel), 4, (std::uint8_t)twoFeet.value}));
    EXPECT_EQ (std::abs (twoFeet.value - 64), 1);
}

TEST_F (ProgramEditorRoutesTest, TheParameterTableShowsTheRowsOfTheProgramOnTheChannelOnly)
{
    constexpr int channel = 3, five = 5000, four = 5001, two = 5002;
    startOnline();
    const std::vector<std::pair<uint32_t, std::string>> records{{1, "Cutoff"}, {2, "Reso"},   {3, "Drive"},
                                                                {4, "Tone"},   {5, "Attack"}, {6, "Decay"}};
    programs().replaceRecord (
        five,
        makeProgram (1, records, {{1, 1, 10, 71}, {1, 2, 11, 72}, {1, 3, 12, 73}, {1, 4, 13, 74}, {1, 5, 14, 75}})
            .block(),
        nullptr, 0);
    programs().replaceRecord (
        four, makeProgram (1, records, {{2, 6, 20, 16}, {3, 3, 21, 17}, {1, 2, 22, 18}, {4, 4, 23, 19}}).block(),
        nullptr, 0);
    programs().replaceRecord (two, makeProgram (1, records, {{2, 6, 20, 16}, {3, 3, 21, 17}}).block(), nullptr, 0);

    const auto openTable = [this]
    {
        click (screen().getLayeredEditor()->button (ProgramEdit::infoButton));
        ASSERT_TRUE (pumpUntil ([this] { return screen().isParameterInfoShown(); }, 5000));
    };
    const auto assignmentCount = [this]
    {
        const auto& program = *state().objectStore.channelPrograms[channel];
        const juce::ScopedLock lock (program.getStoreLock());
        return program.virtualParameters->assignmentCount;
    };
    /** Byte b of assignment entry i of the channel's program image. */
    const auto entryByte = [this] (int i, int b)
    {
        const auto& program = *state().objectStore.channelPrograms[channel];
        const juce::ScopedLock lock (program.getStoreLock());
        const ImageBytes image (program.image);
        return image.u8 (ProgramImage (image).recordsEnd() + 4 + 4 * i + b);
    };

    // The five-assignment program, then the four-assignment one on the channel.
    play (channel, five);
    openEditor (channel);
    openTable();
    auto& grid = screen().getParameterInfo()->grid();
    EXPECT_EQ (grid.cellText (4, vptGrid::parameterName), "Attack");
    EXPECT_EQ (grid.cellText (4, vptGrid::controllerNumber), "# 75");
    click (screen().getParameterInfo()->button (VinfoPclass::exitButtonId));
    click (screen().getLayeredEditor()->button (ProgramEdit::exitButton));

    play (channel, four);
    openEditor (channel);
    openTable();
    struct Row
    {
        juce::String id, name, subSystem, controller, value;
    };
    const auto expectRows = [&grid] (const std::vector<Row>& rows, const char* what)
    {
        for (int r = 0; r < (int)rows.size(); ++r)
        {
            EXPECT_EQ (grid.cellText (r, vptGrid::uniqueId), rows[(size_t)r].id) << what << ", row " << r;
            EXPECT_EQ (grid.cellText (r, vptGrid::parameterName), rows[(size_t)r].name) << what << ", row " << r;
            EXPECT_EQ (grid.cellText (r, vptGrid::subSystem), rows[(size_t)r].subSystem) << what << ", row " << r;
            EXPECT_EQ (grid.cellText (r, vptGrid::controllerNumber), rows[(size_t)r].controller)
                << what << ", row " << r;
            EXPECT_EQ (grid.cellText (r, vptGrid::entryValue), rows[(size_t)r].value) << what << ", row " << r;
        }
    };
    const Row none{"", "", "", "", ""};
    expectRows ({{"6", "Decay", "Aux 1", "# 16", "20"},
                 {"3", "Drive", "Aux 2", "# 17", "21"},
                 {"2", "Reso", "Synth", "# 18", "22"},
                 {"4", "Tone", "Prg Insert", "# 19", "23"},
                 none},
                "four assignments");
    EXPECT_EQ (assignmentCount(), 4);

    // A click on the fifth row's controller opens nothing; one on the second row's opens the
    // value entry, and the value chosen goes into that row of this program.
    auto clickCell = [&] (int row, int column)
    {
        const auto& col = vptGrid::columns[column];
        clickAt (grid, {col.x + col.width / 2, row * vptGrid::rowHeight + vptGrid::rowHeight / 2});
    };
    clickCell (4, vptGrid::controllerNumber);
    EXPECT_FALSE (screen().isValueEntryShown());
    clickCell (1, vptGrid::controllerNumber);
    ASSERT_TRUE (pumpUntil ([this] { return screen().isValueEntryShown(); }, 5000));
    screen().getParameterInfo()->valueControl().setValueByUser (40);
    settle();
    EXPECT_EQ (grid.cellText (1, vptGrid::controllerNumber), "# 40");
    EXPECT_EQ (grid.cellText (1, vptGrid::uniqueId), "3");
    EXPECT_EQ (grid.cellText (4, vptGrid::controllerNumber), "");
    EXPECT_EQ (entryByte (1, 3), 40) << "the second entry's controller";
    EXPECT_EQ (entryByte (0, 3), 16) << "the first entry's stays";

    // The value entry opens on the first row; meanwhile the instrument plays the program of two
    // assignments on the channel. A list of fewer than four entries is not taken: the table
    // shows no row, neither of this program nor of the one before, and the value chosen is sent
    // but not mirrored into the program.
    clickCell (0, vptGrid::controllerNumber);
    ASSERT_TRUE (pumpUntil ([this] { return screen().isValueEntryShown(); }, 5000));
    sim.send ({(std::uint8_t) (0xb0 + channel), 32, (std::uint8_t) (two / 128)});
    sim.send ({(std::uint8_t) (0xc0 + channel), (std::uint8_t) (two % 128)});
    settle();
    ASSERT_EQ (state().rememberedPrograms[channel].load(), two);
    expectRows ({none, none, none, none, none}, "two assignments");
    EXPECT_EQ (assignmentCount(), 0);

    const auto mark = sim.received().size();
    screen().getParameterInfo()->valueControl().setValueByUser (41);
    settle();
    EXPECT_EQ (channelMessagesSince (mark), wireStream (channel, {1, 0, 9, 0, 2}, 41)) << "sent";
    EXPECT_EQ (entryByte (0, 3), 16) << "not mirrored into the image";
    EXPECT_EQ (grid.cellText (0, vptGrid::controllerNumber), juce::String());
    EXPECT_EQ (assignmentCount(), 0);
}

TEST_F (ProgramEditorRoutesTest, TheLayeredEditorsDisplayNamesTheProgramChosenOnTheComputer)
{
    constexpr int channel = 4;
    startOnline();
    screen().showProgramSelector (true, channel, 1);
    settle();
    auto* selector = screen().getProgramSelector();
    ASSERT_NE (selector, nullptr);

    // A layered program of the list other than the one the channel plays.
    int chosen = 0;
    for (const int slot : selector->list.shownIds())
    {
        const auto record = bytesOf (programs().getRecord (slot));
        if (slot > 1 && record.size() > 400 && record[60] >= 1 && record[157] != 120)
        {
            chosen = slot;
            break;
        }
    }
    ASSERT_GT (chosen, 1);
    ASSERT_TRUE (clickListRow (selector->list, chosen));
    settle();
    click (*selector->commandButtons[iPrgSelClass::editCommand]);
    ASSERT_TRUE (pumpUntil ([this] { return screen().isLayeredEditorShown(); }, 5000));
    settleQuietly();
    auto& lcd = *screen().getLayeredEditor()->lcd;
    EXPECT_EQ (lcd.number, chosen);
    EXPECT_EQ (lcd.name, state().objectStore.channelPrograms[channel]->getName());
}

TEST_F (ProgramEditorRoutesTest, TheWheelOverASmallLayerRowChangesAndCopiesNothing)
{
    constexpr int channel = 1;
    startOnline();
    const int program = factoryProgram (false);
    play (channel, program);
    openEditor (channel);
    screen().showLayerCopy (true, channel, 0, 0);
    settle();
    auto* page = screen().getLayerCopy();
    ASSERT_NE (page, nullptr);
    ASSERT_TRUE (clickListRow (page->list(), program));
    settle();
    auto& layers = page->layers();
    auto& row = layers.row (0);
    ASSERT_TRUE (row.isVisible());
    auto& level = *row.cells[ButtonLayerSm::level];
    const int shownLevel = level.value;

    // The wheel over the row's level, sent where the window sends it.
    auto& top = *screen().getTopLevelComponent();
    const auto centre = top.getLocalPoint (&level, level.getLocalBounds().getCentre());
    auto* under = top.getComponentAt (centre);
    ASSERT_NE (under, nullptr);
    const auto mark = sim.received().size();
    for (float turn : {1.0f, -1.0f, 1.0f})
    {
        const auto local = under->getLocalPoint (&top, centre).toFloat();
        juce::MouseWheelDetails d{};
        d.deltaY = turn;
        under->mouseWheelMove (mouseAt (*under, local.x, local.y), d);
    }
    settle();
    EXPECT_EQ (level.value, shownLevel);
    EXPECT_TRUE (layers.noSelection);
    EXPECT_TRUE (receivedSince (mark).empty()) << "nothing is written to the instrument";

    // A press there selects the row and copies its layer.
    clickAt (top, centre);
    settle();
    EXPECT_FALSE (layers.noSelection);
    EXPECT_EQ (layers.selectedRow, 0);
    EXPECT_EQ (receivedSince (mark).size(), 1u) << "one object write";
}

TEST_F (ProgramEditorRoutesTest, AStepCountBeyondNumberStepsNeverEditsAnotherStep)
{
    constexpr int channel = 2, declared = 130;
    startOnline();
    play (channel, factoryProgram (false));
    openEditor (channel);

    // Step data of 130 steps: byte 51, then the four rows.
    auto part = arpPart ({{41, 1}, {51, declared}}, (size_t)(74 + 4 * declared));
    for (int s = 0; s < declared; ++s)
        part[(size_t)(4 + 52 + s)] = (std::uint8_t) (s % 12);
    sim.setProgramPart (channel, 6, part);
    auto& editor = *screen().getLayeredEditor();
    click (editor.button (ProgramEdit::arpButton));
    settleQuietly();
    ASSERT_NE (editor.arpPage, nullptr);
    auto& panel = *editor.arpPage->panel;
    EXPECT_EQ (panel.control (Arp_Cont::numberSteps).value, 48);
    EXPECT_EQ (panel.stepContainer->stepCount, 48);

    // The scroll bar to its end, then a drag on the last step on view sends step 48 (index 47).
    ASSERT_TRUE (panel.stepScrollBar->isVisible());
    EXPECT_EQ (panel.stepScrollBar->maximum, 48 - panel.visibleSteps);
    panel.stepScrollBar->scrollBy (1000);
    settle();
    auto& notes = panel.stepContainer->row (0);
    const int lastOnView = panel.stepContainer->firstVisibleStep + panel.visibleSteps - 1;
    EXPECT_EQ (lastOnView, 47);
    auto& top = *screen().getTopLevelComponent();
    const auto at = top.getLocalPoint (&notes, juce::Point<int> (lastOnView * ArpSeqRow::stepWidth + 27, 100));
    auto* under = top.getComponentAt (at);
    ASSERT_EQ (under, &notes);
    const auto local = notes.getLocalPoint (&top, at).toFloat();
    const auto mark = sim.received().size();
    press (notes, local.x, local.y);
    drag (notes, local.x, local.y - 40.0f, local);
    release (notes, local.x, local.y - 40.0f);
    settle();
    const auto sent = channelMessagesSince (mark);
    ASSERT_EQ (sent.size(), 7u);
    EXPECT_EQ (sent[3], (Bytes{(std::uint8_t) (0xb0 + channel), 113, 47})) << "the step index";
}

TEST_F (ProgramEditorRoutesTest, EveryExitLiesInTheWindowAtEverySizeAndDoesWhatItSays)
{
    constexpr int layeredChannel = 2, organChannel = 5;
    startOnline();
    const int layeredProgram = factoryProgram (false);
    play (layeredChannel, layeredProgram);
    play (organChannel, factoryProgram (true));
    sim.setProgramPart (layeredChannel, 6, arpPart ({{41, 0}}));
    sim.setProgramPart (organChannel, 6, arpPart ({{41, 0}}));
    auto& window = *screen().getTopLevelComponent();

    struct Size
    {
        int w, h;
        bool shrinkFromLarge; // opened at the largest size, then shrunk to this one
    };
    const Size sizes[] = {{1024, 768, false}, {1280, 800, false}, {1280, 1024, false}, {1024, 768, true}};
    for (const auto& size : sizes)
    {
        SCOPED_TRACE (juce::String (size.w) + " x " + juce::String (size.h) + (size.shrinkFromLarge ? ", shrunk" : ""));
        auto sizeWindow = [&] (bool opening)
        {
            const bool large = opening && size.shrinkFromLarge;
            window.setSize (large ? 1280 : size.w, large ? 1024 : size.h);
            pumpFor (30);
        };
        auto toSize = [&]
        {
            if (size.shrinkFromLarge)
                sizeWindow (false);
            ASSERT_EQ (screen().getWidth(), size.w);
            ASSERT_EQ (screen().getHeight(), size.h);
        };

        // The layered editor: its ARP page, the arp preset chooser over it, its PADS page.
        sizeWindow (true);
        openEditor (layeredChannel);
        auto& layered = *screen().getLayeredEditor();
        click (layered.button (ProgramEdit::arpButton));
        settleQuietly();
        toSize();
        ASSERT_NE (layered.arpPage, nullptr);
        EXPECT_FALSE (layered.button (ProgramEdit::exitButton).isVisible()) << "one EXIT over the ARP page";
        click (*layered.arpPage->panel->presetButton);
        ASSERT_NE (layered.arpPage->chooser, nullptr);
        EXPECT_TRUE (reachable (layered.arpPage->chooser->exitButton())) << "the chooser's EXIT";
        if (! size.shrinkFromLarge && size.w == 1024)
            saveTestImage (snapshotOf (layered), "ProgramEditorRoutes_arpChooser");
        click (layered.arpPage->chooser->exitButton());
        pumpFor (30);
        EXPECT_EQ (layered.arpPage->chooser, nullptr) << "the chooser's EXIT goes back to the ARP page";
        ASSERT_NE (layered.arpPage, nullptr);
        EXPECT_TRUE (reachable (*layered.arpPage->panel->exitButton)) << "the ARP page's EXIT";
        click (*layered.arpPage->panel->exitButton);
        pumpFor (30);
        EXPECT_EQ (layered.arpPage, nullptr) << "the ARP page's EXIT closes the page";
        EXPECT_TRUE (screen().isLayeredEditorShown()) << "and only the page";

        sizeWindow (true);
        click (layered.button (ProgramEdit::padsButton));
        settleQuietly();
        toSize();
        ASSERT_NE (layered.padsPage, nullptr);
        EXPECT_TRUE (reachable (*layered.padsPage->exitButton)) << "the PADS page's EXIT";
        click (*layered.padsPage->exitButton);
        pumpFor (30);
        EXPECT_EQ (layered.padsPage, nullptr);
        EXPECT_TRUE (screen().isLayeredEditorShown());

        // The parameter table view.
        sizeWindow (true);
        click (layered.button (ProgramEdit::infoButton));
        ASSERT_TRUE (screen().isParameterInfoShown());
        toSize();
        auto& info = *screen().getParameterInfo();
        EXPECT_EQ (info.getBounds(), juce::Rectangle<int> (0, 64, size.w, size.h - 64));
        EXPECT_TRUE (reachable (info.button (VinfoPclass::exitButtonId))) << "the parameter table's EXIT";
        click (info.button (VinfoPclass::exitButtonId));
        EXPECT_FALSE (screen().isParameterInfoShown());

        // The layer copy page.
        sizeWindow (true);
        screen().showLayerCopy (true, layeredChannel, 0, 0);
        settle();
        toSize();
        ASSERT_NE (screen().getLayerCopy(), nullptr);
        EXPECT_TRUE (reachable (screen().getLayerCopy()->exitButton())) << "the layer copy page's EXIT";
        click (screen().getLayerCopy()->exitButton());
        pumpFor (30);
        EXPECT_FALSE (screen().isLayerCopyShown());

        // The layered editor's own EXIT.
        toSize();
        ASSERT_TRUE (screen().isLayeredEditorShown());
        EXPECT_TRUE (reachable (layered.button (ProgramEdit::exitButton))) << "the layered editor's EXIT";
        click (layered.button (ProgramEdit::exitButton));
        EXPECT_FALSE (screen().isLayeredEditorShown());

        // The FX edit frame, over the screen the editor gave way to.
        sizeWindow (true);
        screen().showFxEditor (true, 0, layeredChannel, 15);
        toSize();
        ASSERT_NE (screen().getFxEditor(), nullptr);
        EXPECT_EQ (screen().getFxEditor()->getBounds(), juce::Rectangle<int> (0, 64, size.w, size.h - 64));
        EXPECT_TRUE (reachable (screen().getFxEditor()->exitButton())) << "the FX edit frame's EXIT";
        click (screen().getFxEditor()->exitButton());
        pumpFor (30);
        EXPECT_FALSE (screen().isFxEditorShown());

        // The organ editor and its ARP page.
        sizeWindow (true);
        openEditor (organChannel);
        auto& organ = *screen().getOrganEditor();
        click (*organ.arpButton);
        settleQuietly();
        toSize();
        ASSERT_NE (organ.arpPage, nullptr);
        EXPECT_TRUE (reachable (*organ.arpPage->panel->exitButton)) << "the organ ARP page's EXIT";
        if (! size.shrinkFromLarge && size.w == 1024)
            saveTestImage (snapshotOf (organ), "ProgramEditorRoutes_organArp");
        click (*organ.arpPage->panel->exitButton);
        pumpFor (30);
        EXPECT_EQ (organ.arpPage, nullptr);
        EXPECT_TRUE (screen().isOrganEditorShown());
        EXPECT_TRUE (reachable (*organ.exitButton)) << "the organ editor's EXIT";
        click (*organ.exitButton);
        EXPECT_FALSE (screen().isOrganEditorShown());
    }
}

TEST_F (ProgramEditorRoutesTest, TheLayerListScrollsWithTheWheelAndShowsWhereItStands)
{
    constexpr int channel = 0; // program 1: 32 layers
    startOnline();
    play (channel, 1);
    openEditor (channel);
    auto& list = *screen().getLayeredEditor()->layerSummaries;
    ASSERT_TRUE (list.scrollBar->isVisible());
    EXPECT_FALSE (list.scrollBar->stripThumb().isEmpty());
    const auto thumbAtTop = list.scrollBar->stripThumb();

    // The wheel turned down over a row (beside its cells) shows the next row at the top.
    auto& row = list.row (0);
    auto& top = *screen().getTopLevelComponent();
    const auto at = top.getLocalPoint (&row, juce::Point<int> (30, 40));
    auto* under = top.getComponentAt (at);
    ASSERT_NE (under, nullptr);
    const auto local = under->getLocalPoint (&top, at).toFloat();
    juce::MouseWheelDetails d{};
    d.deltaY = -1.0f;
    under->mouseWheelMove (mouseAt (*under, local.x, local.y), d);
    pumpFor (30);
    EXPECT_EQ (list.scrollOffset, LayerSumCont::rowPitch);
    EXPECT_EQ (list.row (1).getY(), 0);
    EXPECT_GT (list.scrollBar->stripThumb().getY(), thumbAtTop.getY()) << "the thumb follows";
    saveTestImage (snapshotOf (*screen().getLayeredEditor()), "ProgramEditorRoutes_layerList");
}
