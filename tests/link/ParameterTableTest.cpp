/*
 * Checks the layout and start contents of the parameter table: 16 strip rows for each of 16
 * channels (rows 0 to 255), 128 controller rows for each channel (256 to 2303) and 10 global rows
 * (2304 to 2313), 2314 in all. Each row's static fields are compared with expected templates:
 * sub-id, send kind, address, class, channel, range, display type and name code. Further tests
 * cover reads and writes outside the table, the normalised value and which rows accept a new name
 * code.
 */
#include "link/ParameterTable.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
// The table is built on the heap for each test, so every test starts from its initial values.
struct ParameterTableTest : ::testing::Test
{
    std::unique_ptr<ParameterTable> table = std::make_unique<ParameterTable>();
};

// One strip setting shared by all channels; send kind 0 marks solo and mute, which the sending
// tests expect never to go out.
struct ExpectedStrip
{
    int subId, sendKind, minimum, maximum, displayType;
    const char* nameCode;
};

// The strip settings every channel carries.
const ExpectedStrip expectedStrip[] = {
    {0, 12, 0, 8192, 2200, "216"}, {1, 1, 0, 1, 778, "201"},     {2, 1, 0, 1, 778, "202"},
    {3, 13, 0, 8192, 2200, "216"}, {4, 1, 0, 100, 782, "204"},   {5, 1, 0, 1, 778, "205"},
    {6, 14, 0, 8192, 2200, "216"}, {7, 1, 0, 120, 118, "207"},   {8, 1, 0, 1, 778, "208"},
    {9, 1, -64, 64, 107, "209"},   {10, 1, -96, 24, 108, "210"}, {11, 2, 1, 8191, 2100, "211"},
    {12, 0, 0, 1, 778, "212"},     {13, 0, 0, 1, 778, "213"},    {14, 20, 0, 31, 744, "215"},
    {15, 21, 0, 127, 2102, "217"},
};

// A global row checked by absolute row number, with its own initial value, unlike strip and
// controller rows, which all start at 0.
struct ExpectedGlobal
{
    int row, sendKind, minimum, maximum, initial, displayType;
    const char* nameCode;
};

const ExpectedGlobal expectedGlobal[] = {
    {2304, 3, 1, 127, 1, 2800, "410"},  {2305, 5, 1, 2, 1, 400, "400"},  {2306, 6, 1, 2048, 1, 2200, "402"},
    {2307, 8, 0, 1, 0, 778, "403"},     {2308, 10, 0, 255, 0, 0, "404"}, {2309, 7, 1, 2048, 1, 2200, "405"},
    {2310, 9, 0, 1, 0, 778, "406"},     {2311, 11, 0, 255, 0, 0, "407"}, {2312, 22, 0, 31, 1, 744, "409"},
    {2313, 23, 0, 127, 1, 2800, "408"},
};
} // namespace

TEST_F (ParameterTableTest, StripRowsOfEveryChannelFollowTheTemplate)
{
    for (int ch = 0; ch < 16; ++ch)
    {
        for (const auto& e : expectedStrip)
        {
            // stripRow must agree with the 16 * channel + sub-id layout, e.g. channel 3 pan
            // (sub-id 9) is row 57.
            const auto row = 16 * ch + e.subId;
            SCOPED_TRACE ("row " + std::to_string (row));
            EXPECT_EQ (ParameterTable::stripRow (ch, e.subId), row);
            EXPECT_EQ (table->value (row), 0);
            EXPECT_EQ (table->subId (row), e.subId);
            EXPECT_EQ (table->sendKind (row), e.sendKind);
            EXPECT_EQ (table->address (row), 0);
            // Class 15 marks strip rows, 17 controller rows and 19 global rows in the tests below.
            EXPECT_EQ (table->parameterClass (row), 15);
            EXPECT_EQ (table->channel (row), ch);
            EXPECT_EQ (table->minimum (row), e.minimum);
            EXPECT_EQ (table->maximum (row), e.maximum);
            EXPECT_EQ (table->displayType (row), e.displayType);
            EXPECT_EQ (table->nameCode (row), e.nameCode);
        }
    }
}

TEST_F (ParameterTableTest, ControllerRowsCarryTheirControllerNumber)
{
    for (int ch = 0; ch < 16; ++ch)
    {
        for (int c = 0; c < 128; ++c)
        {
            // Controller rows keep the controller number as both sub-id and address, with range
            // 0..127 and no name code.
            const auto row = 256 + 128 * ch + c;
            SCOPED_TRACE ("row " + std::to_string (row));
            EXPECT_EQ (ParameterTable::controllerRow (ch, c), row);
            EXPECT_EQ (table->value (row), 0);
            EXPECT_EQ (table->subId (row), c);
            EXPECT_EQ (table->sendKind (row), 18);
            EXPECT_EQ (table->address (row), c);
            EXPECT_EQ (table->parameterClass (row), 17);
            EXPECT_EQ (table->channel (row), ch);
            EXPECT_EQ (table->minimum (row), 0);
            EXPECT_EQ (table->maximum (row), 127);
            EXPECT_EQ (table->displayType (row), 0);
            EXPECT_TRUE (table->nameCode (row).isEmpty());
        }
    }
}

TEST_F (ParameterTableTest, GlobalRowsHoldTheirStartValues)
{
    for (const auto& e : expectedGlobal)
    {
        SCOPED_TRACE ("row " + std::to_string (e.row));
        EXPECT_EQ (table->value (e.row), e.initial);
        // Global sub-ids count from 0 at row 2304.
        EXPECT_EQ (table->subId (e.row), e.row - 2304);
        EXPECT_EQ (table->sendKind (e.row), e.sendKind);
        EXPECT_EQ (table->parameterClass (e.row), 19);
        EXPECT_EQ (table->channel (e.row), 0);
        EXPECT_EQ (table->minimum (e.row), e.minimum);
        EXPECT_EQ (table->maximum (e.row), e.maximum);
        EXPECT_EQ (table->displayType (e.row), e.displayType);
        EXPECT_EQ (table->nameCode (e.row), e.nameCode);
    }
    // getNumValues reports the row count, 16 * 16 + 16 * 128 + 10 = 2314.
    EXPECT_EQ (table->getNumValues(), 2314);
}

TEST_F (ParameterTableTest, RowsOutsideTheTableReadZeroAndIgnoreWrites)
{
    // Both writes must be ignored and every read must return zero or empty; row 2313 staying at 1
    // shows no out-of-range write reached the last real row.
    for (int row : {-1, 2314, 4999, 5000, 100000})
    {
        SCOPED_TRACE ("row " + std::to_string (row));
        table->setValue (row, 77);
        table->setNameCode (row, "X");
        EXPECT_EQ (table->value (row), 0);
        EXPECT_EQ (table->normalisedValue (row), 0.0f);
        EXPECT_TRUE (table->nameCode (row).isEmpty());
        EXPECT_EQ (table->parameterClass (row), 0);
        EXPECT_EQ (table->maximum (row), 0);
    }
    EXPECT_EQ (table->value (2313), 1);
}

TEST_F (ParameterTableTest, NormalisedValueSpansTheRange)
{
    const auto panRow = ParameterTable::stripRow (3, ParameterTable::pan);
    // Pan runs from -64 to 64, so (value - minimum) / (maximum - minimum) gives 0 / 128, 64 / 128
    // and 128 / 128.
    const std::pair<int, float> cases[] = {{-64, 0.0f}, {0, 0.5f}, {64, 1.0f}};
    for (const auto& [v, expected] : cases)
    {
        table->setValue (panRow, v);
        EXPECT_FLOAT_EQ (table->normalisedValue (panRow), expected) << v;
    }
}

TEST_F (ParameterTableTest, OnlyControllerRowsTakeNewNames)
{
    const auto ccRow = ParameterTable::controllerRow (2, 7);
    // Controller rows take any text as their name code.
    table->setNameCode (ccRow, "Filter Cutoff");
    EXPECT_EQ (table->nameCode (ccRow), "Filter Cutoff");

    // Strip and global rows keep their fixed name codes, so these writes change nothing.
    table->setNameCode (ParameterTable::stripRow (2, ParameterTable::pan), "X");
    table->setNameCode (ParameterTable::modeRow, "X");
    EXPECT_EQ (table->nameCode (ParameterTable::stripRow (2, ParameterTable::pan)), "209");
    EXPECT_EQ (table->nameCode (ParameterTable::modeRow), "400");
}
