#pragma once

#include "editors/program/ProgramCellSpec.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class TavCont;

/** A row of cells on a page of the setup editor (controller, switch, key trigger and ribbon
    rows): the row's name and its cells, each built from a line of the row's cell table with
    its caption left to the row's paint. Every cell sends the user's change itself; the page
    listens to the cells directly. Message thread only. */
class SetupCellRow : public juce::Component, public juce::ChangeListener, public juce::ChangeBroadcaster
{
public:
    ~SetupCellRow() override;

    /** Adds listener to every cell, or removes it. */
    void addCellListener (juce::ChangeListener* listener);
    void removeCellListener (juce::ChangeListener* listener);

    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    MidiCntrState* state;
    juce::String name;
    juce::OwnedArray<TavCont> cells;
    int xOffset = 0;
    float textScale = 1.0f;

protected:
    SetupCellRow (MidiCntrState* state, const juce::String& name);

    /** Adds and shows one cell per line of specs, its caption hidden. */
    void addCells (const ProgramCellSpec* specs, int count);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetupCellRow)
};
