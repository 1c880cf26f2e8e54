/*
 * Checks the controls page on a SenderTest fixture. A knob event sends one controller message and
 * copies its value to the linked switch and strip columns. Choosing a channel reloads the knobs
 * and switches from the parameter table. setPageBounds places the content origin and the strip
 * rows. Each test starts from a 1024 by 720 page at y 64 with channel 0 selected, which the
 * fixture's constructor sets up.
 */
#include "performance/kontrols.h"

#include "link/ParameterTable.h"
#include "performance/ChannelCntrClass.h"
#include "support/SenderTestFixture.h"
#include "support/Snapshot.h"
#include "widgets/QelCont.h"

namespace
{
class ControlsPageTest : public SenderTest
{
protected:
    ControlsPageTest()
    {
        page.setPageBounds (0, 64, 1024, 720);
        page.selectChannel (0);
    }

    // Maps a channel and controller number to the parameter table row that serves as the control
    // id of knobs, switches and showControlValue.
    static int row (int channel, int controller) { return ParameterTable::controllerRow (channel, controller); }

    kontrols page{&processor};
};
} // namespace

TEST_F (ControlsPageTest, KnobNineSendsControllerFourteenAndMovesSwitchElevenAndBothStripColumns)
{
    auto& table = state.parameterTable;
    // Knob 9 and switch 11 share the row of controller 14 on channel 0, so one event must move
    // both.
    EXPECT_EQ (page.knobs[9]->controlId, row (0, 14));
    EXPECT_EQ (page.knobs[9]->group, table.parameterClass (row (0, 14)));
    EXPECT_EQ (page.switches[11]->controlId, row (0, 14));

    // The fields are kind 1, the row as control id, group 17, channel 0 and value 100; the kind 2
    // event below shows that other kinds send nothing.
    page.controlEvent (page.knobs[9].get(), ControlEvent{1, row (0, 14), 17, 0, 100});
    // 0x0E is controller 14 and 0x64 is the value 100.
    EXPECT_EQ (sent(), (std::vector<Bytes>{{0xB0, 0x0E, 0x64}}));
    EXPECT_EQ (page.knobs[9]->value, 100);
    EXPECT_EQ (page.switches[11]->value, 100);
    EXPECT_EQ (page.knobs[9]->valueText, state.objectStore.getValueText (table.displayType (row (0, 14)), 100));
    auto& strip = *page.strips[0];
    EXPECT_EQ (strip.values[9], 100);
    EXPECT_EQ (strip.values[41], 100);
    EXPECT_EQ (table.value (row (0, 14)), 100);

    // the same controller from channel 4 reaches only knob column 9 of that channel's strip
    page.showControlValue (row (3, 14), 55);
    // Row (3, 14) belongs to channel index 3; channel 0 is shown, so knob 9 keeps 100 and only
    // strip 3's column 9 changes.
    EXPECT_EQ (page.strips[3]->values[9], 55);
    EXPECT_EQ (page.strips[3]->values[41], 0);
    EXPECT_EQ (page.knobs[9]->value, 100);
    // sent() returns only what arrived since its previous call, so showControlValue sent nothing.
    EXPECT_TRUE (sent().empty());

    // other kinds of event are not sent
    page.controlEvent (page.knobs[9].get(), ControlEvent{2, row (0, 14), 17, 0, 3});
    EXPECT_TRUE (sent().empty());
}

TEST_F (ControlsPageTest, ChoosingAChannelLoadsPlainValuesAndLightsItsButton)
{
    state.parameterTable.setValue (row (5, 19), 77);
    state.parameterTable.setValue (row (5, 31), 127);
    page.buttonClicked (page.channelButtons[5].get(), 0);
    EXPECT_EQ (page.shownChannel, 5);
    EXPECT_TRUE (page.channelButtons[5]->lit);
    EXPECT_FALSE (page.channelButtons[0]->lit);
    // Knob 0 reads controller 19 and switch 0 reads controller 31 of the chosen channel, with
    // plain numeric value text.
    EXPECT_EQ (page.knobs[0]->value, 77);
    EXPECT_EQ (page.knobs[0]->valueText, "77");
    EXPECT_EQ (page.switches[0]->value, 127);
    EXPECT_EQ (page.knobs[0]->channel, 5);
    EXPECT_EQ (page.strips[5]->values[0], 0); // the strips are not re-read

    page.changeListenerCallback (page.strips[2].get());
    EXPECT_EQ (page.shownChannel, 2);

    // Index 16 lies past the last strip, 15; only strip 2 is checked.
    page.setPitchWheel (16, 3);
    page.setPitchWheel (2, 3);
    page.setModWheel (2, 90);
    EXPECT_EQ (page.strips[2]->pitchValue, 3);
    EXPECT_EQ (page.strips[2]->modValue, 90);
}

TEST_F (ControlsPageTest, TheContentOriginCentresNineHundredFiftyPixels)
{
    page.setPageBounds (0, 64, 900, 700);
    // The numbers follow (width - 950) / 2 truncated toward zero: 900 gives -25, 949 gives 0, 1100
    // gives 75.
    EXPECT_EQ (page.originX, -25);
    // Knob 0 sits 60 right of and 28 below the origin: -25 + 60 = 35, 4 + 28 = 32.
    EXPECT_EQ (page.knobs[0]->getPosition(), juce::Point<int> (35, 32));
    // Strip 5 is in the second row, 82 pixels below strip 0's y of 372, hence 454.
    EXPECT_EQ (page.strips[5]->getBounds(), juce::Rectangle<int> (-25 + 236, 4 + 450, 240, 79));
    page.setPageBounds (0, 64, 949, 700);
    EXPECT_EQ (page.originX, 0);
    page.setPageBounds (0, 64, 1100, 700);
    EXPECT_EQ (page.originX, 75);
}

TEST_F (ControlsPageTest, APageLowerThanTheStripsMovesThemUpUntilEveryRowShows)
{
    struct Case
    {
        int height, originY, firstStripY;
    };
    // 697 pixels take the strips at their place; 684 (a 768-pixel screen) and below move the
    // strips up to one pixel under the knob panel and then the content to the page's top.
    for (const auto c : {Case{720, 4, 372}, Case{697, 4, 372}, Case{692, 4, 367}, Case{684, 0, 359}, Case{600, 0, 359}})
    {
        // Rows are 82 apart and 79 high, so the last row ends 325 below the first: 372 ends at
        // 697, 692 gives 367, 684 gives 359 with originY 0, and 600 keeps 359.
        page.setPageBounds (0, 64, 1024, c.height);
        EXPECT_EQ (page.originY, c.originY) << c.height;
        EXPECT_EQ (page.knobs[0]->getY(), c.originY + 28) << c.height;
        EXPECT_EQ (page.strips[0]->getY(), c.firstStripY) << c.height;
        EXPECT_EQ (page.strips[15]->getY(), c.firstStripY + 3 * 82) << c.height;
        EXPECT_GT (page.strips[0]->getY(), page.originY + kontrols::contentHeight) << c.height;
        // Below 684 the last row no longer fits, so its bottom is checked only down to that
        // height.
        if (c.height >= 684)
            EXPECT_LE (page.strips[15]->getBottom(), c.height) << c.height;
    }
    page.setPageBounds (0, 64, 1024, 684);
    saveTestImage (snapshotOf (page), "ControlsPage684");
}

TEST_F (ControlsPageTest, Snapshot)
{
    page.setPageBounds (0, 0, 1024, 700);
    // Each knob controller on each channel gets a value below 128, e.g. channel 1, knob 2: (7 +
    // 22) % 128 = 29.
    for (int ch = 0; ch < 16; ++ch)
        for (int k = 0; k < 15; ++k)
            state.parameterTable.setValue (row (ch, kontrols::knobController[k]), (ch * 7 + k * 11) % 128);
    state.parameterTable.setValue (row (0, 31), 127);
    // Needed because selecting a channel does not re-read the strips.
    page.refreshAllChannels();
    page.selectChannel (0);
    saveTestImage (snapshotOf (page), "controls_page");
}
