#include "ArpTestSupport.h"
#include "editors/program/ArpDataBlock.h"
#include "editors/program/ArpSeqRow.h"
#include "editors/program/ArpSeq_Beat.h"
#include "editors/program/SeqArp_Cont.h"
#include "model/SetupImage.h"

using namespace programtest;
using namespace arptest;
using R = ArpDataBlock;

class ArpStepSequencerTest : public SenderTest
{
protected:
    ArpStepSequencerTest()
    {
        state.arpContext = 1;
        state.arpTarget = 6;
        steps.setBounds (14, 130, 864, 490);
    }

    std::array<int, 4> tops() const
    {
        return {steps.rowTops[4], steps.rowTops[6], steps.rowTops[8], steps.rowTops[10]};
    }

    /** A press at (x, y) of a row and drags through the given points. */
    void drag (ArpSeqRow& row, float x, float y, std::initializer_list<juce::Point<float>> through)
    {
        row.mouseDown (mouseAt (row, x, y));
        for (auto p : through)
            row.mouseDrag (mouseAt (row, p.x, p.y));
        row.mouseUp (mouseAt (row, x, y));
    }

    SeqArp_Cont steps{&state};
};

TEST_F (ArpStepSequencerTest, OneRowIsExpandedAndTheRowsEndAt490)
{
    EXPECT_EQ (steps.stepCount, 48);
    EXPECT_EQ (tops(), (std::array<int, 4>{36, 350, 390, 450}));
    EXPECT_EQ (steps.rowTops[11], 490);
    EXPECT_FALSE (steps.row (0).collapsed);

    // a press on the collapsed Duration row expands it
    auto& duration = steps.row (R::durationRow);
    duration.mouseDown (mouseAt (duration, 10, 10));
    deliver ({&duration});
    EXPECT_EQ (tops(), (std::array<int, 4>{36, 76, 116, 450}));
    EXPECT_EQ (steps.rowTops[11], 490);
    EXPECT_EQ (duration.getHeight(), 314);
    EXPECT_EQ (steps.row (0).getHeight(), 20);

    // and a press in the Beat band between the rows expands Beat; one beyond the steps does nothing
    steps.setStepCount (4);
    steps.mouseDown (mouseAt (steps, 300, 448));
    EXPECT_FALSE (steps.row (R::durationRow).collapsed);
    steps.mouseDown (mouseAt (steps, 100, 448));
    EXPECT_FALSE (steps.row (R::beatRow).collapsed);
    EXPECT_EQ (steps.rowTops[11], 490);
}

TEST_F (ArpStepSequencerTest, ADragSetsTheStepByTheFormulaAndSendsEveryEvent)
{
    struct Case
    {
        int rowCode, row;
        float dx, dy; // from the press; negative dy is up
        int expected;
    };
    const Case cases[] = {
        {SeqArp_Cont::noteCode, R::noteRow, 0, -100, 23},         // 100 x 254 / (4 x 274)
        {SeqArp_Cont::velocityCode, R::velocityRow, 0, -100, 46}, // 100 x 255 / (2 x 274)
        {SeqArp_Cont::noteCode, R::noteRow, 12, 0, 3},
        {SeqArp_Cont::noteCode, R::noteRow, 3, 0, 0},
        {SeqArp_Cont::noteCode, R::noteRow, -12, 0, -3},
        {SeqArp_Cont::durationCode, R::durationRow, 0, -294, 50},  // 294 x 100 / (2 x 294)
        {SeqArp_Cont::durationCode, R::durationRow, 0, -600, 100}, // 102, clamped
        {SeqArp_Cont::beatCode, R::beatRow, 0, 200, 1},
    };
    for (const auto& c : cases)
    {
        steps.expandRow (c.rowCode);
        auto& row = steps.row (c.row);
        row.loadSteps ({0, 0, c.row == R::beatRow ? 10 : 0});
        steps.setStepCount (3);
        sent();
        drag (row, 2 * 54 + 10, 150, {{2 * 54 + 10 + c.dx, 150 + c.dy}});
        EXPECT_EQ (row.stepValue (2), c.expected) << c.row << " " << c.dx << " " << c.dy;
        const int parameter = 34 + c.row;
        EXPECT_EQ (sent(), wireStream (6, {1, 0, 6, 2, parameter}, c.expected));
    }

    // every drag event sends, also at the end of the range
    steps.expandRow (SeqArp_Cont::noteCode);
    auto& note = steps.row (R::noteRow);
    note.loadSteps ({127});
    steps.setStepCount (1);
    sent();
    drag (note, 10, 100, {{10, 80}, {10, 60}});
    auto twice = wireStream (6, {1, 0, 6, 0, 34}, 127);
    for (auto m : wireStream (6, {1, 0, 6, 0, 34}, 127))
        twice.push_back (m);
    EXPECT_EQ (sent(), twice);

    // a press beyond the last step does nothing
    drag (note, 60, 100, {{60, 0}});
    EXPECT_TRUE (sent().empty());

    // in the setup context the step goes to the zone on channel 1
    state.arpContext = 13;
    state.arpTarget = 9;
    drag (note, 10, 100, {{10, 90}});
    EXPECT_EQ (sent(), wireStream (0, {5, 9, 5, 0, 34}, 127));
    sent();
}

TEST_F (ArpStepSequencerTest, ScrollingMovesTheRowsAndExpandingKeepsIt)
{
    steps.setStepCount (24);
    steps.scrollToStep (4);
    EXPECT_EQ (steps.row (R::noteRow).getX(), -4 * 54);
    EXPECT_EQ (steps.row (R::beatRow).getX(), -4 * 54);
    steps.expandRow (SeqArp_Cont::velocityCode);
    EXPECT_EQ (steps.firstVisibleStep, 4);
    EXPECT_EQ (steps.row (R::velocityRow).getX(), -4 * 54);
    EXPECT_EQ (steps.row (R::velocityRow).getWidth(), 24 * 54);
    steps.setStepCount (24);
    EXPECT_EQ (steps.firstVisibleStep, 0);
}

TEST_F (ArpStepSequencerTest, TheBeatMarkerNarrowsWithTheBeat)
{
    EXPECT_EQ (ArpSeq_Beat::markerBounds (4, 40), juce::Rectangle<int> (13, 5, 27, 6));
    EXPECT_EQ (ArpSeq_Beat::markerBounds (64, 40).getWidth(), 1);
    EXPECT_EQ (ArpSeq_Beat::markerBounds (1, 40).getWidth(), 54);
    EXPECT_EQ (R::stepArrayOffset (R::beatRow, 20), 130);
    EXPECT_EQ (R::stepArrayOffset (R::velocityRow, 20), 78);
    // the beat array ends where the zone's long-form block ends (its length counts the header)
    for (int n : {1, 12, 48})
        EXPECT_EQ (R::stepArrayOffset (R::beatRow, n) + n, SetupImage::arpFixedSize + 4 * n - R::headerSize) << n;
}
