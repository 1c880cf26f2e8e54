/*
 * Builds a row's cells from a table of ProgramCellSpec lines and lets a page attach or detach one
 * listener on all of them at once; the row's own callback ignores events, so only that listener
 * reacts.
 */
#include "editors/setup/SetupCellRow.h"

#include "widgets/TavCont.h"

SetupCellRow::SetupCellRow (MidiCntrState* s, const juce::String& rowName) : state (s), name (rowName)
{
}

SetupCellRow::~SetupCellRow() = default;

void SetupCellRow::addCells (const ProgramCellSpec* specs, int count)
{
    for (int i = 0; i < count; ++i)
    {
        auto* c = cells.add (new TavCont (state));
        c->hideName = true;
        applyCellSpec (*c, specs[i]);
        addAndMakeVisible (c);
    }
}

void SetupCellRow::addCellListener (juce::ChangeListener* listener)
{
    for (auto* c : cells)
        c->addChangeListener (listener);
}

void SetupCellRow::removeCellListener (juce::ChangeListener* listener)
{
    for (auto* c : cells)
        c->removeChangeListener (listener);
}
