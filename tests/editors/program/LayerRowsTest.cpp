/*
 * Tests the layer row widgets and their panels. keyStripPosition maps keys to pixels, and
 * LayerSumCont snaps its scroll offset to rows. ButtonLayerClass rows read key zone, key maps,
 * level and name from layer bytes and send edits, while LayerSumSm small rows only select.
 * Value-list requests travel from a cell to its row and on to the panel, which records the row and
 * cell that asked.
 */
#include "ProgramEditorTestSupport.h"
#include "editors/program/ButtonLayerClass.h"
#include "editors/program/ButtonLayerSm.h"
#include "editors/program/LayerSumCont.h"
#include "editors/program/LayerSumSm.h"
#include "editors/program/ProgramImageCopy.h"
#include "editors/program/keyStripPosition.h"
#include "widgets/LscrollClass.h"
#include "widgets/TavCont.h"

using namespace programtest;

TEST (KeyStripPosition, PlacesEveryKeyOfTheOctaveAndTheOctavesAt28Pixels)
{
    // Pixel offset of each key within an octave 28 pixels wide.
    const int octave[12] = {0, 3, 4, 7, 8, 12, 15, 16, 19, 20, 23, 24};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ (keyStripPosition (k), octave[k]) << k;
    struct Case
    {
        int note, x;
    };
    // Octave times 28 plus the key's offset. Note 73 is octave 6, key 1: 168 + 3 = 171. Note 127
    // is octave 10, key 7: 280 + 16 = 296. A negative note gives 0.
    for (auto c : {Case{12, 28}, Case{36, 84}, Case{60, 140}, Case{73, 171}, Case{97, 227}, Case{127, 296},
                   Case{128, 299}, Case{-1, 0}})
        EXPECT_EQ (keyStripPosition (c.note), c.x) << c.note;
    // the strip ends past the highest key
    EXPECT_LE (keyStripPosition (128), keyStripWidth);
}

TEST (LayerSumCont, SnapsToWholeRowsOnlyPastHalfARow)
{
    struct Case
    {
        int position, offset;
    };
    // Rows are 50 pixels apart. A remainder above 25 rounds up to the next row, and 25 or less
    // rounds down: 26 gives 50, 125 gives 100, 126 gives 150, and 1300 is already whole.
    for (auto c : {Case{0, 0}, Case{24, 0}, Case{25, 0}, Case{26, 50}, Case{124, 100}, Case{125, 100}, Case{126, 150},
                   Case{1300, 1300}})
        EXPECT_EQ (LayerSumCont::snappedOffset (c.position), c.offset) << c.position;
}

class LayerRowsTest : public SenderTest
{
};

TEST_F (LayerRowsTest, TheScrollBarMovesTheRowsFreelyWhileWorkedAndSnapsOnRelease)
{
    LayerSumCont panel (&state);
    auto& bar = *panel.scrollBar;
    struct Case
    {
        int mouseState, position, offset;
    };
    // While the bar is active the rows follow its position exactly. On release they snap to whole
    // rows, but the bar keeps its unsnapped position.
    for (auto c : {Case{LscrollClass::stateActive, 37, 37}, Case{LscrollClass::stateReleased, 124, 100},
                   Case{LscrollClass::stateReleased, 126, 150}, Case{LscrollClass::stateReleased, 125, 100}})
    {
        bar.mouseState = c.mouseState;
        bar.position = c.position;
        bar.sendChangeMessage();
        bar.dispatchPendingMessages();
        EXPECT_EQ (panel.scrollOffset, c.offset) << c.position;
        EXPECT_EQ (panel.row (0).getY(), -c.offset);
        // Row 3 at 150 before scrolling confirms the 50-pixel row pitch.
        EXPECT_EQ (panel.row (3).getY(), 150 - c.offset);
        EXPECT_EQ (bar.position, c.position) << "the bar keeps its own position";
    }
}

TEST_F (LayerRowsTest, ARowLoadsItsCellsNameAndBindingFromTheLayerBytes)
{
    // Row index 4, which every cell carries as addrSub.
    ButtonLayerClass row (&state, 4);
    row.setBounds (0, 0, 898, 46);
    // Bytes 2 and 3 are the key zone, and 142/143 the key map word 0x0102. Bytes 138/139 hold the
    // second key map 5, and bit 5 (0x20) of byte 7 shows it. Byte 208 holds the signed level -20.
    auto layer =
        layerWith ({{2, 36}, {3, 96}, {7, 0x20}, {142, 0x01}, {143, 0x02}, {138, 0x00}, {139, 0x05}, {208, -20}});
    setName (layer, "Warm Pad            ");
    row.loadLayer (layer, 9);

    EXPECT_TRUE (row.isVisible());
    EXPECT_EQ (row.cell (ButtonLayerClass::keyZoneLow).value, 36);
    EXPECT_EQ (row.cell (ButtonLayerClass::keyZoneHigh).value, 96);
    EXPECT_EQ (row.cell (ButtonLayerClass::keyMap1).value, 0x102);
    EXPECT_EQ (row.cell (ButtonLayerClass::keyMap2).value, 5);
    EXPECT_TRUE (row.cell (ButtonLayerClass::keyMap2).isVisible());
    // The second key map cell sits 16 pixels below the first.
    EXPECT_EQ (row.cell (ButtonLayerClass::keyMap2).getY() - row.cell (ButtonLayerClass::keyMap1).getY(), 16);
    EXPECT_EQ (row.cell (ButtonLayerClass::level).value, -20);
    EXPECT_EQ (row.layerName, "Warm Pad            ");
    for (int i = 0; i < ButtonLayerClass::cellCount; ++i)
    {
        EXPECT_EQ (row.cell (i).channel, 9);
        EXPECT_EQ (row.cell (i).addrKind, 2);
        EXPECT_EQ (row.cell (i).addrSub, 4);
    }

    // Without the flag (and for a layer too short to hold byte 7) one key map shows.
    row.loadLayer (layerWith ({{2, 10}, {3, 20}, {139, 5}}), 9);
    EXPECT_FALSE (row.cell (ButtonLayerClass::keyMap2).isVisible());
    // The second argument gives a five-byte layer, so bytes 7 and 208 lie beyond its end.
    row.loadLayer (layerWith ({{2, 10}}, 5), 9);
    EXPECT_FALSE (row.cell (ButtonLayerClass::keyMap2).isVisible());
    EXPECT_EQ (row.cell (ButtonLayerClass::level).value, 0) << "bytes beyond the layer read 0";
}

TEST_F (LayerRowsTest, APlaceholderOrBlankNameShowsTheKeyMapName)
{
    const auto keyMapText = state.objectStore.getValueText (2700, 0x102);
    // A placeholder or all-blank name is replaced by the value text for the key map word 0x0102.
    for (std::string name : {"LayerNameHere0123456", "                    "})
    {
        ButtonLayerClass row (&state, 0);
        auto layer = layerWith ({{142, 0x01}, {143, 0x02}});
        setName (layer, name);
        row.loadLayer (layer, 0);
        EXPECT_EQ (row.layerName, keyMapText) << name;
    }
    // bytes 0 and 128 up are skipped; an empty name stays empty
    auto layer = layerWith ({{290, 'A'}, {291, 0}, {292, 0xc1}, {293, 'B'}});
    EXPECT_EQ (ButtonLayerClass::layerNameOf (ImageBytes (layer), "map"), "AB");
    EXPECT_EQ (ButtonLayerClass::layerNameOf (ImageBytes (layerWith ({})), "map"), "");
}

TEST_F (LayerRowsTest, DraggingTheLowKeyPastTheHighSendsLowOnlyAndMovesHighOnScreen)
{
    ButtonLayerClass row (&state, 3);
    row.loadLayer (layerWith ({{2, 40}, {3, 60}}), 2);
    sent();

    auto& low = row.cell (ButtonLayerClass::keyZoneLow);
    // 70 is above the high key 60, so the high cell moves to 70 on screen while only the low key
    // is sent.
    low.setValueByUser (70);
    deliver ({&low});

    EXPECT_EQ (row.cell (ButtonLayerClass::keyZoneHigh).value, 70);
    EXPECT_EQ (sent(), wireStream (2, {2, 3, 1, 0, 3}, 70));
    EXPECT_TRUE (low.events.isEmpty());

    // and the other way round
    auto& high = row.cell (ButtonLayerClass::keyZoneHigh);
    high.setValueByUser (30);
    deliver ({&high});
    EXPECT_EQ (low.value, 30);
    EXPECT_EQ (sent(), wireStream (2, {2, 3, 1, 0, 4}, 30));
}

TEST_F (LayerRowsTest, AValueListRequestTravelsUpWithItsRowAndCell)
{
    LayerSumCont panel (&state);
    auto& row = panel.row (5);
    row.loadLayer (layerWith ({{2, 0}, {3, 127}}), 7);
    auto& level = row.cell (ButtonLayerClass::level);
    level.setValueByUser (-10); // a kind-17 word first: not passed on
    level.requestValueList();
    deliver ({&level, &row});

    const auto words = eventsOf (panel.events);
    ASSERT_EQ (words.size(), 1u);
    EXPECT_EQ (words[0].kind, 19);
    // The word keeps the level cell's control id and the row's channel 7. The panel stores row 5
    // and the cell index so the reply can find them.
    EXPECT_EQ (words[0].controlId, 76);
    EXPECT_EQ (words[0].channel, 7);
    EXPECT_EQ (panel.listRowIndex, 5);
    EXPECT_EQ (panel.listCellIndex, (int)ButtonLayerClass::level);
    EXPECT_TRUE (level.events.isEmpty());
    EXPECT_TRUE (row.events.isEmpty());
    sent();
}

TEST_F (LayerRowsTest, AClickOnASmallRowSelectsItAndTellsTheOwner)
{
    LayerSumSm panel (&state);
    ChangeCounter counter (panel);
    // A fresh small panel starts with no row selected.
    EXPECT_TRUE (panel.noSelection);

    auto& row = panel.row (3);
    row.loadLayer (layerWith ({{2, 60}, {3, 72}, {208, 5}}));
    auto& level = row.cell (ButtonLayerSm::level);
    EXPECT_TRUE (level.isVisible());
    // The small row shows its level cell but hides its key zone cells.
    EXPECT_FALSE (row.cell (ButtonLayerSm::keyZoneLow).isVisible());
    // Clicking any shown cell of a small row selects the whole row and sends one change broadcast
    // to the owner.
    click (level); // the level cell's value list
    deliver ({&level, &row});
    EXPECT_EQ (counter.deliver(), 1);
    EXPECT_FALSE (panel.noSelection);
    EXPECT_EQ (panel.selectedRow, 3);

    click (panel.row (6));
    deliver ({&panel.row (6)});
    EXPECT_EQ (panel.selectedRow, 6);
    EXPECT_TRUE (sent().empty()) << "small rows never send";
}

TEST_F (LayerRowsTest, TheSmallRowClampsKeyMapsAt5120)
{
    ButtonLayerSm row (&state, 0);
    // The key map word 0x1fff is above 5120 and is clamped to it.
    row.loadLayer (layerWith ({{142, 0x1f}, {143, 0xff}, {2, 60}, {3, 72}}));
    EXPECT_EQ (row.cell (ButtonLayerSm::keyMap1).value, 5120);
    EXPECT_EQ (row.cell (ButtonLayerSm::keyZoneLow).value, 60);
    EXPECT_EQ (row.cell (ButtonLayerSm::keyZoneHigh).value, 72);
}

TEST_F (LayerRowsTest, RowsLoadFromTheLayersOfTheChannelProgram)
{
    // makeProgram fills layer i with the byte i + 1
    loadChannelProgram (state, 6, makeProgram (3, {}, {}).block());
    ButtonLayerClass row (&state, 2);
    row.loadLayer (copyChannelLayer (&state, 6, 2), 6);
    EXPECT_EQ (row.cell (ButtonLayerClass::keyZoneLow).value, 3);
    EXPECT_EQ (row.cell (ButtonLayerClass::keyZoneHigh).value, 3);
    EXPECT_EQ (row.cell (ButtonLayerClass::keyMap1).value, 0x0303);
    EXPECT_EQ (row.cell (ButtonLayerClass::level).value, 3);
    EXPECT_FALSE (row.cell (ButtonLayerClass::keyMap2).isVisible()) << "byte 7 = 3: bit 5 clear";
    // Every name byte is also 3, which is neither 0 nor 128 or more, so all 20 are kept.
    EXPECT_EQ (row.layerName, juce::String::repeatedString ("\x03", 20));

    // a layer the program does not have reads as empty bytes
    EXPECT_EQ (copyChannelLayer (&state, 6, 5).getSize(), 0u);
    EXPECT_EQ (copyChannelLayer (&state, 16, 0).getSize(), 0u) << "no channel 17";
    row.loadLayer (copyChannelLayer (&state, 6, 5), 6);
    // An empty layer reads every byte as 0, and the high key is clamped up to its minimum of 1.
    EXPECT_EQ (row.cell (ButtonLayerClass::keyZoneHigh).value, 1) << "0 clamped to the range";
}
