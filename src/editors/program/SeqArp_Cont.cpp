/*
 * Lays out four step rows under a band of step numbers and keeps one row expanded at a time.
 * expandRow works out the vertical layout into rowTops from each row's collapsed or expanded
 * height. placeRows then moves every row to its top and shifts it left by the scrolled steps;
 * setStepCount and scrollToStep reuse that placement. A row's change message, or a press in a
 * collapsed row's band, expands that row.
 */
#include "editors/program/SeqArp_Cont.h"

#include "editors/program/ArpDataBlock.h"
#include "editors/program/ArpSeq_Beat.h"
#include "editors/program/ArpSeq_Dur.h"
#include "editors/program/ArpSeq_Note.h"
#include "editors/program/ArpSeq_Vel.h"

namespace
{
constexpr int numberBand = 34;
constexpr int gapAboveNote = 2;
constexpr int gapBetweenRows = 20;
} // namespace

SeqArp_Cont::SeqArp_Cont (MidiCntrState* s) : state (s)
{
    setOpaque (true);
    rows[ArpDataBlock::noteRow] = std::make_unique<ArpSeq_Note> (state);
    rows[ArpDataBlock::velocityRow] = std::make_unique<ArpSeq_Vel> (state);
    rows[ArpDataBlock::durationRow] = std::make_unique<ArpSeq_Dur> (state);
    rows[ArpDataBlock::beatRow] = std::make_unique<ArpSeq_Beat> (state);
    for (int i : {ArpDataBlock::noteRow, ArpDataBlock::beatRow, ArpDataBlock::velocityRow, ArpDataBlock::durationRow})
    {
        auto& r = *rows[(size_t)i];
        r.stepCount = 1;
        addAndMakeVisible (r);
        r.addChangeListener (this);
    }
    expandRow (noteCode);
    setStepCount (initialSteps);
}

SeqArp_Cont::~SeqArp_Cont()
{
    for (auto& r : rows)
        r->removeChangeListener (this);
}

void SeqArp_Cont::expandRow (int rowCode)
{
    // rowTops holds the row tops in slots 4, 6, 8 and 10 and the row bottoms in slots 5, 7, 9 and
    // 11. Slot 3 is the bottom of the number band and slot 12 the end of the content. A code that
    // matches no row collapses all four.
    rowTops[0] = rowTops[1] = rowTops[2] = 0;
    rowTops[3] = numberBand;
    for (int i = 0; i < 4; ++i)
    {
        auto& r = *rows[(size_t)i];
        r.collapsed = codeOfRow (i) != rowCode;
        rowHeights[(size_t)i] = r.collapsed ? r.spec.collapsedHeight : r.spec.expandedHeight;
    }
    rowTops[4] = rowTops[3] + gapAboveNote;
    for (int i = 0; i < 4; ++i)
    {
        const size_t top = (size_t)(4 + 2 * i);
        if (i > 0)
            rowTops[top] = rowTops[top - 1] + gapBetweenRows;
        // Example: with a 100-pixel note row, the note row spans 36 to 136 and the velocity row
        // starts 20 pixels lower, at 156.
        rowTops[top + 1] = rowTops[top] + rowHeights[(size_t)i];
    }
    rowTops[12] = rowTops[11] + gapBetweenRows;
    placeRows();
    repaint();
}

void SeqArp_Cont::placeRows()
{
    for (int i = 0; i < 4; ++i)
        rows[(size_t)i]->place (-firstVisibleStep * ArpSeqRow::stepWidth, rowTops[(size_t)(4 + 2 * i)], stepCount);
}

void SeqArp_Cont::setStepCount (int count)
{
    stepCount = count;
    // Any earlier scroll is dropped: the view and every row restart at step 0.
    firstVisibleStep = 0;
    for (auto& r : rows)
    {
        r->stepCount = count;
        r->firstStep = 0;
    }
    placeRows();
    for (auto& r : rows)
        r->repaint();
    scrollToStep (0);
    repaint();
}

void SeqArp_Cont::scrollToStep (int firstStep)
{
    firstVisibleStep = firstStep;
    placeRows();
    repaint();
}

void SeqArp_Cont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // A change message from a row expands that row; messages from other sources are ignored.
    for (int i = 0; i < 4; ++i)
        if (source == rows[(size_t)i].get())
            expandRow (codeOfRow (i));
}

void SeqArp_Cont::mouseDown (const juce::MouseEvent& e)
{
    const int y = (int)e.position.y;
    int band = -1;
    // Each band reaches from the bottom of the row above to the bottom of its own row, so the
    // number band and the gap above a row count as part of that row's band. Nothing below the beat
    // row is hit.
    if (y >= 0 && y < rowTops[5])
        band = 0;
    else if (y >= rowTops[5] && y < rowTops[7])
        band = 1;
    else if (y >= rowTops[7] && y < rowTops[9])
        band = 2;
    else if (y >= rowTops[9] && y < rowTops[11])
        band = 3;
    if (band < 0 || e.position.x < 0.0f || (int)e.position.x / ArpSeqRow::stepWidth >= stepCount)
        return;
    if (rows[(size_t)band]->collapsed)
        expandRow (codeOfRow (band));
}

void SeqArp_Cont::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff141618));
    if (! isVisible())
        return;
    g.setColour (juce::Colour (0xfff5f5f5));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    // Step numbers are one-based and start at the first visible step, each centred over its column
    // in the top band.
    for (int i = firstVisibleStep; i < stepCount; ++i)
        g.drawText (
            juce::String (i + 1),
            juce::Rectangle<int> ((i - firstVisibleStep) * ArpSeqRow::stepWidth, rowTops[2], ArpSeqRow::stepWidth, 22),
            juce::Justification::centred, false);
    g.setColour (juce::Colour (0xffd7d7d7));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
    // Each label sits 16 pixels above its row's top.
    for (int i = 0; i < 4; ++i)
        g.drawText (rows[(size_t)i]->spec.label, juce::Rectangle<int> (4, rowTops[(size_t)(4 + 2 * i)] - 16, 50, 14),
                    juce::Justification::centredLeft, true);
}
