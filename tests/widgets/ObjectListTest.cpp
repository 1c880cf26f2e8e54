/*
 * Exercises the object lists (the plain QelGrid, the program list QelGrid_Prg and the multi list
 * QelGrid_Mlt) against banks built in memory. Helpers write 300-byte program payloads, pack them
 * into a tagged bank file and load it into an ObjBankData fixture; each grid is configured, filled
 * with fillFromBank and then driven by presses, drags, wheel steps, direct timer ticks and select
 * calls. Grids queue packed control words in events, which drain unpacks and clears so each step
 * checks only its own words. Scroll state (topRow, scrollPos, the thumb) is checked against row
 * arithmetic with 16 rows of 34 pixels on view.
 */
#include "link/MidiCntrState.h"
#include "model/ObjBankData.h"
#include "model/ObjSetupBankClass.h"
#include "model/TaggedBankFile.h"
#include "support/WidgetTestSupport.h"
#include "widgets/QelGrid.h"
#include "widgets/QelGrid_Mlt.h"
#include "widgets/QelGrid_Prg.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace
{
// Bank type passed both to the file builder and to loadBytes, so the two must agree.
constexpr int programBank = 138;
constexpr int rowHeightPlain = 34;
// The list is 16 * 34 = 544 pixels high, so visible rows equal height divided by row height.
constexpr int visible = 16; // rows the test lists show

/** A program payload of 300 bytes: a name, the category at byte 30 and the second category
    byte at 31. */
juce::MemoryBlock program (int slot, int category, int variant)
{
    // Zero-filled, so every byte not written below is zero.
    juce::MemoryBlock b (300, true);
    auto* p = static_cast<char*> (b.getData());
    // Padded with spaces to 20 characters, which is why row names are compared after trimEnd.
    const auto name = ("Prog " + juce::String (slot)).paddedRight (' ', 20);
    for (int i = 0; i < 20; ++i)
        p[i] = (char)name[i];
    // A category above 127 becomes a negative char, as slot 3 with 0x96 relies on later.
    p[30] = (char)category;
    p[31] = (char)variant;
    return b;
}

/** Every slot of the bank tagged; the slots in `filled` hold a program. */
juce::MemoryBlock bankBytes (int type, const std::map<int, juce::MemoryBlock>& filled, int slots)
{
    // Every slot from 1 to slots is tagged, filled or not.
    std::vector<int> all;
    for (int s = 1; s <= slots; ++s)
        all.push_back (s);
    return TaggedBankFile::build (type, all,
                                  [&] (int s)
                                  {
                                      auto it = filled.find (s);
                                      // An unfilled slot gets an empty payload.
                                      return it == filled.end() ? juce::MemoryBlock() : it->second;
                                  });
}

/** Program slots 7, 14, 21, ... 2100: 300 filled slots of an 8192-slot bank. */
std::map<int, juce::MemoryBlock> fixturePrograms (int count = 300)
{
    std::map<int, juce::MemoryBlock> m;
    for (int i = 1; i <= count; ++i)
        m[7 * i] = program (7 * i, i % 11, i % 4);
    return m;
}

std::vector<ControlEvent> drain (QelGridBase& grid)
{
    std::vector<ControlEvent> out;
    for (auto w : grid.events)
        out.push_back (ControlEvent::unpack (w));
    // Cleared so the next drain sees only words queued after this one.
    grid.events.clear();
    return out;
}

std::vector<int> kindsOf (const std::vector<ControlEvent>& events)
{
    std::vector<int> k;
    for (auto& e : events)
        k.push_back (e.kind);
    return k;
}

std::vector<int> toVector (const juce::Array<int>& a)
{
    return std::vector<int> (a.begin(), a.end());
}

class ObjectListTest : public ::testing::Test
{
protected:
    // Each test starts with the 300 fixture programs; tests that call load replace the whole bank.
    void SetUp() override { load (fixturePrograms()); }

    void load (const std::map<int, juce::MemoryBlock>& filled)
    {
        // 2200 tagged slots cover every fixture slot up to 2100.
        ASSERT_TRUE (bank.loadBytes (programBank, bankBytes (programBank, filled, 2200)));
    }

    /** A plain list 16 rows high, configured as the selectors do. */
    void configure (QelGridBase& grid, int kind = 133)
    {
        // Only the first two columns get width; listWidth is then read back from the grid to size
        // it.
        grid.setColumnWidths ({50, 180, 0, 0});
        grid.rowHeight = rowHeightPlain;
        grid.objectKind = kind;
        grid.channel = 0;
        // The widget is as wide as the row area plus the thumb and holds exactly 16 rows.
        grid.setSize (grid.listWidth + grid.thumbWidth, visible * rowHeightPlain);
        // Fills the list once here; several tests fill again after changing selectedId or bounds.
        grid.fillFromBank (4, 0);
    }

    /** Gives the state object's multi bank the slots of the test bank, and its multi-info bank
        the given bytes (an empty info bank without them). */
    void loadMultis (const juce::MemoryBlock& multiBytes, const juce::MemoryBlock& infoBytes = {})
    {
        // Multis load as bank type 155 into the state object's setup bank, info texts as 160.
        ASSERT_TRUE (multiState.objectStore.setupBank->bankData.loadBytes (155, multiBytes));
        // With empty info bytes the info bank is left unloaded.
        if (! infoBytes.isEmpty())
        {
            ASSERT_TRUE (multiState.objectStore.multiInfoBank.bankData.loadBytes (160, infoBytes));
        }
    }

    // Declared before bank because members are built in declaration order and the bank takes this
    // lock by reference at construction.
    juce::CriticalSection lock;
    ObjBankData bank{lock};
    MidiCntrState multiState;
};
} // namespace

TEST_F (ObjectListTest, FillListsTheFilledSlotsFromTheTopAndQueuesNothing)
{
    QelGrid grid (&bank, 0);
    configure (grid);
    grid.selectedId = 77;
    grid.fillFromBank (4, 0);
    // The list holds only filled slots, in slot order: row 0 is slot 7 and row 299 is slot 2100.
    EXPECT_EQ (grid.rowCount, 300);
    EXPECT_EQ (grid.ids[0], 7);
    EXPECT_EQ (grid.ids[299], 2100);
    EXPECT_EQ (grid.highlightedRow, -1);
    EXPECT_EQ (grid.topRow, 0);
    // A refill clears the highlight but keeps selectedId, and queues no word.
    EXPECT_EQ (grid.selectedId, 77);
    EXPECT_TRUE (grid.events.isEmpty());
    EXPECT_EQ (grid.shownIds().size(), visible);
    // The 16th row on view is slot 7 * 16 = 112.
    EXPECT_EQ (grid.shownIds()[15], 7 * 16);
}

TEST_F (ObjectListTest, SelectIndexBringsTheRowToTheTopUntilTheListEnds)
{
    // 120 rows, 16 on view: row 100 comes to the top, row 110 stops at 104
    std::map<int, juce::MemoryBlock> filled;
    // Slots 1 to 120 are all filled, so each row index i holds slot i + 1.
    for (int s = 1; s <= 120; ++s)
        filled[s] = program (s, 1, 0);
    load (filled);
    QelGrid grid (&bank, 0);
    configure (grid);
    ASSERT_EQ (grid.rowCount, 120);

    struct Case
    {
        int index, top;
    };
    // The top row is capped at 120 - 16 = 104: index 110 and 119 both stop there, while 100 and 0
    // come to the top.
    for (auto c : {Case{100, 100}, Case{110, 104}, Case{0, 0}, Case{119, 104}})
    {
        SCOPED_TRACE (c.index);
        grid.selectIndex (c.index);
        EXPECT_EQ (grid.highlightedRow, c.index);
        EXPECT_EQ (grid.selectedId, c.index + 1);
        EXPECT_EQ (grid.topRow, c.top);
        // the scroll position and so the thumb follow the rows on view
        EXPECT_EQ (grid.scrollPos, c.top);
        EXPECT_EQ (grid.shownIds()[0], c.top + 1);
        const auto words = drain (grid);
        ASSERT_EQ (words.size(), 1u);
        EXPECT_EQ (words[0].kind, 14);
        // Each selection queues a single kind 14 word carrying the slot.
        EXPECT_EQ (words[0].value, c.index + 1);
    }

    // outside the list: nothing
    grid.selectIndex (120);
    grid.selectIndex (-1);
    EXPECT_TRUE (grid.events.isEmpty());
    // Out-of-range indices are ignored and the highlight stays on row 119.
    EXPECT_EQ (grid.highlightedRow, 119);
}

TEST_F (ObjectListTest, PressOnARowQueuesKind7WithTheListsFields)
{
    QelGrid grid (&bank, 0);
    configure (grid, 133);
    ChangeCounter changes (grid);
    // y = 5 * 34 + 3 = 173 falls in row 5, which holds slot 7 * 6 = 42.
    press (grid, 20.0f, 5.0f * rowHeightPlain + 3.0f); // row 5: slot 42
    const auto words = drain (grid);
    ASSERT_EQ (words.size(), 1u);
    EXPECT_EQ (words[0].kind, 7);
    EXPECT_EQ (words[0].controlId, 133);
    // Both controlId and group carry the grid's objectKind.
    EXPECT_EQ (words[0].group, 133);
    EXPECT_EQ (words[0].channel, 0);
    EXPECT_EQ (words[0].value, 42);
    EXPECT_EQ (grid.highlightedRow, 5);
    EXPECT_EQ (grid.selectedId, 42);
    // Besides the queued word, the press sends one change message.
    EXPECT_EQ (changes.deliver(), 1);

    // the FX chain selector's list carries its slot and the MIDI channel
    grid.objectKind = 3;
    grid.channel = 9;
    // One wheel step down makes slot 14 the top row, so y 2 hits it.
    wheel (grid, -1.0f);
    press (grid, 20.0f, 2.0f);
    const auto fx = drain (grid);
    ASSERT_EQ (fx.size(), 1u);
    EXPECT_EQ (fx[0].controlId, 3);
    EXPECT_EQ (fx[0].group, 3);
    EXPECT_EQ (fx[0].channel, 9);
    EXPECT_EQ (fx[0].value, 14); // top row is now the second
}

TEST_F (ObjectListTest, ShortListStaysAtTheTopAndAPressBelowTheRowsSelectsTheLast)
{
    load ({{3, program (3, 1, 0)}, {9, program (9, 2, 0)}, {12, program (12, 3, 0)}});
    QelGrid grid (&bank, 0);
    configure (grid);
    ASSERT_EQ (grid.rowCount, 3);

    // y 340 lies far below the three rows and still selects the last, slot 12.
    press (grid, 20.0f, 10.0f * rowHeightPlain);
    auto words = drain (grid);
    ASSERT_EQ (words.size(), 1u);
    EXPECT_EQ (words[0].kind, 7);
    EXPECT_EQ (words[0].value, 12);

    grid.selectIndex (2);
    wheel (grid, -1.0f);
    // With fewer rows than fit on view, neither the wheel nor a drag past the bottom moves topRow
    // from 0.
    drag (grid, 20.0f, (float)grid.getHeight() + 10.0f);
    EXPECT_EQ (grid.topRow, 0);
    EXPECT_EQ (toVector (grid.shownIds()), (std::vector<int>{3, 9, 12}));

    // no thumb and no scrolling from the scroll zone
    drain (grid);
    // This press near the right edge of the row area, below the rows, starts no timer, scrolls
    // nothing and queues no word.
    press (grid, (float)grid.listWidth - 5.0f, 400.0f);
    EXPECT_FALSE (grid.isTimerRunning());
    EXPECT_EQ (grid.topRow, 0);
    EXPECT_TRUE (grid.events.isEmpty());
}

TEST_F (ObjectListTest, EmptyListQueuesNothingOnAPress)
{
    // An empty bank gives an empty list, on which a press and both select calls queue nothing.
    load ({});
    QelGrid grid (&bank, 0);
    configure (grid);
    EXPECT_EQ (grid.rowCount, 0);
    press (grid, 20.0f, 20.0f);
    grid.selectIndex (0);
    grid.selectById (7, true);
    EXPECT_TRUE (grid.events.isEmpty());
    EXPECT_TRUE (grid.shownIds().isEmpty());
}

TEST_F (ObjectListTest, SelectByOffsetAndByIdQueueTheWordsOfTheirSteps)
{
    QelGrid grid (&bank, 0);
    configure (grid);
    // Preset so the first step shows that a step with no highlight repeats this value.
    grid.selectedId = 5;

    // right after a fill, a step back selects nothing and repeats the previous selectedId
    grid.selectByOffset (-1);
    auto words = drain (grid);
    EXPECT_EQ (kindsOf (words), (std::vector<int>{7}));
    EXPECT_EQ (words[0].value, 5);
    EXPECT_EQ (grid.highlightedRow, -1);

    // a step forward selects the first row
    grid.selectByOffset (1);
    words = drain (grid);
    // A step forward from no highlight selects row 0, queuing kind 14 then kind 7 with slot 7.
    EXPECT_EQ (kindsOf (words), (std::vector<int>{14, 7}));
    EXPECT_EQ (words[1].value, 7);

    // Slot 700 is 7 * 100, row 99; without the second argument only kind 14 is queued.
    grid.selectById (700, false);
    words = drain (grid);
    EXPECT_EQ (kindsOf (words), (std::vector<int>{14}));
    EXPECT_EQ (grid.highlightedRow, 99);

    grid.selectById (707, true);
    words = drain (grid);
    EXPECT_EQ (kindsOf (words), (std::vector<int>{14, 7}));
    EXPECT_EQ (words[1].value, 707);

    // An unlisted slot is ignored: nothing queued and selectedId kept.
    grid.selectById (8, true); // not listed
    EXPECT_TRUE (grid.events.isEmpty());
    EXPECT_EQ (grid.selectedId, 707);

    // stepping past the end keeps the last row and repeats it
    grid.selectById (2100, false);
    drain (grid);
    grid.selectByOffset (1);
    words = drain (grid);
    // Past the last row the highlight stays and only kind 7 with slot 2100 is queued.
    EXPECT_EQ (kindsOf (words), (std::vector<int>{7}));
    EXPECT_EQ (words[0].value, 2100);
}

TEST_F (ObjectListTest, DoubleClicksQueueKind13OrCallTheProgramListsListeners)
{
    struct Listener : PrGridListener
    {
        void gridEvent (QelGrid_Prg* source, int code, int value) override
        {
            calls.push_back ({code, value});
            lastSource = source;
        }
        std::vector<std::pair<int, int>> calls;
        QelGrid_Prg* lastSource = nullptr;
    };

    QelGrid plain (&bank, 0);
    configure (plain);
    // y 40 falls in row 1, slot 14; the double click adds kind 13 after the press's kind 7.
    press (plain, 20.0f, 40.0f);
    plain.mouseDoubleClick (mouseAt (plain, 20.0f, 40.0f));
    auto words = drain (plain);
    EXPECT_EQ (kindsOf (words), (std::vector<int>{7, 13}));
    EXPECT_EQ (words[1].value, 14);

    QelGrid_Prg programs (&bank);
    configure (programs, 11);
    Listener first, second;
    programs.addListener (&first);
    programs.addListener (&second);
    // A repeated addListener is ignored, so first is called once.
    programs.addListener (&first); // added once
    press (programs, 20.0f, 40.0f);
    drain (programs);
    programs.mouseDoubleClick (mouseAt (programs, 20.0f, 40.0f));
    // The program list calls its listeners with code 15 and the slot instead of queuing a word.
    EXPECT_TRUE (programs.events.isEmpty());
    ASSERT_EQ (first.calls.size(), 1u);
    EXPECT_EQ (first.calls[0], std::make_pair (15, 14));
    EXPECT_EQ (first.lastSource, &programs);
    EXPECT_EQ (second.calls.size(), 1u);

    loadMultis (bankBytes (155, fixturePrograms(), 2200));
    QelGrid_Mlt multis (&multiState);
    configure (multis, 114);
    press (multis, 20.0f, 2.0f);
    multis.mouseDoubleClick (mouseAt (multis, 20.0f, 2.0f));
    // The multi list queues kind 7 and 13 as the plain list does.
    EXPECT_EQ (kindsOf (drain (multis)), (std::vector<int>{7, 13}));
}

TEST_F (ObjectListTest, WheelScrollsOneRowPerEventWithinTheList)
{
    QelGrid grid (&bank, 0);
    configure (grid);
    const int maxTop = 300 - visible;

    // Any negative delta, however small or large, scrolls one row down: two events give top row 2.
    wheel (grid, -0.1f);
    wheel (grid, -5.0f);
    EXPECT_EQ (grid.topRow, 2);
    // A zero delta does not scroll.
    wheel (grid, 0.0f);
    EXPECT_EQ (grid.topRow, 2);
    wheel (grid, 1.0f);
    EXPECT_EQ (grid.topRow, 1);
    // Top row 1 holds slot 14.
    EXPECT_EQ (grid.shownIds()[0], 14);

    // pushing past the top wastes no later step
    wheel (grid, 1.0f);
    wheel (grid, 1.0f);
    wheel (grid, 1.0f);
    // Steps past the top are dropped, so the next step down moves at once.
    EXPECT_EQ (grid.topRow, 0);
    wheel (grid, -1.0f);
    EXPECT_EQ (grid.topRow, 1);

    for (int i = 0; i < 400; ++i)
        wheel (grid, -1.0f);
    // 400 steps clamp at 300 - 16 = 284, whose last row on view is slot 2100.
    EXPECT_EQ (grid.topRow, maxTop);
    EXPECT_EQ (grid.shownIds().getLast(), 2100);
    wheel (grid, 1.0f);
    EXPECT_EQ (grid.topRow, maxTop - 1);
    EXPECT_TRUE (grid.events.isEmpty()); // the wheel selects nothing
}

TEST_F (ObjectListTest, HoldingTheScrollZoneScrollsEvery200MsUntilReleased)
{
    QelGrid grid (&bank, 0);
    configure (grid);
    // Five pixels right of the row area falls in the scroll zone.
    const float zoneX = (float)grid.listWidth + 5.0f;

    // below the thumb: one row at once, then one per timer tick
    press (grid, zoneX, 300.0f);
    // A press below the thumb scrolls one row at once, then each tick adds one: two ticks reach 3.
    EXPECT_EQ (grid.topRow, 1);
    ASSERT_TRUE (grid.isTimerRunning());
    EXPECT_EQ (grid.getTimerInterval(), 200);
    EXPECT_FALSE (grid.scrollUp);
    grid.timerCallback();
    grid.timerCallback();
    EXPECT_EQ (grid.topRow, 3);
    release (grid, zoneX, 300.0f);
    EXPECT_FALSE (grid.isTimerRunning());

    // above the thumb: up until the top
    press (grid, zoneX, 0.0f);
    EXPECT_TRUE (grid.scrollUp);
    EXPECT_EQ (grid.topRow, 2);
    for (int i = 0; i < 5; ++i)
        grid.timerCallback();
    EXPECT_EQ (grid.topRow, 0);
    release (grid, zoneX, 0.0f);
    EXPECT_FALSE (grid.isTimerRunning());
    EXPECT_TRUE (grid.events.isEmpty());

    // the edge of the row area and the zone belongs to neither
    press (grid, (float)grid.listWidth - 30.0f, 300.0f);
    EXPECT_FALSE (grid.isTimerRunning());
    EXPECT_TRUE (grid.events.isEmpty());
}

TEST_F (ObjectListTest, DraggingTheThumbMovesTheRowsAndTheThumb)
{
    QelGrid grid (&bank, 0);
    configure (grid);
    const float zoneX = (float)grid.listWidth + 5.0f;
    const int maxTop = 300 - visible;
    // Track length the thumb can travel inside the 544-pixel list.
    const int track = visible * rowHeightPlain - grid.thumbHeight;

    press (grid, zoneX, 10.0f); // thumb at the top: 0 < 10 < 43
    ASSERT_TRUE (grid.draggingThumb);
    EXPECT_FALSE (grid.isTimerRunning());

    drag (grid, zoneX, 200.0f);
    // Computed with the same float steps truncated to int, so the check matches the grid's
    // rounding.
    const int expected = (int)((float)maxTop / (float)track * (float)(200 - grid.thumbHeight + 20));
    EXPECT_EQ (grid.scrollPos, expected);
    EXPECT_EQ (grid.topRow, expected);
    EXPECT_EQ (grid.shownIds()[0], 7 * (expected + 1));

    // Drags beyond either end clamp topRow to 0 and 284.
    drag (grid, zoneX, 5000.0f);
    EXPECT_EQ (grid.topRow, maxTop);
    drag (grid, zoneX, -50.0f);
    EXPECT_EQ (grid.topRow, 0);
    release (grid, zoneX, 0.0f);
    EXPECT_FALSE (grid.draggingThumb);
    EXPECT_TRUE (grid.events.isEmpty());
}

TEST_F (ObjectListTest, DraggingRowsPastTheEdgesMovesTheTopRowAndTheScrollPosition)
{
    QelGrid grid (&bank, 0);
    configure (grid);
    press (grid, 20.0f, 10.0f);
    drain (grid);
    ASSERT_TRUE (grid.draggingRows);

    // Each drag below the bottom edge scrolls one row down: three drags give 3.
    for (int i = 0; i < 3; ++i)
        drag (grid, 20.0f, (float)grid.getHeight() + 4.0f);
    EXPECT_EQ (grid.topRow, 3);
    EXPECT_EQ (grid.scrollPos, 3);
    EXPECT_EQ (grid.highlightedRow, 0); // the selection stays
    // A drag inside the list leaves topRow alone; one above the top scrolls one row up.
    drag (grid, 20.0f, 100.0f);
    EXPECT_EQ (grid.topRow, 3);
    drag (grid, 20.0f, -3.0f);
    EXPECT_EQ (grid.topRow, 2);
    EXPECT_TRUE (grid.events.isEmpty());

    // the next wheel step goes on from where the drag left the rows
    wheel (grid, -1.0f);
    EXPECT_EQ (grid.topRow, 3);
}

TEST_F (ObjectListTest, SelectionBeforeLayoutIsClampedWhenTheListIsSized)
{
    QelGrid grid (&bank, 0);
    grid.rowHeight = rowHeightPlain;
    grid.setColumnWidths ({50, 180, 0, 0});
    grid.fillFromBank (4, 0);
    // With zero height nothing caps topRow, so it takes 295 as asked.
    grid.selectIndex (295); // no height yet
    EXPECT_EQ (grid.topRow, 295);

    // Sizing clamps top and scroll position to 284 so the last 16 rows end at slot 2100.
    grid.setSize (278, visible * rowHeightPlain);
    EXPECT_EQ (grid.topRow, 300 - visible);
    EXPECT_EQ (grid.scrollPos, 300 - visible);
    EXPECT_EQ (grid.shownIds().size(), visible);
    EXPECT_EQ (grid.shownIds().getLast(), 2100);

    // growing past the rows shows them all from the top
    grid.setSize (278, 400 * rowHeightPlain);
    EXPECT_EQ (grid.topRow, 0);
    EXPECT_EQ (grid.shownIds().size(), 300);
}

TEST (ObjectListCells, CategoryIconCellsFollowTheCategoryTable)
{
    struct Case
    {
        int c, v, column, row;
    };
    // Categories 5 to 10 move to other columns on row 0; other pairs follow the table entry by
    // entry, and 200/255 passes through unchanged.
    const Case cases[] = {
        {0, 3, 0, 0},         {1, 1, 1, 0},   {1, 2, 1, 1},   {1, 4, 1, 3},   {1, 5, 1, 0},   {2, 0, 2, 0},
        {2, 3, 2, 3},         {2, 4, 2, 0},   {3, 2, 3, 1},   {3, 3, 3, 0},   {4, 2, 4, 1},   {4, 4, 4, 3},
        {4, 5, 4, 0},         {5, 2, 9, 0},   {6, 0, 10, 0},  {7, 3, 17, 0},  {8, 0, 7, 0},   {9, 0, 13, 0},
        {10, 1, 16, 0},       {11, 2, 11, 0}, {12, 0, 12, 0}, {13, 2, 13, 1}, {14, 1, 14, 0}, {15, 2, 15, 0},
        {16, 0, 16, 0},       {17, 1, 17, 1}, {17, 2, 17, 0}, {18, 4, 18, 0}, {20, 1, 20, 0}, {21, 3, 21, 3},
        {200, 255, 200, 255},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.c) + "/" + juce::String (c.v));
        EXPECT_EQ (QelGridBase::categoryIconCell (c.c, c.v), juce::Point<int> (c.column, c.row));
    }
}

TEST (ObjectListCells, SlotNumbersAndMultiInfoTexts)
{
    // With padding, numbers get four digits; longer numbers are left as they are.
    EXPECT_EQ (QelGridBase::slotNumberText (7, true), "0007");
    EXPECT_EQ (QelGridBase::slotNumberText (42, true), "0042");
    EXPECT_EQ (QelGridBase::slotNumberText (123, true), "0123");
    EXPECT_EQ (QelGridBase::slotNumberText (1234, true), "1234");
    EXPECT_EQ (QelGridBase::slotNumberText (12345, true), "12345");
    EXPECT_EQ (QelGridBase::slotNumberText (7, false), "7");
    EXPECT_EQ (QelGridBase::slotNumberText (1234, false), "1234");

    // '@' becomes a space, the zero byte and bytes of 128 and above are dropped, and 127 is kept.
    const unsigned char info[] = {'S', 'p', 'l', 'i', 't', '@', 'K', 0, 200, 'B', 127, 128};
    EXPECT_EQ (QelGridBase::multiInfoText (juce::MemoryBlock (info, sizeof (info))),
               juce::String ("Split KB") + juce::String::charToString (127));
    EXPECT_EQ (QelGridBase::multiInfoText ({}), "");
}

TEST_F (ObjectListTest, EveryLookPaintsOverAFullBankWithoutReadingPastItsRows)
{
    // a multi bank with info texts, slots tagged but a few payloads truncated
    std::map<int, juce::MemoryBlock> infos;
    // Info texts of 31 bytes fill slots 1 to 40 of a 60-slot info bank.
    for (int s = 1; s <= 40; ++s)
        infos[s] = juce::MemoryBlock ("Layered@Keys and more info text", 31);
    loadMultis (bankBytes (155, fixturePrograms(), 2200), bankBytes (160, infos, 60));

    QelGrid plain (&bank, 0);
    configure (plain);
    // The second argument sets look, checked at the end of the test.
    QelGrid programRows (&bank, 1);
    QelGrid_Prg programs (&bank);
    QelGrid_Mlt multis (&multiState);
    for (QelGridBase* grid : std::vector<QelGridBase*>{&programRows, &programs, &multis})
    {
        grid->listWidth = 290;
        grid->setColumnWidths ({40, 232});
        grid->rowHeight = 58;
        // Ten rows of 58 plus 20 pixels high; plain keeps its 16-row setup.
        grid->setSize (326, 10 * 58 + 20);
        grid->fillFromBank (4, 0);
    }
    for (QelGridBase* grid : std::vector<QelGridBase*>{&plain, &programRows, &programs, &multis})
    {
        // Selecting the last slot scrolls each list to its end before painting.
        grid->selectById (2100, false);
        const auto image = paintOf (*grid);
        ASSERT_TRUE (image.isValid());
        // the thumb sits at the bottom of its track when the list shows its last rows
        EXPECT_NEAR (grid->thumbY, grid->getHeight() - grid->thumbHeight, 1);
        EXPECT_EQ (grid->shownIds().getLast(), 2100);
    }
    EXPECT_TRUE (plain.look == false);
    EXPECT_TRUE (programRows.look);
}

TEST_F (ObjectListTest, RowsReadNameCategoryAndInformationOfTheirSlot)
{
    auto truncated = program (5, 3, 0);
    // Cut to 22 bytes, it has no byte at 30 or 31.
    truncated.setSize (22); // listed, but too short for a name or a category
    load ({{1, program (1, 2, 3)}, {2, program (2, 7, 0)}, {3, program (3, 0x96, 1)}, {5, truncated}});

    struct Case
    {
        int slot;
        const char* name;
        const char* category;
        int column, row;
    };
    // Slot 1 carries category 2 with variant 3; slot 9 holds no payload.
    const Case cases[] = {
        {1, "Prog 1", "E.PIANO", 2, 3},
        {2, "Prog 2", "VOX/MISC", 17, 0},
        {3, "Prog 3", "-106", 150, 1}, // the icon reads the byte unsigned, the category signed
        {5, "", "", 0, 0},
        {9, "", "", 0, 0}, // no object
    };
    QelGrid_Prg grid (&bank);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.slot);
        // A payload too short or missing yields an empty name, an empty category and cell 0,0.
        const auto facts = grid.readRow (c.slot);
        EXPECT_EQ (facts.name.trimEnd(), c.name);
        EXPECT_EQ (facts.category, c.category);
        EXPECT_EQ (QelGridBase::categoryIconCell (facts.c, facts.v), juce::Point<int> (c.column, c.row));
    }

    // other banks show no category
    juce::MemoryBlock keyMap (100, true);
    keyMap.copyFrom ("Stretch", 0, 7);
    static_cast<char*> (keyMap.getData())[50] = 3;
    ObjBankData keyMaps{lock};
    ASSERT_TRUE (keyMaps.loadBytes (133, bankBytes (133, {{4, keyMap}}, 10)));
    QelGrid plain (&keyMaps, 0);
    EXPECT_EQ (plain.readRow (4).name.trimEnd(), "Stretch");
    // Bank type 133 is not a program bank, so its rows have no category text.
    EXPECT_EQ (plain.readRow (4).category, "");
}

TEST_F (ObjectListTest, MultiRowsShowTheInformationOfTheSameSlotInTheInfoBank)
{
    std::map<int, juce::MemoryBlock> multiPayloads, infoPayloads;
    for (int s = 1; s <= 3; ++s)
        multiPayloads[s] = program (s, 0, 0);
    // Info for slot 2 only; the zero byte and 0xC8 are dropped, leaving "Split KB 2".
    const unsigned char info[] = {'S', 'p', 'l', 'i', 't', '@', 'K', 'B', 0, 0xC8, ' ', '2'};
    infoPayloads[2] = juce::MemoryBlock (info, sizeof (info));
    loadMultis (bankBytes (155, multiPayloads, 5), bankBytes (160, infoPayloads, 5));

    QelGrid_Mlt grid (&multiState);
    grid.fillFromBank (4, 0);
    EXPECT_EQ (toVector (grid.ids), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ (grid.readRow (2).info, "Split KB 2");
    // Slot 1 has no info entry and reads as empty.
    EXPECT_EQ (grid.readRow (1).info, "");
    EXPECT_EQ (grid.readRow (2).category, ""); // a multi bank is not a program bank
    EXPECT_EQ (grid.readRow (3).name.trimEnd(), "Prog 3");

    // A second state object with no info bank loaded.
    MidiCntrState withoutInfoState;
    ASSERT_TRUE (withoutInfoState.objectStore.setupBank->bankData.loadBytes (155, bankBytes (155, multiPayloads, 5)));
    QelGrid_Mlt withoutInfo (&withoutInfoState);
    EXPECT_EQ (withoutInfo.readRow (2).info, "");
}
