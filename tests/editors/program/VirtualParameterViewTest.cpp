/*
 * Tests the virtual parameter page of a channel's program against program images built from
 * assignment lists. The fixture loads the assignments into channel 2's program, parses them into
 * table rows, and opens a single page on the shared state. Tests then read grid cells and click
 * them; the grid's change message sets up the value control. The control is then driven as the
 * value entry panel drives it, and the tests check the wire stream, the entry bytes and the grid
 * text. Reloading assignments inside a test reuses the same page, so its rows must follow the
 * program's current rows.
 */
#include "ProgramEditorTestSupport.h"
#include "editors/program/VinfoPclass.h"
#include "editors/program/vptGrid.h"
#include "link/ChannelProgramParser.h"
#include "model/ProgramImage.h"
#include "model/ProgramTexts.h"
#include "widgets/LscrollClass.h"
#include "widgets/TavCont.h"

using namespace programtest;

namespace vinfotest
{
/** The x of a column's middle and the y of a visible row's middle. */
float columnMiddle (int column)
{
    // Columns are looked up in the vptGrid column table by index. For example, a column at x 100
    // with width 50 gives 125.
    const auto& c = vptGrid::columns[column];
    return (float)c.x + (float)c.width / 2.0f;
}

// Visible rows start at y 0 of the grid and are rowHeight tall. The half height is divided as an
// int before the float conversion, so with a rowHeight of 20, row 1 gives 30.
float rowMiddle (int visibleRow)
{
    return (float)(vptGrid::rowHeight * visibleRow + vptGrid::rowHeight / 2);
}
} // namespace vinfotest

using namespace vinfotest;

// The page is built from the SenderTest state, so its streams show up in sent() and its program
// lives in the state's object store.
class VinfoPclassTest : public SenderTest
{
protected:
    // Program table rows, wire addresses and the exit event all use this channel, and it picks
    // index 16 * 2 + 11 = 43 in the parameter table.
    static constexpr int channel = 2;

    /** Channel 2's program with the assignments (a record per assignment), its table rows
        parsed from it as a program change parses them. */
    void loadAssignments (const std::vector<Assignment>& assignments)
    {
        // Each assignment's id gets a record named after it, so the parameter name cell of id 20
        // reads "Param 20".
        std::vector<std::pair<uint32_t, std::string>> records;
        for (const auto& a : assignments)
            records.push_back ({(uint32_t)a.id, "Param " + std::to_string (a.id)});
        loadChannelProgram (state, channel, makeProgram (1, records, assignments).block());

        auto& program = *state.objectStore.channelPrograms[channel];
        // The parser reads program.image and writes program.virtualParameters, which the grid
        // shows, while the program's store lock is held.
        const juce::ScopedLock sl (program.getStoreLock());
        ChannelProgramParser::parseProgramBlock (ImageBytes (program.image), *program.virtualParameters);
    }

    /** Byte b of assignment entry i in channel 2's program image. */
    int entryByte (int i, int b)
    {
        const auto& image = state.objectStore.channelPrograms[channel]->image;
        const ImageBytes bytes (image);
        // Entries are 4 bytes each and begin 4 bytes past the end of the records. Byte 2 of entry
        // 3, for example, sits at recordsEnd() + 4 + 12 + 2. The tests treat byte 1 as the id,
        // byte 2 as the entry value and byte 3 as the controller number.
        return bytes.u8 (ProgramImage (bytes).recordsEnd() + 4 + 4 * i + b);
    }

    void clickCell (int column, int visibleRow)
    {
        auto& grid = page.grid();
        press (grid, columnMiddle (column), rowMiddle (visibleRow));
        release (grid, columnMiddle (column), rowMiddle (visibleRow));
        // The grid's pending messages are dispatched before the value control's, so the control
        // has been set up by the click before its own messages go out.
        deliver ({&grid, &page.valueControl()});
    }

    VinfoPclass page{&state};
};

TEST_F (VinfoPclassTest, TheGridShowsTheTableRowsOfTheProgramsAssignments)
{
    // Row 1's entry value 0xff reads as "---", and row 2's first field 12 reads as "Layer Insert
    // 8" through subSystemName.
    loadAssignments ({{1, 20, 64, 7}, {13, 21, 0xff, 1}, {12, 22, 5, 127}, {2, 23, 9, 10}});
    page.open (channel, 1024, 768);

    struct Case
    {
        int row, column;
        juce::String text;
    };
    // Rows 4 and 38 lie past the four assignments, so their cells are empty.
    const Case cases[] = {
        {0, vptGrid::uniqueId, "20"},
        {0, vptGrid::parameterName, "Param 20"},
        {0, vptGrid::subSystem, "Synth"},
        {0, vptGrid::controllerName, physicalControllerName (7)},
        {0, vptGrid::controllerNumber, "# 7"},
        {0, vptGrid::entryValue, "64"},
        {1, vptGrid::subSystem, ""}, // 13 has no name
        {1, vptGrid::entryValue, "---"},
        {1, vptGrid::controllerName, physicalControllerName (1)},
        {2, vptGrid::subSystem, "Layer Insert 8"},
        {2, vptGrid::controllerName, physicalControllerName (22)}, // 127: the id stands in
        {2, vptGrid::controllerNumber, "# 127"},
        {3, vptGrid::subSystem, "Aux 1"},
        {3, vptGrid::entryValue, "9"},
        {4, vptGrid::uniqueId, ""},
        {4, vptGrid::subSystem, ""},
        {38, vptGrid::entryValue, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ (page.grid().cellText (c.row, c.column), c.text) << c.row << "/" << c.column;

    // Numbers 0 to 12 name the subsystems in this order, while 13 and -1 give an empty name.
    for (int n = 0; n <= 13; ++n)
        EXPECT_EQ (vptGrid::subSystemName (n),
                   juce::StringArray ({"Global", "Synth", "Aux 1", "Aux 2", "Prg Insert", "Layer Insert 1",
                                       "Layer Insert 2", "Layer Insert 3", "Layer Insert 4", "Layer Insert 5",
                                       "Layer Insert 6", "Layer Insert 7", "Layer Insert 8", ""})[n]);
    EXPECT_EQ (vptGrid::subSystemName (-1), "");
}

TEST_F (VinfoPclassTest, AClickOnAValueCellSetsTheControlUpAndAsksForItsList)
{
    loadAssignments ({{1, 20, 64, 7}, {1, 21, 3, 8}, {1, 22, 5, 9}, {1, 23, 6, 10}});
    page.open (channel, 1024, 768);
    auto& value = page.valueControl();

    struct Case
    {
        int column;
        const char* name;
        int minimum, start, addr3;
    };
    // On row 1 both columns start at their minimum, 1 or -1, not at the stored 8 or 3. Only the
    // last address byte and the range differ between the two columns.
    for (auto c :
         {Case{vptGrid::controllerNumber, "MIDI CC", 1, 1, 2}, Case{vptGrid::entryValue, "Entry Value", -1, -1, 1}})
    {
        clickCell (c.column, 1);
        EXPECT_EQ (value.name, c.name);
        EXPECT_EQ (value.valueTextId, 783);
        EXPECT_EQ (std::make_pair (value.minimum, value.maximum), std::make_pair (c.minimum, 127));
        EXPECT_EQ (value.value, c.start);
        // The address is {1, 0, 9, row, column kind}, and addr2 carries the clicked table row.
        EXPECT_EQ (std::vector<int> ({value.addrKind, value.addrSub, value.addr1, value.addr2, value.addr3}),
                   std::vector<int> ({1, 0, 9, 1, c.addr3}));
        EXPECT_EQ (value.channel, channel);
        // The click posts exactly one event on the page and none on the value control.
        ASSERT_EQ (page.events.size(), 1) << c.name;
        EXPECT_EQ (page.events[0], ControlEvent::pack (19, 2, 0, channel, 0));
        EXPECT_TRUE (value.events.isEmpty());
        page.events.clear();
    }

    // other columns, rows past the assignments and presses outside the columns ask nothing
    for (int column : {vptGrid::uniqueId, vptGrid::parameterName, vptGrid::subSystem, vptGrid::controllerName})
        clickCell (column, 0);
    clickCell (vptGrid::controllerNumber, 4);
    clickCell (vptGrid::entryValue, 10);
    press (page.grid(), 774.5f + 2.0f, rowMiddle (0));
    deliver ({&page.grid()});
    EXPECT_TRUE (page.events.isEmpty());

    // the selected row follows the scrolled grid
    wheel (page.grid(), -1.0f);
    // Each downward wheel step moves the first row by one.
    wheel (page.grid(), -1.0f);
    EXPECT_EQ (page.grid().firstRow, 2);
    clickCell (vptGrid::controllerNumber, 1);
    // Visible row 1 plus first row 2 gives table row 3, and the control's address follows it.
    EXPECT_EQ (page.grid().selectedRow, 3);
    EXPECT_EQ (page.valueControl().addr2, 3);
    EXPECT_EQ (page.events.size(), 1);
    EXPECT_TRUE (sent().empty()) << "setting up sends nothing";
}

TEST_F (VinfoPclassTest, AChosenValueIsSentAndMirroredForFourAssignmentsOrMore)
{
    for (int count = 4; count <= 6; ++count)
    {
        std::vector<Assignment> assignments;
        // Assignment i has id 30 + i, entry value 10 + i and controller 20 + i, so the edited last
        // row can be told apart from the others.
        for (int i = 0; i < count; ++i)
            assignments.push_back ({1, 30 + i, 10 + i, 20 + i});
        loadAssignments (assignments);
        page.open (channel, 1024, 768);
        const int row = count - 1;

        clickCell (vptGrid::controllerNumber, row);
        page.valueControl().setValue (64, true, true); // what the value entry panel does
        deliver ({&page.valueControl()});
        EXPECT_EQ (sent(), wireStream (channel, {1, 0, 9, row, 2}, 64)) << count;
        // The chosen controller number is written into byte 3 of the row's entry.
        EXPECT_EQ (entryByte (row, 3), 64) << count;
        EXPECT_EQ (page.grid().cellText (row, vptGrid::controllerNumber), "# 64") << count;

        clickCell (vptGrid::entryValue, row);
        page.valueControl().setValue (-1, true, true);
        deliver ({&page.valueControl()});
        EXPECT_EQ (sent(), wireStream (channel, {1, 0, 9, row, 1}, -1)) << count;
        // The entry value -1 is stored as its signed byte 0xff.
        EXPECT_EQ (entryByte (row, 2), 0xff) << count;
        EXPECT_EQ (page.grid().cellText (row, vptGrid::entryValue), "---") << count;

        EXPECT_EQ (entryByte (row, 0), 1) << "the entry's other bytes stay";
        EXPECT_EQ (entryByte (row, 1), 30 + row);
        page.events.clear();
    }
    // This reads the last pass of six assignments, where row 5's controller was set to 64.
    EXPECT_EQ (state.objectStore.channelPrograms[channel]->getAssignmentCc (5), 64);
}

// A program of one to three assignments has no rows: its cells are empty and open nothing, and a
// value chosen for it (the value entry was opened on the program before it) is sent but not
// mirrored into its image or its rows.
TEST_F (VinfoPclassTest, AProgramOfFewerThanFourAssignmentsHasNoRowsAndNoValueIsMirroredIntoIt)
{
    const std::vector<Assignment> four = {{1, 30, 10, 20}, {1, 31, 11, 21}, {1, 32, 12, 22}, {1, 33, 13, 23}};
    for (int count = 1; count <= 3; ++count)
    {
        // Loading four assignments first lets a click open the value control on row 0 before the
        // shorter program replaces it.
        loadAssignments (four);
        page.open (channel, 1024, 768);
        clickCell (vptGrid::controllerNumber, 0);
        ASSERT_EQ (page.events.size(), 1) << count;
        page.events.clear();

        loadAssignments ({four.begin(), four.begin() + count});
        for (int row = 0; row < 4; ++row)
            for (int column : {vptGrid::uniqueId, vptGrid::subSystem, vptGrid::controllerNumber, vptGrid::entryValue})
                EXPECT_EQ (page.grid().cellText (row, column), "") << count << ": row " << row << "/" << column;

        auto& program = *state.objectStore.channelPrograms[channel];
        // The image is copied so it can be compared after the value arrives.
        const auto before = program.image;
        page.valueControl().setValue (64, true, true);
        deliver ({&page.valueControl()});
        EXPECT_EQ (sent(), wireStream (channel, {1, 0, 9, 0, 2}, 64)) << count << ": sent";
        EXPECT_EQ (program.image, before) << count << ": not mirrored into the image";
        // The shorter program's parsed rows keep 0 for the controller.
        EXPECT_EQ (program.virtualParameters->assignmentControllers[0], 0) << count << ": nor into the rows";
        EXPECT_EQ (page.grid().cellText (0, vptGrid::controllerNumber), "") << count;

        for (int column : {vptGrid::controllerNumber, vptGrid::entryValue})
            clickCell (column, 0);
        EXPECT_TRUE (page.events.isEmpty()) << count << ": no row to edit";
    }
}

TEST_F (VinfoPclassTest, AValueForAnEntryTheImageDoesNotHoldIsSentButNotStored)
{
    loadAssignments ({{1, 30, 10, 20}, {1, 31, 11, 21}, {1, 32, 12, 22}, {1, 33, 13, 23}});
    page.open (channel, 1024, 768);
    const auto before = state.objectStore.channelPrograms[channel]->image;
    clickCell (vptGrid::controllerNumber, 0);
    auto& value = page.valueControl();
    // Entry 4 is past the four entries of the image, yet the value is still sent with that
    // address.
    value.addr2 = 4; // past the four entries
    value.setValueByUser (50);
    deliver ({&value});
    EXPECT_EQ (sent(), wireStream (channel, {1, 0, 9, 4, 2}, 50));
    EXPECT_EQ (state.objectStore.channelPrograms[channel]->image, before);
}

TEST_F (VinfoPclassTest, ExitGivesTheChannelAndItsProgramNumber)
{
    // The page takes the channel's program number from parameter table index 16 * channel + 11.
    state.parameterTable.setValue (16 * channel + 11, 345);
    page.open (channel, 1024, 768);
    auto& exit = page.button (VinfoPclass::exitButtonId);
    EXPECT_TRUE (exit.isVisible());
    EXPECT_FALSE (page.button (VinfoPclass::editButtonId).isVisible());
    EXPECT_FALSE (page.button (VinfoPclass::writeButtonId).isVisible());
    press (exit, 5.0f, 5.0f);
    ASSERT_EQ (page.events.size(), 1);
    EXPECT_EQ (page.events[0], ControlEvent::pack (13, 0, 11, channel, 345));
    page.events.clear();

    state.parameterTable.setValue (16 * channel + 11, 0);
    press (exit, 5.0f, 5.0f);
    EXPECT_EQ (page.events[0], ControlEvent::pack (13, 0, 11, channel, 1)) << "at least 1";

    // the hidden buttons do nothing
    page.events.clear();
    press (page.button (VinfoPclass::writeButtonId), 5.0f, 5.0f);
    press (page.button (VinfoPclass::editButtonId), 5.0f, 5.0f);
    EXPECT_TRUE (page.events.isEmpty());
    EXPECT_TRUE (sent().empty());

    page.close();
    EXPECT_FALSE (page.isOpen);
    // Closing clears isOpen and moves the page off screen to a 50 by 50 box at (-4000, -3000).
    EXPECT_EQ (page.getBounds(), juce::Rectangle<int> (-4000, -3000, 50, 50));
}

TEST_F (VinfoPclassTest, TheScrollBarAndTheWheelMoveTheFirstRow)
{
    page.open (channel, 1024, 768);
    auto& grid = page.grid();
    auto& bar = page.scroller();
    EXPECT_EQ (grid.visibleRows(), 15);
    struct Case
    {
        int position, firstRow;
    };
    // The bar's position is not proportional to the first row. For example, 100 gives 2 but 300
    // gives 12, 43 rounds down to 0, and 540 reaches the last first row, 24.
    for (auto c : {Case{100, 2}, Case{43, 0}, Case{300, 12}, Case{540, 24}, Case{0, 0}})
    {
        bar.position = c.position;
        bar.sendChangeMessage();
        bar.dispatchPendingMessages();
        EXPECT_EQ (grid.firstRow, c.firstRow) << c.position;
    }
    for (int i = 0; i < 30; ++i)
        wheel (grid, -1.0f);
    // With 15 visible rows, first row 24 shows rows 24 to 38, and row 38 is the last table row the
    // first test reads.
    EXPECT_EQ (grid.firstRow, 24) << "never past the last page";
    wheel (grid, 1.0f);
    EXPECT_EQ (grid.firstRow, 23);
}
