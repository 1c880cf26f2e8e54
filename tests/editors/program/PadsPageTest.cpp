/*
 * Tests for the pads page: a Pad_Edit bound to channel 2 reads a 400-byte pad settings block
 * written into that channel's program object. Each test calls loadSettings or delivers a user
 * change, then checks which cells, panels and the scroll bar show, what values the cells read,
 * where the panel grid sits while scrolling, which index a value-list request records, and what
 * stream an edit sends. padBytes has to run before loadSettings, because the page reads the block
 * only at that call. The state, deliver, eventsOf, sent and wireStream helpers come from
 * SenderTest.
 */
#include "ProgramEditorTestSupport.h"
#include "editors/program/Pad_Cntrol.h"
#include "editors/program/Pad_Edit.h"
#include "model/ObjProgramEditClass.h"
#include "widgets/LscrollClass.h"
#include "widgets/QelBut.h"
#include "widgets/TavCont.h"

using namespace programtest;
using P = Pad_Edit;

class PadsPageTest : public SenderTest
{
protected:
    PadsPageTest()
    {
        // The layout checks below are worked out at this size, for example the exit button at 957
        // + 60 = 1017 and 658 + 36 = 694.
        page.setBounds (0, 0, 1024, 704);
        // Channel 2 matches the block padBytes writes and the channel that the words and streams
        // below carry.
        page.setChannel (2);
    }

    /** The channel's pad settings: 400 zero bytes with the given bytes set. */
    void padBytes (std::initializer_list<std::pair<int, int>> bytes)
    {
        auto& block = state.objectStore.channelPrograms[2]->padSettings;
        // With true, setSize zeroes only bytes it adds, so fillWith is still needed to clear
        // values left by an earlier case that reused the block.
        block.setSize (400, true);
        block.fillWith (0);
        // Each pair is (offset, value), and the value is cut to its low byte, so -1 is stored as
        // 0xff, which the page reads back as -1.
        for (auto [at, v] : bytes)
            static_cast<juce::uint8*> (block.getData())[at] = (juce::uint8) (v & 0xff);
    }

    Pad_Edit page{&state};
};

// Without any loadSettings the five top cells and the scroll bar show while every pad panel stays
// hidden, with key cell 0 at -1 and velocity cell 8 at 1.
TEST_F (PadsPageTest, BeforeTheSettingsArriveOnlyTheSettingsAndTheBarShow)
{
    for (int i = 0; i < P::cellCount; ++i)
        EXPECT_TRUE (page.cell (i).isVisible()) << i;
    EXPECT_TRUE (page.scrollBar->isVisible());
    // The expected starting values, indexed by top cell number 0 to 4.
    const int initial[] = {-1, -1, 0, -1, 0};
    for (int i = 0; i < P::cellCount; ++i)
        EXPECT_EQ (page.cell (i).value, initial[i]) << i;
    for (int p = 0; p < P::padCount; ++p)
    {
        EXPECT_FALSE (page.panel (p).isVisible());
        EXPECT_EQ (page.panel (p).cell (0).value, -1);
        EXPECT_EQ (page.panel (p).cell (8).value, 1);
    }
    EXPECT_EQ (page.exitButton->getBounds(), juce::Rectangle<int> (957, 658, 60, 36));
}

TEST_F (PadsPageTest, PadsControlChannelAndVelocityModeDecideWhatShows)
{
    struct Case
    {
        int control, channel, velocityMode;
        bool others, program, panels, velocities;
    };
    // Only control 2 shows the channel, velocity mode and single-pad cells, the bar and the
    // panels, and among those a channel of -1 hides the program cell. Velocity cells show for mode
    // -1 only, even in the first case where the panels are hidden.
    const Case cases[] = {
        {-1, 3, -1, false, false, false, true}, {1, 3, 0, false, false, false, false},
        {2, 3, 0, true, true, true, false},     {2, -1, 0, true, false, true, false},
        {2, 0, -1, true, true, true, true},     {2, 16, 5, true, true, true, false},
    };
    for (const auto& c : cases)
    {
        // The whole block is rewritten for each case, so no byte carries over from the case
        // before.
        padBytes ({{19, c.control}, {27, c.channel}, {287, c.velocityMode}});
        page.loadSettings();
        const auto what =
            juce::String (c.control) + "/" + juce::String (c.channel) + "/" + juce::String (c.velocityMode);
        EXPECT_TRUE (page.cell (P::padsControl).isVisible());
        for (int i : {P::padsChannel, P::velocityMode, P::singlePadMode})
            EXPECT_EQ (page.cell (i).isVisible(), c.others) << what << " cell " << i;
        EXPECT_EQ (page.cell (P::padsProgram).isVisible(), c.program) << what;
        EXPECT_EQ (page.scrollBar->isVisible(), c.panels) << what;
        for (int p = 0; p < P::padCount; ++p)
        {
            EXPECT_EQ (page.panel (p).isVisible(), c.panels) << what;
            for (int k = 0; k < 8; ++k)
            {
                // Key cells 0-7 stay visible in every case, and the panel alone decides whether
                // they can be seen.
                EXPECT_TRUE (page.panel (p).cell (k).isVisible());
                EXPECT_EQ (page.panel (p).cell (8 + k).isVisible(), c.velocities) << what;
            }
        }
    }
}

TEST_F (PadsPageTest, TheUsersSettingChangesShowAndHideAtOnce)
{
    // This starts with the panels hidden (control 1) and the program cell hidden (0xff reads as
    // channel -1).
    padBytes ({{19, 1}, {27, 0xff}});
    page.loadSettings();
    auto& control = page.cell (P::padsControl);
    control.setValueByUser (2);
    // deliver dispatches the cell's pending message so the page reacts, and visibility is checked
    // straight after with no loadSettings in between.
    deliver ({&control});
    EXPECT_TRUE (page.panel (0).isVisible());
    // The channel is still -1 here, so the panels show but the program cell does not.
    EXPECT_FALSE (page.cell (P::padsProgram).isVisible());

    auto& channel = page.cell (P::padsChannel);
    channel.setValueByUser (4);
    deliver ({&channel});
    EXPECT_TRUE (page.cell (P::padsProgram).isVisible());

    auto& mode = page.cell (P::velocityMode);
    mode.setValueByUser (-1);
    deliver ({&mode});
    // Mode -1 shows the velocity cells, and cell 12 of panel 9 is one of them.
    EXPECT_TRUE (page.panel (9).cell (12).isVisible());
    EXPECT_TRUE (control.events.isEmpty());
    EXPECT_TRUE (page.events.isEmpty()) << "value changes are not passed on";
}

TEST_F (PadsPageTest, KeysAndVelocitiesAreReadFromTheirOwnBytes)
{
    using E = ObjProgramEditClass;
    // The velocities are contiguous, pad by pad: 156 + 8 * 15 + 7 = 283 for pad 15, velocity 7.
    EXPECT_EQ (E::padVelocityByte (0, 0), 156);
    EXPECT_EQ (E::padVelocityByte (15, 7), 283) << "the last velocity lies before the mode bytes";
    // The program is read from bytes 22 and 23 as high and low byte, and byte 291 holds the
    // single-pad mode.
    padBytes ({{19, 2},
               {22, 0x01},
               {23, 0x02},
               {27, 5},
               {E::padKeyByte (3, 1), 200},
               {E::padKeyByte (3, 2), 128},
               {E::padKeyByte (15, 7), 60},
               {E::padVelocityByte (3, 1), 90},
               {E::padVelocityByte (15, 7), 100},
               {287, 0xff},
               {291, 1}});
    page.loadSettings();
    // 0x01 * 256 + 0x02 = 258.
    EXPECT_EQ (page.cell (P::padsProgram).value, 0x0102);
    EXPECT_EQ (page.cell (P::padsChannel).value, 5);
    EXPECT_EQ (page.cell (P::velocityMode).value, -1);
    EXPECT_EQ (page.cell (P::singlePadMode).value, 1);
    EXPECT_EQ (page.panel (3).cell (1).value, -1) << "200 reads -56, clamped";
    EXPECT_EQ (page.panel (3).cell (2).value, 127) << "128 reads 128, clamped";
    EXPECT_EQ (page.panel (15).cell (7).value, 60);
    EXPECT_EQ (page.panel (3).cell (9).value, 90);
    EXPECT_EQ (page.panel (15).cell (15).value, 100);
    EXPECT_EQ (page.panel (0).cell (8).value, 1) << "a zero velocity is clamped to 1";

    // A part too short is extended with zeros.
    state.objectStore.channelPrograms[2]->padSettings.setSize (20, true);
    page.loadSettings();
    // Byte 19 lies within the 20 bytes kept, so it still reads 2, while byte 287 and the key bytes
    // lie past the end and read as 0.
    EXPECT_EQ (page.cell (P::padsControl).value, 2);
    EXPECT_EQ (page.cell (P::velocityMode).value, 0);
    EXPECT_EQ (page.panel (3).cell (1).value, 0);
}

TEST_F (PadsPageTest, TheGridScrollsByWholeRows)
{
    struct Case
    {
        int position;
        // The y of each of the four rows of panels.
        int rowY[4];
    };
    // position / 400 gives the number of whole rows scrolled: 399 and -399 give none, 400-799 give
    // one, and 800 or 1300 give two. Rows scrolled off are parked at y -3000 and -2000 rather than
    // moved by the distance.
    const Case cases[] = {
        {0, {110, 392, 674, 956}},        {399, {110, 392, 674, 956}},      {-399, {110, 392, 674, 956}},
        {400, {-3000, 110, 392, 674}},    {799, {-3000, 110, 392, 674}},    {800, {-3000, -2000, 110, 392}},
        {1300, {-3000, -2000, 110, 392}}, {-400, {-3000, -2000, 110, 392}},
    };
    // Columns step by 224 (a 218 px panel plus 6 px), and rows step by 282 (276 + 6).
    const int columnX[] = {12, 236, 460, 684};
    for (const auto& c : cases)
    {
        page.layoutPanels (c.position);
        for (int p = 0; p < P::padCount; ++p)
            EXPECT_EQ (page.panel (p).getBounds(), juce::Rectangle<int> (columnX[p % 4], c.rowY[p / 4], 218, 276))
                << c.position << " pad " << p;
    }
}

TEST_F (PadsPageTest, AReleaseSnapsToTheNearestFifty)
{
    struct Case
    {
        int position;
        bool released;
        int firstRowY;
    };
    // Dragged to 450, pads 5-8 are at the top; released at 425 they stay (400); at 375
    // pads 1-4 come back (350); at 376 the position is 400 again.
    for (auto c : {Case{450, false, -3000}, Case{425, true, -3000}, Case{375, true, 110}, Case{376, true, -3000},
                   Case{380, false, 110}})
    {
        page.scrollBar->position = c.position;
        // Only a released bar snaps its position, while an active drag lays the grid out at the
        // raw position.
        page.scrollBar->mouseState = c.released ? LscrollClass::stateReleased : LscrollClass::stateActive;
        // Calling the listener directly runs the page's reaction to the bar at once, without
        // waiting for a message.
        page.changeListenerCallback (page.scrollBar.get());
        EXPECT_EQ (page.panel (0).getY(), c.firstRowY) << c.position;
    }
    // Ties go down: 375 is halfway between 350 and 400 and gives 350, just as 425 gives 400.
    EXPECT_EQ (P::snappedPosition (425), 400);
    EXPECT_EQ (P::snappedPosition (375), 350);
    EXPECT_EQ (P::snappedPosition (376), 400);
}

TEST_F (PadsPageTest, ValueListRequestsNameTheirCell)
{
    auto& panel = page.panel (5);
    auto& key = panel.cell (2);
    key.requestValueList();
    // The request passes from the key cell through its panel to the page, which queues one word
    // for its own listener.
    deliver ({&key, &panel});
    // A panel cell's index is 1000 + 100 * pad + cell, so pad 5, cell 2 gives 1502.
    EXPECT_EQ (page.listCellIndex, 1502);
    EXPECT_EQ (page.cellAt (1502), &key);
    auto words = eventsOf (page.events);
    ASSERT_EQ (words.size(), 1u);
    EXPECT_EQ (words[0].kind, 19);
    EXPECT_EQ (words[0].controlId, 2);
    EXPECT_EQ (words[0].channel, 2);
    EXPECT_TRUE (panel.events.isEmpty());
    page.events.clear();

    auto& program = page.cell (P::padsProgram);
    program.requestValueList();
    deliver ({&program});
    // A top cell keeps its own index of 0 to 4.
    EXPECT_EQ (page.listCellIndex, (int)P::padsProgram);
    EXPECT_EQ (page.cellAt (P::padsProgram), &program);
    EXPECT_EQ (page.events.size(), 1);

    // 5 is past the top cells, 999 is below the panel range, 1016 is cell 16 of pad 0, and 2600 is
    // pad 16.
    for (int none : {5, 999, 1016, 2600, -1})
        EXPECT_EQ (page.cellAt (none), nullptr) << none;
    // 1000 + 100 * 15 + 15 = 2515, the last cell of the last panel.
    EXPECT_EQ (page.cellAt (2515), &page.panel (15).cell (15));
}

TEST_F (PadsPageTest, AnEditGoesOutAsTheCellsAddressStream)
{
    // Velocity cells are 8 to 15 of a panel, so 8 + 3 is the fourth.
    page.panel (4).cell (8 + 3).setValueByUser (77); // velocity 4 of pad 5
    page.cell (P::padsControl).setValueByUser (2);
    auto expected = wireStream (2, {1, 0, 7, 0, 48}, 77);
    for (auto& m : wireStream (2, {1, 0, 7, 0, 32}, 2))
        expected.push_back (m);
    // Each user edit sends at once, with no deliver, and sent() holds the two streams in the order
    // the edits were made.
    EXPECT_EQ (sent(), expected);
}
